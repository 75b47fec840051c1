/*
 * Checks the drawing tools down to single pixels. The Tafel fixture sends pointer gestures through
 * Zeigersteuerung to Tafelstrich and collects the changed rectangles and text positions that
 * strich reports through its callbacks. Results are compared with a picture made by the drawing
 * functions themselves, or measured by counting pixels that are no longer white. Tests without the
 * fixture cover arrow heads, ellipse polygons, the tables of widths, colours and pens, and the
 * stamps.
 */
#include <gtest/gtest.h>

#include "board/StilleOberflaeche.h"
#include "board/Strichzeichnen.h"
#include "board/Tafelstrich.h"
#include "canvas/Zeigersteuerung.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/zeichnen/Zusatzschriften.h"
#include "support/FakeUiPort.h"
#include "view/SzenenFixture.h"

using namespace kreidolin;
using kreidolin::test::andereFarbe;
using kreidolin::test::FakeUiPort;
using kreidolin::test::pixel;
using kreidolin::test::StilleOberflaeche;
using kreidolin::test::SzenenFixture;

namespace {

constexpr QRgb kRot = 0xFFFF0000;
constexpr QRgb kWeiss = 0xFFFFFFFF;

// A white 300 x 200 page on a canvas of its size, drawn on through the real pointer logic.
class Tafel : public ::testing::Test {
protected:
    SzenenFixture f{300, 200, 0xFFFFFF};
    FakeUiPort ui;
    StilleOberflaeche o;
    Einstellungen einst;
    Tafelwerkzeuge werkzeuge;
    QRect gemeldet;
    std::vector<QPoint> textpunkte;
    // Built from dienste() during construction; gemeldet and textpunkte, which its callbacks fill,
    // are declared above it.
    Tafelstrich strich{f.szene, werkzeuge, einst, dienste()};
    Zeigersteuerung z{f.dok, f.szene, f.aufbau, o, strich, ui, QStringLiteral("/opt/k/")};

    TafelDienste dienste() {
        TafelDienste d;
        // Reports are united into one bounding rectangle that grows until a test resets it.
        d.anzeigeGeaendert = [this](const QRect& r) { gemeldet |= r; };
        d.anzeigeZeigen = [this] { f.aufbau.AusschnittZeigen(); };
        d.texteingabeZeigen = [this](QPoint p) { textpunkte.push_back(p); };
        return d;
    }

    void SetUp() override {
        f.aufbau.BeobachterAnmelden(strich);
        f.aufbau.SzeneAufbauen();
        f.aufbau.AusschnittSetzen(0.0, 0.0);
        ASSERT_EQ(f.szene.Anzeigebild.size(), QSize(300, 200));
        z.WerkzeugWaehlen(werkzeug::Stift);
        z.Bewegen(QPoint(0, 0), Qt::NoButton);
    }

    QImage& bild() { return f.szene.Anzeigebild; }

    // The points must not be empty. A single one means press and release without a drag, as used
    // for dots, stamps and the eraser.
    void zug(int werkzeugCode, const std::vector<QPoint>& punkte) {
        z.WerkzeugWaehlen(werkzeugCode);
        z.Bewegen(punkte.front(), Qt::NoButton);
        z.Druecken(punkte.front(), Qt::LeftButton);
        for (size_t i = 1; i < punkte.size(); ++i)
            z.Bewegen(punkte[i], Qt::LeftButton);
        z.Loslassen(punkte.back(), Qt::NoButton);
    }

    // Every pixel that differs from `vorher` lies in the reported rectangle.
    void alleAenderungenGemeldet(const QImage& vorher) {
        // Proves that nothing changed outside the report, not that the report is tight. The
        // pictures must have the same size. A failing ASSERT leaves this helper, not the calling
        // test.
        for (int y = 0; y < bild().height(); ++y)
            for (int x = 0; x < bild().width(); ++x)
                if (bild().pixel(x, y) != vorher.pixel(x, y))
                    ASSERT_TRUE(gemeldet.contains(x, y)) << x << "," << y;
    }
};

// Points along the row of a, with b to its right. The end is added separately so that it is
// reached whatever the step: from 20 to 120 in steps of 40 gives 20, 60, 100, 120, and a step of
// 100 gives 20, 120 without doubling the end.
std::vector<QPoint> strecke(QPoint a, QPoint b, int schritt) {
    std::vector<QPoint> v{a};
    for (int x = a.x() + schritt; x < b.x(); x += schritt)
        v.push_back({x, a.y()});
    v.push_back(b);
    return v;
}

TEST_F(Tafel, FreehandStrokesAreContinuousWhateverTheSpeed) {
    for (int schritt : {1, 7, 40, 100}) {
        // Without clearing, the stroke of the previous step width would hide gaps in this one.
        BildLeeren(bild(), 0xFFFFFF);
        werkzeuge.Strichdicke = 2; // 7 pixels
        zug(werkzeug::Stift, strecke({20, 100}, {120, 100}, schritt));
        for (int x = 20; x < 120; ++x)
            for (int y = 98; y <= 102; ++y)
                ASSERT_EQ(pixel(bild(), x, y), kRot) << "step " << schritt << " at " << x;
        // Nothing drawn beyond the pen's reach.
        EXPECT_EQ(andereFarbe(bild(), QRect(0, 0, 300, 94), kWeiss), 0) << schritt;
        // A pen of 7 pixels on row 100 covers rows 97 to 103 and ends near column 123. The areas
        // checked keep a few pixels away from that edge.
        EXPECT_EQ(andereFarbe(bild(), QRect(0, 107, 300, 93), kWeiss), 0) << schritt;
        EXPECT_EQ(andereFarbe(bild(), QRect(130, 0, 170, 200), kWeiss), 0) << schritt;
    }
}

TEST_F(Tafel, EveryShapeLeavesOnlyItsFinalFigureAndReportsWhatChanged) {
    // The loop relies on the codes of the shape tools following one another without a gap.
    for (int w = werkzeug::Linie; w <= werkzeug::DreieckGefuellt; ++w) {
        BildLeeren(bild(), 0xFFFFFF);
        const QImage vorher = bild().copy();
        gemeldet = {};
        // The drag goes out to (200, 160) and back to (150, 120), so a preview larger than the
        // final figure has to disappear.
        zug(w, {{60, 50}, {90, 70}, {200, 160}, {150, 120}});
        QImage erwartet = vorher.copy();
        // Only the first and last points count. Width 1 and colour 21 are the values the tools
        // start with.
        Endfigur(erwartet, w, {60, 50}, {150, 120}, Strichbreite(1), Farbwert(21));
        EXPECT_EQ(bild(), erwartet) << "tool " << w;
        alleAenderungenGemeldet(vorher);
        // After the release the anchor is cleared, so the next gesture does not start from the old
        // point.
        EXPECT_EQ(z.punkte().ankerpunkt.x(), kKeinPunkt) << w;
    }
}

TEST_F(Tafel, PreviewInvertsAndDrawingItTwiceRemovesIt) {
    QImage b = BildErzeugen(120, 120, 0x336699);
    const QImage sauber = b.copy();
    for (int w = werkzeug::Linie; w <= werkzeug::DreieckGefuellt; ++w) {
        // Inverting the same pixels twice gives the old picture back, so a preview can be removed
        // without a saved copy, provided both calls get the same points and width.
        VorschauInvertieren(b, w, {10, 20}, {100, 90}, 13);
        EXPECT_NE(b, sauber) << w;
        VorschauInvertieren(b, w, {10, 20}, {100, 90}, 13);
        EXPECT_EQ(b, sauber) << w;
    }
    // An unset x is enough to mean no point; y is 3 here, and still no pixels are returned.
    EXPECT_TRUE(Vorschaupixel(werkzeug::Linie, {kKeinPunkt, 3}, {5, 5}, 3).empty());
}

TEST_F(Tafel, APressWithoutMovingDrawsOneRoundDot) {
    werkzeuge.Strichdicke = 4; // 21 pixels
    zug(werkzeug::Linie, {{150, 100}});
    EXPECT_EQ(pixel(bild(), 150, 100), kRot);
    // With 21 pixels the radius is 10.5: 9 to the side is inside, while 9 to the side and 9 down
    // is about 12.7 away and outside.
    EXPECT_EQ(pixel(bild(), 150 + 9, 100), kRot);
    EXPECT_EQ(pixel(bild(), 150, 100 - 9), kRot);
    // Round: the corners of the pen's square stay white.
    EXPECT_EQ(pixel(bild(), 150 + 9, 100 + 9), kWeiss);
    // The 28 x 28 square around the dot holds as many coloured pixels as the whole picture, so
    // nothing was drawn elsewhere.
    EXPECT_EQ(andereFarbe(bild(), QRect(150 - 13, 100 - 13, 28, 28), kWeiss),
              andereFarbe(bild(), bild().rect(), kWeiss));
}

TEST(Pfeilspitze, WingLengthsFollowThePenWidths) {
    // The wings are about three and a half times as long as the pen is wide.
    const std::vector<std::pair<int, int>> faelle{{3, 10}, {7, 25}, {13, 46}, {21, 73}};
    for (auto [breite, laenge] : faelle)
        EXPECT_EQ(Fluegellaenge(breite), laenge) << breite;
}

TEST(Pfeilspitze, WingsPointBackAlongTheLine) {
    struct Fall {
        QPoint von, spitze;
        int sx, sy; // sign of wing end minus tip (0: either side, symmetric)
    };
    const std::vector<Fall> faelle{
        {{100, 20}, {100, 180}, 0, -1}, // downwards: the head points down
        {{100, 180}, {100, 20}, 0, 1},  // upwards: up
        {{20, 100}, {180, 100}, -1, 0}, {{180, 100}, {20, 100}, 1, 0},
        {{20, 20}, {120, 120}, -1, -1},
    };
    for (const Fall& c : faelle) {
        const auto enden = Pfeilfluegel(c.von, c.spitze, 7);
        for (QPoint e : enden) {
            const QPoint d = e - c.spitze;
            if (c.sx) EXPECT_EQ(d.x() > 0 ? 1 : -1, c.sx) << c.spitze.x() << "," << c.spitze.y();
            if (c.sy) EXPECT_EQ(d.y() > 0 ? 1 : -1, c.sy) << c.spitze.x() << "," << c.spitze.y();
            // 25 is the wing length for width 7; the tolerance allows for ends rounded to whole
            // pixels.
            EXPECT_NEAR(std::hypot(d.x(), d.y()), 25.0, 1.0);
        }
        // The wings lie on either side of the line.
        const QPoint a = enden[0] - c.spitze, b = enden[1] - c.spitze;
        const QPoint l = c.spitze - c.von;
        // The sign of a cross product tells on which side of the line a wing lies, so the product
        // of both is negative when they lie on different sides. For the downward line l is (0,
        // 160), and the signs depend on a.x and b.x alone.
        EXPECT_LT(double(l.x() * a.y() - l.y() * a.x()) * (l.x() * b.y() - l.y() * b.x()), 0.0);
    }
}

TEST(Ellipse, CornerCountGrowsWithTheRadiusInStepsOfFour) {
    // The table fits 0.4 times the radius, taken to the nearest multiple of four and never below
    // 24. Radius 70 gives 28. Halfway cases go to the even number of fours: 65 gives 26 and
    // becomes 24, 75 gives 30 and becomes 32.
    const std::vector<std::pair<double, int>> faelle{{0, 24},  {10, 24}, {60, 24},  {65, 24},
                                                     {70, 28}, {75, 32}, {100, 40}, {1000, 400}};
    for (auto [r, n] : faelle)
        EXPECT_EQ(Eckenzahl(r), n) << r;
    const QPolygonF p = Ellipsenpolygon(0, 0, 201, 101);
    ASSERT_EQ(p.size(), 40);
    // The first corner is the rightmost point: centre 100.5 plus radius 100.5 gives x = 201, at
    // the middle height 50.5.
    EXPECT_DOUBLE_EQ(p[0].x(), 100.0 + 0.5 + 100.5);
    EXPECT_DOUBLE_EQ(p[0].y(), 50.0 + 0.5);
}

TEST_F(Tafel, TransparentStrokesNeverAccumulateAndKeepThePictureVisible) {
    BildLeeren(f.dok.Basisbild, 0xC0C0C0);
    RechteckFuellen(f.dok.Basisbild, QRect(0, 95, 300, 10), 0x000000); // a bar under the strokes
    // The base picture was changed behind the scene's back; the rebuild brings it into the
    // displayed one.
    f.aufbau.SzeneAufbauen();
    werkzeuge.Farbindex = 12; // "gelb - transparent"
    werkzeuge.Strichdicke = 3;
    const QImage vorher = bild().copy();
    zug(werkzeug::Stift, strecke({20, 60}, {200, 60}, 5));
    zug(werkzeug::Stift, {{100, 20}, {100, 180}}); // crosses the first stroke and the bar
    // Goes over the first stroke again with other intermediate points; the colour must stay that
    // of a single pass.
    zug(werkzeug::Stift, strecke({20, 60}, {200, 60}, 3));
    // Each channel keeps the smaller value of page and pen: grey C0 C0 C0 under yellow FF FF 00
    // gives C0 C0 00. Applying it once more changes nothing, which is why crossings do not darken.
    const QRgb gelbAufGrau = qRgb(0xC0, 0xC0, 0);
    EXPECT_EQ(pixel(bild(), 60, 60), gelbAufGrau);
    EXPECT_EQ(pixel(bild(), 100, 60), gelbAufGrau); // crossing: the same as one stroke
    EXPECT_EQ(pixel(bild(), 100, 30), gelbAufGrau);
    EXPECT_EQ(pixel(bild(), 100, 100), 0xFF000000u); // the bar shows through
    EXPECT_EQ(pixel(bild(), 250, 60), 0xFFC0C0C0u);
    alleAenderungenGemeldet(vorher);
    // The layer is clear again after every figure.
    EXPECT_EQ(andereFarbe(f.szene.Markerebene, f.szene.Markerebene.rect(), kWeiss), 0);
}

// The board draws its figures on the drawing thread; the pixels are those the drawing functions
// give on the window's thread, where Qt hands the spans of a wide pen out to its pool.
TEST_F(Tafel, StrokesHaveThePixelsOfTheDrawingFunctions) {
    BildLeeren(bild(), 0xC0C0C0);
    werkzeuge.Strichdicke = 4;
    const int breite = Strichbreite(werkzeuge.Strichdicke);
    const std::vector<QPoint> punkte{{20, 40}, {90, 70}, {150, 150}, {260, 60}};
    for (const int farbindex : {12, 21}) { // transparent yellow, then an opaque colour
        werkzeuge.Farbindex = farbindex;
        // Starts from the current picture, because the second colour is drawn over the stroke of
        // the first.
        QImage erwartet = bild().copy();
        QImage ebene = BildErzeugen(erwartet.width(), erwartet.height());
        BildTransparentLeeren(ebene);
        // The press draws the first point's dot, each move the segment from the last point.
        QPoint letzter = punkte.front();
        for (const QPoint& p : punkte) {
            if (istTransparent(farbindex)) {
                const QRect g =
                    DickesSegment(ebene, letzter, p, breite, Farbwert(farbindex), KappeAnfang);
                // The layer keeps the earlier segments of the stroke, and only the window around
                // the new one is transferred. Where windows overlap, taking the minimum again
                // leaves the pixels as they are.
                MinimumUebertragen(erwartet, ebene, Minimumfenster(letzter, p) | g);
            } else {
                DickesSegment(erwartet, letzter, p, breite, Farbwert(farbindex), KappeAnfang);
            }
            letzter = p;
        }
        // While the pen is down; released, the stroke is shown as the scene draws it again.
        z.WerkzeugWaehlen(werkzeug::Stift);
        // The gesture is written out instead of calling zug, because the comparison has to come
        // between the last move and the release.
        z.Bewegen(punkte.front(), Qt::NoButton);
        z.Druecken(punkte.front(), Qt::LeftButton);
        for (size_t i = 1; i < punkte.size(); ++i)
            z.Bewegen(punkte[i], Qt::LeftButton);
        EXPECT_EQ(bild(), erwartet) << "colour " << farbindex;
        z.Loslassen(punkte.back(), Qt::NoButton);
    }
}

TEST_F(Tafel, MarkersMaskThePictureWithTheirColour) {
    struct Fall {
        int werkzeug;
        // A Farbe holds red in its lowest byte, so 0xFF0000 is blue, whereas a QRgb holds blue
        // there. The expected values are therefore written with qRgb, and zuQRgb converts.
        Farbe unter;
        QRgb ergebnis;
    };
    const std::vector<Fall> faelle{
        {werkzeug::GelberMarker, 0xFFFFFF, qRgb(255, 255, 0)},
        {werkzeug::GelberMarker, 0xFF0000, qRgb(0, 0, 0)}, // blue under yellow
        {werkzeug::GelberMarker, 0x808080, qRgb(128, 128, 0)},
        {werkzeug::GruenerMarker, 0xFFFFFF, qRgb(0, 255, 0)},
        {werkzeug::GruenerMarker, 0x000000, qRgb(0, 0, 0)},
    };
    for (const Fall& c : faelle) {
        BildLeeren(bild(), c.unter);
        zug(c.werkzeug, {{50, 100}, {150, 100}});
        // The second stroke crosses the first at (100, 100), where the result must equal that of a
        // single pass.
        zug(c.werkzeug, {{100, 60}, {100, 140}});
        EXPECT_EQ(pixel(bild(), 100, 100), c.ergebnis);
        EXPECT_EQ(pixel(bild(), 50, 88), c.ergebnis); // 25 pixels wide
        // 25 pixels reach 12 to either side of row 100: row 88 is still coloured, row 114 is not.
        EXPECT_EQ(pixel(bild(), 150, 100 + 14), zuQRgb(c.unter));
    }
}

TEST_F(Tafel, EraserRestoresItsSquareOfTheCleanPicture) {
    // Painted straight into the displayed picture and unknown to strich, so the white can only
    // come from the clean picture.
    RechteckFuellen(bild(), bild().rect(), 0x0000FF); // drawings everywhere
    werkzeuge.Strichdicke = 4;
    zug(werkzeug::Radierer, {{150, 100}});
    // The square spans columns 86 to 213 and rows 36 to 163, wholly inside the page. So exactly
    // 128 x 128 = 16384 of the 60000 pixels turn white.
    const QRect quadrat(150 - 64, 100 - 64, 128, 128);
    EXPECT_EQ(andereFarbe(bild(), quadrat, kWeiss), 0);
    EXPECT_EQ(andereFarbe(bild(), bild().rect(), kWeiss), 300 * 200 - 128 * 128);
}

TEST_F(Tafel, OneStampPerPress) {
    werkzeuge.Symbolnummer = 7; // "+" in Arial
    // The drag passes two more points, but only the press stamps: everything from column 100 on
    // stays white. A new press at (240, 100) stamps there.
    zug(werkzeug::Symbol, {{60, 100}, {120, 100}, {240, 100}});
    EXPECT_GT(andereFarbe(bild(), QRect(30, 60, 70, 80), kWeiss), 0);
    EXPECT_EQ(andereFarbe(bild(), QRect(100, 0, 200, 200), kWeiss), 0);
    zug(werkzeug::Symbol, {{240, 100}});
    EXPECT_GT(andereFarbe(bild(), QRect(200, 60, 80, 80), kWeiss), 0);
    const int vorher = andereFarbe(bild(), bild().rect(), kWeiss);
    zug(werkzeug::RotesKreuz, {{150, 40}, {150, 160}});
    // The cross is counted as the growth over the stamps already present.
    const int kreuz = andereFarbe(bild(), bild().rect(), kWeiss) - vorher;
    EXPECT_GT(kreuz, 0);
    EXPECT_EQ(andereFarbe(bild(), QRect(100, 120, 100, 80), kWeiss), 0);
}

TEST_F(Tafel, TextToolShowsTheBoxAtTheControlPoint) {
    // A press with the text tool only reports its position; nothing is drawn until TextZeichnen
    // gets a text that is not empty.
    zug(werkzeug::Texteingabe, {{40, 50}});
    EXPECT_EQ(textpunkte, std::vector<QPoint>{QPoint(40, 50)});
    EXPECT_EQ(andereFarbe(bild(), bild().rect(), kWeiss), 0);
    strich.TextZeichnen({}, QFont(QStringLiteral("Arial"), 18), Qt::red, {10, 10});
    EXPECT_EQ(andereFarbe(bild(), bild().rect(), kWeiss), 0);
    strich.TextZeichnen(QStringLiteral("Rom"), QFont(QStringLiteral("Arial"), 18), Qt::red,
                        {10, 10});
    EXPECT_GT(andereFarbe(bild(), QRect(10, 10, 60, 30), kWeiss), 0);
    EXPECT_EQ(andereFarbe(bild(), QRect(0, 60, 300, 140), kWeiss), 0);
}

TEST_F(Tafel, UndoAfterAZoomTakesBackTheLastStrokeAtTheZoomShown) {
    zug(werkzeug::Stift, {{20, 20}, {80, 20}});
    const QImage ersterStrich = bild().copy();
    zug(werkzeug::Stift, {{20, 60}, {80, 60}});
    // Changing the stage and returning rebuilds the scene, so the undo has to draw the first
    // stroke again instead of restoring saved pixels.
    f.aufbau.ZoomSetzen(2);
    f.aufbau.ZoomSetzen(0);
    strich.Rueckgaengig();
    EXPECT_EQ(f.szene.ZoomStufe, 0);
    EXPECT_EQ(bild(), ersterStrich);
    EXPECT_EQ(strich.anschrieb().Tiefe(), 1);
    strich.Rueckgaengig();
    EXPECT_EQ(andereFarbe(bild(), bild().rect(), kWeiss), 0);
}

TEST_F(Tafel, PanningKeepsTheHistory) {
    zug(werkzeug::Stift, {{20, 20}, {80, 20}});
    // Pressing and releasing the right button in one place pans by nothing, but still runs through
    // the panning code.
    z.Druecken({10, 10}, Qt::RightButton);
    z.Loslassen({10, 10}, Qt::NoButton);
    strich.Rueckgaengig();
    EXPECT_EQ(andereFarbe(bild(), bild().rect(), kWeiss), 0);
}

TEST_F(Tafel, RemovingAllDrawingsKeepsTheCleanSceneAndCanBeUndone) {
    zug(werkzeug::Stift, {{20, 20}, {80, 20}});
    // The first stroke is now part of the scene picture, while the second is drawn after it.
    // Removing must clear both, and one undo must bring both back.
    z.AnzeigeUebernehmen(); // drawings already in the scene, as after panning
    zug(werkzeug::Stift, {{20, 60}, {80, 60}});
    const QImage gezeichnet = bild().copy();
    strich.AlleZeichnungenEntfernen();
    EXPECT_EQ(andereFarbe(bild(), bild().rect(), kWeiss), 0);
    EXPECT_EQ(f.szene.Szenenbild, f.szene.SzenenbildRein);
    strich.Rueckgaengig();
    EXPECT_EQ(bild(), gezeichnet);
}

TEST(Tafelwerkzeuge, TablesOfWidthsColoursAndPens) {
    // A width number above the table, such as 9, gets the widest pen.
    const std::vector<std::pair<int, int>> breiten{{1, 3}, {2, 7}, {3, 13}, {4, 21}, {9, 21}};
    for (auto [d, b] : breiten)
        EXPECT_EQ(Strichbreite(d), b);
    const std::vector<std::pair<int, Farbe>> farben{{11, 0x0000FF}, {14, 0xFF0000}, {17, 0},
                                                    {25, 0xFFFFFF}, {28, 0x0080FF}, {30, 0xFFC000}};
    for (auto [i, c] : farben)
        EXPECT_EQ(Farbwert(i), c) << i;
    EXPECT_EQ(Farbmenue(),
              (std::array<int, 15>{21, 28, 22, 23, 27, 30, 24, 29, 25, 26, 0, 11, 12, 13, 14}));
    EXPECT_EQ(Farbname(13), QStringLiteral("grün - transparent"));
    // Pen 1 is tool 3; the other pairs follow number plus 8, such as 2 to 10 and 10 to 18.
    const std::vector<std::pair<int, int>> stifte{{1, 3}, {2, 10}, {3, 11}, {10, 18}};
    for (auto [s, w] : stifte)
        EXPECT_EQ(StiftWerkzeug(s), w);
}

TEST(Tafelwerkzeuge, StampsComeFromTheSettingsWithTheirDefaults) {
    Einstellungen e;
    const std::vector<std::pair<int, int>> standard{{1, 252}, {2, 251}, {3, 171}, {4, 74},
                                                    {7, 43},  {8, 45},  {9, 114}, {10, 102}};
    for (auto [n, z] : standard)
        EXPECT_EQ(StempelAus(e, n).zeichen, z) << n;
    EXPECT_EQ(StempelAus(e, 1).schrift, QStringLiteral("Wingdings"));
    EXPECT_EQ(StempelAus(e, 10).schrift, QStringLiteral("Arial"));
    StempelSetzen(e, 3, {65, QStringLiteral("Times New Roman")});
    EXPECT_EQ(StempelAus(e, 3).zeichen, 65);
    EXPECT_EQ(StempelAus(e, 3).schrift, QStringLiteral("Times New Roman"));
    // The setting holds one character for each of the ten stamps, so changing one must keep the
    // length.
    EXPECT_EQ(e.SymbolstempelZeichen.size(), 10);
    e.SymbolstempelZeichen = QStringLiteral("x"); // a damaged setting
    // The string is too short to hold a fifth stamp, so the default character is used.
    EXPECT_EQ(StempelAus(e, 5).zeichen, 75);
    EXPECT_EQ(StempeltextFuer(252, QStringLiteral("Wingdings"), false).text,
              QString(QChar(0x2714)));
    EXPECT_EQ(StempeltextFuer(252, QStringLiteral("Wingdings"), true).text, QString(QChar(252)));
    // Codes in ordinary fonts are read as in Windows-1252, where 128 is the euro sign.
    EXPECT_EQ(StempeltextFuer(128, QStringLiteral("Arial"), true).text, QString(QChar(0x20AC)));
}

} // namespace

namespace {

int dunkle(const QImage& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (qGray(b.pixel(x, y)) < 128) ++n;
    return n;
}

TEST(Stempelbilder, EachStampShowsItsOwnCharacter) {
    // The additional fonts are registered before the first stamp is drawn, since the pictures
    // depend on them.
    ZusatzschriftenRegistrieren();
    Einstellungen e;
    std::vector<QImage> bilder;
    for (int i = 1; i <= kStempel; ++i) {
        const QImage b = StempelMenuebild(StempelAus(e, i));
        ASSERT_EQ(b.size(), QSize(18, 18));
        // A few dark pixels show that the picture is not empty.
        EXPECT_GT(dunkle(b), 3) << i;
        // Compared with all earlier pictures, because characters missing from a font would tend to
        // show the same empty box.
        for (const QImage& frueher : bilder)
            EXPECT_NE(b, frueher) << i;
        bilder.push_back(b);
    }
}

} // namespace
