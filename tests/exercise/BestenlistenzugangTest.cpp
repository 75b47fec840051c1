/*
 * Checks the step between a finished run and its best list file: where the file lies, which entry
 * a run gives, and what the user is told when reading or writing fails. TrageInBestenlisteEin and
 * LeseBestenliste work on the path made by the fixture and send their messages to the FakeUiPort,
 * where the tests collect them. Their flag selects the wording for the individual or the network
 * list. BestlisteTabelle and BestlisteText then turn the sorted list into the text of the grid.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "exercise/Bestenlistendatei.h"
#include "exercise/Bestenlistenzugang.h"
#include "exercise/Datumstext.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;

namespace {

const QDateTime kBeginn(QDate(2026, 5, 6), QTime(10, 11, 12));

class Bestlistenzugang : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    test::FakeUiPort ui;
    // The folder must already end in a slash. Of the document's name just the last suffix is
    // replaced, so Wald.v2.kdl becomes Wald.v2.hsc.
    QString pfad = IndividualBestlistePfad(ordner.path() + QLatin1Char('/'),
                                           QStringLiteral("/themen/Wald.v2.kdl"));
};

} // namespace

TEST_F(Bestlistenzugang, FilePlaces) {
    EXPECT_EQ(pfad, ordner.path() + "/Wald.v2.hsc");
    EXPECT_EQ(NetzBestlistePfad(QStringLiteral("/srv/kom/"), QStringLiteral("MASTER-1")),
              "/srv/kom/MASTER-1-qvrnetzuebung.hsc");
    // Without a network folder there is no path, rather than one relative to the current
    // directory.
    EXPECT_EQ(NetzBestlistePfad(QString(), QStringLiteral("MASTER-1")), QString());
}

TEST_F(Bestlistenzugang, EntryOfARunTakesTrimmedNameAndTheClock) {
    UebDataTyp u;
    u.TeilnehmerName = QStringLiteral("  Lea ");
    u.StartZeit = kBeginn;
    u.Gesamtleistung = 0.75;
    EXPECT_EQ(BestlistenEintragDerUebung(u, QStringLiteral("PC-3"), 61500),
              (BestListDataTyp{"Lea", "PC-3", kBeginn, 61500, 0.75}));
    // A name of nothing but blanks is empty after trimming and gets the placeholder; a negative
    // duration becomes 0.
    u.TeilnehmerName = QStringLiteral(" ");
    EXPECT_EQ(BestlistenEintragDerUebung(u, QStringLiteral("PC-3"), -4).Name, "(kein Name)");
    EXPECT_EQ(BestlistenEintragDerUebung(u, QStringLiteral("PC-3"), -4).Dauer, 0);
}

TEST_F(Bestlistenzugang, EnteredEntriesComeBackSortedAsTheGridShowsThem) {
    ASSERT_TRUE(TrageInBestenlisteEin(pfad, {"Ben", "PC-1", kBeginn, 95000, 0.5}, false, ui));
    // Entered second but listed first, because 0.9 beats 0.5. Its 185999 ms show as 03:05: parts
    // of a second are cut off, as rounding would give 03:06.
    ASSERT_TRUE(TrageInBestenlisteEin(pfad, {"Ida", "PC-2", kBeginn, 185999, 0.9}, false, ui));
    std::vector<BestListDataTyp> liste;
    ASSERT_TRUE(LeseBestenliste(pfad, false, liste, ui));
    EXPECT_TRUE(ui.meldungen.empty());
    const QString datum = DatumZeitText(kBeginn);
    EXPECT_EQ(BestlisteText(BestlisteTabelle(liste)),
              "Pos.\tName\tRechner\tLeistung\tZeit (Min:Sek)\tDatum/Uhrzeit\r\n"
              "1\tIda\tPC-2\t90.0 %\t03:05\t" +
                  datum + "\r\n" + "2\tBen\tPC-1\t50.0 %\t01:35\t" + datum + "\r\n");
    // An empty list still has one row of six empty cells below the headings.
    EXPECT_EQ(BestlisteText(BestlisteTabelle({})),
              "Pos.\tName\tRechner\tLeistung\tZeit (Min:Sek)\tDatum/Uhrzeit\r\n\t\t\t\t\t\r\n");
}

TEST_F(Bestlistenzugang, MissingFileIsAnEmptyListWithANote) {
    // The list starts with one entry, to show that reading a missing file clears it.
    std::vector<BestListDataTyp> liste{{}};
    EXPECT_TRUE(LeseBestenliste(pfad, false, liste, ui));
    EXPECT_TRUE(liste.empty());
    // The same missing file, now with the network wording.
    EXPECT_TRUE(LeseBestenliste(pfad, true, liste, ui));
    EXPECT_EQ(ui.texte("information"),
              QStringList({"Zu diesem Dokument gibt es bisher keine Einträge in der Bestenliste. "
                           "Überprüfen Sie ggf. die Einstellungen im Menü \"Optionen\", um die "
                           "Bestenliste zu nutzen.",
                           "Die Bestenliste zur aktuellen Netzwerk-Übung enthält noch keine "
                           "Einträge."}));
}

TEST_F(Bestlistenzugang, WrongMagicIsUnreadableAndNeverWrittenTo) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A well-formed string of length 8 with a document's magic. The size is given because the
    // literal contains zero bytes, at which it would otherwise end.
    f.write(QByteArray("\x08\0\0\0KDL-2.19", 12));
    f.close();
    std::vector<BestListDataTyp> liste;
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_FALSE(LeseBestenliste(pfad, false, liste, ui));
    EXPECT_FALSE(TrageInBestenlisteEin(pfad, {"Ben", "PC-1", kBeginn, 1, 0.5}, false, ui));
    EXPECT_FALSE(TrageInBestenlisteEin(pfad, {"Ben", "PC-1", kBeginn, 1, 0.5}, true, ui));
    // Neither attempt to enter Ben may touch a file that is not a best list.
    EXPECT_EQ(QFileInfo(pfad).size(), 12);
    const QStringList fehler = ui.texte("fehler");
    // One message for each call, in call order: reading, entering individually, entering in the
    // network.
    ASSERT_EQ(fehler.size(), 3);
    EXPECT_TRUE(fehler[0].startsWith("Die Datei \"" + pfad + "\" kann nicht gelesen werden."));
    EXPECT_TRUE(fehler[0].endsWith("\r\n\r\nÜberprüfen Sie die Einstellungen im Menü "
                                   "\"Optionen\", um die Bestenliste zu nutzen. Möglicherweise "
                                   "existiert die Datei noch nicht, weil noch niemand die Übung "
                                   "durchgeführt hat."));
    EXPECT_TRUE(fehler[1].endsWith("\r\n\r\nDie Bestenliste konnte nicht gespeichert werden. "
                                   "Überprüfen Sie die Einstellungen unter \"Optionen / Ordner "
                                   "für Protokolle und Bestenlisten\"."));
    EXPECT_TRUE(fehler[2].endsWith("Schreibzugriffsberechtigung im Netzwerk"));
    // Five tries, four pauses of 100 ms each time, on the real clock.
    EXPECT_GE(uhr.elapsed(), 3 * 4 * kBestlistePauseMs);
}

TEST_F(Bestlistenzugang, IndividualListIsBarredDuringANetworkRunAndWithoutAFile) {
    UebDataTyp u;
    // An empty text means the list may be opened; any other text is the reason to show the user.
    EXPECT_EQ(IndividualBestlisteGesperrt(u, pfad), QString());
    EXPECT_EQ(IndividualBestlisteGesperrt(u, QString()),
              "Da das aktuelle Dokument nicht gespeichert wurde, bzw. kein Dokument geöffnet "
              "wurde, ist keine Bestenliste verfügbar.");
    u.UebungsArt = UebungsArten::NetzTeilnahme;
    // The path is a usable one here, so the kind of run alone bars the list.
    EXPECT_EQ(IndividualBestlisteGesperrt(u, pfad),
              "Während der Netzwerk-Übung ist die Bestenliste der Individual-Übung nicht "
              "einsehbar.");
}
