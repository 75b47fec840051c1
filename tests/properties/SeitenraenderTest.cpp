/*
 * Checks how far a page reaches beyond its picture on each side, as a fraction of the picture's
 * width or height. A table of named cases runs through one parameterised test that fills a
 * document header and compares four margins, and a separate test covers input that allows no
 * calculation.
 */
#include <gtest/gtest.h>

#include "core/modell/HeaderDataTyp.h"
#include "properties/Seitenraender.h"
#include "support/Testparameter.h"

using namespace kreidolin;

namespace {

struct Fall {
    const char* name;
    int modus, breite, hoehe;
    double skalierung, posX, posY;
    int bw, bh;
    DRechteck erwartet;
};

// GoogleTest finds this function through the namespace of the type and prints the case by name
// instead of as raw bytes.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class Raender : public ::testing::TestWithParam<Fall> {};

} // namespace

TEST_P(Raender, MatchTheExpectedExtension) {
    const Fall& f = GetParam();
    HeaderDataTyp kopf;
    kopf.SeitenModus = f.modus;
    kopf.SeitenBreite = f.breite;
    kopf.SeitenHoehe = f.hoehe;
    kopf.SeitenSkalierung = f.skalierung;
    kopf.SeitenPosX = f.posX;
    kopf.SeitenPosY = f.posY;
    const DRechteck r = RaenderBerechnen(kopf, f.bw, f.bh);
    EXPECT_NEAR(r.links, f.erwartet.links, 1e-12);
    EXPECT_NEAR(r.oben, f.erwartet.oben, 1e-12);
    EXPECT_NEAR(r.rechts, f.erwartet.rechts, 1e-12);
    EXPECT_NEAR(r.unten, f.erwartet.unten, 1e-12);
}

// "GanzLinksOben" uses both steps: 10 : 12 gives 800 x 960, and half scale doubles that to 1600 x
// 1920. The right margin is 1600 / 800 - 1 = 1.0 and the top one 1920 / 600 - 1 = 2.2.
INSTANTIATE_TEST_SUITE_P(
    Seitenverhaeltnis, Raender,
    ::testing::Values(
        // 10 : 7 widens 800 x 600 to 857 pixels: (857 / 800 - 1) / 2 per side.
        Fall{"Breiter", 1, 10, 7, 100, 50, 50, 800, 600, {0.035625, 0, 0.035625, 0}},
        // 10 : 12 makes it 960 pixels high.
        Fall{"Hoeher", 1, 10, 12, 100, 50, 50, 800, 600, {0, 0.3, 0, 0.3}},
        Fall{"OhneVerhaeltnis", 0, 10, 7, 100, 50, 50, 800, 600, {0, 0, 0, 0}},
        Fall{"HalbeSkalierung", 0, 10, 7, 50, 50, 50, 800, 600, {0.5, 0.5, 0.5, 0.5}},
        // The whole extension goes to the side the position points away from.
        Fall{"GanzLinksOben", 1, 10, 12, 50, 0, 100, 800, 600, {0, 2.2, 1.0, 0}},
        Fall{"GleichesVerhaeltnis", 1, 4, 3, 100, 50, 50, 800, 600, {0, 0, 0, 0}}),
    test::GedruckterName{});

TEST(Raender, ImpossibleInputGivesNoMarginInsteadOfInfinity) {
    HeaderDataTyp kopf;
    kopf.SeitenModus = 1;
    kopf.SeitenBreite = 10;
    kopf.SeitenHoehe = 0; // no ratio
    kopf.SeitenSkalierung = 0;
    const DRechteck r = RaenderBerechnen(kopf, 800, 600);
    EXPECT_EQ(r, DRechteck{});
    // A picture without width would be a divisor of zero, so it gives empty margins too.
    EXPECT_EQ(RaenderBerechnen(HeaderDataTyp{}, 0, 600), DRechteck{});
}
