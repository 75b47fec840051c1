/*
 * Runs exercises through the assembled run and end handling instead of the fixture's hand-built
 * run. One test plays a run to its end and reads grade, protocol, message and view; the other
 * breaks a run off and records the view changes. Both prepare document and settings first, because
 * the assembly is built from them.
 */
#include <gtest/gtest.h>

#include "UebungsFixture.h"
#include "exercise/Uebungsaufbau.h"

using namespace kreidolin;
using namespace kreidolin::test;

namespace {

// A run put together by the assembly, for a host without an end window.
struct Aufbau : UebungsFixture {
    std::unique_ptr<Uebungsaufbau> aufbau;

    // The inherited `lauf` stays empty here, so fixture helpers that go through it, such as ueb()
    // and art(), must not be used; tests work with the returned reference, which needs `aufbau` to
    // stay alive.
    Uebungslauf& zusammensetzen() {
        dok.Header.titel = QStringLiteral("Wald");
        einst.OptAutoProtSpeichern = false;
        aufbau = std::make_unique<Uebungsaufbau>(dok, ansicht, einst, Uebungsordner{}, ui, start,
                                                 wirt);
        return aufbau->lauf();
    }
};

TEST_F(Aufbau, einZusammengesetzterLaufEndetMitNoteProtokollUndMeldung) {
    const int a = objekt(typ::AbfrageBeschriftung, "Ast");
    const int b = objekt(typ::AbfrageBeschriftung, "Baum", 0.5, 0.5);
    Uebungslauf& l = zusammensetzen();
    ASSERT_TRUE(l.StartUebung(false, false, UebungsArten::Individual));
    // One mismatched pair, then both matching ones. The last match closes the run, so grade and
    // protocol are there without a separate call to end it.
    l.art()->zuordnen(a, b);
    l.art()->zuordnen(a, a);
    l.art()->zuordnen(b, b);
    EXPECT_EQ(l.daten().Note, 3);
    const QString& protokoll = aufbau->ende().letztesProtokoll();
    EXPECT_TRUE(protokoll.startsWith("<tit>Übungsprotokoll\r\n")) << protokoll.toStdString();
    EXPECT_TRUE(protokoll.contains("Titel:\tWald\r\n"));
    EXPECT_TRUE(protokoll.contains("Datei:\ttest.kdl\r\n"));
    EXPECT_TRUE(protokoll.contains("Note:\t3\r\n"));
    // No end window: the participant is told, and the view goes back.
    EXPECT_EQ(ui.texte("information"), QStringList{"Die Übung ist beendet."});
    EXPECT_EQ(ansicht.modus(), ansicht::Lernansicht);
    EXPECT_EQ(wirt.lernansichten, 1);
}

TEST_F(Aufbau, derAnsichtsmodusMeldetJedenWechselDesLaufs) {
    objekt(typ::AbfrageBeschriftung, "Ast");
    std::vector<std::pair<int, int>> wechsel;
    // Connected before the start, so that the change into the running view is recorded as well.
    QObject::connect(&ansicht, &Ansichtsmodus::gewechselt,
                     [&](int vorher, int jetzt) { wechsel.emplace_back(vorher, jetzt); });
    Uebungslauf& l = zusammensetzen();
    ASSERT_TRUE(l.StartUebung(false, false, UebungsArten::Individual));
    ui.bestaetigungen = {true};
    l.Lernkarte1Click();
    const std::vector<std::pair<int, int>> erwartet = {
        {ansicht::Lernansicht, ansicht::UebungLaeuft},
        {ansicht::UebungLaeuft, ansicht::Lernansicht}};
    EXPECT_EQ(wechsel, erwartet);
    EXPECT_EQ(l.daten().EndeGrund, EndeGruende::Abgebrochen);
}

} // namespace
