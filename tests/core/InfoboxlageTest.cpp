/*
 * Checks where the info box lands on a canvas and how tall it becomes, by passing a table of
 * rectangles through a single call.
 */
#include <gtest/gtest.h>

#include "core/dienste/Infoboxlage.h"

using namespace kreidolin;

TEST(InfoBoxLage, TopRightOfTheCanvasAsHighAsTheTextWithinTheCanvas) {
    struct Fall {
        const char* name;
        QRect leinwand;
        int gewuenscht;
        QRect lage;
    };
    // With a margin of 6, 941 - 6 - 460 gives x 475 and 400 - 12 gives height 388; the canvas's
    // left edge and a height of 80 take precedence over that margin.
    for (const Fall& fall : {
             Fall{"short text", QRect(0, 44, 941, 700), 200, QRect(475, 50, 460, 200)},
             Fall{"long text stops at the maximum", QRect(0, 44, 941, 700), 900,
                  QRect(475, 50, 460, 566)},
             Fall{"low canvas", QRect(100, 44, 941, 400), 900, QRect(575, 50, 460, 388)},
             Fall{"canvas narrower than the box", QRect(200, 44, 300, 500), 100,
                  QRect(200, 50, 460, 100)},
             Fall{"canvas too low for anything keeps the buttons", QRect(0, 0, 900, 40), 300,
                  QRect(434, 6, 460, 80)},
         }) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(InfoBoxLage(fall.leinwand, 460, fall.gewuenscht, 566), fall.lage);
    }
}
