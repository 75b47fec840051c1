/*
 * Pins down how a document becomes pictures: the page is rendered for a canvas and a zoom step,
 * the objects are drawn on it in their order, and the visible window is cut out for display. Scene
 * tests fill a `SzenenFixture`, run a build or a setter of `Szenenaufbau` and then read pixels;
 * others call `ObjektZeichnen` on a blank image to look at one object alone. Drawing also writes
 * back into the object, above all its outline in page fractions, so an outline may be read only
 * after a draw and has to be read again after the next one.
 */
#include <gtest/gtest.h>

#include "LayoutTestHilfen.h"
#include "core/modell/ObjektTypen.h"
#include "core/modell/Runden.h"
#include "core/zeichnen/Bildoperationen.h"
#include "core/zeichnen/Textzeichnen.h"
#include "view/SzenenFixture.h"
#include "view/szene/Objektzeichnen.h"
#include "view/szene/Seitenbild.h"
#include "view/szene/Zoom.h"

using namespace kreidolin;
using namespace kreidolin::test;
using kreidolin::test::ObjekteVomTyp;

namespace {

// `Farbe` keeps red in its lowest byte and blue in its highest, the reverse of `QRgb`. These four
// must therefore pass through `rgb` before they are compared with a pixel, otherwise red and blue
// change places.
constexpr Farbe kRot = 0x0000FF;
constexpr Farbe kGruen = 0x00FF00;
constexpr Farbe kBlau = 0xFF0000;
constexpr Farbe kGelb = 0x00FFFF;
// Already in `QRgb` order with full alpha, so it is compared with `pixel` results directly and
// must not go through `rgb`.
constexpr QRgb kDeckFarbe = 0xFFCAE4FF; // 0xFFE4CA as a pixel

// A base picture in four quadrants: red top left, green top right, blue bottom left, yellow
// bottom right.
QImage quadranten(int b, int h) {
    // Yellow fills the whole picture first, so three rectangles are enough. Their far sides use
    // the remainder instead of a second half: for b = 401 the left part is 200 wide and the right
    // one 201, and no yellow column is left at the top right.
    QImage bild = BildErzeugen(b, h, kGelb);
    RechteckGefuellt(bild, QRect(0, 0, b / 2, h / 2), kRot);
    RechteckGefuellt(bild, QRect(b / 2, 0, b - b / 2, h / 2), kGruen);
    RechteckGefuellt(bild, QRect(0, h / 2, b / 2, h - h / 2), kBlau);
    setzeResampling(bild, Resampling::Linear);
    return bild;
}

// The outline holds page fractions whose right and bottom edges lie just outside the card, while a
// `QRect` made from two points includes both. Hence the - 1: edges at 0.25 and 0.5 of a 400 pixel
// wide picture give columns 100 to 199, a width of 100.
QRect umrissPixel(const ObjDataTyp& o, QSize bild) {
    return QRect(
        QPoint(qRound(o.Umriss.links * bild.width()), qRound(o.Umriss.oben * bild.height())),
        QPoint(qRound(o.Umriss.rechts * bild.width()) - 1,
               qRound(o.Umriss.unten * bild.height()) - 1));
}

} // namespace

// --- Zoom and the visible window ---------------------------------------------------------------

TEST(Zoom, StufenUndFaktoren) {
    struct Fall {
        int stufe, rein, raus;
        double faktor;
    };
    // Zooming moves two steps and stops at 0 and 4, so step 3 goes in to 4 and out to 1. The
    // factor is 1 + stufe / 4, which gives 1.75 for step 3.
    for (const Fall& f : {Fall{0, 2, 0, 1.0}, Fall{1, 3, 0, 1.25}, Fall{2, 4, 0, 1.5},
                          Fall{3, 4, 1, 1.75}, Fall{4, 4, 2, 2.0}}) {
        SCOPED_TRACE(f.stufe);
        EXPECT_EQ(ZoomStufeRein(f.stufe), f.rein);
        EXPECT_EQ(ZoomStufeRaus(f.stufe), f.raus);
        EXPECT_DOUBLE_EQ(ZoomFaktor(f.stufe), f.faktor);
    }
}

TEST(Zoom, Stufe4ZeigtDasObereLinkeViertelDerSeite) {
    Dokument dok;
    dok.Basisbild = quadranten(400, 200);
    BasisbildVorrat vorrat;
    QImage ziel;
    // At factor 2 the page measures 800 x 400 pixels and the canvas holds half of it in each
    // direction. No window position is passed, so the cut begins at the top left corner.
    const Seitenausschnitt a = SeiteRendern(dok, vorrat, ziel, 400, 200, ZoomFaktor(4));
    EXPECT_EQ(ziel.size(), QSize(400, 200));
    EXPECT_DOUBLE_EQ(a.sichtbar.rechts, 0.5);
    EXPECT_DOUBLE_EQ(a.sichtbar.unten, 0.5);
    // Only the red quarter, away from the resampled edge.
    EXPECT_EQ(andereFarbe(ziel, QRect(0, 0, 396, 196), rgb(kRot)), 0);
}

TEST(Zoom, AusschnittVerschiebenBrauchtKeinenNeuaufbau) {
    SzenenFixture f(400, 200);
    // Takes the place of the fixture's plain picture before the first build, so that the colour
    // seen in the window tells which part of the page it shows.
    f.dok.Basisbild = quadranten(400, 200);
    // At 200 % the window is half a page wide; kept around the middle it starts at 0.5 - 0.25 =
    // 0.25. The scene picture holds the whole enlarged page, the display picture only the window.
    f.aufbau.ZoomSetzen(4);
    ASSERT_EQ(f.szene.Szenenbild.size(), QSize(800, 400));
    ASSERT_EQ(f.szene.Anzeigebild.size(), QSize(400, 200));
    // The window kept its centre.
    EXPECT_DOUBLE_EQ(f.szene.Ausschnitt.links, 0.25);
    EXPECT_DOUBLE_EQ(f.szene.Ausschnitt.oben, 0.25);

    // Qt gives a `QImage` another cache key once its contents are altered or replaced. An equal
    // key after the move therefore proves that only the window was cut again.
    const qint64 szenenbild = f.szene.Szenenbild.cacheKey();
    f.aufbau.AusschnittSetzen(0.0, 0.0);
    EXPECT_EQ(f.szene.Szenenbild.cacheKey(), szenenbild);
    EXPECT_EQ(f.szene.Ausschnittursprung, QPoint(0, 0));
    EXPECT_EQ(andereFarbe(f.szene.Anzeigebild, QRect(0, 0, 396, 196), rgb(kRot)), 0);

    // Beyond the page the window stops at its edge.
    f.aufbau.AusschnittSetzen(0.9, 0.9);
    // A window 0.5 wide can start at 1 - 0.5 = 0.5 at the latest, so the requested 0.9 is pulled
    // back to that, which is column 400 of the 800 pixel wide scene picture.
    EXPECT_DOUBLE_EQ(f.szene.Ausschnitt.links, 0.5);
    EXPECT_DOUBLE_EQ(f.szene.Ausschnitt.unten, 1.0);
    EXPECT_EQ(f.szene.Ausschnittursprung, QPoint(400, 200));
    EXPECT_EQ(andereFarbe(f.szene.Anzeigebild, QRect(4, 4, 396, 196), rgb(kGelb)), 0);
    EXPECT_EQ(f.szene.AusschnittRein.size(), f.szene.Anzeigebild.size());
}

TEST(Zoom, ZurueckAuf100ProzentZeigtDieGanzeSeite) {
    SzenenFixture f(400, 200);
    f.aufbau.ZoomSetzen(4);
    f.aufbau.AusschnittSetzen(0.5, 0.5);
    // The window stands at the lower right corner before this call. At 100 % it is as large as the
    // page and has only one possible position, so the old offset must not survive.
    f.aufbau.ZoomSetzen(0);
    EXPECT_EQ(f.szene.Ausschnitt, (DRechteck{0.0, 0.0, 1.0, 1.0}));
    EXPECT_EQ(f.szene.Szenenbild.size(), QSize(400, 200));
}

// --- Rendering the page -----------------------------------------------------------------------

TEST(Seite, RandUndHintergrundfarbe) {
    // A page wider than the canvas ratio is fitted by width, the margin shows `HtgdCol`.
    Dokument dok;
    dok.Basisbild = BildErzeugen(200, 100, kRot);
    setzeResampling(dok.Basisbild, Resampling::Linear);
    // Margins count in picture widths: 0.5 on both sides turns the 200 x 100 picture into a page
    // of 400 x 100, which becomes 800 x 200 on the canvas. The picture itself then covers columns
    // 200 to 599.
    dok.Header.RandErw = DRechteck{0.5, 0.0, 0.5, 0.0};
    dok.Header.HtgdCol = kBlau;
    BasisbildVorrat vorrat;
    QImage ziel;
    SeiteRendern(dok, vorrat, ziel, 800, 800, 1.0);
    ASSERT_EQ(ziel.size(), QSize(800, 200));
    // Columns 198 to 201 and 598 to 601 are left out of the three checks, because scaling may
    // blend margin and picture where they meet.
    EXPECT_EQ(andereFarbe(ziel, QRect(0, 0, 198, 200), rgb(kBlau)), 0);
    EXPECT_EQ(andereFarbe(ziel, QRect(202, 0, 396, 200), rgb(kRot)), 0);
    EXPECT_EQ(andereFarbe(ziel, QRect(602, 0, 198, 200), rgb(kBlau)), 0);
}

TEST(Seite, DeckkraftDesBasisbilds) {
    Dokument dok;
    dok.Basisbild = BildErzeugen(100, 100, 0x000000);
    dok.Header.HtgdCol = 0xFFFFFF;
    BasisbildVorrat vorrat;
    QImage ziel;
    // The opacity is a percentage of the picture over the background colour. At 0 plain white
    // remains; black at 50 over white gives 127.5, hence the tolerance of 1 further down.
    dok.Header.BasisbildDeck = 0;
    SeiteRendern(dok, vorrat, ziel, 100, 100, 1.0);
    EXPECT_EQ(pixel(ziel, 50, 50), qRgb(255, 255, 255));
    // `vorrat` and `ziel` are reused on purpose: a new opacity has to show even though the store
    // has already served this document.
    dok.Header.BasisbildDeck = 50;
    SeiteRendern(dok, vorrat, ziel, 100, 100, 1.0);
    EXPECT_NEAR(qRed(ziel.pixel(50, 50)), 127, 1);
}

TEST(Seite, GrosseBasisbilderWerdenVorDemZusammensetzenVerkleinert) {
    struct Fall {
        int breite;
        double skalierung;
        bool verkleinert;
        int bildbreite;
    };
    // The permitted width depends on the page scale. At 100 a width of 2000 is kept and 2001 is
    // already reduced to 2000; at 50 the result is 1000, while at 250 even 4100 pixels stay as
    // they are.
    for (const Fall& f : {Fall{2000, 100.0, false, 2000}, Fall{2001, 100.0, true, 2000},
                          Fall{4100, 100.0, true, 2000}, Fall{4100, 250.0, false, 4100},
                          Fall{3000, 50.0, true, 1000}}) {
        SCOPED_TRACE(f.breite);
        Dokument dok;
        // Integer halving makes the second case a picture of 2001 x 1000. Scaled to a width of
        // 2000 its height is about 999.5, so the expected 1000 is reached by rounding, and cutting
        // off would give 999.
        dok.Basisbild = BildErzeugen(f.breite, f.breite / 2, kRot);
        dok.Header.SeitenSkalierung = f.skalierung;
        const Seitenmass m = SeitenmassBerechnen(dok);
        EXPECT_EQ(m.verkleinert, f.verkleinert);
        EXPECT_EQ(m.bild.width(), f.bildbreite);
        EXPECT_EQ(m.bild.height(), qRound(f.bildbreite / 2.0));
        BasisbildVorrat vorrat;
        // The measure only announces a size; the store has to hand out a picture of just that
        // width.
        EXPECT_EQ(vorrat.fuer(dok).width(), f.bildbreite);
    }
}

TEST(Seite, OhneBasisbildEineLeereSeiteImSeitenverhaeltnis) {
    Dokument dok;
    // Only the ratio of the two lengths shapes the page: 10 to 5 fitted into 1000 x 1000 gives
    // 1000 x 500.
    dok.Header.SeitenBreite = 10;
    dok.Header.SeitenHoehe = 5;
    dok.Header.HtgdCol = kGruen;
    BasisbildVorrat vorrat;
    QImage ziel;
    SeiteRendern(dok, vorrat, ziel, 1000, 1000, 1.0);
    EXPECT_EQ(ziel.size(), QSize(1000, 500));
    EXPECT_EQ(andereFarbe(ziel, ziel.rect(), rgb(kGruen)), 0);
}

// --- Layer switches ---------------------------------------------------------------------------

TEST(Ebenen, BasisbildAusGibtEineWeisseSeiteMitAllenObjekten) {
    // The base picture is blue so that white at the corners can only mean that its layer was left
    // out.
    SzenenFixture f(870, 600, kBlau);
    const int i = f.beschriftung(typ::FixeBeschriftung, QStringLiteral("Wald"), 0.5, 0.5);
    f.obj(i).HDeck = 100;
    f.obj(i).HFarbe = kRot;
    // Setting the switch directly shows nothing until the next build, unlike `EbeneSetzen`, which
    // brings the pictures up to date itself.
    f.szene.Ebenen[ebene::Basisbild] = false;
    f.aufbau.SzeneAufbauen();
    EXPECT_EQ(pixel(f.szene.Anzeigebild, 5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(f.szene.Hintergrundbild, 860, 590), qRgb(255, 255, 255));
    const QRect karte = umrissPixel(f.obj(i), f.szene.Szenenbild.size());
    EXPECT_GT(karte.width(), 20);
    EXPECT_EQ(pixel(f.szene.Anzeigebild, karte.left() + 1, karte.top() + 1), rgb(kRot));

    // In an exercise every layer shows.
    f.szene.AnsichtModus = ansicht::UebungLaeuft;
    // The switch is still false here, so it is the mode alone that brings the blue picture back.
    f.aufbau.SzeneAufbauen();
    EXPECT_EQ(pixel(f.szene.Anzeigebild, 5, 5), rgb(kBlau));
}

TEST(Ebenen, ObjekteAusgeschalteterEbenenFehlen) {
    SzenenFixture f;
    const int i = f.beschriftung(typ::FixeBeschriftung, QStringLiteral("Wald"), 0.5, 0.5);
    f.obj(i).HDeck = 100;
    f.obj(i).HFarbe = kRot;
    // This call is also the first build of the scene. A build with the layer switched on before it
    // could have left an outline in the object, and the next check would then say nothing about
    // skipped objects.
    f.aufbau.EbeneSetzen(ebene::TexteBilder, false);
    EXPECT_EQ(f.obj(i).Umriss.links, DRechteck{}.links); // never drawn
    EXPECT_EQ(andereFarbe(f.szene.Anzeigebild, f.szene.Anzeigebild.rect(), qRgb(0xE0, 0xE0, 0xE0)),
              0);
    f.aufbau.EbeneSetzen(ebene::TexteBilder, true);
    EXPECT_GT(andereFarbe(f.szene.Anzeigebild, f.szene.Anzeigebild.rect(), qRgb(0xE0, 0xE0, 0xE0)),
              0);
}

// --- Placement and drawing of one object ------------------------------------------------------

TEST(Objekt, AutomatischePlatzierung) {
    // Worked for the ratio 2: in the sixth case the points lie 0.06 apart sideways and 0.1 / 2 =
    // 0.05 upwards, so the side wins and the card goes right. With 0.04 sideways in the last case
    // the vertical distance wins. Two equal points fall back to the right.
    struct Fall {
        double sx, sy, kx, ky;
        int erwartet;
    };
    // Vertical distances count in page widths: on a page twice as wide as high 0.1 of the
    // height equals 0.05 of the width.
    for (const Fall& f :
         {Fall{0.5, 0.5, 0.52, 0.3, kausr::Oben}, Fall{0.5, 0.5, 0.48, 0.7, kausr::Unten},
          Fall{0.5, 0.5, 0.7, 0.45, kausr::Rechts}, Fall{0.5, 0.5, 0.3, 0.55, kausr::Links},
          Fall{0.5, 0.5, 0.5, 0.5, kausr::Rechts}, Fall{0.5, 0.5, 0.56, 0.4, kausr::Rechts},
          Fall{0.5, 0.5, 0.54, 0.4, kausr::Oben}}) {
        SCOPED_TRACE(testing::Message() << f.kx << "," << f.ky);
        ObjDataTyp o;
        o.Sx = f.sx;
        o.Sy = f.sy;
        o.Kx = f.kx;
        o.Ky = f.ky;
        EXPECT_EQ(AutomatischePlatzierung(o, 2.0), f.erwartet);
    }
}

TEST(Objekt, AutomatischObenStehtUeberDemAnker) {
    SzenenFixture f;
    // The 0 at the end leaves the side to the automatic choice, whose result goes into `KAusrAkt`.
    // The distances here are 0.02 sideways and 0.2 x 600 / 870 = 0.14 upwards, so the card belongs
    // above.
    const int i = f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("Krone"), 0.52, 0.3, 0);
    f.obj(i).Sx = 0.5;
    f.obj(i).Sy = 0.5;
    f.obj(i).DeckStatus = 0;
    f.aufbau.SzeneAufbauen();
    EXPECT_EQ(f.obj(i).KAusrAkt, kausr::Oben);
    const QRect karte = umrissPixel(f.obj(i), f.szene.Szenenbild.size());
    // This is row 180, so the free gap covers rows 173 to 179 and the card's last row is 172.
    const int ankerY = qRound(0.3 * 600);
    EXPECT_EQ(karte.bottom() + 1, ankerY - 7); // gap round(7 x s), s = 1
    EXPECT_NEAR(karte.center().x(), 0.52 * 870, 1.0);
}

TEST(Objekt, KartenrechteckNachPlatzierung) {
    struct Fall {
        int kausr;
        int erwartetLinks, erwartetOben; // relative to the anchor, -1 = centred on it
    };
    SzenenFixture f;
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        // Each round starts from an empty list, so the card of the previous side can neither shift
        // the index nor appear in the picture.
        f.dok.Objekte.clear();
        const int i = f.beschriftung(typ::FixeBeschriftung, QStringLiteral("Ast"), 0.5, 0.5, k);
        QImage bild = BildErzeugen(870, 600);
        // Works without a build of the scene: document, scene and a target image are enough, and
        // the returned rectangle is the card in that image's pixels.
        const QRect r = ObjektZeichnen(f.dok, f.szene, bild, i);
        const QPoint a(435, 300);
        switch (k) {
        case kausr::Rechts:
            // `left()` and `top()` name the first pixel inside the card, so the gap is simply
            // added. `right()` and `bottom()` name the last one, which is why those sides need + 1
            // to reach the edge.
            EXPECT_EQ(r.left(), a.x() + 7);
            EXPECT_NEAR(r.center().y(), a.y(), 1);
            break;
        case kausr::Oben:
            EXPECT_EQ(r.bottom() + 1, a.y() - 7);
            EXPECT_NEAR(r.center().x(), a.x(), 1);
            break;
        case kausr::Links:
            EXPECT_EQ(r.right() + 1, a.x() - 7);
            break;
        case kausr::Unten:
            EXPECT_EQ(r.top(), a.y() + 7);
            break;
        case kausr::Mittig:
            EXPECT_NEAR(r.center().x(), a.x(), 1);
            EXPECT_NEAR(r.center().y(), a.y(), 1);
            break;
        }
        EXPECT_EQ(f.obj(i).UmrissPixelX, r.left());
        EXPECT_EQ(f.obj(i).UmrissPixelY, r.top());
    }
}

TEST(Objekt, KarteMindestens30BreitLueckenfeldMindestluecke) {
    SzenenFixture f;
    // A single narrow letter, so that the width found is the minimum and not that of the text.
    const int kurz = f.beschriftung(typ::FixeBeschriftung, QStringLiteral("i"), 0.5, 0.2);
    QImage bild = BildErzeugen(870, 600);
    EXPECT_EQ(ObjektZeichnen(f.dok, f.szene, bild, kurz).width(), 30);

    f.dok.Header.DokTyp = dok::Lueckentext;
    // The minimum counts in letters as wide as an X. The answer has only two, so the eight
    // measured below decide the width of the gap.
    f.dok.Header.MinLuecke = 8;
    const int luecke = f.beschriftung(typ::Lueckenfeld, QStringLiteral("an"), 0.5, 0.5, 2);
    f.obj(luecke).DeckStatus = 0;
    const QRect r = ObjektZeichnen(f.dok, f.szene, bild, luecke);
    // Name and height must be those the gap is drawn with, otherwise the sizes measured here
    // cannot be compared with the card.
    Schriftwahl s;
    s.name = f.dok.Schriftart;
    s.zeichenhoehe = 22;
    EXPECT_GE(r.width(), TextMessen(s, QStringLiteral("XXXXXXXX")).width());
    EXPECT_EQ(r.height(), TextMessen(s, QStringLiteral("an")).height() + 4);
    // The card size is stored as fractions of the image drawn on, here 870 x 600, in the same
    // manner as the outline.
    EXPECT_DOUBLE_EQ(f.obj(luecke).KartenBreite, r.width() / 870.0);
    EXPECT_DOUBLE_EQ(f.obj(luecke).KartenHoehe, r.height() / 600.0);
}

TEST(Objekt, VerbindungslinieInDickeUndFarbe) {
    SzenenFixture f;
    // The line runs along y = 300 from x = 174 to x = 696 and the card only begins to the right of
    // that, so column 400 shows the line and nothing else.
    const int i = f.beschriftung(typ::FixeBeschriftung, QStringLiteral("Ast"), 0.8, 0.5, 1);
    f.obj(i).Sx = 0.2;
    f.obj(i).Sy = 0.5;
    f.obj(i).Sline = 1;
    f.obj(i).LinieDicke = 3;
    f.obj(i).LinieFarbe = kRot;
    QImage bild = BildErzeugen(870, 600);
    ObjektZeichnen(f.dok, f.szene, bild, i);
    // Three pixels thick around y = 300, nothing beyond.
    for (int y : {299, 300, 301})
        EXPECT_EQ(pixel(bild, 400, y), rgb(kRot)) << y;
    EXPECT_EQ(pixel(bild, 400, 298), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(bild, 400, 302), qRgb(255, 255, 255));
    f.obj(i).Sline = 0;
    // A fresh image is needed, as the first one still carries the line.
    QImage ohne = BildErzeugen(870, 600);
    ObjektZeichnen(f.dok, f.szene, ohne, i);
    EXPECT_EQ(pixel(ohne, 400, 300), qRgb(255, 255, 255));
}

TEST(Objekt, BildMitDeckkraftUndGroesseAusFsize) {
    SzenenFixture f;
    const int i = f.beschriftung(typ::FixesBild, QString(), 0.5, 0.5, 5);
    f.obj(i).Bild = BildErzeugen(40, 20, 0x000000);
    f.obj(i).Fsize = 9; // (2 x 9 + 22) x s = 40 pixels high
    f.obj(i).BildDeck = 50;
    QImage bild = BildErzeugen(870, 600);
    // `Fsize` fixes only the height of 40; the width follows from the picture's own ratio of 40 to
    // 20 and becomes 80.
    const QRect r = ObjektZeichnen(f.dok, f.szene, bild, i);
    EXPECT_EQ(r.size(), QSize(80, 40));
    EXPECT_NEAR(qRed(bild.pixel(r.center())), 128, 1);

    // A fixed card size limits the picture, which stays centred in the card.
    f.obj(i).ZielX = 40.0 / 870;
    // The card is now 40 x 60 pixels. The picture may be only 40 wide and thus 20 high, so it
    // fills the middle third and leaves the card's second row from the top white.
    f.obj(i).ZielY = 60.0 / 600;
    QImage zwei = BildErzeugen(870, 600);
    const QRect k = ObjektZeichnen(f.dok, f.szene, zwei, i);
    EXPECT_EQ(k.size(), QSize(40, 60));
    EXPECT_EQ(pixel(zwei, k.center().x(), k.top() + 2), qRgb(255, 255, 255));
    EXPECT_NEAR(qRed(zwei.pixel(k.center())), 128, 1);
}

// --- Covered answer fields --------------------------------------------------------------------

TEST(Abdeckung, FragezeichenNurWennEsInDieKartePasst) {
    struct Fall {
        double zielY;
        bool fragezeichen;
    };
    // 40 pixels leave room for the mark and 3 do not. The value 1e-9 is far less than one pixel,
    // the extreme case in which no letter height fits; drawing must then get by without the mark.
    for (const Fall& fall : {Fall{40.0 / 600, true}, Fall{1e-9, false}, Fall{3.0 / 600, false}}) {
        SCOPED_TRACE(fall.zielY);
        SzenenFixture f;
        const int i = f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("Fuchs"), 0.5, 0.5);
        f.obj(i).ZielX = 100.0 / 870;
        f.obj(i).ZielY = fall.zielY;
        // A number of 0 makes the badge text a question mark, see `NummerText`.
        f.obj(i).Nummer = 0;
        QImage bild = BildErzeugen(870, 600);
        ObjektZeichnen(f.dok, f.szene, bild, i);
        // Red and blue both below 60 single out the black mark: the red part is 202 in the cover
        // colour and 70 in the frame, so neither of them is counted.
        bool schwarz = false;
        for (int y = 0; y < 600 && !schwarz; ++y)
            for (int x = 0; x < 870 && !schwarz; ++x)
                schwarz = qRed(bild.pixel(x, y)) < 60 && qBlue(bild.pixel(x, y)) < 60;
        EXPECT_EQ(schwarz, fall.fragezeichen);
    }
}

TEST(Abdeckung, DeckfarbeRahmenUndNummer) {
    SzenenFixture f;
    const int i = f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("Fuchsbau"), 0.5, 0.5);
    f.obj(i).Nummer = 3;
    QImage bild = BildErzeugen(870, 600);
    const QRect r = ObjektZeichnen(f.dok, f.szene, bild, i);
    // Two pixels in from the corner lies past the frame and still clear of the badge in the
    // middle, so the plain cover colour is found there.
    EXPECT_EQ(bild.pixel(r.left() + 2, r.top() + 2), kDeckFarbe);
    EXPECT_EQ(pixel(bild, r.left(), r.top()), rgb(0xBB7D46));
    EXPECT_EQ(pixel(bild, r.right(), r.bottom()), rgb(0xBB7D46));
    // The badge is centred on the card.
    EXPECT_NE(bild.pixel(r.center().x() - 12, r.center().y()), kDeckFarbe);

    // Drawn uncovered on request, the caption shows instead.
    QImage offen = BildErzeugen(870, 600);
    ObjektZeichnen(f.dok, f.szene, offen, i, {.aufgedeckt = true});
    // `andereFarbe` counts the pixels that differ. A count equal to the card's area means that no
    // pixel of the cover is left.
    EXPECT_EQ(andereFarbe(offen, r, kDeckFarbe), r.width() * r.height());
}

TEST(Abdeckung, NummerntextZahlenUndBuchstaben) {
    struct Fall {
        int nummer, numArt;
        const char* text;
    };
    // With `numArt` 1 the alphabet starts again after Z and gains one apostrophe for each full
    // round. For 53 that is (53 - 1) / 26 = 2 apostrophes and (53 - 1) % 26 = 0, the letter A. The
    // values 0 and -1 give a question mark in either style.
    for (const Fall& f : {Fall{0, 0, "?"}, Fall{-1, 1, "?"}, Fall{1, 0, "1"}, Fall{27, 0, "27"},
                          Fall{1, 1, "A"}, Fall{26, 1, "Z"}, Fall{27, 1, "A'"}, Fall{28, 1, "B'"},
                          Fall{52, 1, "Z'"}, Fall{53, 1, "A''"}}) {
        EXPECT_EQ(NummerText(f.nummer, f.numArt), QString::fromUtf8(f.text)) << f.nummer;
    }
}

TEST(Abdeckung, UebungszustaendeDeckenAb) {
    SzenenFixture f;
    const int i = f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("Reh"), 0.5, 0.5);
    // Only the sign matters: all six negative states cover the field, while 0 and the positive 5
    // leave it open.
    for (int status : {-1, -2, -3, -4, -5, -6, 0, 5}) {
        f.obj(i).DeckStatus = status;
        EXPECT_EQ(WirdAbgedeckt(f.dok, f.szene, f.obj(i)), status < 0) << status;
    }
    // A single-question answer is covered only while its question is shown and no run is on.
    const int antwort =
        ObjektHinzufuegen(f.dok, typ::EinzelAntwort, 1, QStringLiteral("56"), 2, 0.5, 0.5, 1, 0);
    // The answer was added for question 2, in the argument that is -1 for the other objects.
    // Changing the current question is enough to change the result; the answer itself is not
    // touched.
    f.dok.AktFrageNummer = 2;
    EXPECT_TRUE(WirdAbgedeckt(f.dok, f.szene, f.obj(antwort)));
    f.dok.AktFrageNummer = 1;
    EXPECT_FALSE(WirdAbgedeckt(f.dok, f.szene, f.obj(antwort)));
}

TEST(Abdeckung, AlleAbdeckenUndAufdecken) {
    SzenenFixture f;
    const int a = f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("Reh"), 0.3, 0.5);
    const int b = f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("Hirsch"), 0.7, 0.5);
    // Also serves as the first build of this scene, so both outlines exist when the loop reads
    // them.
    f.aufbau.AlleAufdecken();
    for (int i : {a, b}) {
        EXPECT_EQ(f.obj(i).DeckStatus, 0);
        const QRect r = umrissPixel(f.obj(i), f.szene.Szenenbild.size());
        EXPECT_EQ(andereFarbe(f.szene.Anzeigebild, r, kDeckFarbe), r.width() * r.height());
    }
    f.aufbau.AlleAbdecken();
    for (int i : {a, b}) {
        EXPECT_EQ(f.obj(i).DeckStatus, -1);
        // Read again after covering, because a covered card need not have the outline of the open
        // one.
        const QRect r = umrissPixel(f.obj(i), f.szene.Szenenbild.size());
        // One pixel in from the lower left corner is just inside the frame and far from the badge
        // in the middle.
        EXPECT_EQ(f.szene.Anzeigebild.pixel(r.left() + 1, r.bottom() - 1), kDeckFarbe);
    }
}

// --- Redrawing one object ---------------------------------------------------------------------

TEST(Neuzeichnen, EinFeldAufdeckenAendertNurSeinRechteck) {
    SzenenFixture f;
    const int feld =
        f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("Eichhörnchen"), 0.5, 0.5);
    const int fix = f.beschriftung(typ::FixeBeschriftung, QStringLiteral("Baum"), 0.5, 0.2);
    f.obj(fix).HDeck = 100;
    f.obj(fix).HFarbe = kGruen;
    f.aufbau.SzeneAufbauen();
    // An independent snapshot; the redraw below works on the scene's own picture.
    const QImage vorher = f.szene.Szenenbild.copy();
    // Has to be read before the redraw, which replaces the outline by that of the open card.
    const QRect bedeckt = umrissPixel(f.obj(feld), vorher.size());

    f.obj(feld).DeckStatus = 0;
    f.aufbau.ObjektNeuZeichnen(feld);
    const QImage offen = f.szene.Szenenbild.copy();
    const QRect aufgedeckt = umrissPixel(f.obj(feld), offen.size());
    // The redraw must clear the area of the old card and paint the new one. The two may differ in
    // size, so a change is allowed in either of them.
    const QRect geaendert = bedeckt | aufgedeckt;
    // Both counters are needed: none outside shows that the redraw kept to its area, and some
    // inside shows that it did anything at all.
    int ausserhalb = 0, innerhalb = 0;
    for (int y = 0; y < offen.height(); ++y)
        for (int x = 0; x < offen.width(); ++x) {
            const bool anders = offen.pixel(x, y) != vorher.pixel(x, y);
            (geaendert.contains(x, y) ? innerhalb : ausserhalb) += anders;
        }
    EXPECT_EQ(ausserhalb, 0);
    EXPECT_GT(innerhalb, 0);
    // The clean picture has to follow a redraw as well. Nothing has been drawn on the board here,
    // so both must be equal.
    EXPECT_EQ(f.szene.SzenenbildRein, offen);
    EXPECT_EQ(f.szene.Anzeigebild, offen); // the window shows the whole page at 100 %

    // Covering it again restores exactly the covered picture.
    f.obj(feld).DeckStatus = -1;
    f.aufbau.ObjektNeuZeichnen(feld);
    EXPECT_EQ(f.szene.Szenenbild, vorher);
}

// The static objects under a field are drawn again for its rectangle only: a fixed caption
// overlapping it, the connecting line of a caption far above running across it and an info
// point on its edge come back exactly as the build drew them.
TEST(Neuzeichnen, UeberlappendeStatischeObjekteKommenBeimAbdeckenGenauZurueck) {
    SzenenFixture f;
    const int feld =
        f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("Eichhörnchen"), 0.5, 0.5);
    const int fix =
        f.beschriftung(typ::FixeBeschriftung, QStringLiteral("Großer Baum"), 0.52, 0.47);
    // The caption is translucent. Drawn once more over itself it would turn out denser, so the
    // final comparison fails if the redraw does not begin with the bare background.
    f.obj(fix).HDeck = 60;
    f.obj(fix).HFarbe = kGruen;
    const int oben = f.beschriftung(typ::FixeBeschriftung, QStringLiteral("Krone"), 0.45, 0.1);
    // The card of this caption is far from the field; only its line, which reaches down to 0.95 of
    // the height, crosses it. A redraw that looked at cards alone would lose that piece.
    f.obj(oben).Sline = 1;
    f.obj(oben).Sx = 0.47;
    f.obj(oben).Sy = 0.95;
    const int punkt =
        ObjektHinzufuegen(f.dok, typ::Infopunkt, 2, QStringLiteral("Info"), -1, 0.58, 0.5, 5, 0);
    f.obj(punkt).PktCap = QStringLiteral("i");
    f.aufbau.SzeneAufbauen();
    const QImage vorher = f.szene.Szenenbild.copy();

    // Uncovered, the field stands on the background with every static object drawn in order.
    f.obj(feld).DeckStatus = 0;
    // The expected picture is put together by hand: the background, the three static objects in
    // the order they were added, and the field last, since it belongs on top of them.
    QImage erwartet = f.szene.Hintergrundbild.copy();
    for (int i : {fix, oben, punkt})
        ObjektZeichnen(f.dok, f.szene, erwartet, i);
    // Still the outline of the covered card, because the field is not drawn again until the next
    // step. The comparison thus looks at the very area the cover has given up.
    const QRect r = umrissPixel(f.obj(feld), erwartet.size());
    f.aufbau.ObjektNeuZeichnen(feld);
    ObjektZeichnen(f.dok, f.szene, erwartet, feld);
    EXPECT_EQ(f.szene.Szenenbild.copy(r), erwartet.copy(r));

    f.obj(feld).DeckStatus = -1;
    f.aufbau.ObjektNeuZeichnen(feld);
    EXPECT_EQ(f.szene.Szenenbild, vorher);
}

TEST(Neuzeichnen, ObjekteNeuZeichnenVerwirftZeichnungen) {
    SzenenFixture f;
    f.beschriftung(typ::FixeBeschriftung, QStringLiteral("Baum"), 0.5, 0.2);
    f.aufbau.SzeneAufbauen();
    const QImage sauber = f.szene.Szenenbild.copy();
    RechteckGefuellt(f.szene.Szenenbild, QRect(10, 10, 50, 50), kRot); // a board drawing
    // The red square touches no object, so a redraw limited to the rectangles of the objects would
    // leave it standing; the whole scene picture has to be restored.
    f.aufbau.ObjekteNeuZeichnen();
    EXPECT_EQ(f.szene.Szenenbild, sauber);
}

// --- Points and buttons -----------------------------------------------------------------------

TEST(Punkte, LangeTitelMachenDenPunktBreiter) {
    struct Fall {
        const char* titel;
        const char* zweite;
        bool breiter;
    };
    // The first title fits into the round point. The third case has a short first line and a long
    // second one, so the width must follow the longer of the two.
    for (const Fall& fall :
         {Fall{"Info", "", false}, Fall{"Lexikon", "", true}, Fall{"Ab", "Lexikon", true}}) {
        SCOPED_TRACE(fall.titel);
        SzenenFixture f;
        const int i =
            ObjektHinzufuegen(f.dok, typ::Infopunkt, 2, QStringLiteral("Text"), -1, 0.5, 0.5, 0, 0);
        f.obj(i).PktCap = QString::fromUtf8(fall.titel);
        f.obj(i).PktCap2 = QString::fromUtf8(fall.zweite);
        f.obj(i).HFarbe = kRot;
        QImage bild = BildErzeugen(870, 600);
        const QRect r = ObjektZeichnen(f.dok, f.szene, bild, i);
        EXPECT_EQ(r.height(), 30);
        EXPECT_EQ(r.width() > 31, fall.breiter);
        // Ten pixels above the centre is still within the height of 30, so the fill has to show
        // there.
        EXPECT_NE(bild.pixel(435, 290), qRgb(255, 255, 255));
    }
}

// A translucent point over white shows its fill blended once; the darker outline colour only
// lies on the rim.
TEST(Punkte, TeiltransparenterPunktZeigtSeineFuellfarbe) {
    struct Fall {
        int deckkraft;
        QRgb mitte;
    };
    // Green and blue tell how often the fill was laid on: at 50 % over white they are 255 x 0.5 =
    // 127, and a second coat would bring them down to 64. At 20 % they are 255 x 0.8 = 204.
    for (const Fall& fall : {Fall{50, qRgb(255, 127, 127)}, Fall{100, qRgb(255, 0, 0)},
                             Fall{20, qRgb(255, 204, 204)}}) {
        SCOPED_TRACE(fall.deckkraft);
        SzenenFixture f;
        const int i =
            ObjektHinzufuegen(f.dok, typ::Infopunkt, 2, QStringLiteral("Text"), -1, 0.5, 0.5, 0, 0);
        f.obj(i).HFarbe = kRot;
        f.obj(i).HDeck = fall.deckkraft;
        QImage bild = BildErzeugen(870, 600);
        const QRect r = ObjektZeichnen(f.dok, f.szene, bild, i);
        // Three places well inside the point, so that an additional coat in one part of it is
        // noticed too.
        for (const QPoint p :
             {r.center(), r.center() + QPoint(-10, 0), r.center() + QPoint(0, 9)}) {
            const QRgb c = pixel(bild, p.x(), p.y());
            EXPECT_NEAR(qRed(c), qRed(fall.mitte), 2) << p.x() << "," << p.y();
            EXPECT_NEAR(qGreen(c), qGreen(fall.mitte), 2) << p.x() << "," << p.y();
            EXPECT_NEAR(qBlue(c), qBlue(fall.mitte), 2) << p.x() << "," << p.y();
        }
        // The rim is red darkened by 30 %, blended as the fill is.
        int dunkelsterRand = 255;
        // A smoothed outline may spread over more than one row, so the darkest of three counts.
        // Full red darkened by 30 % is about 178; at 20 % opacity this still gives 255 - 0.2 x 77
        // = 240, below the limit of 250.
        for (int y = r.top(); y <= r.top() + 2; ++y)
            dunkelsterRand = std::min(dunkelsterRand, qRed(pixel(bild, r.center().x(), y)));
        EXPECT_LT(dunkelsterRand, qRed(fall.mitte) - 5);
    }
}

TEST(Punkte, PunkteVerschwindenInDerUebungOhnePunktInUebung) {
    SzenenFixture f;
    const int i = ObjektHinzufuegen(f.dok, typ::ExternerLink, 2, QStringLiteral("x.html"), -1, 0.5,
                                    0.5, 0, 0);
    f.szene.AnsichtModus = ansicht::UebungLaeuft;
    QImage bild = BildErzeugen(870, 600);
    // An empty rectangle is how `ObjektZeichnen` reports that it has left an object out.
    EXPECT_TRUE(ObjektZeichnen(f.dok, f.szene, bild, i).isEmpty());
    f.obj(i).PunktInUebung = 1;
    EXPECT_FALSE(ObjektZeichnen(f.dok, f.szene, bild, i).isEmpty());
}

TEST(Punkte, NavigationsknoepfeNurAusserhalbDerUebung) {
    SzenenFixture f;
    const int i = ObjektHinzufuegen(f.dok, typ::NaviVor, 1, QString(), -1, 0.5, 0.5, 0, 0);
    f.dok.Header.FragBtnHtgdCol = kBlau;
    QImage bild = BildErzeugen(870, 600);
    const QRect r = ObjektZeichnen(f.dok, f.szene, bild, i);
    EXPECT_EQ(r.size(), QSize(30, 30));
    // Six pixels in from the left edge is past the rim of the button and shows its fill.
    EXPECT_EQ(pixel(bild, r.left() + 6, r.center().y()), rgb(kBlau));
    // The mode is looked at during each draw, so the change takes effect without a build in
    // between.
    f.szene.AnsichtModus = ansicht::UebungLaeuft;
    EXPECT_TRUE(ObjektZeichnen(f.dok, f.szene, bild, i).isEmpty());
}

// --- Z-order ----------------------------------------------------------------------------------

TEST(Reihenfolge, HoehererZIndexLiegtOben) {
    SzenenFixture f;
    const int oben = f.beschriftung(typ::FixeBeschriftung, QStringLiteral("XXXXXX"), 0.5, 0.5);
    const int unten = f.beschriftung(typ::FixeBeschriftung, QStringLiteral("XXXXXX"), 0.5, 0.5);
    // The red card was added first. Drawn in the order of adding, the green one would end on top,
    // so only the index can explain red at the corner. Equal texts and anchors make both cards
    // cover the same area.
    f.obj(oben).ZIndex = 2;
    f.obj(oben).HDeck = 100;
    f.obj(oben).HFarbe = kRot;
    f.obj(unten).ZIndex = 1;
    f.obj(unten).HDeck = 100;
    f.obj(unten).HFarbe = kGruen;
    f.aufbau.SzeneAufbauen();
    const QRect r = umrissPixel(f.obj(oben), f.szene.Szenenbild.size());
    EXPECT_EQ(pixel(f.szene.Szenenbild, r.left() + 1, r.top() + 1), rgb(kRot));
}

TEST(Reihenfolge, AbgedeckteFelderLiegenUeberAllenAnderen) {
    SzenenFixture f;
    const int feld = f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("XXXXXX"), 0.5, 0.5);
    const int fix = f.beschriftung(typ::FixeBeschriftung, QStringLiteral("XXXXXXXXXX"), 0.5, 0.5);
    // The field is behind in both respects, added first and with the lower index. Only its being
    // covered can lift it above the green card.
    f.obj(feld).ZIndex = 0;
    f.obj(fix).ZIndex = 5;
    f.obj(fix).HDeck = 100;
    f.obj(fix).HFarbe = kGruen;
    f.aufbau.SzeneAufbauen();
    const QRect r = umrissPixel(f.obj(feld), f.szene.Szenenbild.size());
    EXPECT_EQ(f.szene.Szenenbild.pixel(r.left() + 1, r.bottom() - 1), kDeckFarbe);
}

// --- Gap fields in their line -----------------------------------------------------------------

namespace {

// Rows and columns of the pixels of one colour class inside a rectangle.
struct Ausdehnung {
    // The limits start the wrong way round, so the first pixel taken sets all four. As long as
    // none has been taken `unten` stays -1, which is how the test below recognises that no ink was
    // found.
    int oben = 1 << 20, unten = -1, links = 1 << 20, rechts = -1;
    void nehmen(int x, int y) {
        oben = std::min(oben, y);
        unten = std::max(unten, y);
        links = std::min(links, x);
        rechts = std::max(rechts, x);
    }
};

bool schwarz(QRgb c) {
    return qRed(c) < 110 && qGreen(c) < 110 && qBlue(c) < 110;
}
// Blue must exceed 140 here and stay below 110 in `schwarz`, so no pixel counts for both. The
// limits take in the darker part of smoothed letter edges and leave out the pale part.
bool blau(QRgb c) {
    return qBlue(c) > 140 && qRed(c) < 110 && qGreen(c) < 110;
}

} // namespace

// An uncovered gap's answer is set in its line: the same letter height and baseline as the
// line's text, starting right after the word part before it; a covered field covers that spot.
// The texts have no descenders and their answers start with a capital, so tops and bottoms of
// the letters compare directly.
TEST(Lueckenfeld, AufgedeckteAntwortStehtInDerZeileAufIhrerGrundlinie) {
    struct Fall {
        const char* name;
        int unterTyp;
        const char* text;
        int seitenbreite;
    };
    // The same checks run for running text, a table cell and a page of double width, where an
    // offset that is right only at 870 pixels would show.
    for (const Fall& fall : {
             Fall{"C-test word part", dok::UnterCTest, "Ein Mon<<Mond>> kam", 870},
             Fall{"whole word", dok::UnterLueckentext, "Der <<Mann>> kam", 870},
             Fall{"twice the page", dok::UnterCTest, "Ein Mon<<Mond>> kam", 1740},
             Fall{"table cell", dok::UnterTabelle, "Der <<Mann>> kam", 870},
         }) {
        SCOPED_TRACE(fall.name);
        SzenenFixture f(fall.seitenbreite, fall.seitenbreite * 2 / 3, 0xFFFFFF);
        HeaderDataTyp& kopf = f.dok.Header;
        kopf.DokTyp = dok::Lueckentext;
        kopf.DokUnterTyp = fall.unterTyp;
        kopf.EinrueckRand = {0.05, 0.05, 0.05, 0.05};
        kopf.MinLuecke = 2;
        kopf.TextCol = 0x000000;
        // Black for the line and blue for the answer let the two be told apart by colour alone,
        // although they stand side by side in one picture.
        kopf.LueckentextCol = kBlau;
        const QString text = QString::fromUtf8(fall.text);
        if (fall.unterTyp == dok::UnterTabelle) {
            // A table takes its text from its cells, so one single cell replaces the running text
            // of the other cases.
            kopf.LueckenTabelleSpalten = 1;
            kopf.LueckenTabelleZeilen = 1;
            kopf.zelle(0, 0).Zellentext = text;
        } else {
            kopf.lueckentext = text;
        }
        // Creates the gap field from the header's text, so type, margins, colours and text have to
        // be set before it. Only then is there something for `AlleAufdecken` to open.
        f.aufbau.NachLesenAnordnen();
        f.aufbau.AlleAufdecken();

        // These are pointers into `dok.Objekte` and hold only while no object is added or removed.
        // The covered outline is read through the same pointer further down.
        const auto felder = ObjekteVomTyp(f.dok, typ::Lueckenfeld);
        ASSERT_EQ(felder.size(), 1u);
        const QImage& bild = f.szene.Szenenbild;
        const QRect karte = umrissPixel(*felder[0], bild.size());
        // The line's text left of the gap, and the answer in the card.
        Ausdehnung zeile, antwort;
        // The search takes in one card height above and below the card, cut off at the picture's
        // edges, so that letters set too high or too low are found and measured, not missed.
        for (int y = std::max(0, karte.top() - karte.height());
             y <= std::min(bild.height() - 1, karte.bottom() + karte.height()); ++y) {
            for (int x = 0; x < karte.left(); ++x)
                if (schwarz(bild.pixel(x, y))) zeile.nehmen(x, y);
            for (int x = karte.left(); x <= karte.right(); ++x)
                if (blau(bild.pixel(x, y))) antwort.nehmen(x, y);
        }
        ASSERT_GE(zeile.unten, 0);
        ASSERT_GE(antwort.unten, 0);
        EXPECT_NEAR(antwort.unten, zeile.unten, 1);
        EXPECT_NEAR(antwort.oben, zeile.oben, 1);
        // Where the answer's first letter would stand were the line set as plain text.
        Schriftwahl schrift;
        // The sign of the stored height plays no part in measuring, only its size.
        schrift.zeichenhoehe = std::abs(kopf.LueckentextHoehe);
        const QString vorher = text.left(text.indexOf(QStringLiteral("<<")));
        // The text before the gap and the answer are set as one string, so the join between them
        // is spaced as in ordinary text.
        const QString ganzeZeile = vorher + felder[0]->Cap;
        QImage probe = BildErzeugen(bild.width(), 200, 0xFFFFFF);
        TextZeichnen(probe, schrift, QPoint(zeile.links, 50), ganzeZeile);
        // The pen's place after the preceding text. The first dark column from here on belongs to
        // the answer.
        const int stift = zeile.links + TextMessen(schrift, vorher).width();
        int erwartet = -1;
        for (int x = stift; x < probe.width() && erwartet < 0; ++x)
            for (int y = 0; y < probe.height(); ++y)
                if (schwarz(probe.pixel(x, y))) {
                    erwartet = x;
                    break;
                }
        // The line's first letter may carry a bearing of its own; the flow starts at the margin.
        int linkeTinte = -1;
        for (int x = 0; x < probe.width() && linkeTinte < 0; ++x)
            for (int y = 0; y < probe.height(); ++y)
                if (schwarz(probe.pixel(x, y))) {
                    linkeTinte = x;
                    break;
                }
        // The probe was started at the first ink of the real line, not at its pen position, so the
        // bearing of the first letter was added once too often. If it is 2 pixels, the ink begins
        // at `zeile.links` + 2, and these 2 are taken off again.
        erwartet += zeile.links - linkeTinte;
        EXPECT_NEAR(antwort.links, erwartet, 2) << "the answer follows the text before it";

        f.aufbau.AlleAbdecken();
        // The cover has to enclose the ink of the open answer at the top, the bottom and the left,
        // or parts of the answer would show beside it.
        const QRect zu = umrissPixel(*felder[0], bild.size());
        EXPECT_LE(zu.top(), antwort.oben);
        EXPECT_GE(zu.bottom(), antwort.unten);
        EXPECT_LE(zu.left(), antwort.links);
    }
}

// --- Captions within their frame --------------------------------------------------------------

// A caption wider than the room beside its anchor wraps there: a question inside the page's
// inner margins, any other card inside the page; a short one stays on one line.
TEST(Beschriftungsbreite, ZuLangeTexteBrechenImRahmenUm) {
    struct Fall {
        const char* name;
        bool frage;
        const char* text;
        bool umgebrochen;
    };
    const char* lang = "Wie heißt die Hauptstadt von Mecklenburg-Vorpommern und wie viele Menschen "
                       "wohnen dort?";
    for (const Fall& fall : {Fall{"long question", true, lang, true},
                             Fall{"short question", true, "Wie heißt du?", false},
                             Fall{"long label near the right edge", false, lang, true}}) {
        SCOPED_TRACE(fall.name);
        SzenenFixture f(870, 600, 0xFFFFFF);
        HeaderDataTyp& kopf = f.dok.Header;
        kopf.EinrueckRand = {0.08, 0.08, 0.08, 0.08};
        int i = -1;
        if (fall.frage) {
            kopf.DokTyp = dok::Einzelfragen;
            kopf.fragentext = QString::fromUtf8(fall.text) + QStringLiteral(" // Schwerin");
            f.aufbau.NachLesenAnordnen();
            // Comes after the arranging, which creates the question, and before the build that
            // draws it.
            f.dok.AktFrageNummer = 1;
            // `ObjekteVomTyp` returns pointers into the object list; the distance from its start
            // is the index that `obj` expects.
            i = int(ObjekteVomTyp(f.dok, typ::EinzelFrage)[0] - f.dok.Objekte.data());
        } else {
            i = f.beschriftung(typ::FixeBeschriftung, QString::fromUtf8(fall.text), 0.3, 0.5,
                               kausr::Rechts);
        }
        f.aufbau.SzeneAufbauen();
        const ObjDataTyp& o = f.obj(i);
        // A question must end at 1 - 0.08 = 0.92 of the page width, a plain label at 1.0. The
        // 0.002 allowed beyond that is 1.7 pixels of 870, enough for rounding.
        const double rand = fall.frage ? 1.0 - kopf.EinrueckRand.rechts : 1.0;
        EXPECT_LE(o.Umriss.rechts, rand + 0.002);
        Schriftwahl schrift;
        schrift.name = f.dok.Schriftart;
        // The letter height follows from `Fsize` as 2 x `Fsize` + 22, so a size of 0 means 22
        // pixels. With any other height the line measured next would not match the card.
        schrift.zeichenhoehe = runden(2.0 * o.Fsize + 22.0);
        const int zeile = TextMessen(schrift, QStringLiteral("X")).height();
        // The number of lines is judged by height. If one line is 25 pixels high, a wrapped text
        // needs at least 2 x 25 - 2 = 48 and an unwrapped one must lie between 23 and 27.
        const int hoehe = runden((o.Umriss.unten - o.Umriss.oben) * 600);
        if (fall.umgebrochen)
            EXPECT_GE(hoehe, 2 * zeile - 2);
        else
            EXPECT_NEAR(hoehe, zeile, 2);
    }
}
