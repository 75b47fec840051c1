/*
 * Checks the exercise protocol on its way from run data to file: the head, the full text with its
 * statistics, the display in a QTextDocument and the automatic saving. The protocol is text with
 * CRLF line ends, a tab between label and value, and a tit mark in front of headings, which
 * ZeigeProtokoll turns into bold lines. The tests of head and statistics take a run from lauf()
 * and its surroundings from umfeld(), change a few fields and compare the resulting strings. The
 * date text used in the head has a test of its own at the end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include "core/dienste/Gebietsschema.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Datumstext.h"
#include "exercise/Notenskala.h"
#include "exercise/Protokolldatei.h"
#include "exercise/Protokolltext.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;

namespace {

// A fixed moment, so that the expected head can be put together with DatumZeitText(kStart) and
// holds under any locale.
const QDateTime kStart(QDate(2026, 12, 21), QTime(9, 5, 7));

UebDataTyp lauf() {
    UebDataTyp u;
    NotenskalaUebernehmen(u, Notenskala{});
    u.StartZeit = kStart;
    // Equal counts make the head speak of a complete exercise. A smaller AbfragenUebung turns it
    // into a partial repetition, as in the series case with 5 of 12.
    u.AbfragenGesamt = u.AbfragenUebung = 12;
    return u;
}

ProtokollUmfeld umfeld(int dokTyp, int unterTyp = 0) {
    ProtokollUmfeld u;
    u.titel = QStringLiteral("Tiere im Wald");
    // Given with its full path, while the head is expected to show the bare file name Wald.kdl.
    u.dokumentDatei = QStringLiteral("/home/lehrer/themen/Wald.kdl");
    u.dokTyp = dokTyp;
    u.dokUnterTyp = unterTyp;
    u.rechner = QStringLiteral("PC-07");
    u.benutzer = QStringLiteral("schueler");
    return u;
}

// The lines of the head between the extent and the bounds: the options of the document type.
QStringList optionszeilen(const QString& kopf) {
    QStringList zeilen = kopf.split(QStringLiteral("\r\n"));
    QStringList optionen;
    bool drin = false;
    for (const QString& z : zeilen) {
        // The end is tested before a line is taken and the beginning after it, so neither of the
        // two bounding lines gets into the result. Two beginnings are needed because the bounds
        // are headed Notengrenzen or Punktegrenzen, depending on the grading scale. A head without
        // the extent line would also give an empty list, just like a document type without
        // options.
        if (z.startsWith(QStringLiteral("Notengrenzen")) || z.startsWith(QStringLiteral("Punkte")))
            break;
        if (drin) optionen << z;
        if (z.startsWith(QStringLiteral("Übungsumfang"))) drin = true;
    }
    return optionen;
}

} // namespace

TEST(Protokollkopf, IndividualAssignmentRunInFull) {
    UebDataTyp u = lauf();
    // Index 1 switches the limit on, and 180 seconds become "3 Min. 0 Sek."; 0 and 2 both mean no
    // limit, with and without a clock.
    u.ZeitLimitIndex = 1;
    u.ZeitLimitWert = 180;
    u.ZuordnungRichtigItemIndex = 1;
    u.ZuordnungFalschItemIndex = 1;
    u.ZuordnungstexteItemIndex = 1;
    u.ZuordnungszieleItemIndex = 2;
    // A name made of blanks counts as missing and must appear as "(kein Name)".
    u.TeilnehmerName = QStringLiteral("   ");
    // The head is compared as one string, so the order of the lines, the tabs and the closing
    // empty line are checked too. Changing a label or adding a line in Protokollkopf means
    // changing this text as well.
    EXPECT_EQ(Protokollkopf(u, umfeld(dok::Zuordnung)),
              QStringLiteral("Datum/Uhrzeit (Beginn):\t") + DatumZeitText(kStart) +
                  "\r\n"
                  "Teilnehmername:\t(kein Name)\r\n"
                  "Rechnername:\tPC-07\r\n"
                  "Rechnerbenutzer:\tschueler\r\n"
                  "Übungsart:\tIndividual-Übung\r\n"
                  "\r\n"
                  "<tit>Übungseinstellungen\r\n"
                  "Titel:\tTiere im Wald\r\n"
                  "Datei:\tWald.kdl\r\n"
                  "Dokumententyp:\tFreie Text-Bild-/Bild-Text-Zuordnung\r\n"
                  "Übungsumfang:\t12 Abfragen (komplette Übung)\r\n"
                  "Abfragemodus:\tfreie Zuordnung in beliebiger Reihenfolge\r\n"
                  "Zeitlimit:\tja, 3 Min. 0 Sek.\r\n"
                  "Verhalten bei richtiger Zuordnung:\tgrünes Häkchen setzen\r\n"
                  "Verhalten bei Fehlversuch:\trotes Kreuz setzen, keine erneute Zuordnung an "
                  "dieser Position\r\n"
                  "Zuordnungstexte:\tzufällig gemischt\r\n"
                  "Zuordnungsziele (Positionen):\tFragezeichen\r\n"
                  "Notengrenzen bzgl. Gesamtleistung:\t85.0% / 70.0% / 55.0% / 40.0% / 25.0%\r\n"
                  "\r\n");
}

TEST(Protokollkopf, OptionLinesPerDocumentTypeAndOptions) {
    struct Fall {
        const char* fall;
        // Indexes of the option groups, copied into the run further down. What an index means
        // depends on the document type: texte 0 is alphabetical for assignments and single
        // questions, but "as given" for multiple choice. For the question types, ziele selects the
        // order of the questions instead of the numbering of positions.
        int dokTyp, unterTyp, abfrageModus, zeitLimit, richtig, falsch, texte, ziele;
        // May be shorter than the options set. The typed C-test and the cluster show just query
        // mode and time limit, and the cross connection shows nothing although its time limit
        // index is 1.
        QStringList zeilen;
    };
    // In the three question cases abfrageModus stays 0 and the query mode line follows falsch: 0
    // repeats until each question is answered correctly, 1 asks each question once, 2 asks once
    // and gives no feedback on wrong answers. In the assignment and gap text cases the same line
    // follows abfrageModus, for example 2 for single positions and 3 for typed input.
    const Fall faelle[] = {
        {"gap text, single positions, no clock",
         dok::Lueckentext,
         dok::UnterLueckentext,
         2,
         2,
         0,
         0,
         0,
         1,
         {"Abfragemodus:\tEinzelabfrage Positionen", "Zeitlimit:\tnein, ohne Uhr",
          "Verhalten bei richtiger Zuordnung:\tBeschriftung einblenden",
          "Verhalten bei Fehlversuch:\tbeliebig viele Zuordnungsversuche erlaubt",
          "Zuordnungstexte:\talphabetisch geordnet",
          "Zuordnungsziele (Positionen):\tzufällig gemischt nummeriert"}},
        {"C-test typed in",
         dok::Lueckentext,
         dok::UnterCTest,
         3,
         0,
         1,
         1,
         1,
         1,
         {"Abfragemodus:\tTexteingabe", "Zeitlimit:\tnein, mit Uhr"}},
        {"series feedback off",
         dok::Zuordnung,
         0,
         1,
         0,
         2,
         2,
         0,
         0,
         {"Abfragemodus:\tEinzelabfrage Texte/Bilder", "Zeitlimit:\tnein, mit Uhr",
          "Verhalten bei richtiger Zuordnung:\tkeine Richtig-Rückmeldung",
          "Verhalten bei Fehlversuch:\tkeine Falsch-Rückmeldung, keine erneute Zuordnung an "
          "dieser Position",
          "Zuordnungstexte:\talphabetisch geordnet",
          "Zuordnungsziele (Positionen):\tgeordnet nummeriert"}},
        {"single questions",
         dok::Einzelfragen,
         0,
         0,
         0,
         0,
         1,
         0,
         1,
         {"Abfragemodus:\tjede Frage nur einmal stellen", "Zeitlimit:\tnein, mit Uhr",
          "Antwortmöglichkeiten:\talphabetisch geordnet",
          "Reihenfolge der Fragen:\tzufällig gemischt"}},
        {"multiple choice",
         dok::MultipleChoice,
         0,
         0,
         1,
         0,
         0,
         0,
         0,
         {"Abfragemodus:\tsolange wiederholen, bis jede Frage richtig beantwortet wurde",
          "Zeitlimit:\tja, 3 Min. 0 Sek.", "Antwortmöglichkeiten:\twie vorgegeben geordnet",
          "Reihenfolge der Fragen:\twie vorgegeben geordnet"}},
        {"questions without feedback",
         dok::MultipleChoice,
         0,
         0,
         2,
         0,
         2,
         1,
         0,
         {"Abfragemodus:\tkeine Falsch-Rückmeldung, jede Frage nur einmal stellen",
          "Zeitlimit:\tnein, ohne Uhr", "Antwortmöglichkeiten:\tzufällig gemischt",
          "Reihenfolge der Fragen:\twie vorgegeben geordnet"}},
        {"cluster",
         dok::Cluster,
         0,
         1,
         0,
         0,
         0,
         1,
         2,
         {"Abfragemodus:\tEinzelabfrage Texte/Bilder", "Zeitlimit:\tnein, mit Uhr"}},
        {"cross connection", dok::Kreuzverbindung, 0, 0, 1, 0, 0, 1, 2, {}},
    };
    for (const auto& f : faelle) {
        UebDataTyp u = lauf();
        u.AbfrageModusItemIndex = f.abfrageModus;
        u.ZeitLimitIndex = f.zeitLimit;
        // Set in each case, but the text names it just where the index is 1, so the index decides
        // and not the value.
        u.ZeitLimitWert = 180;
        u.ZuordnungRichtigItemIndex = f.richtig;
        u.ZuordnungFalschItemIndex = f.falsch;
        u.ZuordnungstexteItemIndex = f.texte;
        u.ZuordnungszieleItemIndex = f.ziele;
        EXPECT_EQ(optionszeilen(Protokollkopf(u, umfeld(f.dokTyp, f.unterTyp))), f.zeilen)
            << f.fall;
    }
}

TEST(Protokollkopf, KindsOfRunNameTheirParticipantAndPlace) {
    UebDataTyp u = lauf();
    u.UebungsArt = UebungsArten::NetzInitiiert;
    u.TeilnehmerName = QStringLiteral("Lehrer");
    ProtokollUmfeld w = umfeld(dok::Zuordnung);
    // Folder and channel stay set for the whole test, so that their absence in the participant's
    // head below is due to the kind of run.
    w.komOrdner = QStringLiteral("/srv/kom/");
    w.komKanal = QStringLiteral("MASTER-1");
    const QString netz = Protokollkopf(u, w);
    // The initiator is named by role; the "Lehrer" entered above must not replace that text.
    EXPECT_TRUE(netz.contains("Teilnehmername:\t(Initiator der Netzwerk-Übung)\r\n"));
    EXPECT_TRUE(netz.contains("Übungsart:\tInitiierte Netzwerk-Übung\r\nKommunikationsordner:\t"
                              "/srv/kom/\r\nKommunikationskanal:\tMASTER-1\r\n\r\n"));

    u.UebungsArt = UebungsArten::NetzTeilnahme;
    // A participant's name comes from this field, although TeilnehmerName still holds "Lehrer".
    u.NetzTeilnehmerName = QStringLiteral("Mia");
    EXPECT_TRUE(Protokollkopf(u, w).contains("Teilnehmername:\tMia\r\n"));
    EXPECT_FALSE(Protokollkopf(u, w).contains("Kommunikationsordner"));

    u.UebungsArt = UebungsArten::Serie;
    // A series goes back to TeilnehmerName, although NetzTeilnehmerName still holds "Mia".
    u.TeilnehmerName = QStringLiteral("Tom");
    u.AbfragenUebung = 5;
    const QString serie = Protokollkopf(u, w);
    EXPECT_TRUE(serie.contains("Teilnehmername:\tTom\r\n"));
    EXPECT_TRUE(serie.contains("Übungsart:\tTeilübung einer Übungsserie\r\n"));
    EXPECT_TRUE(serie.contains("Übungsumfang:\t5 von 12 Abfragen (Teilwiederholung)\r\n"));
}

TEST(Protokollkopf, TimeLimitTexts) {
    // Hours and minutes appear once they are reached, and from there on the smaller units follow
    // even when they are zero. 45 has no minutes, 60 is the first value with them, and 3725 is
    // 3600 + 2 * 60 + 5, so "1 Std. 2 Min. 5 Sek.".
    const std::pair<int, const char*> faelle[] = {{180, "3 Min. 0 Sek."},
                                                  {45, "45 Sek."},
                                                  {0, "0 Sek."},
                                                  {60, "1 Min. 0 Sek."},
                                                  {3600, "1 Std. 0 Min. 0 Sek."},
                                                  {3725, "1 Std. 2 Min. 5 Sek."}};
    for (const auto& [sekunden, text] : faelle)
        EXPECT_EQ(ZeitlimitText(sekunden), text);
}

TEST(Protokoll, StatisticsOfAFinishedRun) {
    UebDataTyp u = lauf();
    // This scale changes the wording: the result line reads "Punkte", the bounds are headed
    // Punktegrenzen, and 11 is put into words as "gut".
    u.BewertSkala = BewertSkalen::Punkte0bis15;
    // The statistics are entered as finished texts; the protocol takes them over and does not
    // recalculate them from the counts.
    u.RichtigText = QStringLiteral("9");
    u.FehlversucheText = QStringLiteral("3");
    u.ErfolgsquoteText = QStringLiteral("75.0 %");
    u.GesamtleistungText = QStringLiteral("75.0 %");
    u.OffenePositionen = 0;
    u.Note = 11;
    const QString p = ProtokollAufbauen(u, umfeld(dok::Zuordnung), QStringLiteral("01:23"));
    EXPECT_TRUE(p.startsWith("<tit>Übungsprotokoll\r\nDatum/Uhrzeit (Beginn):\t"));
    // Comparing the end also pins that nothing follows the heading of the detailed course.
    EXPECT_TRUE(p.endsWith("\r\n<tit>Statistik-Zusammenfassung\r\n"
                           "Richtig zugeordnet:\t9\r\n"
                           "Fehlversuche:\t3\r\n"
                           "Erfolgsquote:\t75.0 %\r\n"
                           "Offene Positionen:\t0\r\n"
                           "Benötigte Zeit:\t01:23\r\n"
                           "Gesamtleistung:\t75.0 %\r\n"
                           "Bewertung:\tgut\r\n"
                           "Punkte:\t11\r\n"
                           "\r\n"
                           "<tit>Detaillierter Ablauf\r\n"))
        << p.toStdString();
    EXPECT_TRUE(p.contains("Punktegrenzen bzgl. Gesamtleistung:\t95.0% / "));

    u.UebungsArt = UebungsArten::Serie;
    // With a limit the same time argument is labelled as time left; the run above, without one,
    // labels it as time needed.
    u.ZeitLimitIndex = 1;
    ProtokollUmfeld s = umfeld(dok::Zuordnung);
    // The part number goes into the title and the weighting into a line after the points.
    s.teiluebung = 3;
    s.gewichtung = QStringLiteral("2");
    const QString serie = ProtokollAufbauen(u, s, QStringLiteral("00:10"));
    EXPECT_TRUE(serie.startsWith("<tit>Übungsprotokoll zu Teilübung Nr. 3\r\n"));
    EXPECT_TRUE(serie.contains("Verbliebene Zeit:\t00:10\r\n"));
    EXPECT_TRUE(serie.contains("Punkte:\t11\r\nGewichtung:\t2\r\n\r\n<tit>Detaillierter Ablauf"));
}

TEST(ProtokollDarstellung, HeadingsBoldWithASmallGapAndOneTabStop) {
    QTextDocument d;
    // The second heading carries its mark in capitals, which must work just as well as the small
    // letters of the first.
    ZeigeProtokoll(d, QStringLiteral("<tit>Übungsprotokoll\r\nTitel:\tWald\r\n<TIT>Ablauf\r\n"),
                   true);
    struct Block {
        QString text;
        bool fett;
        double punkte;
    };
    // Each heading brings an empty 4 point block after it as a gap, so three lines of input make
    // five blocks. The final line end adds no further block.
    const Block erwartet[] = {{"Übungsprotokoll", true, 9.0},
                              {"", false, 4.0},
                              {"Titel:\tWald", false, 9.0},
                              {"Ablauf", true, 9.0},
                              {"", false, 4.0}};
    // The loop below steps through the blocks alongside this array and needs the counts to agree;
    // otherwise b would run past the last block.
    ASSERT_EQ(d.blockCount(), int(std::size(erwartet)));
    QTextBlock b = d.begin();
    for (const auto& e : erwartet) {
        EXPECT_EQ(b.text(), e.text);
        // An empty block has no fragment to ask, so its format is read from the block itself. For
        // a block with text the first fragment stands for the line.
        const QTextCharFormat f =
            b.text().isEmpty() ? b.charFormat() : b.begin().fragment().charFormat();
        EXPECT_EQ(f.fontWeight() == QFont::Bold, e.fett) << e.text.toStdString();
        EXPECT_DOUBLE_EQ(f.fontPointSize(), e.punkte) << e.text.toStdString();
        ASSERT_EQ(b.blockFormat().tabPositions().size(), 1);
        // 160 points converted to pixels at 96 per inch, with 72 points to the inch: about 213.3.
        EXPECT_DOUBLE_EQ(b.blockFormat().tabPositions()[0].position, 160.0 * 96.0 / 72.0);
        b = b.next();
    }

    // Appending keeps what is there; replacing starts anew.
    ZeigeProtokoll(d, Kommentarzeilen(QStringLiteral("  gut gemacht ")), false);
    EXPECT_EQ(d.toPlainText(),
              "Übungsprotokoll\n\nTitel:\tWald\nAblauf\n\n\nKommentar\n\ngut gemacht");
    ZeigeProtokoll(d, QStringLiteral("neu"), true);
    EXPECT_EQ(d.toPlainText(), "neu");
}

TEST(ProtokollDarstellung, ABlankCommentAddsNothing) {
    // The comment is trimmed before it is judged, so line ends and tabs count as blank too.
    // Otherwise a heading with nothing below it would be added to the protocol.
    EXPECT_EQ(Kommentarzeilen(QStringLiteral(" \r\n\t ")), QString());
    EXPECT_EQ(Kommentarzeilen(QStringLiteral(" Hallo ")), "\r\n<tit>Kommentar\r\nHallo");
}

TEST(Protokolldatei, TwoRunsEndingInOneSecondGetZeroAndOne) {
    QTemporaryDir ordner;
    test::FakeUiPort ui;
    // path() has no slash at its end, and the expected paths are folder plus file name with
    // nothing put between them.
    const QString o = ordner.path() + QLatin1Char('/');
    const QDateTime ende(QDate(2026, 3, 4), QTime(7, 8, 9));
    const QString a = ProtokollAutomatischSpeichern(QStringLiteral("<tit>A\r\n"), o, ende,
                                                    QStringLiteral("PC-07"), ui);
    // Same second, same computer and same folder: the number at the end of the name must move from
    // 0 to 1, or the second protocol would overwrite the first.
    const QString b = ProtokollAutomatischSpeichern(QStringLiteral("<tit>B\r\n"), o, ende,
                                                    QStringLiteral("PC-07"), ui);
    EXPECT_EQ(a, o + "20260304-070809-PC-07-0.rtf");
    EXPECT_EQ(b, o + "20260304-070809-PC-07-1.rtf");
    QFile f(b);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("B"));
    EXPECT_TRUE(ui.meldungen.empty());
    // The mail name has a prefix of its own and no computer name, so the two files saved above do
    // not clash with it and its number is 0.
    EXPECT_EQ(EmailProtokollPfad(o, ende), o + "email-kdlprotokoll-20260304-070809-0.rtf");
}

TEST(Protokolldatei, UnwritableFolderNamesTheFileAndTheSetting) {
    test::FakeUiPort ui;
    const QDateTime ende(QDate(2026, 3, 4), QTime(7, 8, 9));
    // A failed save is reported in two ways: the empty path tells the caller, and one error
    // message tells the user which file and which setting are concerned.
    EXPECT_EQ(ProtokollAutomatischSpeichern(QStringLiteral("x"), QStringLiteral("/nicht/da/"), ende,
                                            QStringLiteral("PC"), ui),
              QString());
    ASSERT_EQ(ui.texte("fehler").size(), 1);
    EXPECT_EQ(ui.texte("fehler")[0],
              "Die Datei \"/nicht/da/20260304-070809-PC-0.rtf\" kann nicht geschrieben werden. "
              "Mögliche Ursachen:\r\n- Ungültiger Ordner oder Dateiname\r\n- Fehlende "
              "Schreibzugriffsberechtigung im Netzwerk\r\n\r\nDas Übungsprotokoll konnte nicht "
              "automatisch gespeichert werden. Überprüfen Sie die Einstellungen unter \"Optionen / "
              "Ordner für Protokolle und Bestenlisten\".");
}

namespace kreidolin {
namespace {

// Protocols and lists write the date in the program's locale; under "C" that is German.
TEST(Datumstext, FolgtDemGebietsschema) {
    const QDateTime t(QDate(2027, 1, 3), QTime(14, 5, 9));
    // The part before the first blank is the date. Comparing it with the short format of the
    // program's own locale lets the test pass on machines with different languages.
    EXPECT_EQ(DatumZeitText(t).section(QLatin1Char(' '), 0, 0),
              Gebietsschema().toString(t.date(), QLocale::ShortFormat));
    // The full text is fixed just for the C locale, where day, month and hour are padded to two
    // digits and the year is shortened to 27.
    if (QLocale::system().language() == QLocale::C)
        EXPECT_EQ(DatumZeitText(t), QStringLiteral("03.01.27 14:05:09"));
    // An invalid date must give an empty text and not a broken one.
    EXPECT_TRUE(DatumZeitText(QDateTime()).isEmpty());
}

} // namespace
} // namespace kreidolin
