/*
 * Reads INI text into one hash from section and key to value and answers look-ups in it. Loading
 * goes from the file through a size check and decoding to a line-by-line parse; a line that fits
 * no pattern is skipped, not reported. Parsing and look-up build the hash key with the same
 * helper, so both always agree on case and blanks.
 */
#include "core/datei/IniDatei.h"

#include <QFile>
#include <QStringDecoder>

#include "core/datei/Cp1252.h"

namespace kreidolin {

namespace {

// The newline keeps the two parts apart: "a" with "bc" and "ab" with "c" give different keys. No
// name from a file holds one, as parsing splits there.
QString schluesselVon(const QString& abschnitt, const QString& name) {
    return abschnitt.trimmed().toLower() + QLatin1Char('\n') + name.trimmed().toLower();
}

QString alsText(const QByteArray& inhalt) {
    QByteArray bytes = inhalt;
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    return vonCp1252(bytes);
}

} // namespace

IniDatei IniDatei::lesen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return {};
    // Read one byte beyond the bound: a file may grow, or tell no size.
    const QByteArray inhalt = datei.size() > kGroesste ? QByteArray() : datei.read(kGroesste + 1);
    if (datei.size() > kGroesste || inhalt.size() > kGroesste) {
        IniDatei zuGross;
        zuGross.zuGross_ = true;
        return zuGross;
    }
    return ausBytes(inhalt);
}

IniDatei IniDatei::ausBytes(const QByteArray& inhalt) {
    IniDatei ini;
    QString abschnitt;
    const QString text = alsText(inhalt);
    for (QStringView zeile : QStringView(text).split(QLatin1Char('\n'))) {
        zeile = zeile.trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char(';')) ||
            zeile.startsWith(QLatin1Char('#')))
            continue;
        if (zeile.startsWith(QLatin1Char('['))) {
            const qsizetype ende = zeile.indexOf(QLatin1Char(']'));
            // "[Abc]" has its bracket at 4, so three characters from 1 are taken; without a
            // closing bracket the rest of the line is the name.
            abschnitt = zeile.mid(1, ende < 0 ? -1 : ende - 1).toString();
            continue;
        }
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        if (gleich <= 0) continue;
        const QString s = schluesselVon(abschnitt, zeile.left(gleich).toString());
        // QHash::insert would replace the value, so this test is what lets the first of equal keys
        // win.
        if (!ini.werte_.contains(s))
            ini.werte_.insert(s, zeile.mid(gleich + 1).trimmed().toString());
    }
    return ini;
}

std::optional<QString> IniDatei::wert(const QString& abschnitt, const QString& schluessel) const {
    std::optional<QString> wert = rohwert(abschnitt, schluessel);
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (wert && wert->size() >= 2 && wert->startsWith(QLatin1Char('"')) &&
        wert->endsWith(QLatin1Char('"')))
        *wert = wert->mid(1, wert->size() - 2);
    return wert;
}

std::optional<QString> IniDatei::rohwert(const QString& abschnitt,
                                         const QString& schluessel) const {
    const auto it = werte_.constFind(schluesselVon(abschnitt, schluessel));
    if (it == werte_.cend()) return std::nullopt;
    return *it;
}

} // namespace kreidolin
