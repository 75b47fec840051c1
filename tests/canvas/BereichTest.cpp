/*
 * Checks the selection of a rectangular area and what is derived from it: info text, cut-out
 * picture and print ratio. An area is held in control pixels with its right and bottom edges
 * exclusive, while texts and pictures use bitmap pixels, so the bitmap's corner `ecke` is
 * subtracted on the way. An empty or invalid area makes the picture and the ratio fall back to the
 * whole view.
 */
#include <gtest/gtest.h>

#include "canvas/Bereichsauswahl.h"

using namespace kreidolin;

namespace {

// Both points belong to the area, so the larger coordinates grow by one: 109 and 69 become 110 and
// 70. A negative coordinate in the first point means that no drag was begun, which gives the empty
// area.
TEST(Bereich, FromTwoCornersInAnyOrderCoversBothPoints) {
    const struct {
        QPoint a, b;
        Bereich erwartet;
    } faelle[] = {
        {{10, 20}, {109, 69}, {10, 20, 110, 70}},
        {{109, 69}, {10, 20}, {10, 20, 110, 70}},
        {{50, 5}, {20, 40}, {20, 5, 51, 41}},
        {{0, 0}, {0, 7}, {0, 0, 1, 8}},
        {{30, 30}, {30, 30}, {}}, // a click
        {{-1, 30}, {60, 60}, {}}, // no anchor
        {{30, -999999}, {60, 60}, {}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(BereichAusPunkten(f.a, f.b), f.erwartet) << f.a.x() << "," << f.a.y();
}

// Only the width has a minimum; an area of height 0 still counts as valid.
TEST(Bereich, ValidNeedsAllCornersSetAndAtLeastTwoColumns) {
    EXPECT_TRUE(BereichGueltig({0, 0, 2, 0}));
    EXPECT_FALSE(BereichGueltig({0, 0, 1, 5}));
    EXPECT_FALSE(BereichGueltig({}));
    EXPECT_FALSE(BereichGueltig({-1, 0, 10, 10}));
}

TEST(Bereich, InfoTextNamesCornersAndSizeInBitmapPixels) {
    // 100 x 50 pixels from bitmap pixel (10, 20), the bitmap 30 x 8 pixels into the control.
    const QPoint ecke(30, 8);
    // Control pixel 40 less the corner's 30 gives bitmap column 10. The text names the last pixel
    // inside, 109, not the exclusive edge 110.
    const Bereich b = BereichAusPunkten(QPoint(40, 28), QPoint(139, 77));
    EXPECT_EQ(BereichInfotext(b, ecke), " (10,20) - (109,69)  B:100 H:50");
}

TEST(Bereich, MovingKeepsTheSizeAndStopsAtTheControlEdges) {
    const Bereich b{100, 50, 200, 100};
    const QSize s(400, 300);
    EXPECT_EQ(BereichVerschieben(b, 30, -20, s), (Bereich{130, 30, 230, 80}));
    EXPECT_EQ(BereichVerschieben(b, -500, -500, s), (Bereich{0, 0, 100, 50}));
    // The area is 100 x 50, so in a 400 x 300 control its left top corner can go no further than
    // (300, 250).
    EXPECT_EQ(BereichVerschieben(b, 500, 500, s), (Bereich{300, 250, 400, 300}));
}

TEST(Bereich, PictureIsTheAreaWithTheToolAndTheWholeViewOtherwise) {
    QImage anzeige(60, 40, QImage::Format_ARGB32);
    anzeige.fill(Qt::blue);
    anzeige.setPixel(15, 12, qRgb(255, 0, 0));
    const QPoint ecke(5, 2);
    const Bereich b{20, 14, 30, 20}; // bitmap (15, 12) ... (24, 17)

    const QImage teil = Bereichsbild(anzeige, b, true, ecke);
    ASSERT_EQ(teil.size(), QSize(10, 6));
    // The red pixel at bitmap (15, 12) must land at (0, 0), which proves that the corner was
    // subtracted.
    EXPECT_EQ(teil.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(teil.pixel(9, 5), qRgb(0, 0, 255));

    EXPECT_EQ(Bereichsbild(anzeige, b, false, ecke).size(), anzeige.size());
    EXPECT_EQ(Bereichsbild(anzeige, {}, true, ecke).size(), anzeige.size());

    // An area reaching beyond the bitmap is white there.
    const QImage rand = Bereichsbild(anzeige, {60, 38, 70, 48}, true, ecke);
    ASSERT_EQ(rand.size(), QSize(10, 10));
    // The area starts at bitmap (55, 36), so just its first 5 columns and 4 rows lie on the 60 x
    // 40 bitmap.
    EXPECT_EQ(rand.pixel(9, 9), qRgb(255, 255, 255));
}

} // namespace

TEST(Bereich, PrintRatioIsTheAreasWithTheToolAndThePagesOtherwise) {
    const QImage seite(870, 600, QImage::Format_RGB32);
    const Bereich b{10, 20, 170, 110}; // 160 × 90
    EXPECT_DOUBLE_EQ(Bereichsverhaeltnis(seite, b, true), 160.0 / 90.0);
    EXPECT_DOUBLE_EQ(Bereichsverhaeltnis(seite, b, false), 870.0 / 600.0);
    EXPECT_DOUBLE_EQ(Bereichsverhaeltnis(seite, {}, true), 870.0 / 600.0);
    // This area passes `BereichGueltig`, so the height needs its own check before the division.
    EXPECT_DOUBLE_EQ(Bereichsverhaeltnis(seite, {0, 5, 40, 5}, true), 870.0 / 600.0)
        << "an area without height";
    // A null image has no height to divide by either, and the ratio becomes 1.
    EXPECT_DOUBLE_EQ(Bereichsverhaeltnis(QImage(), {}, false), 1.0);
}
