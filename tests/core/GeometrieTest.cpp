/*
 * Checks the small functions for rectangles, lines, colours, random numbers and grids with literal
 * values. The tests share no state, and many cases lie right at a limit: a point on an edge, a
 * line of length zero, a value halfway between two steps. A change of rounding or of an open or
 * closed edge shows up there first.
 */
#include <gtest/gtest.h>

#include "core/modell/Geometrie.h"

using namespace kreidolin;

TEST(RechteckAusPunkten, NormalisesAndIncludesBothPoints) {
    // The x values come in the wrong order on purpose. Both end points belong to the rectangle, so
    // its width is 30 - 10 + 1 = 21 and left plus width gives 31.
    const QRect r = RechteckAusPunkten({30, 5}, {10, 20});
    EXPECT_EQ(r.left(), 10);
    EXPECT_EQ(r.top(), 5);
    EXPECT_EQ(r.left() + r.width(), 31) << "right plus one";
    EXPECT_EQ(r.top() + r.height(), 21) << "bottom plus one";
    EXPECT_EQ(RechteckAusPunkten({4, 4}, {4, 4}).size(), QSize(1, 1));
}

TEST(PunktInRechteck, LeftAndTopInclusiveRightAndBottomExclusive) {
    // With right and bottom left out, a point on the edge shared by two neighbouring rectangles
    // belongs to just one of them.
    const DRechteck r{0.1, 0.2, 0.5, 0.6};
    struct Fall {
        double x, y;
        bool drin;
    };
    const Fall faelle[] = {{0.1, 0.2, true},  {0.3, 0.4, true},   {0.5, 0.4, false},
                           {0.3, 0.6, false}, {0.09, 0.4, false}, {0.4999, 0.5999, true}};
    for (const auto& f : faelle)
        EXPECT_EQ(PunktInRechteck(f.x, f.y, r), f.drin) << f.x << "," << f.y;
}

TEST(RechteckeUeberlappen, ByCornersAndEdgeMidpointsOfEither) {
    const DRechteck a{0, 0, 10, 10};
    struct Fall {
        DRechteck b;
        bool ueberlappt;
        const char* wie;
    };
    // In the cross case no corner of either lies in the other; only midpoints such as (0,5) and
    // (10,5) reveal the overlap.
    const Fall faelle[] = {
        {{5, 5, 15, 15}, true, "corner inside"},
        {{2, 2, 4, 4}, true, "b inside a"},
        {{-5, -5, 20, 20}, true, "a inside b"},
        {{-5, 3, 20, 6}, true, "a cross: a's edge midpoints lie in b"},
        {{10.5, 0, 20, 10}, false, "just right of a"},
        {{20, 20, 30, 30}, false, "apart"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(RechteckeUeberlappen(a, f.b), f.ueberlappt) << f.wie;
        // The rule looks at points of both rectangles, so swapping them must not change the
        // answer.
        EXPECT_EQ(RechteckeUeberlappen(f.b, a), f.ueberlappt) << f.wie << " (swapped)";
    }
}

TEST(AbstandVonStrecke, MeasuresToTheLineOrToTheSinglePoint) {
    EXPECT_DOUBLE_EQ(AbstandVonStrecke(5, 3, 0, 0, 10, 0), 3.0);
    // Measured to the end point (10,0) it would be about 10.4.
    EXPECT_DOUBLE_EQ(AbstandVonStrecke(20, 3, 0, 0, 10, 0), 3.0) << "the line, not the segment";
    // Equal end points give no direction to measure against, so the distance to the point counts:
    // the root of 9 + 16.
    EXPECT_DOUBLE_EQ(AbstandVonStrecke(3, 4, 0, 0, 0, 0), 5.0);
}

TEST(PunktNaheStrecke, NeedsTheToleranceAndTheWidenedBox) {
    EXPECT_TRUE(PunktNaheStrecke(5, 4, 0, 0, 10, 0, 5));
    EXPECT_FALSE(PunktNaheStrecke(5, 6, 0, 0, 10, 0, 5));
    // The tolerance widens the box to x from -5 to 15, so 14 is in and 16 is out. The box is
    // needed because the distance alone is measured to the endless line.
    EXPECT_TRUE(PunktNaheStrecke(14, 1, 0, 0, 10, 0, 5));
    EXPECT_FALSE(PunktNaheStrecke(16, 0, 0, 0, 10, 0, 5)) << "on the line but beyond the box";
}

TEST(RechteckInGrenzen, MovesBackInsideAndCutsWhatIsTooLarge) {
    const QRect grenzen(0, 0, 100, 50);
    EXPECT_EQ(RechteckInGrenzen(QRect(10, 10, 20, 10), 5, 5, grenzen), QRect(15, 15, 20, 10));
    // Moved to (100, 60) it would stick out, so it goes back to 100 - 20 = 80 and 50 - 10 = 40
    // with its size kept.
    EXPECT_EQ(RechteckInGrenzen(QRect(70, 30, 20, 10), 30, 30, grenzen), QRect(80, 40, 20, 10));
    EXPECT_EQ(RechteckInGrenzen(QRect(10, 10, 20, 10), -50, -50, grenzen), QRect(0, 0, 20, 10));
    EXPECT_EQ(RechteckInGrenzen(QRect(0, 0, 300, 10), 0, 0, grenzen), QRect(0, 0, 100, 10));
}

TEST(FarbMischung, RoundsEachChannel) {
    EXPECT_EQ(FarbMischung(0x000000, 0xFFFFFF, 0.5), 0x808080u) << "127.5 rounds to even 128";
    EXPECT_EQ(FarbMischung(0x0000FF, 0xFF0000, 0.0), 0x0000FFu);
    EXPECT_EQ(FarbMischung(0x0000FF, 0xFF0000, 1.0), 0xFF0000u);
    // Per channel: 10 rises by a quarter of hex 20 to 18, 20 stays, and 30 falls to 28.
    EXPECT_EQ(FarbMischung(0x102030, 0x302010, 0.25), 0x182028u);
}

TEST(ZufallImBereich, StaysInsideAndReachesBothEnds) {
    std::mt19937 gen(42);
    bool unten = false, oben = false;
    // Five possible values in 2000 draws make a missed end practically impossible, and the fixed
    // seed keeps the run repeatable.
    for (int i = 0; i < 2000; ++i) {
        const int z = ZufallImBereich(gen, 3, 7);
        ASSERT_GE(z, 3);
        ASSERT_LE(z, 7);
        unten |= z == 3;
        oben |= z == 7;
    }
    EXPECT_TRUE(unten && oben);
    EXPECT_EQ(ZufallImBereich(gen, 5, 5), 5);
}

TEST(AufRaster, RoundsFloorsAndCeils) {
    // The step comes first and the value second: 25 / 10 = 2.5 goes to the even 2, giving 20.
    EXPECT_DOUBLE_EQ(AufRasterRunden(10, 25), 20) << "half to even";
    EXPECT_DOUBLE_EQ(AufRasterRunden(10, 26), 30);
    EXPECT_DOUBLE_EQ(AufRasterAbrunden(10, 29), 20);
    EXPECT_DOUBLE_EQ(AufRasterAufrunden(10, 21), 30);
    // -0.1 / 0.25 = -0.4 goes down to -1; cutting off the fraction would wrongly give 0.
    EXPECT_DOUBLE_EQ(AufRasterAbrunden(0.25, -0.1), -0.25);
}
