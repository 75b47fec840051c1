/*
 * Checks the order in which the program closes down and that a refusal stops it. The exercise is
 * asked first, then the network is told, a changed document is offered for saving, the chronicle
 * is asked, and the user confirms; only then are resources released. The services log their calls
 * and give preset answers, while the fake interface supplies the user's answers and records the
 * questions. Release must be missing from the log whenever closing was refused.
 */
#include <gtest/gtest.h>

#include "core/dienste/Herunterfahren.h"
#include "core/modell/Dokument.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

namespace {

struct ProtokollSchritte : BeendenDienste {
    QStringList protokoll;
    // All answers let the program close, so a test sets only the one it is about.
    bool uebungAbbrechen = true, speichernGelingt = true, chronikWeiter = true;
    bool laufendeUebungAbbrechen() override {
        protokoll << "uebung";
        return uebungAbbrechen;
    }
    void netzAbbruchMelden() override { protokoll << "netz"; }
    bool dokumentSpeichern() override {
        protokoll << "speichern";
        return speichernGelingt;
    }
    bool chronikFragen() override {
        protokoll << "chronik";
        return chronikWeiter;
    }
    void freigeben() override { protokoll << "freigeben"; }
};

} // namespace

class BeendenFixture : public ::testing::Test {
protected:
    Dokument dok;
    FakeUiPort ui;
    ProtokollSchritte schritte;
};

TEST_F(BeendenFixture, AnUnchangedDocumentClosesAfterTheClosingQuestion) {
    // Answers the final question; an unchanged document brings up no save question before it.
    ui.bestaetigungen = {true};
    EXPECT_TRUE(ProgrammBeenden(dok, ui, schritte));
    EXPECT_EQ(schritte.protokoll, QStringList({"uebung", "netz", "chronik", "freigeben"}));
    EXPECT_EQ(ui.texte(), QStringList({"Programm beenden?"}));
}

TEST_F(BeendenFixture, EachStepCanKeepTheProgramRunning) {
    struct Fall {
        const char* name;
        bool uebung, chronik;
        // Also decides whether the document is changed: without a value it is not, and no save
        // question may come.
        std::optional<Antwort> speichern;
        bool beenden;
        QStringList erwartet;
    };
    // The expected log ends at the step that refused. In the last row the services all agree and
    // only the final question is declined, so the chronicle has been asked but nothing is
    // released.
    const Fall faelle[] = {
        {"exercise not aborted", false, true, std::nullopt, true, {"uebung"}},
        {"save cancelled", true, true, Antwort::Abbrechen, true, {"uebung", "netz"}},
        {"chronicle cancelled", true, false, Antwort::Nein, true, {"uebung", "netz", "chronik"}},
        {"keep working", true, true, Antwort::Nein, false, {"uebung", "netz", "chronik"}},
    };
    for (const auto& f : faelle) {
        // New objects for each row instead of the fixture's own, since logs and unused answers
        // would carry over to the next.
        Dokument d;
        d.Header.Geaendert = f.speichern.has_value();
        FakeUiPort u;
        ProtokollSchritte s;
        s.uebungAbbrechen = f.uebung;
        s.chronikWeiter = f.chronik;
        if (f.speichern) u.antworten = {*f.speichern};
        u.bestaetigungen = {f.beenden};
        EXPECT_FALSE(ProgrammBeenden(d, u, s)) << f.name;
        EXPECT_EQ(s.protokoll, f.erwartet) << f.name;
    }
}

TEST_F(BeendenFixture, SavePromptNamesTheFileAndSavesOnYes) {
    dok.Header.Geaendert = true;
    // With a file name the question quotes it; the test of the failed save below has none and gets
    // the shorter text.
    dok.Header.Dateiname = "/themen/Tiere.kdl";
    ui.antworten = {Antwort::Ja};
    ui.bestaetigungen = {true};
    EXPECT_TRUE(ProgrammBeenden(dok, ui, schritte));
    EXPECT_EQ(ui.texte().first(),
              "Änderungen im aktuellen Dokument unter \"/themen/Tiere.kdl\" speichern?");
    EXPECT_EQ(schritte.protokoll,
              QStringList({"uebung", "netz", "speichern", "chronik", "freigeben"}));
}

TEST_F(BeendenFixture, AFailedSaveKeepsTheProgramRunning) {
    dok.Header.Geaendert = true;
    // No answer for the final question is set up, because a failed save must end the process
    // before it is asked.
    ui.antworten = {Antwort::Ja};
    schritte.speichernGelingt = false;
    EXPECT_FALSE(ProgrammBeenden(dok, ui, schritte));
    EXPECT_EQ(ui.texte(), QStringList({"Aktuelles Dokument speichern?"}));
    EXPECT_FALSE(schritte.protokoll.contains("freigeben"));
}
