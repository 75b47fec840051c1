/*
 * Checks that drawing through RasterFlaeche leaves the same pixels as calling the imaging
 * functions directly on a bitmap. Each case holds both variants as functions, which run on two
 * identical pages that are then compared. Further tests cover drawing into a part of the surface,
 * with its shifted origin and clipping, and releasing the bitmap so that another painter can use
 * it.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <functional>

#include "core/modell/Resampling.h"
#include "core/zeichnen/Bildoperationen.h"
#include "core/zeichnen/RasterFlaeche.h"
#include "core/zeichnen/Textzeichnen.h"

using namespace kreidolin;

namespace {

// A page with opaque and half-transparent parts, so that blending shows its rounding.
QImage seite() {
    QImage bild = BildErzeugen(160, 120, 0xF0E0D0);
    // Every third 8 by 8 tile along a row or column gets its own colours, with alpha from 40 to
    // 239; the others stay opaque.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            if ((x / 8 + y / 8) % 3 == 0)
                bild.setPixel(x, y, qRgba(x, y, (x * y) & 0xFF, 40 + (x + y) % 200));
    return bild;
}

const Schriftwahl kSchrift{QStringLiteral("Arial"), 18, 0, 0x2040C0};

} // namespace

// The surface is the bitmap's one pixel path: each operation gives exactly the pixels of the
// imaging operation it stands for, whatever came before it on the same surface.
TEST(RasterFlaeche, EveryOperationGivesThePixelsOfTheImagingOperation) {
    QImage bildchen = BildErzeugen(7, 5, 0x00FF00);
    // Stretching may depend on this setting, so it is fixed once for the bitmap that both variants
    // draw.
    setzeResampling(bildchen, Resampling::Linear);
    struct Fall {
        const char* name;
        std::function<void(Zeichenflaeche&)> flaeche;
        std::function<void(QImage&)> bild;
    };
    const QPolygonF dreieck({{10.3, 5.2}, {150.7, 40.1}, {30.5, 110.9}});
    const Fall faelle[] = {
        {"line",
         [](Zeichenflaeche& f) {
             // Both ends lie outside the 160 pixel wide page, so clipping has to agree as well.
             f.linie({-20, 3}, {170, 97}, 0x0000FF, 180);
         },
         [](QImage& b) {
             Linie(b, {-20, 3}, {170, 97}, 0x0000FF, 180);
         }},
        {"small blended rectangle",
         [](Zeichenflaeche& f) {
             f.rechteckGefuellt({5, 5, 20, 20}, 0x123456, 77);
         },
         [](QImage& b) {
             RechteckGefuellt(b, {5, 5, 20, 20}, 0x123456, 77);
         }},
        {"large blended rectangle over opaque and transparent pixels",
         [](Zeichenflaeche& f) {
             // The rectangle sticks out on the left and right, from x -10 to 190, and covers both
             // kinds of tiles.
             f.rechteckGefuellt({-10, 2, 200, 110}, 0x8090A0, 133);
         },
         [](QImage& b) {
             RechteckGefuellt(b, {-10, 2, 200, 110}, 0x8090A0, 133);
         }},
        {"large opaque rectangle",
         [](Zeichenflaeche& f) {
             f.rechteckGefuellt({0, 0, 160, 120}, 0x8090A0);
         },
         [](QImage& b) {
             RechteckGefuellt(b, {0, 0, 160, 120}, 0x8090A0);
         }},
        {"frame",
         [](Zeichenflaeche& f) {
             f.rechteckRahmen({3, 4, 90, 60}, 0xFF0000, 200);
         },
         [](QImage& b) {
             RechteckRahmen(b, {3, 4, 90, 60}, 0xFF0000, 200);
         }},
        {"polygon", [&](Zeichenflaeche& f) { f.polygonFuellen(dreieck, 0x00AA00, 150); },
         [&](QImage& b) { PolygonFuellen(b, dreieck, 0x00AA00, 150); }},
        {"picture stretched",
         [&](Zeichenflaeche& f) {
             f.bildGestreckt({20, 10, 70, 50}, bildchen, {Zeichenmodus::Mischen, 128, {}});
         },
         [&](QImage& b) {
             BildGestrecktZeichnen(b, {20, 10, 70, 50}, bildchen, {Zeichenmodus::Mischen, 128, {}});
         }},
        {"text then rectangle then text",
         [](Zeichenflaeche& f) {
             // Text and fills alternate on one surface to show that switching between them leaves
             // no trace in the later operations.
             f.text(kSchrift, {4, 10}, "Römer", Textausrichtung::Links);
             f.rechteckGefuellt({4, 34, 60, 1}, 0x000000);
             f.text(kSchrift, {150, 40}, "Limes", Textausrichtung::Rechts);
         },
         [](QImage& b) {
             // No alignment is passed here, so this also requires the default to give the same
             // pixels as Links.
             TextZeichnen(b, kSchrift, {4, 10}, "Römer");
             RechteckGefuellt(b, {4, 34, 60, 1}, 0x000000);
             TextZeichnen(b, kSchrift, {150, 40}, "Limes", Textausrichtung::Rechts);
         }},
        {"wrapped text",
         [](Zeichenflaeche& f) {
             f.textUmbrochen(kSchrift, {5, 5, 90, 10}, "Ein langer Satz\r\nmit Umbruch",
                             Textausrichtung::Zentriert);
         },
         [](QImage& b) {
             TextUmbrochenZeichnen(b, kSchrift, {5, 5, 90, 10}, "Ein langer Satz\r\nmit Umbruch",
                                   Textausrichtung::Zentriert);
         }},
        {"ellipse",
         [](Zeichenflaeche& f) {
             f.ellipseFuellen({80.5, 60.25}, 30.0, 18.0, 0x606060);
         },
         [](QImage& b) {
             // The reference here is QPainter itself; antialiasing on and no outline are the
             // settings the surface's ellipse has to match.
             QPainter p(&b);
             p.setRenderHint(QPainter::Antialiasing, true);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0x60, 0x60, 0x60));
             p.drawEllipse(QPointF(80.5, 60.25), 30.0, 18.0);
         }},
    };
    for (const Fall& f : faelle) {
        QImage ueberFlaeche = seite();
        {
            // The inner block ends the surface's life before the bitmap is compared, so nothing it
            // holds is still open at that point.
            RasterFlaeche flaeche(ueberFlaeche);
            f.flaeche(flaeche);
        }
        QImage direkt = seite();
        f.bild(direkt);
        EXPECT_EQ(ueberFlaeche, direkt) << f.name;
        // Two variants that both drew nothing would be equal too; the comparison with an untouched
        // page rules that out.
        EXPECT_NE(direkt, seite()) << f.name << " draws something";
    }
}

TEST(RasterFlaeche, APartIsDrawnInItsOwnOriginAndCutToItsArea) {
    QImage bild = BildErzeugen(100, 80, 0xFFFFFF);
    // A value that no part can have here, so that the check further down also proves that the
    // callback ran.
    QPoint ursprung(-1, -1);
    {
        RasterFlaeche flaeche(bild);
        // The area reaches beyond the 100 by 80 bitmap; from (90, 70) only 10 by 10 pixels remain,
        // and the callback gets that corner as its origin.
        flaeche.imBereich({90, 70, 30, 30}, [&](Zeichenflaeche& teil, QPoint o) {
            ursprung = o;
            EXPECT_EQ(teil.groesse(), QSize(10, 10)) << "cut to the bitmap";
            // The fill overshoots the part on every side, so only clipping can keep the
            // neighbouring pixels white. Colours hold red in the lowest byte: 0x0000FF is read
            // back as qRgb(255, 0, 0).
            teil.rechteckGefuellt({-5, -5, 40, 40}, 0x0000FF);
        });
        // An area without any overlap must not call the function at all, not even with an empty
        // part.
        flaeche.imBereich({200, 200, 5, 5}, [](Zeichenflaeche&, QPoint) {
            ADD_FAILURE() << "a part outside the surface is not drawn";
        });
    }
    EXPECT_EQ(ursprung, QPoint(90, 70));
    EXPECT_EQ(bild.pixel(90, 70), qRgb(255, 0, 0));
    EXPECT_EQ(bild.pixel(99, 79), qRgb(255, 0, 0));
    // The pixels just left of and just above the part must be untouched, although the fill began 5
    // pixels before its origin.
    EXPECT_EQ(bild.pixel(89, 70), qRgb(255, 255, 255));
    EXPECT_EQ(bild.pixel(90, 69), qRgb(255, 255, 255));
}

TEST(RasterFlaeche, AfterFinishingOthersMayPaintOnTheBitmap) {
    QImage bild = BildErzeugen(100, 40, 0xFFFFFF);
    RasterFlaeche flaeche(bild);
    // Something is drawn first, so that finishing has real work to complete.
    flaeche.text(kSchrift, {2, 2}, "Text");
    flaeche.abschliessen();
    // Qt allows only one active painter per image. The surface still exists here, so this painter
    // becomes active only if abschliessen has let go of the bitmap.
    QPainter fremd(&bild);
    EXPECT_TRUE(fremd.isActive());
}
