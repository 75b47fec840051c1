#include <QFile>

#include "UebungsFixture.h"

using namespace kreidolin;
using namespace kreidolin::test;

namespace {

const QString kKeineAbfragen = "Dieses Dokument enthält keine Abfrageobjekte.";
const QString kBeendet = "Die Übung ist beendet.";

// The member initialisers run after the fixture's constructor, so both labels are in the document
// before a test body begins. The second one lies higher on the picture, which makes the numbering
// differ from the order of creation.
struct Start : UebungsFixture {
    int a = objekt(typ::AbfrageBeschriftung, "Ast", 0.1, 0.5);
    int b = objekt(typ::AbfrageBeschriftung, "Baum", 0.1, 0.1);
};

TEST_F(Start, ohneAbfrageobjekteKeinLauf) {
    Dokument leer;
    leer.Header.Dateiname = dok.Header.Dateiname;
    ObjektHinzufuegen(leer, typ::FixeBeschriftung, 1, "nur Text", 0, 0.5, 0.5, 1, 0);
    // Replaces the whole document, so the indexes a and b mean nothing in this test.
    dok = leer;
    EXPECT_FALSE(starten());
    EXPECT_EQ(ui.texte(), QStringList{kKeineAbfragen});
    EXPECT_EQ(szene.AnsichtModus, ansicht::Lernansicht);
    ASSERT_FALSE(uebungenBtn.empty());
    // The last state reported for the button is off, so a refused start does not leave it pressed.
    EXPECT_FALSE(uebungenBtn.back());
}

TEST_F(Start, setztPositionenNummernUndZaehler) {
    ASSERT_TRUE(starten());
    EXPECT_EQ(szene.AnsichtModus, ansicht::UebungLaeuft);
    EXPECT_EQ(status(a), DeckStatus::Offen);
    EXPECT_EQ(status(b), DeckStatus::Offen);
    // Numbered top to bottom: "Baum" lies higher.
    EXPECT_EQ(dok.Objekte[std::size_t(b)].Nummer, 1);
    EXPECT_EQ(dok.Objekte[std::size_t(a)].Nummer, 2);
    // Here the number asked equals the total; in a partial repetition the two differ, as with 2 of
    // 3 further down.
    EXPECT_EQ(ueb().AbfragenUebung, 2);
    EXPECT_EQ(ueb().AbfragenGesamt, 2);
    EXPECT_EQ(ueb().OffenePositionen, 2);
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Laeuft);
    EXPECT_EQ(ablauf(), QStringList{"Übung wird gestartet"});
    EXPECT_EQ(lauf->uhrtext(), "00:00");
}

TEST_F(Start, reichtJedenPruefpunktAnDenHaken) {
    ASSERT_TRUE(starten());
    // The first checkpoint carries the file name, the others a number padded to four digits, so 10
    // becomes "-US-0010-". The complete list is compared, so an added, lost or swapped step fails
    // the test.
    QStringList erwartet{"-US-0000- /tmp/test.kdl"};
    // Without the options dialog and outside a series, the steps 30, 40, 200 and 210 do not run.
    for (int n = 10; n <= 220; n += 10)
        if (n != 30 && n != 40 && n != 200 && n != 210)
            erwartet << QStringLiteral("-US-%1-").arg(n, 4, 10, QLatin1Char('0'));
    // This closing checkpoint comes last in a failed start as well.
    erwartet << "-US-9000-";
    EXPECT_EQ(schritte, erwartet);
}

TEST_F(Start, einFehlerImStartWirdGemeldet) {
    start.werfen = true;
    EXPECT_FALSE(starten());
    EXPECT_EQ(ui.texte(),
              QStringList{"Fehler aufgetreten (Listenindex außerhalb des gültigen Bereichs). Bitte "
                          "die Datei /opt/kreidolin/FEHLERTEST.TXT zusammen mit diesem "
                          "KDL-Dokument (/tmp/test.kdl) per E-Mail zusenden und Kreidolin "
                          "beenden. Kreidolin ggf. für weitere Testläufe neu starten."});
    // Keeps the index size() - 2 below from going negative. The error text sits in checkpoint
    // 8000, directly before the closing 9000.
    ASSERT_GE(schritte.size(), 2);
    EXPECT_EQ(schritte[schritte.size() - 2],
              "-US-8000- Listenindex außerhalb des gültigen Bereichs");
    EXPECT_EQ(schritte.back(), "-US-9000-");
}

TEST_F(Start, abgebrochenerOptionsdialogLaesstDieLernansicht) {
    start.dialogOk = false;
    neu();
    // The first argument asks for the options dialog, which the fake answers with a cancel.
    EXPECT_FALSE(lauf->StartUebung(true, false, 0));
    EXPECT_EQ(start.dialogAufrufe, 1);
    // The button goes on with the start and off again with the cancel.
    EXPECT_EQ(uebungenBtn, (std::vector<bool>{true, false}));
    EXPECT_EQ(szene.AnsichtModus, ansicht::Lernansicht);
    // The objects are still covered: the cancel comes before the start turns them into open
    // positions.
    EXPECT_EQ(status(a), DeckStatus::Verdeckt);
    EXPECT_FALSE(schritte.contains("-US-0040-"));
}

TEST_F(Start, netzwerkwaechterVorDemOptionsdialog) {
    neu();
    ueb().UebungsArt = UebungsArten::NetzTeilnahme;
    EXPECT_FALSE(lauf->StartUebung(true, false, 0));
    ueb().UebungsArt = UebungsArten::NetzInitiiert;
    EXPECT_FALSE(lauf->StartUebung(true, false, 0));
    // Both refusals come before the dialog, so nobody fills in options for an exercise that cannot
    // start.
    EXPECT_EQ(start.dialogAufrufe, 0);
    EXPECT_EQ(ui.texte(),
              (QStringList{"Die aktuelle Netzwerk-Übung muss zunächst beendet werden, um eine "
                           "eigene Übung starten zu können.",
                           "Auf diesem Rechner wurde eine Netzwerk-Übung initiiert, die zuerst "
                           "beendet werden muss. Daher kann im Moment keine eigene Übung "
                           "gestartet werden."}));
}

TEST_F(Start, waehrendDesLaufsKeinNeuerStartUndKeineEinstellungen) {
    ASSERT_TRUE(starten());
    lauf->UebungStart1Click();
    lauf->UebOpt1Click();
    EXPECT_EQ(ui.texte(),
              (QStringList{"Die aktuelle Übung ist noch nicht beendet.\r\nWählen Sie \"Übung "
                           "abbrechen\", um die aktuelle Übung vorzeitig abzubrechen.",
                           "Die Übungseinstellungen können nicht während der Übung geändert "
                           "werden."}));
    EXPECT_EQ(start.dialogAufrufe, 0);
}

TEST_F(Start, abbrechenFragtUndDecktAllesAuf) {
    ASSERT_TRUE(starten());
    // The answers are used in order: the first refuses and the run goes on, the second agrees and
    // ends it.
    ui.bestaetigungen = {false, true};
    lauf->Lernkarte1Click();
    EXPECT_TRUE(lauf->laeuft());
    lauf->Lernkarte1Click();
    EXPECT_EQ(ui.texte("bestaetigung"),
              QStringList(2, "Die aktuelle Übung ist noch nicht beendet.\r\nÜbung wirklich "
                             "abbrechen?"));
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Abgebrochen);
    EXPECT_EQ(ueb().UebungsArt, UebungsArten::Individual);
    EXPECT_EQ(szene.AnsichtModus, ansicht::Lernansicht);
    // Nothing was answered, yet the label is visible: aborting uncovers the positions that were
    // still open.
    EXPECT_EQ(status(a), DeckStatus::Sichtbar);
}

TEST_F(Start, abbruchfrageVorDokumentwechsel) {
    neu();
    EXPECT_TRUE(lauf->abbruchVorDokumentwechsel()); // nothing runs: no question
    ASSERT_TRUE(starten());
    ui.bestaetigungen = {false};
    EXPECT_FALSE(lauf->abbruchVorDokumentwechsel());
    ui.bestaetigungen = {true};
    EXPECT_TRUE(lauf->abbruchVorDokumentwechsel());
    EXPECT_EQ(szene.AnsichtModus, ansicht::Lernansicht);
    szene.AnsichtModus = ansicht::Schiebepuzzle;
    ui.bestaetigungen = {false};
    EXPECT_FALSE(lauf->BestaetigeAbbruch());
    EXPECT_EQ(ui.texte().back(),
              "Das aktuelle Schiebepuzzle ist noch nicht gelöst.\r\nÜbung wirklich abbrechen?");
}

// A limit of 0:00 is a real limit, not a missing one. The start still succeeds, and the first tick
// ends the run although no time has passed.
TEST_F(Start, zeitlimitNullEndetBeimErstenTakt) {
    start.werte.Zeitlimit = 1;
    start.werte.ZLimitMin = 0;
    start.werte.ZLimitSek = 0;
    ASSERT_TRUE(starten());
    EXPECT_EQ(lauf->uhrtext(), "00:00");
    lauf->ZeitTimerTick();
    EXPECT_EQ(ui.texte(),
              (QStringList{"Das Zeitlimit ist erreicht, die Übung wird beendet.", kBeendet}));
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Zeitlimit);
    EXPECT_EQ(ueb().RestZeit, 0);
    EXPECT_TRUE(ablauf().contains("Das Zeitlimit ist erreicht, die Übung wird beendet."));
    lauf->ZeitTimerTick(); // the timer stays off: nothing more happens
    EXPECT_EQ(ui.texte().size(), 2);
}

TEST_F(Start, zeitlimitZaehltAbUndNieUnterNull) {
    start.werte.Zeitlimit = 1;
    start.werte.ZLimitMin = 0;
    start.werte.ZLimitSek = 2;
    ASSERT_TRUE(starten());
    EXPECT_EQ(lauf->uhrtext(), "00:02");
    ui.uhr += 1500;
    lauf->ZeitTimerTick();
    EXPECT_EQ(lauf->uhrtext(), "00:00"); // 0.5 s left shows 0 and ends
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Zeitlimit);
    EXPECT_EQ(ueb().RestZeit, 0);
}

TEST_F(Start, zeitlimitWartetDasUrteilImGangAb) {
    start.werte.Zeitlimit = 1;
    start.werte.ZLimitMin = 0;
    start.werte.ZLimitSek = 1;
    ASSERT_TRUE(starten());
    OffenesEnde ende;
    lauf->endeSetzen(&ende);
    const int& enden = ende.enden;
    // The limit runs out during the right feedback's pause, while the timer keeps firing.
    ui.uhr += 900;
    ui.waehrendWarten = [&] { lauf->ZeitTimerTick(); };
    art().zuordnen(a, a);
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Laeuft);
    EXPECT_EQ(ueb().Richtig, 1.0);
    EXPECT_EQ(enden, 0);
    lauf->ZeitTimerTick();
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Zeitlimit);
    EXPECT_EQ(enden, 1);
    EXPECT_EQ(ablauf().filter("Das Zeitlimit ist erreicht").size(), 1);
}

TEST_F(Start, teilwiederholungFragtNurFehler) {
    // Added before the start, so that the first run asks three labels.
    const int c = objekt(typ::AbfrageBeschriftung, "Zweig", 0.5, 0.5);
    ASSERT_TRUE(starten());
    // The first argument is the card, the second the position it is put on. The run goes on after
    // the failed try, and the three right answers then finish it.
    art().zuordnen(a, b); // wrong: "Ast" on "Baum"
    art().zuordnen(a, a);
    art().zuordnen(b, b);
    art().zuordnen(c, c);
    ASSERT_EQ(ueb().EndeGrund, EndeGruende::Fertig);
    // The second argument asks for a partial repetition, which draws on the errors of the run just
    // finished.
    ASSERT_TRUE(lauf->StartUebung(false, true, 0));
    EXPECT_EQ(ueb().AbfragenUebung, 2);
    EXPECT_EQ(ueb().AbfragenGesamt, 3);
    // The card "Ast" failed and the position "Baum" was failed at: both are asked again.
    EXPECT_EQ(status(a), DeckStatus::Offen);
    EXPECT_EQ(status(b), DeckStatus::Offen);
    EXPECT_EQ(status(c), DeckStatus::Sichtbar);
}

TEST_F(Start, teilwiederholungNachFehlerfreiemLaufHatNichtsZuFragen) {
    ASSERT_TRUE(starten());
    art().zuordnen(a, a);
    art().zuordnen(b, b);
    ASSERT_EQ(ui.texte(), QStringList{kBeendet});
    // Without errors the selection is empty, and the start is refused with the same message as for
    // a document without query objects.
    EXPECT_FALSE(lauf->StartUebung(false, true, 0));
    EXPECT_EQ(ui.texte().back(), kKeineAbfragen);
}

TEST_F(Start, namenseingabeNurImIndividuallauf) {
    einst.OptUebNameEingabe = true;
    // Ten characters more than are kept, so the test also shows the cut to 30.
    start.name = QString(40, 'n');
    ASSERT_TRUE(starten());
    EXPECT_EQ(ueb().TeilnehmerName, QString(30, 'n'));
}

TEST_F(Start, fehlendeTondateiMeldetUndBeurteiltWeiter) {
    // The folder holds no sound file in this test. The missing file is reported as an error, but
    // the answer still has to count.
    einst.OptSound = true;
    ASSERT_TRUE(starten());
    art().zuordnen(a, a);
    EXPECT_EQ(ui.texte("fehler"), QStringList{"Sounddatei \"richtig1.wav\" nicht gefunden."});
    EXPECT_EQ(ueb().Richtig, 1.0);
    EXPECT_EQ(status(a), DeckStatus::Sichtbar);
}

TEST_F(Start, tonAusSpieltNichts) {
    // An empty file will do, because the fake notes the path and plays nothing.
    QFile ton(ordner.path() + "/richtig1.wav");
    ASSERT_TRUE(ton.open(QIODevice::WriteOnly));
    ton.close();
    einst.OptSound = true;
    ASSERT_TRUE(starten());
    art().zuordnen(a, a);
    EXPECT_EQ(ui.toene, QStringList{ordner.path() + "/richtig1.wav"});
    einst.OptSound = false;
    art().zuordnen(b, b);
    // Switched off, the sound that may still play is stopped and no file is looked for.
    EXPECT_EQ(ui.toene, (QStringList{ordner.path() + "/richtig1.wav", QString()}));
    EXPECT_TRUE(ui.texte("fehler").isEmpty());
}

} // namespace
