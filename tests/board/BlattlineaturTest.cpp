/*
 * Checks where the lines of each ruling fall, mostly on the list of line segments and once on the
 * painted sheet. Small helpers reduce the segments to their y or x positions, in list order, so
 * the comparisons also pin the order in which lines are produced. The expected numbers are worked
 * out by hand and fix the rounding of every ruling.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/Blattlineatur.h"

using namespace kreidolin;

namespace {

std::vector<int> waagrechte(const std::vector<Blattlinie>& l) {
    std::vector<int> y;
    for (const Blattlinie& b : l)
        if (b.a.y() == b.b.y()) y.push_back(b.a.y());
    return y;
}

// The second condition leaves out segments of a single point, which waagrechte() already counts.
std::vector<int> senkrechte(const std::vector<Blattlinie>& l) {
    std::vector<int> x;
    for (const Blattlinie& b : l)
        if (b.a.x() == b.b.x() && b.a.y() != b.b.y()) x.push_back(b.a.x());
    return x;
}

std::vector<int> reihe(int von, int schritt, int anzahl) {
    std::vector<int> v;
    for (int i = 0; i < anzahl; ++i)
        v.push_back(von + i * schritt);
    return v;
}

TEST(Lineatur, LinesWideAtHeights600And605) {
    // 600 / 10 and 605 / 10 both give 60 in whole numbers, so the lines agree: the first at 60 - 1
    // = 59, the tenth at 599.
    for (int h : {600, 605}) {
        const auto l = Lineatur(Blattart::Linien, {800, h}, 10);
        EXPECT_EQ(waagrechte(l), reihe(59, 60, 10)) << h;
        EXPECT_EQ(l.front(), (Blattlinie{{0, 59}, {800, 59}}));
    }
    // The whole-number spacing can leave room for more lines than asked: 59 / 10 gives 5.
    EXPECT_EQ(waagrechte(Lineatur(Blattart::Linien, {800, 59}, 10)), reihe(4, 5, 11));
}

TEST(Lineatur, SquaresLargeOn600By800) {
    // 600 high, 800 wide: the squares follow the height.
    const auto l = Lineatur(Blattart::Kariert, {800, 600}, 20);
    // 600 / 20 = 30 gives 21 horizontal lines from 0 to 600. Across, 27 vertical lines reach 26 x
    // 30 = 780, and the next one would be at 810, beyond the width.
    EXPECT_EQ(waagrechte(l), reihe(0, 30, 21));
    EXPECT_EQ(senkrechte(l), reihe(0, 30, 27));
    const QImage b = BlattZeichnen(Blattart::Kariert, {800, 600}, 20, 1);
    EXPECT_EQ(b.pixel(30, 17), zuQRgb(kLinienfarbe));
    EXPECT_EQ(b.pixel(17, 30), zuQRgb(kLinienfarbe));
    // The last horizontal line is at y = 600, just below the last row 599, and the last vertical
    // one at 780, so this corner stays white.
    EXPECT_EQ(b.pixel(799, 599), zuQRgb(0xFFFFFF));
}

TEST(Lineatur, MusicStavesFiveLinesEach) {
    // 600 / (9 * 3 + 5) = 18.75: staves start at 0, 169, 338; lines 18 pixels apart.
    const auto y = waagrechte(Lineatur(Blattart::Noten, {800, 600}, 3));
    // The first line of a staff lies 5 x 18 = 90 below the staff's start: 0 + 90, 169 + 90 = 259
    // and 338 + 90 = 428.
    const std::vector<int> erwartet{90,  108, 126, 144, 162, 259, 277, 295,
                                    313, 331, 428, 446, 464, 482, 500};
    EXPECT_EQ(y, erwartet);
}

TEST(Lineatur, SchoolRulingsByGrade) {
    struct Fall {
        Blattart art;
        size_t waagrecht, senkrecht; // per row
    };
    const std::vector<Fall> faelle{{Blattart::Lineatur1, 4, 2},
                                   {Blattart::Lineatur2, 4, 2},
                                   {Blattart::Lineatur3, 2, 2},
                                   {Blattart::Lineatur4, 1, 0}};
    for (const Fall& c : faelle) {
        const auto l = Lineatur(c.art, {1000, 700}, 3);
        EXPECT_EQ(waagrechte(l).size(), 3 * c.waagrecht);
        EXPECT_EQ(senkrechte(l).size(), 3 * c.senkrecht);
        for (const Blattlinie& b : l) {
            // The side margins are a twentieth: 0.05 x 1000 = 50 and round(0.95 x 999) = 949.
            EXPECT_GE(b.a.x(), 50);
            EXPECT_LE(b.b.x(), 949);
        }
    }
    // Grade 1, one row on 1000 x 700: frame 50..949, 35..664, d 629, g round(377.4) = 377.
    const auto y = waagrechte(Lineatur(Blattart::Lineatur1, {1000, 700}, 1));
    const int y0 = 35 + 75; // round(377 * 0.2)
    const int y1 = y0 + 115, y2 = y1 + 146, y3 = y2 + 115;
    // The four lines come to 110, 225, 371 and 486, inside the frame from 35 to 664.
    EXPECT_EQ(y, (std::vector<int>{y0, y1, y2, y3}));
}

TEST(Lineatur, TableOf6By2WithItsMargins) {
    // Six rows need seven lines, 539 / 6 = 89.83 apart. Each position is rounded from its exact
    // value, not from its neighbour: 30 + 3 x 89.83 = 299.5 gives 300, the next 389.33 gives 389.
    // Adding a rounded 90 each time would miss the lower edge.
    const auto l = Lineatur(Blattart::Tabelle, {800, 600}, 6, 2);
    // left 40, top 30, right round(0.95 * 799) = 759, bottom round(0.95 * 599) = 569.
    EXPECT_EQ(waagrechte(l), (std::vector<int>{30, 120, 210, 300, 389, 479, 569}));
    EXPECT_EQ(senkrechte(l), (std::vector<int>{40, 400, 759}));
    EXPECT_EQ(l.front(), (Blattlinie{{40, 30}, {759, 30}}));
    EXPECT_EQ(l.back(), (Blattlinie{{759, 30}, {759, 569}}));
    // Without margins the outer lines lie on the first and last columns, 0 and 799, so both stay
    // visible.
    const auto ohneRand = Lineatur(Blattart::Tabelle, {800, 600}, 1, 1, {0, 0, 0, 0});
    EXPECT_EQ(senkrechte(ohneRand), (std::vector<int>{0, 799}));
}

TEST(Lineatur, CountsAreClampedPerKind) {
    struct Fall {
        Blattart art;
        int eingabe, ergebnis;
    };
    // Every kind has 1 as its lower limit where tested, but the upper one differs: 200 for lines,
    // squares and tables, 20 for staves and the first two school rulings, then 50 and 100.
    const std::vector<Fall> faelle{{Blattart::Linien, 0, 1},      {Blattart::Linien, 500, 200},
                                   {Blattart::Kariert, 201, 200}, {Blattart::Noten, 21, 20},
                                   {Blattart::Lineatur1, 99, 20}, {Blattart::Lineatur2, 21, 20},
                                   {Blattart::Lineatur3, 51, 50}, {Blattart::Lineatur4, 101, 100},
                                   {Blattart::Tabelle, -3, 1},    {Blattart::Tabelle, 9999, 200}};
    for (const Fall& c : faelle)
        EXPECT_EQ(BlattanzahlBegrenzen(c.art, c.eingabe), c.ergebnis) << c.eingabe;
    // A count larger than the sheet is high still draws inside it.
    for (const Blattlinie& b : Lineatur(Blattart::Linien, {50, 40}, 200))
        EXPECT_LT(b.a.y(), 40);
}

} // namespace
