/*
 * Checks that the polygon fill which remembers shapes gives exactly the same pixels as the direct
 * one. Each case first clears what was remembered, then fills the same shape repeatedly and once
 * more at another place, comparing every result with PolygonFuellen on an identical page. The
 * pages are patterned and may hold a half-transparent patch, so that rounding differences in
 * blending show up.
 */
#include <gtest/gtest.h>

#include <QPolygonF>
#include <cmath>

#include "core/zeichnen/Bildoperationen.h"
#include "core/zeichnen/Polygonmasken.h"

using namespace kreidolin;

namespace {

// An opaque page with a pattern, so that every blended pixel shows its rounding; `loch` makes
// a half-transparent patch.
QImage seite(bool loch) {
    QImage bild = BildErzeugen(120, 90, 0xF0E0D0);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x)
            bild.setPixel(x, y, qRgba((x * 7) & 0xFF, (y * 11) & 0xFF, (x * y) & 0xFF, 255));
    // The patch spans x 50 to 61 and y 30 to 41; the cases with loch place their ellipses over it
    // or across its left edge.
    if (loch) RechteckFuellen(bild, QRect(50, 30, 12, 12), 0x3060A0, 90);
    return bild;
}

QPolygonF ellipse(QPointF m, double rx, double ry, int ecken) {
    QPolygonF p;
    for (int i = 0; i < ecken; ++i) {
        // Corners are spread evenly by angle, 15 degrees apart for 24 of them, and the first is
        // not repeated at the end.
        const double w = 2.0 * M_PI * i / ecken;
        p << QPointF(m.x() + rx * std::cos(w), m.y() + ry * std::sin(w));
    }
    return p;
}

struct Fall {
    const char* name;
    QPolygonF polygon;
    Farbe farbe;
    int alpha;
    bool loch;
};

class PolygonFuellenGemerktTest : public ::testing::TestWithParam<Fall> {};

} // namespace

// However often a shape comes (first seen, kept, blended from what was kept), the pixels are
// those of the raster engine's own fill.
TEST_P(PolygonFuellenGemerktTest, GibtDiePixelDerDirektenFuellung) {
    const Fall& f = GetParam();
    // The memory outlives a single call, so without this the first fill could meet a shape left
    // behind by an earlier case.
    PolygonmaskenVergessen();
    QImage erwartet = seite(f.loch);
    PolygonFuellen(erwartet, f.polygon, f.farbe, f.alpha);
    for (int mal = 1; mal <= 3; ++mal) {
        // Each round needs a fresh page, because translucent fills would add up on a used one.
        QImage bild = seite(f.loch);
        PolygonFuellenGemerkt(bild, f.polygon, f.farbe, f.alpha);
        ASSERT_EQ(bild, erwartet) << f.name << ", fill " << mal;
    }
    // The same shape moved by whole pixels is the same shape to the rasterizer.
    QPolygonF verschoben = f.polygon.translated(7, 3);
    QImage erwartetVerschoben = seite(f.loch);
    PolygonFuellen(erwartetVerschoben, verschoben, f.farbe, f.alpha);
    QImage bild = seite(f.loch);
    PolygonFuellenGemerkt(bild, verschoben, f.farbe, f.alpha);
    EXPECT_EQ(bild, erwartetVerschoben) << f.name << ", moved";
}

// The names become part of the test names, so they must be unique and consist of letters, digits
// or underscores. The last ellipse reaches from x -9.6 to y 97.3 and is thus cut by two sides of
// the 120 by 90 page.
INSTANTIATE_TEST_SUITE_P(
    Formen, PolygonFuellenGemerktTest,
    ::testing::Values(
        Fall{"opaqueBadge", ellipse(QPointF(30.5, 30.5), 15.5, 15.5, 24), 0xBB7D46, 255, false},
        Fall{"translucentPoint", ellipse(QPointF(40.37, 33.81), 22.0, 14.0, 24), 0x2080F0, 166,
             false},
        Fall{"faintPoint", ellipse(QPointF(20.2, 60.7), 9.0, 9.0, 24), 0xFFFFFF, 3, false},
        Fall{"overHalfTransparentPatch", ellipse(QPointF(56.3, 36.6), 10.0, 10.0, 24), 0x00C400,
             200, true},
        Fall{"opaqueOverHalfTransparentPatch", ellipse(QPointF(56.3, 36.6), 21.0, 20.0, 24),
             0x00C400, 255, true},
        Fall{"edgeOnHalfTransparentPatch", ellipse(QPointF(44.3, 36.6), 8.0, 8.0, 24), 0x00C400,
             255, true},
        Fall{"selfOverlappingStar",
             QPolygonF({QPointF(10.3, 40.1), QPointF(70.7, 42.9), QPointF(20.2, 80.4),
                        QPointF(40.6, 15.5), QPointF(60.1, 84.8)}),
             0x0000FF, 255, false},
        Fall{"atTheEdge", ellipse(QPointF(2.4, 85.3), 12.0, 12.0, 24), 0x804020, 255, false}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });
