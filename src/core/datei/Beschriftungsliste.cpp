/*
 * Converts a caption between its lines and a comma-separated list with quoting. CapNachListe
 * splits the text with zeilen and quotes the items that need it; CapAusListe parses such a list
 * character by character and joins the items with CR LF. Line break styles are unified on the way,
 * and empty lines at the end do not survive a round trip.
 */
#include "core/datei/Beschriftungsliste.h"

#include <QStringList>

namespace kreidolin {
namespace {

// Lines as a string list holds them: a break at the very end opens no further line.
QStringList zeilen(const QString& text) {
    // CR LF, a lone CR and a lone LF each end one line. "a\n" gives one line, "\n" gives one empty
    // line, and an empty text gives none.
    QStringList ergebnis;
    QString zeile;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            ergebnis << zeile;
            zeile.clear();
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
            ++i;
            continue;
        }
        zeile += c;
        ++i;
    }
    if (!zeile.isEmpty()) ergebnis << zeile;
    return ergebnis;
}

bool brauchtAnfuehrung(const QString& zeile) {
    for (const QChar c : zeile)
        if (c.unicode() <= 32 || c == u'"' || c == u',') return true;
    return false;
}

bool istZwischenraum(QChar c) {
    return c.unicode() >= 1 && c.unicode() <= 32;
}

} // namespace

QString CapNachListe(const QString& cap) {
    const QStringList z = zeilen(cap);
    // A single empty line would join to an empty string, just like no lines at all; the pair of
    // quotes keeps the two apart.
    if (z.size() == 1 && z.front().isEmpty()) return QStringLiteral("\"\"");
    QStringList teile;
    for (QString zeile : z) {
        if (brauchtAnfuehrung(zeile)) {
            // Inner quotes are doubled before the outer ones are added, so a"b becomes "a""b". The
            // reverse order would double the enclosing quotes too.
            zeile.replace(u'"', QStringLiteral("\"\""));
            zeile = u'"' + zeile + u'"';
        }
        teile << zeile;
    }
    return teile.join(u',');
}

QString CapAusListe(const QString& liste) {
    QStringList z;
    const qsizetype n = liste.size();
    // A NUL ends the list, as it ends the text it was made from.
    auto zeichen = [&](qsizetype i) { return i < n ? liste[i] : QChar(u'\0'); };
    qsizetype i = 0;
    // istZwischenraum excludes NUL, which zeichen also returns past the end, so this loop stops
    // there.
    while (istZwischenraum(zeichen(i)))
        ++i;
    while (zeichen(i) != u'\0') {
        QString item;
        if (zeichen(i) == u'"') {
            ++i;
            // Inside quotes the bound is n, not NUL, so blanks, commas and NULs belong to the
            // item. A missing closing quote lets the item run to the end.
            while (i < n) {
                if (liste[i] == u'"') {
                    if (zeichen(i + 1) == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += liste[i];
                ++i;
            }
        } else {
            const qsizetype anfang = i;
            // An unquoted item ends at a blank as well as at a comma, so "a b" yields two items.
            // In "a,,b" nothing is consumed for the middle one, which gives an empty line.
            while (zeichen(i).unicode() > 32 && zeichen(i) != u',')
                ++i;
            item = liste.mid(anfang, i - anfang);
        }
        z << item;
        while (istZwischenraum(zeichen(i)))
            ++i;
        if (zeichen(i) == u',') {
            // A comma directly before the end stands for one more, empty item, which the main loop
            // would no longer see.
            if (zeichen(i + 1) == u'\0') z << QString();
            do
                ++i;
            while (istZwischenraum(zeichen(i)));
        }
    }
    QString cap = z.join(QStringLiteral("\r\n"));
    // Removes the separators that trailing empty items left behind: "a," is first joined to "a"
    // plus CR LF and then cut back to "a".
    while (cap.endsWith(u'\r') || cap.endsWith(u'\n'))
        cap.chop(1);
    return cap;
}

} // namespace kreidolin
