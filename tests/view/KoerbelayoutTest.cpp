/*
 * Checks how a table of cells becomes a page of baskets: the first row gives the titles, the rows
 * below give the cards. clusterDokument supplies the shared table; tests then read the object list
 * that ErzeugeKoerbe writes, look up baskets by point, or compare pixels after drawing. Creating
 * and drawing are separate steps: creation replaces the object list, while drawing leaves moved
 * cards where they are. Expected values follow from page size and margins, so a change to either
 * moves them.
 */
#include <gtest/gtest.h>

#include "LayoutTestHilfen.h"
#include "core/modell/ObjektTypen.h"
#include "core/zeichnen/Bildoperationen.h"
#include "support/Testparameter.h"
#include "view/layout/GenerierteLayouts.h"
#include "view/layout/Koerbelayout.h"

using namespace kreidolin;
using test::ObjekteVomTyp;

namespace {

// j is the row and i the column. art picks what the cell becomes: 0 fixed text, 1 query text, 2
// fixed picture, 3 query picture.
void zelle(Dokument& dok, int j, int i, int art, const QString& text, QImage bild = {}) {
    lueckentabellearrtyp& z = dok.Header.zelle(j, i);
    z.Zellenart = art;
    z.Zellentext = text;
    z.Zellenbild = bild;
}

// Three baskets of four rows: titles in the first row, then cards, one cell blank.
Dokument clusterDokument() {
    Dokument dok;
    dok.Header.DokTyp = dok::Cluster;
    dok.Header.EinrueckRand = {0.05, 0.05, 0.05, 0.05};
    dok.Header.LueckenTabelleSpalten = 3;
    dok.Header.LueckenTabelleZeilen = 4;
    zelle(dok, 0, 0, 0, "Säugetiere");
    zelle(dok, 0, 1, 0, "Vögel");
    zelle(dok, 0, 2, 0, "Fische");
    zelle(dok, 1, 0, 1, "Hund");
    zelle(dok, 1, 1, 3, "", test::Farbbild(10, 10, qRgb(0, 0, 255)));
    dok.Header.zelle(1, 1).ZellenKarteAnpassen = 1;
    // A text of blanks makes no card and uses up no question number, so Hai becomes question 3 and
    // not 4.
    zelle(dok, 1, 2, 1, "   ");
    zelle(dok, 2, 2, 1, "Hai");
    zelle(dok, 3, 0, 2, "", test::Farbbild(10, 10, qRgb(255, 0, 0)));
    return dok;
}

const QSize kSeite(1000, 800);

} // namespace

TEST(Cluster, CardsStandCentredInTheirBasketRows) {
    Dokument dok = clusterDokument();
    // A card left from an earlier build must be gone afterwards; the count of seven leaves no room
    // for it.
    ObjektHinzufuegen(dok, typ::ClusterAbfrageText, 1, "alt", 1, 0, 0, 5, 0);
    ErzeugeKoerbe(dok, kSeite);

    // w = 300, header 40, row height round((720 - 40) / 4) = 170.
    struct Karte {
        int typ;
        const char* cap;
        double kx, ky;
        int frage;
        const char* korb;
        int fsize;
    };
    // The margins leave x 50 to 950 and y 40 to 760. Row 0 is centred at 40 + 40 + 85 = 165, each
    // later row 170 lower. Column centres are 200, 500 and 800 of 1000. The 17 is what a size of
    // 20 gives at three baskets: (62 * 0.9 - 22) / 2 = 16.9, rounded.
    const Karte erwartet[] = {
        {typ::ClusterFixText, "Säugetiere", 0.2, 165.0 / 800, -1, "", -1},
        {typ::ClusterFixText, "Vögel", 0.5, 165.0 / 800, -1, "", -1},
        {typ::ClusterFixText, "Fische", 0.8, 165.0 / 800, -1, "", -1},
        {typ::ClusterAbfrageText, "Hund", 0.2, 335.0 / 800, 1, "Korb#1", -1},
        {typ::ClusterAbfrageBild, "", 0.5, 335.0 / 800, 2, "Korb#2", 17},
        {typ::ClusterAbfrageText, "Hai", 0.8, 505.0 / 800, 3, "Korb#3", -1},
        {typ::ClusterFixBild, "", 0.2, 675.0 / 800, -1, "", 17},
    };
    ASSERT_EQ(dok.Objekte.size(), std::size(erwartet));
    for (std::size_t k = 0; k < std::size(erwartet); ++k) {
        const ObjDataTyp& o = dok.Objekte[k];
        const Karte& e = erwartet[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(o.Typ, e.typ);
        EXPECT_EQ(o.Cap, QString::fromUtf8(e.cap));
        EXPECT_NEAR(o.Kx, e.kx, 1e-9);
        EXPECT_NEAR(o.Ky, e.ky, 1e-9);
        EXPECT_EQ(o.FrageNummer, e.frage);
        EXPECT_EQ(o.BildKenn, e.korb);
        EXPECT_EQ(o.Fsize, e.fsize);
        EXPECT_EQ(o.KAusr, kausr::Mittig);
        EXPECT_EQ(o.Ebene, ebene::TexteBilder);
        // ZielX and ZielY are the same for all cards: 0.95 of the basket width, 285 of 1000, and
        // 0.85 of the row height.
        EXPECT_NEAR(o.ZielX, 0.285, 1e-9);
        EXPECT_NEAR(o.ZielY, 0.85 * 170 / 800, 1e-9);
        // Relies on the order of the type numbers: both text types lie below ClusterFixBild, both
        // picture types at or above it.
        EXPECT_EQ(o.Bild.isNull(), e.typ < typ::ClusterFixBild);
    }
    EXPECT_EQ(dok.Objekte[0].TAusr, tausr::Zentriert);
    EXPECT_EQ(dok.Objekte[4].BildkarteAnpassen, 1);
}

TEST(Cluster, PictureSizeShrinksWithMoreBaskets) {
    // k = 1 - (columns - 2) * 0.1: two baskets keep the cell's size, six shrink it.
    EXPECT_EQ(GenerierteKartenFsize(20, 1.0), 20);
    EXPECT_EQ(GenerierteKartenFsize(0, 1.0), 0);
    // The size becomes 22 + 2 * size, is scaled by k and turned back, which is why a size of 0 can
    // end below zero.
    EXPECT_EQ(GenerierteKartenFsize(30, 0.6), 14); // (82 * 0.6 - 22) / 2 = 13.6
    EXPECT_EQ(GenerierteKartenFsize(0, 0.6), -4);  // (22 * 0.6 - 22) / 2 = -4.4
}

namespace {

struct Treffer {
    double x, y;
    int korb;
};

// gtest finds this overload through the namespace of Treffer, so it has to stay beside the type.
void PrintTo(const Treffer& t, std::ostream* os) {
    *os << "(" << t.x << ", " << t.y << ") in ";
    if (t.korb < 0)
        *os << "no basket";
    else
        *os << "basket " << t.korb;
}

class KorbTreffer : public ::testing::TestWithParam<Treffer> {};

} // namespace

TEST_P(KorbTreffer, FindsTheBasketUnderThePoint) {
    const Dokument dok = clusterDokument();
    const Treffer& t = GetParam();
    EXPECT_EQ(KorbUnterPunkt(dok, QPointF(t.x, t.y), kSeite), t.korb);
    // The test works in fractions: the same point on a picture twice the size.
    EXPECT_EQ(KorbUnterPunkt(dok, QPointF(2 * t.x, 2 * t.y), kSeite * 2), t.korb);
}

// The baskets span x 50 to 350, 350 to 650 and 650 to 950. 340 and 360 lie on either side of the
// first border; the four points with -1 miss the area on the left, right, top and bottom.
INSTANTIATE_TEST_SUITE_P(Cluster, KorbTreffer,
                         ::testing::Values(Treffer{60, 400, 1}, Treffer{340, 100, 1},
                                           Treffer{360, 400, 2}, Treffer{940, 700, 3},
                                           Treffer{30, 400, -1}, Treffer{970, 400, -1},
                                           Treffer{500, 30, -1}, Treffer{500, 770, -1}),
                         test::GedruckterName{});

TEST(Cluster, BasketsAreColumnsOfBlendedColourWithABadgeDuringARun) {
    Dokument dok;
    dok.Header.DokTyp = dok::Cluster;
    dok.Header.EinrueckRand = {0.1, 0.1, 0.1, 0.1};
    dok.Header.LueckenTabelleSpalten = 2;
    dok.Header.LueckenTabelleZeilen = 2;
    // The colour holds red in its lowest byte, so 0x0000FF is drawn red and 0xFF0000 blue. The
    // second value is the opacity in percent.
    dok.Header.LueckentabelleSpaltenHtgd[0] = {0x0000FF, 100};
    dok.Header.LueckentabelleSpaltenHtgd[1] = {0xFF0000, 50};
    const QSize seite(870, 600);

    QImage bild = test::Farbbild(870, 600, qRgb(255, 255, 255));
    SeiteGenerierteZeichnen(dok, bild, seite, LayoutAnsicht{});
    EXPECT_EQ(bild.pixel(200, 300), qRgb(255, 0, 0));
    const QColor halb = bild.pixelColor(600, 300);
    // Half opacity is 50 * 255 / 100 = 127 of 255, so the white page keeps about 128 of red and
    // green.
    EXPECT_NEAR(halb.red(), 128, 2);
    EXPECT_NEAR(halb.green(), 128, 2);
    EXPECT_EQ(halb.blue(), 255);
    EXPECT_EQ(bild.pixel(40, 300), qRgb(255, 255, 255));  // left margin
    EXPECT_EQ(bild.pixel(200, 40), qRgb(255, 255, 255));  // above the baskets
    EXPECT_EQ(bild.pixel(200, 300), bild.pixel(249, 84)); // no badge outside a run

    // Radius round(18 * (1 - 2 / 50)) = 17 around (87 + 174, 60 + 1.4 * 17).
    LayoutAnsicht lauf;
    lauf.uebungLaeuft = true;
    SeiteGenerierteZeichnen(dok, bild, seite, lauf);
    // The point lies 12 pixels left of the badge's centre, inside the radius of 17. The basket
    // pixel checked next stays red because an opaque column can be drawn twice without a change.
    EXPECT_EQ(bild.pixel(249, 84), qRgb(96, 96, 96));
    EXPECT_EQ(bild.pixel(200, 300), qRgb(255, 0, 0));
}

TEST(Cluster, ZoomedPageDrawsOnlyItsTopLeftPart) {
    Dokument dok = clusterDokument();
    dok.Header.LueckentabelleSpaltenHtgd[0] = {0x00FF00, 100};
    dok.Header.LueckentabelleSpaltenHtgd[1] = {0x0000FF, 100};
    // The bitmap shows the top-left 500 x 400 of a page of 1000 x 800.
    QImage bild = test::Farbbild(500, 400, qRgb(255, 255, 255));
    // The layout follows the page size passed in, not the bitmap. Scaled to 500 pixels, x = 400
    // would fall in the third basket (325 to 475) instead of the second.
    ZeichneKoerbe(dok, bild, kSeite, false);
    EXPECT_EQ(bild.pixel(100, 200), qRgb(0, 255, 0));
    EXPECT_EQ(bild.pixel(400, 200), qRgb(255, 0, 0));
}

TEST(Cluster, BasketBlendMatchesTheImagingBlendOnEveryPixel) {
    Dokument dok;
    dok.Header.DokTyp = dok::Cluster;
    dok.Header.LueckenTabelleSpalten = 1;
    dok.Header.LueckentabelleSpaltenHtgd[0] = {0x3080F0, 37};
    // A page of every grey and colour mix, with a few translucent pixels.
    QImage seite(256, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
            seite.setPixel(
                x, y, qRgba(x, (x * 7 + y) % 256, (255 - x + y * 3) % 256, y == 10 ? 128 : 255));
    QImage erwartet = seite;
    // The rectangle is one row higher than the picture and so covers every pixel. The opacity
    // becomes 37 * 255 / 100 = 94 in whole numbers.
    RechteckGefuellt(erwartet, QRect(0, 0, 256, 65), 0x3080F0, 37 * 255 / 100);
    ZeichneKoerbe(dok, seite, seite.size(), false);
    EXPECT_EQ(seite, erwartet);
}

TEST(Cluster, SceneBuildsKeepTheCardsWhereARunPutThem) {
    Dokument dok = clusterDokument();
    LayoutZustand zustand;
    int nummeriert = 0;
    GenerierteObjekteNeuErzeugen(dok, kSeite, zustand, [&](Dokument&) { ++nummeriert; });
    EXPECT_EQ(nummeriert, 1);
    ASSERT_EQ(dok.Objekte.size(), 7u);
    dok.Objekte[3].Ky = 0.9; // an answered card moved to the lowest open place

    QImage szene = test::Farbbild(1000, 800, qRgb(255, 255, 255));
    FragenlayoutsPlatzieren(dok, zustand);
    GenerierteLayoutsZeichnen(dok, szene, LayoutAnsicht{}, zustand);
    EXPECT_EQ(dok.Objekte.size(), 7u);
    // Compared exactly: a scene build that worked the place out afresh would give 335 / 800 here.
    EXPECT_EQ(dok.Objekte[3].Ky, 0.9);

    GenerierteObjekteNeuErzeugen(dok, kSeite, zustand, {});
    EXPECT_NEAR(dok.Objekte[3].Ky, 335.0 / 800, 1e-9);
}

TEST(Cluster, UnknownCellKindCountsAsFixedText) {
    Dokument dok = clusterDokument();
    // One row leaves just the three titles, with kinds below and above the known range 0 to 3.
    dok.Header.LueckenTabelleZeilen = 1;
    zelle(dok, 0, 1, 7, "Vögel");
    zelle(dok, 0, 2, -2, "Fische");
    ErzeugeKoerbe(dok, kSeite);
    ASSERT_EQ(dok.Objekte.size(), 3u);
    for (const ObjDataTyp& o : dok.Objekte) {
        EXPECT_EQ(o.Typ, typ::ClusterFixText);
        EXPECT_EQ(o.FrageNummer, -1);
    }
}
