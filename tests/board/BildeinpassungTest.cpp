#include <gtest/gtest.h>

#include "board/Bildeinpassung.h"

using namespace kreidolin;

namespace {

TEST(Bildeinpassung, FitsThePictureCentredWithItsRatioKept) {
    const struct {
        QSize bild;
        QRect bereich;
        QRect ziel;
    } faelle[] = {
        // Wider than the area: full width, vertically centred.
        {{200, 100}, {0, 0, 100, 100}, {0, 25, 100, 50}},
        // Taller: full height, horizontally centred.
        {{100, 200}, {0, 0, 100, 100}, {25, 0, 50, 100}},
        // The area's own ratio fills it exactly, at its place.
        {{40, 20}, {10, 20, 80, 40}, {10, 20, 80, 40}},
        // Small pictures grow to the area.
        {{3, 1}, {5, 5, 10, 10}, {5, 9, 10, 3}},
        // Halves round to the even neighbour: free space 5 gives an offset of 2.
        {{1, 1}, {0, 0, 10, 5}, {2, 0, 5, 5}},
        // 7 / 2 = 3.5 gives 4.
        {{1, 1}, {0, 0, 12, 5}, {4, 0, 5, 5}},
        // The target's size rounds too (100 × 30 / 70 = 42.86), then the offset (28.5).
        {{70, 30}, {0, 0, 100, 100}, {0, 28, 100, 43}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(BildEinpassen(f.bild, f.bereich), f.ziel)
            << f.bild.width() << "x" << f.bild.height() << " in " << f.bereich.width() << "x"
            << f.bereich.height();
}

TEST(Bildeinpassung, NothingWithoutPixels) {
    EXPECT_TRUE(BildEinpassen({0, 10}, {0, 0, 50, 50}).isEmpty());
    EXPECT_TRUE(BildEinpassen({10, 10}, {0, 0, 0, 50}).isEmpty());
}

} // namespace
