/*
 * Runs a table of view mode, status switch and series flag through StatuspanelsIn and compares the
 * three panel flags it returns. A run in a series shows two panels at once, and the same run with
 * the switch off shows none.
 */
#include <gtest/gtest.h>

#include "core/modell/ObjektTypen.h"
#include "exercise/Statuspanels.h"

using namespace kreidolin;

TEST(Statuspanels, EachPanelBelongsToItsModeAndTheSwitch) {
    struct Fall {
        const char* name;
        int modus;
        // serie is an input, while serienPanel below is the expected value of the result's own
        // serie flag.
        bool statusInfo, serie;
        bool uebung, puzzle, serienPanel;
    };
    const Fall faelle[] = {
        {"learning view", ansicht::Lernansicht, true, false, false, false, false},
        {"run", ansicht::UebungLaeuft, true, false, true, false, false},
        {"run of a series", ansicht::UebungLaeuft, true, true, true, false, true},
        {"puzzle", ansicht::Schiebepuzzle, true, false, false, true, false},
        {"switch off", ansicht::UebungLaeuft, false, true, false, false, false},
        {"series after its run", ansicht::Lernansicht, true, true, false, false, false},
    };
    for (const Fall& f : faelle) {
        const Statuspanels s = StatuspanelsIn(f.modus, f.statusInfo, f.serie);
        EXPECT_EQ(s.uebung, f.uebung) << f.name;
        EXPECT_EQ(s.puzzle, f.puzzle) << f.name;
        EXPECT_EQ(s.serie, f.serienPanel) << f.name;
    }
}
