/*
 * Checks the rectangle and visibility of a cover sheet that is laid over the canvas, dragged and
 * resized. `Druecken` sets the point from which the next `Ziehen` measures, and each `Ziehen`
 * moves the sheet or one of its borders by the distance from the previous point. `Umschalten` and
 * `Einblenden` put the sheet back to full cover, whatever was dragged before.
 */
#include <gtest/gtest.h>

#include "canvas/Abdeckblatt.h"

using namespace kreidolin;

namespace {

const QSize kLeinwand(800, 600);

TEST(Abdeckblatt, ButtonShowsAndHidesAnUntouchedSheet) {
    Abdeckblatt b;
    b.Umschalten(kLeinwand);
    EXPECT_TRUE(b.sichtbar());
    EXPECT_EQ(b.rechteck(), QRect(0, 0, 800, 600));
    b.Umschalten(kLeinwand);
    EXPECT_FALSE(b.sichtbar());
}

// The first switch after a move restores the sheet instead of hiding it; only the second one hides
// it. The drag from (100, 100) to (130, 160) shifts the sheet by (30, 60) and leaves its size
// alone.
TEST(Abdeckblatt, ButtonBringsAMovedSheetBackToFullCover) {
    Abdeckblatt b;
    b.Umschalten(kLeinwand);
    b.Druecken({100, 100});
    b.Ziehen(AbdeckTeil::Blatt, {130, 160});
    EXPECT_EQ(b.rechteck(), QRect(30, 60, 800, 600));
    b.Umschalten(kLeinwand);
    EXPECT_TRUE(b.sichtbar());
    EXPECT_FALSE(b.beruehrt());
    EXPECT_EQ(b.rechteck(), QRect(0, 0, 800, 600));
    b.Umschalten(kLeinwand);
    EXPECT_FALSE(b.sichtbar());
}

TEST(Abdeckblatt, MenuEntriesShowAndHideWhateverTheState) {
    Abdeckblatt b;
    b.Einblenden(kLeinwand);
    b.Druecken({5, 5});
    b.Einblenden(QSize(300, 200));
    EXPECT_FALSE(b.beruehrt());
    EXPECT_EQ(b.rechteck(), QRect(0, 0, 300, 200));
    b.Ausblenden();
    EXPECT_FALSE(b.sichtbar());
    b.Ausblenden();
    EXPECT_FALSE(b.sichtbar());
}

// The total movement is (10, 20). A left or top border takes its size from the opposite side:
// Links moves x from 100 to 110 and shrinks the width from 400 to 390.
TEST(Abdeckblatt, EdgesMoveTheirBorderByEachStep) {
    const struct {
        AbdeckTeil teil;
        QRect erwartet;
    } faelle[] = {
        {AbdeckTeil::Links, {110, 100, 390, 300}},
        {AbdeckTeil::Rechts, {100, 100, 410, 300}},
        {AbdeckTeil::Oben, {100, 120, 400, 280}},
        {AbdeckTeil::Unten, {100, 100, 400, 320}},
        {AbdeckTeil::LinksOben, {110, 120, 390, 280}},
        {AbdeckTeil::RechtsUnten, {100, 100, 410, 320}},
        {AbdeckTeil::RechtsOben, {100, 120, 410, 280}},
        {AbdeckTeil::LinksUnten, {110, 100, 390, 320}},
    };
    for (const auto& f : faelle) {
        Abdeckblatt b;
        b.Einblenden(kLeinwand);
        b.Druecken({0, 0});
        b.Ziehen(AbdeckTeil::Blatt, {100, 100});    // sheet at (100, 100), 800 x 600
        b.Ziehen(AbdeckTeil::Unten, {100, -200});   // height 300
        b.Ziehen(AbdeckTeil::Rechts, {-300, -200}); // width 400
        b.Druecken({50, 50});
        // Two steps of half the way: each applies only its own increment.
        b.Ziehen(f.teil, {55, 60});
        // Measured from the press instead of the previous point, this step would add (10, 20) to
        // the (5, 10) already applied.
        b.Ziehen(f.teil, {60, 70});
        EXPECT_EQ(b.rechteck(), f.erwartet) << int(f.teil);
    }
}

TEST(Abdeckblatt, NeverSmallerThanItsEdgeZones) {
    Abdeckblatt b;
    b.Einblenden(QSize(200, 200));
    b.Druecken({0, 0});
    b.Ziehen(AbdeckTeil::Links, {500, 500});
    EXPECT_EQ(b.rechteck().width(), 2 * Abdeckblatt::kRand);
    // The left border stops and the right one stays at 200. `QRect::right()` is the last column
    // inside, hence the + 1.
    EXPECT_EQ(b.rechteck().right() + 1, 200);
    b.Ziehen(AbdeckTeil::Unten, {500, -500});
    EXPECT_EQ(b.rechteck().height(), 2 * Abdeckblatt::kRand);
}

} // namespace
