/*
 * Builds the text of an exercise protocol and renders it into a rich-text document.
 * ProtokollAufbauen puts a title before Protokollkopf and adds the statistics, ending at the
 * heading under which the sequence follows. The link between building and rendering is a small
 * line format: CR LF ends a line, a tab separates label and value, and a leading "<tit>" marks a
 * heading. ZeigeProtokoll turns that format into paragraphs, so a change to it has to be made on
 * both sides.
 */
#include "exercise/Protokolltext.h"

#include <QFileInfo>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <initializer_list>

#include "core/modell/Dokument.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Datumstext.h"
#include "exercise/Notenskala.h"

namespace kreidolin {

namespace {

// ZeigeProtokoll reduces this to a single line feed before it splits the text.
const QString kZeile = QStringLiteral("\r\n");

// The option text of an item index; empty for an index no dialog produces.
QString auswahl(std::initializer_list<const char*> texte, int index) {
    if (index < 0 || index >= int(texte.size())) return {};
    return QString::fromUtf8(texte.begin()[index]);
}

// Which field holds the name depends on the kind of run. The initiator of a network exercise gets
// a fixed text and returns before the check for blanks. A name of spaces only becomes "(kein
// Name)"; any other name is printed untrimmed.
QString teilnehmer(const UebDataTyp& ueb) {
    QString name;
    switch (ueb.UebungsArt) {
    case UebungsArten::NetzTeilnahme:
        name = ueb.NetzTeilnehmerName;
        break;
    case UebungsArten::NetzInitiiert:
        return QStringLiteral("(Initiator der Netzwerk-Übung)");
    default:
        name = ueb.TeilnehmerName;
    }
    return name.trimmed().isEmpty() ? QStringLiteral("(kein Name)") : name;
}

// A value other than the three listed counts as an individual exercise.
QString uebungsart(int art) {
    switch (art) {
    case UebungsArten::NetzTeilnahme:
        return QStringLiteral("Teilnahme an Netzwerk-Übung");
    case UebungsArten::NetzInitiiert:
        return QStringLiteral("Initiierte Netzwerk-Übung");
    case UebungsArten::Serie:
        return QStringLiteral("Teilübung einer Übungsserie");
    default:
        return QStringLiteral("Individual-Übung");
    }
}

// Indexes 0 and 2 both mean no limit and differ in whether a clock is shown, so the seconds appear
// for index 1 only. An unknown index gives an empty text, and the line then shows just its label.
QString zeitlimit(const UebDataTyp& ueb) {
    switch (ueb.ZeitLimitIndex) {
    case 0:
        return QStringLiteral("nein, mit Uhr");
    case 1:
        return QStringLiteral("ja, ") + ZeitlimitText(ueb.ZeitLimitWert);
    case 2:
        return QStringLiteral("nein, ohne Uhr");
    default:
        return {};
    }
}

} // namespace

// Splits the seconds into hours, minutes and the rest: 3723 gives "1 Std. 2 Min. 3 Sek.". A
// negative value is treated as 0 and gives "0 Sek.".
QString ZeitlimitText(int sekunden) {
    sekunden = std::max(0, sekunden);
    const int stunden = sekunden / 3600;
    const int minuten = sekunden % 3600 / 60;
    QString text;
    if (stunden >= 1) text += QStringLiteral("%1 Std. ").arg(stunden);
    // Once there are hours, the minutes are printed even when they are 0, so 3605 reads "1 Std. 0
    // Min. 5 Sek.".
    if (minuten >= 1 || stunden >= 1) text += QStringLiteral("%1 Min. ").arg(minuten);
    text += QStringLiteral("%1 Sek.").arg(sekunden % 60);
    return text;
}

// Each line is a label, a tab and a value; the tab meets the tab stop that ZeigeProtokoll sets,
// which aligns the values in a column. The settings printed depend on the document type, because
// the same index fields mean different things for different types.
QString Protokollkopf(const UebDataTyp& ueb, const ProtokollUmfeld& u) {
    QString t;
    const auto zeile = [&t](const QString& text) { t += text + kZeile; };
    zeile(QStringLiteral("Datum/Uhrzeit (Beginn):\t") + DatumZeitText(ueb.StartZeit));
    zeile(QStringLiteral("Teilnehmername:\t") + teilnehmer(ueb));
    zeile(QStringLiteral("Rechnername:\t") + u.rechner);
    zeile(QStringLiteral("Rechnerbenutzer:\t") + u.benutzer);
    zeile(QStringLiteral("Übungsart:\t") + uebungsart(ueb.UebungsArt));
    if (ueb.UebungsArt == UebungsArten::NetzInitiiert) {
        zeile(QStringLiteral("Kommunikationsordner:\t") + u.komOrdner);
        zeile(QStringLiteral("Kommunikationskanal:\t") + u.komKanal);
    }
    zeile(QString());
    zeile(QStringLiteral("<tit>Übungseinstellungen"));
    zeile(QStringLiteral("Titel:\t") + u.titel);
    zeile(QStringLiteral("Datei:\t") + QFileInfo(u.dokumentDatei).fileName());
    zeile(QStringLiteral("Dokumententyp:\t") + DokTypName(u.dokTyp, u.dokUnterTyp));
    // With 12 of 40 queries the line reads "12 von 40 Abfragen (Teilwiederholung)"; with 40 of 40
    // it names a complete exercise.
    if (ueb.AbfragenUebung < ueb.AbfragenGesamt)
        zeile(QStringLiteral("Übungsumfang:\t%1 von %2 Abfragen (Teilwiederholung)")
                  .arg(ueb.AbfragenUebung)
                  .arg(ueb.AbfragenGesamt));
    else
        zeile(
            QStringLiteral("Übungsumfang:\t%1 Abfragen (komplette Übung)").arg(ueb.AbfragenUebung));

    const int typ = u.dokTyp;
    // A type in neither this list nor the question types below, such as Kreuzverbindung, gets no
    // mode or time line and goes straight to the grade bounds.
    if (typ == dok::Zuordnung || typ == dok::Lueckentext || typ == dok::Cluster) {
        zeile(QStringLiteral("Abfragemodus:\t") +
              auswahl({"freie Zuordnung in beliebiger Reihenfolge", "Einzelabfrage Texte/Bilder",
                       "Einzelabfrage Positionen", "Texteingabe"},
                      ueb.AbfrageModusItemIndex));
        zeile(QStringLiteral("Zeitlimit:\t") + zeitlimit(ueb));
    }
    // Mode 3 is text entry; the lines on assignment behaviour, texts and targets are left out for
    // it.
    if ((typ == dok::Zuordnung || typ == dok::Lueckentext) && ueb.AbfrageModusItemIndex != 3) {
        zeile(QStringLiteral("Verhalten bei richtiger Zuordnung:\t") +
              auswahl(
                  {"Beschriftung einblenden", "grünes Häkchen setzen", "keine Richtig-Rückmeldung"},
                  ueb.ZuordnungRichtigItemIndex));
        zeile(QStringLiteral("Verhalten bei Fehlversuch:\t") +
              auswahl({"beliebig viele Zuordnungsversuche erlaubt",
                       "rotes Kreuz setzen, keine erneute Zuordnung an dieser Position",
                       "keine Falsch-Rückmeldung, keine erneute Zuordnung an dieser Position"},
                      ueb.ZuordnungFalschItemIndex));
        zeile(
            QStringLiteral("Zuordnungstexte:\t") +
            auswahl({"alphabetisch geordnet", "zufällig gemischt"}, ueb.ZuordnungstexteItemIndex));
        zeile(QStringLiteral("Zuordnungsziele (Positionen):\t") +
              auswahl({"geordnet nummeriert", "zufällig gemischt nummeriert", "Fragezeichen"},
                      ueb.ZuordnungszieleItemIndex));
    }
    // For questions the assignment fields take on other meanings: ZuordnungFalschItemIndex selects
    // whether questions are repeated, ZuordnungstexteItemIndex the order of the answers and
    // ZuordnungszieleItemIndex the order of the questions. The texts here must therefore stay in
    // step with the item order of the question dialog, not of the assignment dialog.
    if (typ == dok::Einzelfragen || typ == dok::MultipleChoice) {
        zeile(QStringLiteral("Abfragemodus:\t") +
              auswahl({"solange wiederholen, bis jede Frage richtig beantwortet wurde",
                       "jede Frage nur einmal stellen",
                       "keine Falsch-Rückmeldung, jede Frage nur einmal stellen"},
                      ueb.ZuordnungFalschItemIndex));
        zeile(QStringLiteral("Zeitlimit:\t") + zeitlimit(ueb));
        zeile(
            QStringLiteral("Antwortmöglichkeiten:\t") +
            auswahl({typ == dok::Einzelfragen ? "alphabetisch geordnet" : "wie vorgegeben geordnet",
                     "zufällig gemischt"},
                    ueb.ZuordnungstexteItemIndex));
        zeile(QStringLiteral("Reihenfolge der Fragen:\t") +
              auswahl({"wie vorgegeben geordnet", "zufällig gemischt"},
                      ueb.ZuordnungszieleItemIndex));
    }
    zeile(GrenzenZeile(NotenskalaDerUebung(ueb)));
    zeile(QString());
    return t;
}

// Takes the result texts, the grade and the open positions ready-made from the record, so they
// must be filled in before the call. Only the labels and the verbal grade are worked out here.
QString ProtokollAufbauen(const UebDataTyp& ueb, const ProtokollUmfeld& u, const QString& uhrtext) {
    QString t;
    const auto zeile = [&t](const QString& text) { t += text + kZeile; };
    if (ueb.UebungsArt == UebungsArten::Serie)
        zeile(QStringLiteral("<tit>Übungsprotokoll zu Teilübung Nr. %1").arg(u.teiluebung));
    else
        zeile(QStringLiteral("<tit>Übungsprotokoll"));
    t += Protokollkopf(ueb, u);
    zeile(QStringLiteral("<tit>Statistik-Zusammenfassung"));
    zeile(QStringLiteral("Richtig zugeordnet:\t") + ueb.RichtigText);
    zeile(QStringLiteral("Fehlversuche:\t") + ueb.FehlversucheText);
    zeile(QStringLiteral("Erfolgsquote:\t") + ueb.ErfolgsquoteText);
    zeile(QStringLiteral("Offene Positionen:\t%1").arg(ueb.OffenePositionen));
    // Only the label depends on the limit: with index 1 the clock text is called remaining time,
    // otherwise time used. The text itself is printed as passed in.
    zeile((ueb.ZeitLimitIndex == 1 ? QStringLiteral("Verbliebene Zeit:")
                                   : QStringLiteral("Benötigte Zeit:")) +
          QLatin1Char('\t') + uhrtext);
    zeile(QStringLiteral("Gesamtleistung:\t") + ueb.GesamtleistungText);
    zeile(QStringLiteral("Bewertung:\t") + Notenwort(ueb.Note, ueb.BewertSkala));
    zeile(NotenBezeichnung(ueb.BewertSkala) + QStringLiteral(":\t%1").arg(ueb.Note));
    if (ueb.UebungsArt == UebungsArten::Serie)
        zeile(QStringLiteral("Gewichtung:\t") + u.gewichtung);
    zeile(QString());
    zeile(QStringLiteral("<tit>Detaillierter Ablauf"));
    return t;
}

// Turns each line into a paragraph of its own, written through a cursor at the end of the
// document. Without `ersetzen` the existing paragraphs stay and the new ones follow them, though
// the default font is set for the whole document either way.
void ZeigeProtokoll(QTextDocument& dokument, const QString& text, bool ersetzen) {
    if (ersetzen) dokument.clear();
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSizeF(9.0);
    dokument.setDefaultFont(schrift);

    // The tab stop of 160 points comes to 160 * 96 / 72, about 213.3 pixels.
    QTextBlockFormat absatz;
    // Tab positions of a text document are in pixels of the 96-dpi screen.
    absatz.setTabPositions({QTextOption::Tab(160.0 * 96.0 / 72.0, QTextOption::LeftTab)});
    QTextCharFormat normal;
    normal.setFontFamilies({QStringLiteral("Arial")});
    normal.setFontPointSize(9.0);
    normal.setFontWeight(QFont::Normal);
    QTextCharFormat fett = normal;
    fett.setFontWeight(QFont::Bold);
    QTextCharFormat klein = normal;
    klein.setFontPointSize(4.0);

    QTextCursor c(&dokument);
    c.movePosition(QTextCursor::End);
    // An empty document already holds the block the first line goes into.
    bool ersterBlock = dokument.isEmpty();
    // Calling insertBlock for the first line of an empty document would leave a blank paragraph at
    // the top. The existing block is formatted instead, once, and each later line gets a new
    // block.
    const auto absatzBeginnen = [&](const QTextCharFormat& format) {
        if (ersterBlock) {
            c.setBlockFormat(absatz);
            c.setBlockCharFormat(format);
            ersterBlock = false;
        } else {
            c.insertBlock(absatz, format);
        }
    };
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Text that ends with a line break would make split() return an empty last entry and so add a
    // blank paragraph. Just one break is removed, so deliberate empty lines before it remain.
    if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
    for (const QString& zeile : t.split(QLatin1Char('\n'))) {
        // The marker is matched in either case, and mid(5) below drops its five characters from
        // the printed heading.
        if (zeile.left(5).toUpper() == QLatin1String("<TIT>")) {
            absatzBeginnen(fett);
            c.insertText(zeile.mid(5), fett);
            // Nothing is inserted into this block. The next line opens its own, so this one
            // remains as a narrow 4-point gap below the heading.
            absatzBeginnen(klein);
        } else {
            absatzBeginnen(normal);
            c.insertText(zeile, normal);
        }
    }
}

// The leading CR LF separates the heading from the protocol: after text that already ends with a
// line break it shows as an empty line. The comment is trimmed at both ends and gets no line break
// after it.
QString Kommentarzeilen(const QString& kommentar) {
    const QString text = kommentar.trimmed();
    if (text.isEmpty()) return {};
    return QStringLiteral("\r\n<tit>Kommentar\r\n") + text;
}

} // namespace kreidolin
