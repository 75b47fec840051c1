/*
 * Tests the drawing layer on small in-memory images: copying, blending and stretching pictures,
 * lines and frames, polygon outlines, pen modes and text. Most tests draw onto a plain ground and
 * compare single pixels with values worked out by hand. Colours passed as plain numbers hold blue
 * in the high byte and red in the low one, whereas pixel() returns Qt's order, and zuQRgb converts
 * between the two. How a picture is stretched is a property set on the source image before
 * drawing.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QRawFont>

#include "core/modell/Resampling.h"
#include "core/zeichnen/Bildoperationen.h"
#include "core/zeichnen/Stiftzeichnen.h"
#include "core/zeichnen/Textzeichnen.h"

using namespace kreidolin;

namespace {

// A small picture with distinct, partly transparent pixels.
QImage muster(int b = 6, int h = 4) {
    // Every pixel gets alpha 255. At the default 6 by 4 the channels stay within 0 to 200. Larger
    // sizes exceed 255 and qRgba keeps only the low eight bits, so there the colours repeat.
    QImage bild(b, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < b; ++x)
            bild.setPixel(x, y, qRgba(40 * x, 60 * y, 200 - 30 * x, 255));
    return bild;
}

} // namespace

// ---- Drawing modes ----

TEST(BildZeichnen, FullOpacityEqualsOpaqueCopyAndZeroLeavesTheDestination) {
    const QImage quelle = muster();
    QImage deckend = BildErzeugen(10, 8, 0x336699);
    QImage gemischt = deckend;
    QImage nichts = deckend;
    // The 6 by 4 pattern at (2, 3) covers columns 2 to 7 and rows 3 to 6, so the pixel (9, 7)
    // keeps the ground colour.
    BildZeichnen(deckend, {2, 3}, quelle);
    BildZeichnen(gemischt, {2, 3}, quelle, {Zeichenmodus::Mischen, MasterAlpha(100), {}});
    EXPECT_EQ(gemischt, deckend);
    BildZeichnen(nichts, {2, 3}, quelle, {Zeichenmodus::Mischen, MasterAlpha(0), {}});
    EXPECT_EQ(nichts, BildErzeugen(10, 8, 0x336699));
    EXPECT_EQ(deckend.pixel(2, 3), quelle.pixel(0, 0));
    EXPECT_EQ(deckend.pixel(9, 7), zuQRgb(0x336699)); // clipped at the edge
}

TEST(BildZeichnen, BlendUsesSourceAlphaTimesMasterAlpha) {
    struct Fall {
        int quellAlpha;
        int prozent;
        int erwartetRot; // white over black
    };
    // White over black leaves 255 times both alphas as the red value: with source alpha 128 and 50
    // percent that is 255 * 128/255 * 128/255, about 64.
    const Fall faelle[] = {{255, 50, 128}, {128, 100, 128}, {128, 50, 64}, {0, 100, 0}};
    for (const Fall& f : faelle) {
        QImage quelle(1, 1, QImage::Format_ARGB32);
        quelle.setPixel(0, 0, qRgba(255, 255, 255, f.quellAlpha));
        QImage ziel = BildErzeugen(1, 1, 0x000000);
        BildZeichnen(ziel, {0, 0}, quelle, {Zeichenmodus::Mischen, MasterAlpha(f.prozent), {}});
        EXPECT_NEAR(qRed(ziel.pixel(0, 0)), f.erwartetRot, 1) << f.quellAlpha << " " << f.prozent;
        EXPECT_EQ(qAlpha(ziel.pixel(0, 0)), 255);
    }
    EXPECT_EQ(MasterAlpha(50), 128); // round(127.5) goes to the even neighbour
    // 76.5 also goes to its even neighbour, here downwards.
    EXPECT_EQ(MasterAlpha(30), 76);
}

TEST(BildZeichnen, CallbackCombinesEveryPixel) {
    // transparent marker colours: the darker channel wins, transparent white changes nothing
    QImage ebene(2, 1, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared first. Clearing gives white with
    // alpha 0, and white is what leaves the minimum of each channel unchanged. Transparent black
    // would turn the second pixel black.
    BildTransparentLeeren(ebene);
    ebene.setPixel(0, 0, qRgba(255, 255, 0, 255)); // yellow marker
    QImage ziel = BildErzeugen(2, 1, 0xC08040);    // r 0x40, g 0x80, b 0xC0
    BildZeichnen(ziel, {0, 0}, ebene, {Zeichenmodus::Kombiniert, 255, KanalMinimum});
    // The minimum of (0x40, 0x80, 0xC0) and yellow (0xFF, 0xFF, 0x00) keeps red and green and
    // takes blue down to 0.
    EXPECT_EQ(ziel.pixel(0, 0), qRgb(0x40, 0x80, 0x00));
    EXPECT_EQ(ziel.pixel(1, 0), qRgb(0x40, 0x80, 0xC0));
}

TEST(BildGestrecktZeichnen, LinearIsSmoothAndNearestDoublesPixels) {
    QImage quelle(2, 1, QImage::Format_ARGB32);
    quelle.setPixel(0, 0, qRgb(0, 0, 0));
    quelle.setPixel(1, 0, qRgb(255, 255, 255));

    setzeResampling(quelle, Resampling::Naechster);
    // The red ground shows any target pixel that the stretched picture fails to cover.
    QImage naechster = BildErzeugen(4, 2, 0xFF0000);
    BildGestrecktZeichnen(naechster, QRect(0, 0, 4, 2), quelle);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(naechster.pixel(0, y), qRgb(0, 0, 0));
        EXPECT_EQ(naechster.pixel(1, y), qRgb(0, 0, 0));
        EXPECT_EQ(naechster.pixel(2, y), qRgb(255, 255, 255));
        EXPECT_EQ(naechster.pixel(3, y), qRgb(255, 255, 255));
    }

    setzeResampling(quelle, Resampling::Linear);
    QImage linear = BildErzeugen(4, 2, 0xFF0000);
    BildGestrecktZeichnen(linear, QRect(0, 0, 4, 2), quelle);
    // Between the black and the white source pixel the two middle columns must rise step by step,
    // without reaching either end.
    const int mitte1 = qRed(linear.pixel(1, 0)), mitte2 = qRed(linear.pixel(2, 0));
    EXPECT_GT(mitte1, 20);
    EXPECT_LT(mitte1, 235);
    EXPECT_GT(mitte2, mitte1);
    EXPECT_LT(mitte2, 235);
}

TEST(BildGestrecktZeichnen, OnlyTheVisiblePartIsDrawn) {
    QImage quelle = muster(3, 3);
    setzeResampling(quelle, Resampling::Naechster);
    QImage ziel = BildErzeugen(5, 5, 0xFFFFFF);
    // The target begins three pixels outside, so ziel column 0 is column 3 of the stretched
    // picture and shows source column 3 / 2 = 1. Columns 1 and 2 both show source column 2, and
    // column 3 is already beyond the picture.
    BildGestrecktZeichnen(ziel, QRect(-3, -3, 6, 6), quelle); // each source pixel 2 x 2
    EXPECT_EQ(ziel.pixel(0, 0), quelle.pixel(1, 1));
    EXPECT_EQ(ziel.pixel(1, 1), quelle.pixel(2, 2));
    EXPECT_EQ(ziel.pixel(2, 2), quelle.pixel(2, 2));
    EXPECT_EQ(ziel.pixel(3, 3), zuQRgb(0xFFFFFF));
}

// ---- Pixels, rectangles, sizes ----

TEST(Bildoperationen, CreateClearFillCopyAndResize) {
    QImage bild = BildErzeugen(4, 3, 0x0000FF);
    EXPECT_EQ(bild.format(), QImage::Format_ARGB32);
    EXPECT_EQ(bild.pixel(3, 2), qRgb(255, 0, 0));
    BildTransparentLeeren(bild);
    EXPECT_EQ(bild.pixel(0, 0), qRgba(255, 255, 255, 0));
    // The rectangle reaches past the 4 by 3 image and is cut to columns 1 to 3 and rows 1 to 2.
    // The alpha 100 is stored in the pixels, not blended with what was there.
    RechteckFuellen(bild, QRect(1, 1, 10, 10), 0x00FF00, 100);
    EXPECT_EQ(bild.pixel(3, 2), qRgba(0, 255, 0, 100));
    EXPECT_EQ(bild.pixel(0, 2), qRgba(255, 255, 255, 0));

    // an opaque copy takes the alpha along
    QImage ziel = BildErzeugen(4, 3, 0x000000);
    // Source rows 1 and 2 land in rows 0 and 1, shifted one column to the left, so ziel (0, 0)
    // receives source (1, 1) and row 2 stays black.
    RechteckKopieren(ziel, {-1, 0}, bild, QRect(0, 1, 4, 2));
    EXPECT_EQ(ziel.pixel(0, 0), qRgba(0, 255, 0, 100));
    EXPECT_EQ(ziel.pixel(0, 2), qRgb(0, 0, 0));

    setzeResampling(bild, Resampling::Linear);
    // Resizing does not scale: pixels keep their coordinates, row 2 is cut off and the new columns
    // 4 and 5 become transparent white. The resampling mode must survive although the image gets a
    // new size.
    BildGroesseSetzen(bild, 6, 2);
    EXPECT_EQ(bild.size(), QSize(6, 2));
    EXPECT_EQ(bild.pixel(2, 1), qRgba(0, 255, 0, 100));
    EXPECT_EQ(bild.pixel(5, 0), qRgba(255, 255, 255, 0));
    EXPECT_EQ(resampling(bild), Resampling::Linear);
    // A size of zero gives a null image.
    BildGroesseSetzen(bild, 0, 0);
    EXPECT_TRUE(bild.isNull());
}

TEST(Bildoperationen, OnePixelLinesAndFrames) {
    QImage bild = BildErzeugen(6, 6, 0xFFFFFF);
    // Both end points belong to the line, so all six diagonal pixels are set.
    Linie(bild, {0, 0}, {5, 5}, 0x000000);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bild.pixel(i, i), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(1, 0), qRgb(255, 255, 255));

    QImage rahmen = BildErzeugen(6, 6, 0xFFFFFF);
    RechteckRahmen(rahmen, QRect(1, 1, 4, 3), 0x0000FF);
    int rot = 0;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            rot += rahmen.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_EQ(rot, 10); // 4 + 4 across, 1 + 1 on the sides
    EXPECT_EQ(rahmen.pixel(2, 2), qRgb(255, 255, 255));
}

TEST(Bildoperationen, LinesFarOutsideDrawOnlyWhatIsVisible) {
    // Ends billions of pixels away (a damaged document) must neither hang nor miss the part
    // inside the picture.
    QImage senkrecht = BildErzeugen(10, 10, 0xFFFFFF);
    // The ends are 4,000,000,000 apart, more than a 32-bit int can hold, so the length must not be
    // computed in int.
    Linie(senkrecht, {5, -2000000000}, {5, 2000000000}, 0x000000);
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(senkrecht.pixel(5, y), qRgb(0, 0, 0)) << y;
    EXPECT_EQ(senkrecht.pixel(4, 5), qRgb(255, 255, 255));

    QImage schraeg = BildErzeugen(10, 10, 0xFFFFFF);
    Linie(schraeg, {-1000000, -1000000}, {1000000, 1000000}, 0x000000);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(schraeg.pixel(i, i), qRgb(0, 0, 0)) << i;

    QImage daneben = BildErzeugen(10, 10, 0xFFFFFF);
    // The line runs above the picture along its whole length, so clipping must leave nothing to
    // draw.
    Linie(daneben, {-50, -5}, {2000000000, -5}, 0x000000);
    EXPECT_EQ(daneben, BildErzeugen(10, 10, 0xFFFFFF));
}

TEST(Bildoperationen, PicturesPlacedFarOutsideChangeNothing) {
    const QImage leer = BildErzeugen(8, 8, 0xFFFFFF);
    // Each position is close to a limit of int, and each is tried with an opaque drawing, a
    // rectangle copy and a blend, as the clipping has to hold for all three.
    const QPoint weit[] = {{-2147483647, 0}, {2147483600, 2}, {0, -2147483647}, {3, 2147483640}};
    for (const QPoint p : weit) {
        QImage ziel = leer;
        BildZeichnen(ziel, p, muster());
        RechteckKopieren(ziel, p, muster(), QRect(0, 0, 6, 4));
        BildZeichnen(ziel, p, muster(), {Zeichenmodus::Mischen, 128, {}});
        EXPECT_EQ(ziel, leer) << p.x() << "," << p.y();
    }
    // Partly inside: exactly the overlapping pixels.
    QImage ziel = leer;
    // Only source columns 4 and 5 and rows 2 and 3 remain visible, in the top left 2 by 2 pixels.
    // Column 2 is the first one beyond them.
    BildZeichnen(ziel, {-4, -2}, muster());
    EXPECT_EQ(ziel.pixel(0, 0), muster().pixel(4, 2));
    EXPECT_EQ(ziel.pixel(1, 1), muster().pixel(5, 3));
    EXPECT_EQ(ziel.pixel(2, 0), qRgb(255, 255, 255));
}

// ---- Polygons and strokes ----

TEST(Polygone, PolylineOutlineGrowsByHalfTheWidthOnEachSide) {
    // Width 4 puts 2 on each side: the horizontal band covers y 8 to 12 and the vertical one x 28
    // to 32. That is why row 9 is filled and row 13 is not.
    const QPolygonF umriss = PolylinieUmriss(QPolygonF({{10, 10}, {30, 10}, {30, 30}}), 4.0);
    QImage bild = BildErzeugen(40, 40, 0xFFFFFF);
    PolygonFuellen(bild, umriss, 0x000000);
    EXPECT_EQ(bild.pixel(20, 9), qRgb(0, 0, 0));        // inside the band above the line
    EXPECT_EQ(bild.pixel(20, 10), qRgb(0, 0, 0));       // on it
    EXPECT_EQ(bild.pixel(20, 13), qRgb(255, 255, 255)); // beyond half the width
    EXPECT_EQ(bild.pixel(31, 11), qRgb(0, 0, 0));       // the mitred corner is filled
    EXPECT_EQ(bild.pixel(31, 20), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(20, 20), qRgb(255, 255, 255));
    // antialiased: the outline's edges get intermediate values
    QImage schraeg = BildErzeugen(40, 40, 0xFFFFFF);
    // A slanted outline cuts through pixels, so antialiasing must leave some that are neither
    // nearly black nor nearly white.
    PolygonFuellen(schraeg, PolylinieUmriss(QPolygonF({{5, 5}, {35, 20}}), 3.0), 0x000000);
    bool zwischen = false;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            zwischen |= qRed(schraeg.pixel(x, y)) > 30 && qRed(schraeg.pixel(x, y)) < 225;
    EXPECT_TRUE(zwischen);
    // a sharp turn bevels instead of shooting a long mitre out
    const QPolygonF spitz = PolylinieUmriss(QPolygonF({{0, 0}, {100, 0}, {0, 2}}), 4.0);
    // The corner at (100, 0) is only about 0.02 radians wide. A full mitre would reach about 2 /
    // sin(0.01) = 200 beyond it, to roughly x = 300.
    EXPECT_LT(spitz.boundingRect().right(), 110.0);
    // A single point has no direction and gives a square with the line width as its side, centred
    // on the point: 3 to 7 in both axes.
    EXPECT_EQ(PolylinieUmriss(QPolygonF({{5, 5}}), 4.0).boundingRect(), QRectF(3, 3, 4, 4));
}

TEST(Stiftzeichnen, InvertingFigureDrawnTwiceRestoresTheDestination) {
    const QImage vorher = muster(40, 30);
    QImage bild = vorher;
    const Stift stift{0x000000, 3, Stiftmodus::Invertieren};
    // a self-crossing figure must still invert each pixel once
    const QPolygonF figur({{2, 2}, {35, 25}, {35, 2}, {2, 25}});
    StiftPolylinie(bild, stift, figur);
    EXPECT_NE(bild, vorher);
    // The two diagonals cross in this pixel. Inverting each segment separately would flip it twice
    // and leave it unchanged. The mask flips the three colour channels and leaves alpha alone.
    EXPECT_EQ(bild.pixel(18, 13), vorher.pixel(18, 13) ^ 0x00FFFFFFu);
    StiftPolylinie(bild, stift, figur);
    EXPECT_EQ(bild, vorher);

    // Inverting is its own inverse and does not depend on the order, so drawing each shape twice
    // restores the picture, even where rectangle and ellipse share pixels.
    StiftRechteck(bild, stift, QRectF(5, 5, 20, 15));
    StiftEllipse(bild, stift, QRectF(5, 5, 20, 15));
    StiftEllipse(bild, stift, QRectF(5, 5, 20, 15));
    StiftRechteck(bild, stift, QRectF(5, 5, 20, 15));
    EXPECT_EQ(bild, vorher);
}

TEST(Stiftzeichnen, CopyAndMaskModes) {
    QImage bild = BildErzeugen(20, 20, 0x80C0FF); // r ff, g c0, b 80
    StiftLinie(bild, {0x00FF00, 1, Stiftmodus::Kopieren}, {0, 5}, {19, 5});
    EXPECT_EQ(bild.pixel(10, 5), qRgb(0, 255, 0));
    EXPECT_EQ(bild.pixel(10, 6), qRgb(255, 0xC0, 0x80));
    StiftLinie(bild, {0x0F0F0F, 5, Stiftmodus::Maske}, {10, 0}, {10, 19});
    // The mask mode combines pen and ground with a bitwise AND: 0xFF & 0x0F is 0x0F, while 0xC0 &
    // 0x0F and 0x80 & 0x0F are 0.
    EXPECT_EQ(bild.pixel(10, 12), qRgb(0x0F, 0x00, 0x00));
    EXPECT_EQ(bild.pixel(12, 12), qRgb(0x0F, 0x00, 0x00)); // width 5 reaches two pixels out
    EXPECT_EQ(bild.pixel(14, 12), qRgb(255, 0xC0, 0x80));
}

// ---- Text ----

TEST(Textzeichnen, CharacterHeightIsTheEmHeight) {
    for (int h : {10, 22, 40}) {
        const QFont f = SchriftFuer(Schriftwahl{"Arial", h, 0, 0});
        const QRawFont roh = QRawFont::fromFont(f);
        ASSERT_TRUE(roh.isValid());
        // The number in Schriftwahl is the em size in pixels, not the height of a line, which
        // comes out larger.
        EXPECT_DOUBLE_EQ(roh.pixelSize(), h);
        // Arial's twin has the line height of Arial: 1.117 em
        const QFontMetricsF fm(f);
        EXPECT_NEAR((fm.ascent() + fm.descent()) / h, 1.117, 0.06) << h;
    }
    // Both values fit 4/3 pixels per point: 11 gives 14.67, rounded to 15, and 9 gives exactly 12.
    EXPECT_EQ(ZeichenhoeheAusPunkten(11), 15);
    EXPECT_EQ(ZeichenhoeheAusPunkten(9), 12);
}

TEST(Textzeichnen, AlignmentPutsTheTextLeftCentredOrRight) {
    // Returns the first and last column with dark pixels for a text anchored at x = 100. If
    // nothing is drawn it returns 200 and -1, which fails the checks below.
    auto tinte = [](Textausrichtung a) {
        QImage bild = BildErzeugen(200, 40, 0xFFFFFF);
        TextZeichnen(bild, Schriftwahl{"Arial", 20, 0, 0}, {100, 5}, "MMMM", a);
        int links = 200, rechts = -1;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x)
                if (qGray(bild.pixel(x, y)) < 128) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                }
        return std::make_pair(links, rechts);
    };
    const int b = TextMessen(Schriftwahl{"Arial", 20, 0, 0}, "MMMM").width();
    EXPECT_NEAR(tinte(Textausrichtung::Links).first, 100, 3);
    EXPECT_NEAR(tinte(Textausrichtung::Rechts).second, 100, 3);
    const auto mitte = tinte(Textausrichtung::Zentriert);
    EXPECT_NEAR((mitte.first + mitte.second) / 2.0, 100, 3);
    // The measured width includes the small gaps beside the letters, so the visible ink may differ
    // from it by a few pixels.
    EXPECT_NEAR(tinte(Textausrichtung::Links).second - 100, b, 4);
}

TEST(Textzeichnen, WordWrapMeasuresLinesAndKeepsLongWordsWhole) {
    const Schriftwahl s{"Arial", 20, 0, 0};
    const QSize eine = TextUmbrochenMessen(s, "Haus", 300);
    // "Baum" is the widest of the three words, so each word fits on a line but no two do, which
    // gives three lines.
    const QSize drei = TextUmbrochenMessen(s, "Haus Baum Maus", TextMessen(s, "Baum").width() + 2);
    EXPECT_EQ(drei.height(), 3 * eine.height());
    // A word wider than the limit is not split: it stays on one line and the measured width
    // exceeds the 40 asked for.
    const QSize lang = TextUmbrochenMessen(s, "Donaudampfschiff", 40);
    EXPECT_GT(lang.width(), 40);
    EXPECT_EQ(lang.height(), eine.height());
    // CR and LF together count as one break, so the height is two lines and not three.
    EXPECT_EQ(TextUmbrochenMessen(s, "a\r\nb", 300).height(), 2 * eine.height());
}
