/*
 * Checks that page margins outside a usable range are corrected before rendering, first on the
 * margin function alone and then through a full render that must still give a picture within the
 * canvas.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "view/szene/Seitenbild.h"

using namespace kreidolin;

TEST(SeitenRandBegrenzt, KeepsRealMarginsAndCutsDamagedOnes) {
    struct Fall {
        DRechteck rand;
        DRechteck erwartet;
        const char* was;
    };
    const double unendlich = std::numeric_limits<double>::infinity();
    // Two sides of -0.25 leave half the page width and pass unchanged. Two of -0.9 would leave 1 -
    // 1.8 = -0.8, so both become zero.
    const Fall faelle[] = {
        {{0.035625, 0, 0.035625, 0}, {0.035625, 0, 0.035625, 0}, "a page ratio"},
        {{-0.25, -0.1, -0.25, -0.1}, {-0.25, -0.1, -0.25, -0.1}, "cropped at 200 %"},
        {{1e9, 0, -1e9, 0}, {1000, 0, -0.95, 0}, "far out"},
        {{-0.9, 0, -0.9, 0}, {0, 0, 0, 0}, "no page width left"},
        {{std::nan(""), unendlich, 0.5, -unendlich}, {0, 0, 0.5, 0}, "not finite"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(SeitenRandBegrenzt(f.rand), f.erwartet) << f.was;
}

TEST(SeiteRendern, ADamagedMarginStillGivesAPage) {
    Dokument dok;
    dok.Basisbild = QImage(40, 30, QImage::Format_ARGB32);
    dok.Basisbild.fill(Qt::red);
    dok.Header.RandErw = {-1e9, 0, -1e9, -0.5};
    BasisbildVorrat vorrat;
    QImage ziel;
    SeiteRendern(dok, vorrat, ziel, 400, 300, 1.0, {});
    EXPECT_FALSE(ziel.isNull());
    EXPECT_LE(ziel.width(), 400);
    EXPECT_LE(ziel.height(), 300);
}
