/*
 * Feeds three view modes to MenuezustandIn and compares the flags it returns with a table of
 * expected values.
 */
#include <gtest/gtest.h>

#include "app/Menuezustand.h"
#include "core/modell/ObjektTypen.h"

using namespace kreidolin;

TEST(Menuezustand, TheLearningViewAloneOffersDocumentsTopicsAndQuestionKeys) {
    struct Fall {
        const char* name;
        int modus;
        bool lern, leinwandbild;
    };
    const Fall faelle[] = {
        {"learning view", ansicht::Lernansicht, true, true},
        {"exercise running", ansicht::UebungLaeuft, false, false},
        {"sliding puzzle", ansicht::Schiebepuzzle, false, true},
    };
    for (const Fall& f : faelle) {
        const Menuezustand z = MenuezustandIn(f.modus);
        // Eight flags share one expected value, so they switch together; leinwandbild has its own
        // column because the sliding puzzle keeps it while the other eight are off.
        for (const bool eintrag :
             {z.lernansicht, z.titelleiste, z.oeffnen, z.schliessen, z.themenauswahl, z.schriftart,
              z.fragetasten, z.ansichtssteuerung})
            EXPECT_EQ(eintrag, f.lern) << f.name;
        EXPECT_EQ(z.leinwandbild, f.leinwandbild) << f.name;
    }
}
