/*
 * Renders the grade scale as an image and probes single pixels of it, so a band, tick or marker
 * drawn in the wrong place fails by name. The helpers work out the expected geometry themselves:
 * the constants give the bar's left and right edge, yVon turns a fraction into a row, and farbe
 * turns a scale colour into a pixel value.
 */
#include <gtest/gtest.h>

#include "core/modell/Runden.h"
#include "exercise/Skalenbild.h"

using namespace kreidolin;

namespace {

constexpr int kH = kSkalenbildHoehe - 24;
constexpr int kLinks = 87;   // round(0.4 * 217)
constexpr int kRechts = 130; // round(0.6 * 217)

// Rows grow downwards while the scale grows upwards: 1.0 lands on row 12 and 0.0 on row 12 + kH,
// which leaves 12 pixels free at either end.
int yVon(double bruch) {
    return 12 + runden((1.0 - bruch) * kH);
}

QRgb farbe(Farbe f) {
    return zuQRgb(f);
}

} // namespace

TEST(Skalenbild, BandsMarkAndBackgroundWhereTheyBelong) {
    Notenskala skala;
    const QImage bild = Skalenbild(0.6, skala, QColor(0xF0, 0xF0, 0xF0));
    // A wrong size has to end the test here, since pixel() needs coordinates inside the image.
    ASSERT_EQ(bild.size(), QSize(217, 273));
    const int mitte = (kLinks + kRechts) / 2;
    struct Fall {
        const char* was;
        QPoint punkt;
        QRgb erwartet;
    };
    const Fall faelle[] = {
        {"band 1 inside, beside its number", {kLinks + 2, yVon(0.92)}, farbe(0x00FF00)},
        {"band 3 inside", {kLinks + 2, yVon(0.6)}, farbe(0x00FFFF)},
        {"band 6 reaches 0 %", {kLinks + 2, yVon(0.0) - 1}, farbe(0x0000FF)},
        {"band border at 85 %", {mitte, yVon(0.85)}, qRgb(0, 0, 0)},
        {"bar's left edge", {kLinks, yVon(0.5)}, qRgb(0, 0, 0)},
        {"tick left of the bar", {kLinks - 3, yVon(0.7)}, qRgb(0, 0, 0)},
        {"marker at L", {kRechts + 9, yVon(0.6)}, qRgb(0, 0, 0)},
        {"marker ends after 10 pixels", {kRechts + 10, yVon(0.6)}, qRgb(0xF0, 0xF0, 0xF0)},
        {"background above the bar", {mitte, 5}, qRgb(0xF0, 0xF0, 0xF0)},
        {"background right of the bar", {kRechts + 5, yVon(0.3)}, qRgb(0xF0, 0xF0, 0xF0)},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(QColor(bild.pixel(f.punkt)), QColor(f.erwartet)) << f.was;
}

TEST(Skalenbild, PointsScaleHasOneBandPerPoint) {
    Notenskala skala;
    skala.BewertSkala = BewertSkalen::Punkte0bis12;
    const QImage bild = Skalenbild(1.0, skala, Qt::white);
    // 12 points from 80 % up, 0 points below 25 %.
    EXPECT_EQ(QColor(bild.pixel(kLinks + 2, yVon(0.98))), QColor(farbe(0x00FFBF)));
    EXPECT_EQ(QColor(bild.pixel(kLinks + 2, yVon(0.1))), QColor(farbe(0x0000FF)));
    // A result of 1.0 puts the marker on row 12, level with the top of the bar.
    EXPECT_EQ(QColor(bild.pixel(kRechts + 5, yVon(1.0))), QColor(Qt::black));
}
