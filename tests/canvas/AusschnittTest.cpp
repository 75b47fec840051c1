/*
 * Checks the shifting of the visible window, given as fractions of the page from 0 to 1. The
 * window keeps its size and stops where it would leave the page.
 */
#include <gtest/gtest.h>

#include "canvas/Ausschnittbewegung.h"

using namespace kreidolin;

namespace {

// The window is 0.5 wide, so its left edge can reach 0.5 at most: 0.25 + 0.6 would be 0.85 and is
// held at 0.5, with the right edge at 1.0. Each axis is limited by itself.
TEST(Ausschnitt, MovesAndStopsAtTheEdgesWithoutChangingItsSize) {
    const DRechteck start{0.25, 0.25, 0.75, 0.75};
    const struct {
        double dx, dy;
        DRechteck erwartet;
    } faelle[] = {
        {0.1, -0.05, {0.35, 0.2, 0.85, 0.7}}, {0.6, 0.0, {0.5, 0.25, 1.0, 0.75}},
        {-0.6, 0.0, {0.0, 0.25, 0.5, 0.75}},  {0.0, 2.0, {0.25, 0.5, 0.75, 1.0}},
        {-3.0, -3.0, {0.0, 0.0, 0.5, 0.5}},
    };
    for (const auto& f : faelle) {
        const DRechteck a = AusschnittVerschieben(start, f.dx, f.dy);
        EXPECT_NEAR(a.links, f.erwartet.links, 1e-12) << f.dx << "," << f.dy;
        EXPECT_NEAR(a.oben, f.erwartet.oben, 1e-12) << f.dx << "," << f.dy;
        EXPECT_NEAR(a.rechts, f.erwartet.rechts, 1e-12) << f.dx << "," << f.dy;
        EXPECT_NEAR(a.unten, f.erwartet.unten, 1e-12) << f.dx << "," << f.dy;
    }
}

// A window as large as the page has no room on either axis, so the result is exact and needs no
// tolerance.
TEST(Ausschnitt, TheWholePageCannotMove) {
    EXPECT_EQ(AusschnittVerschieben({0, 0, 1, 1}, 0.3, -0.2), (DRechteck{0, 0, 1, 1}));
}

} // namespace
