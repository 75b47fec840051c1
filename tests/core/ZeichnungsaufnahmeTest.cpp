/*
 * Checks that drawing calls recorded as a list of commands come out the same as calls drawn
 * directly on a bitmap. One helper runs a callback against both targets and replays the recording
 * through a QPainter. The other tests read the command list itself, for order, page coordinates
 * and clipping, or replay it and sample single pixels. Colour numbers carry red in their lowest
 * byte, so 0x0000FF is pure red, whereas qRgb takes red first.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <functional>

#include "core/zeichnen/Bildoperationen.h"
#include "core/zeichnen/RasterFlaeche.h"
#include "core/zeichnen/Zeichnungsaufnahme.h"

using namespace kreidolin;
using Art = Zeichenbefehl::Art;

namespace {

const Schriftwahl kSchrift{QStringLiteral("Arial"), 18, 0, 0x2040C0};

// The same drawing on a bitmap and recorded, then replayed onto an equal bitmap.
struct Vergleich {
    QImage raster = BildErzeugen(200, 120, 0xFFFFFF);
    QImage abgespielt = BildErzeugen(200, 120, 0xFFFFFF);
    Zeichnungsaufnahme aufnahme{QSize(200, 120)};

    explicit Vergleich(const std::function<void(Zeichenflaeche&)>& zeichnen) {
        {
            // The surface lives only in this block, so it has let go of the image before a test
            // compares the pixels.
            RasterFlaeche flaeche(raster);
            zeichnen(flaeche);
        }
        // The callback runs a second time here, so it must draw the same thing on each call.
        zeichnen(aufnahme);
        QPainter p(&abgespielt);
        aufnahme.abspielen(p);
    }
};

} // namespace

TEST(Zeichnungsaufnahme, ReplayedOntoABitmapItGivesTheRasterPixels) {
    const Vergleich v([](Zeichenflaeche& f) {
        f.rechteckGefuellt({10, 10, 80, 40}, 0xFFE4CA);
        f.rechteckRahmen({10, 10, 80, 40}, 0xBB7D46);
        f.linie({0, 100}, {199, 100}, 0x0000FF);
        f.text(kSchrift, {100, 60}, "Römer", Textausrichtung::Zentriert);
        f.textUmbrochen(kSchrift, {110, 5, 80, 10}, "Zwei Zeilen Text");
        // A part draws with its own origin and is cut to its area.
        f.imBereich({20, 70, 30, 20}, [](Zeichenflaeche& teil, QPoint o) {
            // Subtracting o turns page coordinates into the part's own. With o at (20, 70), page
            // point (0, 60) becomes (-20, -10), so the square overlaps the 30 by 20 part on all
            // sides and only clipping keeps it inside.
            teil.rechteckGefuellt(QRect(QPoint(0, 60) - o, QSize(100, 100)), 0x00AA00);
        });
    });
    EXPECT_EQ(v.abgespielt, v.raster);
    EXPECT_EQ(v.raster.pixel(20, 70), qRgb(0, 0xAA, 0));
    EXPECT_EQ(v.raster.pixel(19, 70), qRgb(255, 255, 255));
}

TEST(Zeichnungsaufnahme, CallsAreKeptInOrderInPagePixels) {
    Zeichnungsaufnahme a(QSize(200, 120));
    a.rechteckGefuellt({1, 2, 3, 4}, 0x112233, 99);
    a.imBereich({150, 100, 100, 100}, [](Zeichenflaeche& teil, QPoint o) {
        // The area asked for is 100 by 100, but from (150, 100) the 200 by 120 page has only 50 by
        // 20 left.
        EXPECT_EQ(teil.groesse(), QSize(50, 20));
        teil.linie(QPoint(160, 110) - o, QPoint(170, 110) - o, 0xFF);
        teil.text(kSchrift, QPoint(155, 101) - o, "x");
    });
    // This area lies wholly off the page: the callback must not run, and no begin and end pair may
    // be recorded, or the count below would exceed five.
    a.imBereich({300, 300, 5, 5}, [](Zeichenflaeche&, QPoint) { ADD_FAILURE(); });
    a.rechteckGefuellt({5, 5, 0, 3}, 0); // empty: nothing to keep

    const auto& b = a.befehle();
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[0].art, Art::Rechteck);
    EXPECT_EQ(b[0].rechteck, QRect(1, 2, 3, 4));
    EXPECT_EQ(b[0].alpha, 99);
    EXPECT_EQ(b[1].art, Art::BereichAnfang);
    EXPECT_EQ(b[1].rechteck, QRect(150, 100, 50, 20));
    EXPECT_EQ(b[2].art, Art::Linie);
    EXPECT_EQ(b[2].punkte, QPolygonF({QPointF(160, 110), QPointF(170, 110)}));
    EXPECT_EQ(b[3].art, Art::Textlauf);
    EXPECT_EQ(b[3].text, "x");
    EXPECT_EQ(b[3].mitte.x(), 155);
    EXPECT_EQ(b[4].art, Art::BereichEnde);
}

TEST(Zeichnungsaufnahme, APictureKeepsItsModeAndMasterAlpha) {
    QImage rot = BildErzeugen(4, 4, 0x0000FF);
    Zeichnungsaufnahme a(QSize(100, 100));
    // Alpha 128 of 255 over white leaves green at 255 - 128 = 127, while red stays 255 because
    // both layers have it in full.
    a.bildGestreckt({10, 10, 40, 40}, rot, {Zeichenmodus::Mischen, 128, {}});
    ASSERT_EQ(a.befehle().size(), 1u);
    EXPECT_EQ(a.befehle()[0].modus, Zeichenmodus::Mischen);
    EXPECT_EQ(a.befehle()[0].alpha, 128);

    QImage weiss = BildErzeugen(100, 100, 0xFFFFFF);
    QPainter p(&weiss);
    a.abspielen(p);
    p.end();
    // Half of red over white.
    EXPECT_NEAR(qGreen(weiss.pixel(30, 30)), 127, 2);
    EXPECT_EQ(qRed(weiss.pixel(30, 30)), 255);
    EXPECT_EQ(weiss.pixel(5, 5), qRgb(255, 255, 255));
}
