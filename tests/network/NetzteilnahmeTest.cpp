/*
 * Takes a pupil's run through a network exercise and then through an individual one, with teacher
 * and pupil in one process on the same folder. The teacher's options must apply only to the first
 * run, and reports must stop with it. The end of a run reaches `Netzteilnahme` through `NetzWirt`,
 * which is why its pointer is set before anybody joins.
 */
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/datei/DokumentDatei.h"
#include "core/datei/DokumentDienste.h"
#include "exercise/Optionsuebernahme.h"
#include "exercise/UebungsFixture.h"
#include "exercise/Uebungsaufbau.h"
#include "network/Netzleitung.h"
#include "network/Netzteilnahme.h"
#include "support/FakeUiPort.h"
#include "view/szene/Szene.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

namespace {

// The sample lies in the build directory, so it must have been generated before this test runs.
const QString kDokument =
    QStringLiteral(KREIDOLIN_BINARY_DIR "/samples/Sachunterricht/Sonnenblume.kdl");

struct NetzWirt : Uebungswirt {
    // Not owned; the fixture sets it once the participation exists.
    Netzteilnahme* teilnahme = nullptr;
    void netzEndeMelden() override { teilnahme->endeMelden(); }
};

// A teacher offering by folder with a time limit of 90 s, and a pupil PC on the same folder.
struct Schueler : ::testing::Test {
    QTemporaryDir dir;
    FakeUiPort lehrerUi, ui;
    Dokument lehrerDok, dok;
    Szene lehrerSzene, szene;
    std::unique_ptr<Netzleitung> leitung;
    Einstellungen einst;
    test::TestStartDienste start;
    NetzWirt wirt;
    Ansichtsmodus ansicht{szene};
    std::unique_ptr<Uebungsaufbau> aufbau;
    std::unique_ptr<Netzteilnahme> teilnahme;
    Netzverbindung v;

    void SetUp() override {
        DokumentDienste umgebung;
        ASSERT_TRUE(DokumentLesen(lehrerDok, kDokument, false, 0, lehrerUi, umgebung));
        UebDataTyp ueb;
        ueb.ZeitLimitIndex = 1;
        ueb.ZeitLimitWert = 90;
        // Used by both sides: the teacher offers under it and the pupil joins with it.
        v = {dir.path() + "/", "K", 0, 41583};
        leitung = std::make_unique<Netzleitung>(lehrerUi);
        ASSERT_EQ(leitung->initiieren(lehrerDok, lehrerSzene, ueb, v, umgebung),
                  Netzleitung::Start::Angeboten);
        einst.OptUebErgebAnzeigen = false;
        einst.OptAutoProtSpeichern = false;
        aufbau =
            std::make_unique<Uebungsaufbau>(dok, ansicht, einst, Uebungsordner{}, ui, start, wirt);
        teilnahme = std::make_unique<Netzteilnahme>(ui);
        wirt.teilnahme = teilnahme.get();
    }
    // Counts what the pupil has sent since the start, over both runs.
    int berichte() { return int(teilnahme->gesendet().size()); }
};

} // namespace

TEST_F(Schueler, NachDerNetzuebungGiltWiederDasEigene) {
    DokumentDienste umgebung;
    ASSERT_EQ(teilnahme->beitreten(dok, umgebung, v, "Anna", aufbau->lauf()),
              Netzteilnahme::Beitritt::Teilgenommen);
    Uebungslauf& lauf = aufbau->lauf();
    // The 90 comes from the teacher's settings file, not from this PC.
    EXPECT_EQ(lauf.daten().ZeitLimitWert, 90);
    EXPECT_EQ(lauf.daten().UebungsArt, UebungsArten::NetzTeilnahme);
    EXPECT_EQ(lauf.daten().TeilnehmerKennung.size(), 30);
    // The answer to the question whether to abort, queued because the call below asks at once.
    ui.bestaetigungen.push_back(true);
    lauf.BeendeUebungsansicht(); // aborted: TN-INIT, TN-FERTIG
    EXPECT_EQ(berichte(), 2);
    teilnahme->endeMelden(); // closing the program later reports nothing more
    EXPECT_EQ(berichte(), 2);

    // An individual run afterwards keeps this PC's options and reports nothing.
    start.werte = GespeicherteOptionen(einst, dok.Header.DokTyp);
    ASSERT_TRUE(lauf.StartUebung(false, false, UebungsArten::Individual));
    EXPECT_NE(lauf.daten().ZeitLimitIndex, 1);
    ui.bestaetigungen.push_back(true);
    lauf.BeendeUebungsansicht();
    teilnahme->endeMelden();
    EXPECT_EQ(berichte(), 2);
    // The two files are TN-INIT and TN-FERTIG, so the individual run left none in the folder.
    EXPECT_EQ(leitung->dateienSammeln(), 2);
    EXPECT_EQ(leitung->gitter().zelle(1, Kontrollgitter::Status), "abgebr.");
}
