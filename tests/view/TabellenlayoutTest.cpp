/*
 * Lays out gap-text tables on a page of 1000 by 800 pixels and checks the objects that come out.
 * The helpers fill the table cells in the document header, and TabelleAnordnen turns them into
 * entries of dok.Objekte whose positions are fractions of the page. A LayoutZustand accompanies
 * each layout and records how far the text font was shrunk. Further tests cover a second layout
 * after a margin change, a complete rebuild, and the separator lines, which need a drawing
 * surface.
 */
#include <gtest/gtest.h>

#include "LayoutTestHilfen.h"
#include "core/modell/ObjektTypen.h"
#include "support/Testparameter.h"
#include "view/layout/GenerierteLayouts.h"
#include "view/layout/Tabellenlayout.h"

using namespace kreidolin;
using test::ObjekteVomTyp;

namespace {

// With this size a margin of 0.1 is 100 pixels across and 80 pixels down.
const QSize kSeite(1000, 800);

// Two columns of cw = 388 pixels with a gap of 24 (at x 100 and 512), two rows of nominal
// height 320 from y 80.
Dokument tabellenDokument() {
    Dokument dok;
    dok.Header.DokTyp = dok::Lueckentext;
    dok.Header.DokUnterTyp = dok::UnterTabelle;
    // The margins leave 800 by 640 pixels. Less the gap of 24, two columns get (800 - 24) / 2 =
    // 388 each, and two rows get 640 / 2 = 320 each.
    dok.Header.EinrueckRand = {0.1, 0.1, 0.1, 0.1};
    dok.Header.LueckenTabelleSpalten = 2;
    dok.Header.LueckenTabelleZeilen = 2;
    return dok;
}

// The row j comes before the column i. Kinds 1 to 3 also get a small picture; kinds 0 and 4 work
// with the text alone.
void zelle(Dokument& dok, int j, int i, int art, const QString& text = {}) {
    lueckentabellearrtyp& z = dok.Header.zelle(j, i);
    z.Zellenart = art;
    z.Zellentext = text;
    if (art >= 1 && art <= 3) z.Zellenbild = test::Farbbild(6, 4, qRgb(0, 0, 200));
}

} // namespace

TEST(Tabelle, GeometryOfColumnsAndRows) {
    const TabellenGeometrie g = TabellenGeometrieBerechnen(tabellenDokument().Header, kSeite);
    EXPECT_EQ(g.spaltenAbstand, 24);
    EXPECT_EQ(g.spaltenBreite, 388);
    EXPECT_EQ(g.zeilenHoehe, 320);
    EXPECT_EQ(g.spaltenX(0), 100);
    EXPECT_EQ(g.spaltenX(1), 512);
    EXPECT_EQ(g.oben, 80);
    EXPECT_EQ(g.unten, 720);
}

// The four cells cover a query text, a query picture, a linked picture and a text with a gap, so
// each row mixes two kinds of different height.
TEST(Tabelle, CellsBecomeCardsAtTheirColumnsAndRowsStackByTheTallestCell) {
    Dokument dok = tabellenDokument();
    zelle(dok, 0, 0, 4, "Hund");
    zelle(dok, 0, 1, 2);
    dok.Header.zelle(0, 1).Zellenkennung = "tier";
    dok.Header.zelle(0, 1).ZellenKarteAnpassen = 1;
    zelle(dok, 1, 0, 3);
    dok.Header.zelle(1, 0).Zellenlink = "info.pdf";
    dok.Header.zelle(1, 0).ZellenLinkInUebung = 1;
    dok.Header.zelle(1, 0).Zellengroesse = 35;
    zelle(dok, 1, 1, 0, "Ein <<Haus>>.");
    LayoutZustand zustand;
    int nummeriert = 0;
    // No surface is passed, as the positions can be worked out without drawing. The callback must
    // run once for the whole table, not once per cell.
    TabelleAnordnen(dok, nullptr, kSeite, LayoutAnsicht{}, zustand, true,
                    [&](Dokument&) { ++nummeriert; });
    EXPECT_EQ(nummeriert, 1);

    // The objects come row by row, from left to right, which the indexes 0 to 3 below rely on.
    ASSERT_EQ(dok.Objekte.size(), 4u);
    const ObjDataTyp& text = dok.Objekte[0];
    EXPECT_EQ(text.Typ, typ::TabelleAbfrageText);
    EXPECT_EQ(text.Cap, "Hund");
    // The card is centred in its column: (100 + 388 / 2) / 1000 = 0.294. In the right column it is
    // (512 + 194) / 1000 = 0.706.
    EXPECT_NEAR(text.Kx, 0.294, 1e-9);
    EXPECT_NEAR(text.Ky, 0.115, 1e-9);
    EXPECT_EQ(text.KAusr, kausr::Unten);
    EXPECT_EQ(text.TAusr, tausr::Zentriert);
    // This is 368.6 of 1000 pixels, 95 percent of the column width of 388.
    EXPECT_NEAR(text.ZielX, 0.3686, 1e-9);
    EXPECT_NEAR(text.ZielY, 0.27, 1e-9);

    const ObjDataTyp& bild = dok.Objekte[1];
    EXPECT_EQ(bild.Typ, typ::TabelleAbfrageBild);
    EXPECT_NEAR(bild.Kx, 0.706, 1e-9);
    EXPECT_NEAR(bild.Ky, 0.1035, 1e-9);
    // The size was not set for this cell, unlike the 35 given to the link below.
    EXPECT_EQ(bild.Fsize, 20);
    EXPECT_EQ(bild.BildKenn, "tier");
    EXPECT_EQ(bild.BildkarteAnpassen, 1);
    EXPECT_EQ(bild.Bild, dok.Header.zelle(0, 1).Zellenbild);
    EXPECT_NEAR(bild.ZielX, 0.3686, 1e-9);

    // Row 0 ends at the query text's 80 + round(0.75 * 320) = 320, below the picture's
    // 80 + round(62 * 1.115 * 1000 / 870 + 22.4) = 182.
    const ObjDataTyp& link = dok.Objekte[2];
    EXPECT_EQ(link.Typ, typ::TabelleBildLink);
    EXPECT_EQ(link.Cap, "info.pdf");
    EXPECT_EQ(link.PunktInUebung, 1);
    EXPECT_EQ(link.Fsize, 35);
    // Row 1 starts where the tallest cell of row 0 really ends, at 320, and not at the nominal 80
    // + 320 = 400.
    EXPECT_NEAR(link.Ky, 320.0 / 800 + 0.0035, 1e-9);

    // The gap of the text cell in the right column lies in that column, as a page fraction.
    const ObjDataTyp& luecke = dok.Objekte[3];
    EXPECT_EQ(luecke.Typ, typ::Lueckenfeld);
    EXPECT_EQ(luecke.Cap, "Haus");
    EXPECT_EQ(luecke.BildKenn, "|Haus|");
    // The bounds are the left edge of the right column at 512 pixels and the right page margin at
    // 900.
    EXPECT_GT(luecke.Kx, 0.512);
    EXPECT_LT(luecke.Kx, 0.9);
    // The lower bound is the start of row 1, 320 / 800 = 0.4.
    EXPECT_GT(luecke.Ky, 0.4);
    EXPECT_LT(luecke.Ky, 0.5);
}

namespace {

// One parameter set: a cell kind, the object type it must give, and whether that object carries a
// picture.
struct Art {
    int zellenart;
    int typ;
    bool bild;
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of Art.
void PrintTo(const Art& a, std::ostream* os) {
    *os << "cell kind " << a.zellenart << " gives Typ " << a.typ
        << (a.bild ? " with a picture" : " without a picture");
}

class Zellenart : public ::testing::TestWithParam<Art> {};

} // namespace

TEST_P(Zellenart, GivesItsObjectType) {
    Dokument dok = tabellenDokument();
    // A table of a single cell, so that the one object found can only come from the kind under
    // test.
    dok.Header.LueckenTabelleSpalten = 1;
    dok.Header.LueckenTabelleZeilen = 1;
    zelle(dok, 0, 0, GetParam().zellenart, "Text");
    LayoutZustand zustand;
    TabelleAnordnen(dok, nullptr, kSeite, LayoutAnsicht{}, zustand, true, {});
    ASSERT_EQ(dok.Objekte.size(), 1u);
    EXPECT_EQ(dok.Objekte[0].Typ, GetParam().typ);
    EXPECT_EQ(dok.Objekte[0].Ebene, ebene::TexteBilder);
    EXPECT_EQ(dok.Objekte[0].Bild.isNull(), !GetParam().bild);
}

// Kind 0 has no entry, because a text cell yields a field for each marked gap and not one object
// of its own.
INSTANTIATE_TEST_SUITE_P(Tabelle, Zellenart,
                         ::testing::Values(Art{1, typ::TabelleFixesBild, true},
                                           Art{2, typ::TabelleAbfrageBild, true},
                                           Art{3, typ::TabelleBildLink, true},
                                           Art{4, typ::TabelleAbfrageText, false}),
                         test::GedruckterName{});

// Both filled cells lie in the left column, one above the other, so their heights add up and
// overrun the page at the starting font height.
TEST(Tabelle, TextFontShrinksUntilTheTableFits) {
    Dokument dok = tabellenDokument();
    QStringList zeilen;
    for (int i = 0; i < 14; ++i)
        zeilen << QStringLiteral("Satz %1 mit einer <<Lücke>> darin.").arg(i);
    zelle(dok, 0, 0, 0, zeilen.join("\r\n"));
    zelle(dok, 1, 0, 0, zeilen.join("\r\n"));
    LayoutZustand zustand;
    const TabellenErgebnis e =
        TabelleAnordnen(dok, nullptr, kSeite, LayoutAnsicht{}, zustand, true, {});
    EXPECT_LT(e.schrifthoehe, 25); // round(1000 / 870 * 22)
    EXPECT_GT(e.schrifthoehe, 8);
    EXPECT_LE(e.unten, 720);
    // The header keeps the font height as a negative number, while the result reports it as a
    // positive one.
    EXPECT_EQ(dok.Header.LueckentextHoehe, -e.schrifthoehe);
    // The state records the distance from the starting height: a final height of 17 would be kept
    // as 8.
    EXPECT_EQ(zustand.lueckentextSchrumpfung, 25 - e.schrifthoehe);
    // Two cells with 14 gaps each; trying several font heights must not leave fields behind from
    // earlier attempts.
    EXPECT_EQ(ObjekteVomTyp(dok, typ::Lueckenfeld).size(), 28u);
}

TEST(Tabelle, ShrinkingStopsAboveEightPixels) {
    Dokument dok = tabellenDokument();
    QStringList zeilen;
    // 200 lines at 9 pixels need about 1800 pixels where only 640 are available, so no permitted
    // font height makes this fit.
    for (int i = 0; i < 200; ++i)
        zeilen << QStringLiteral("Zu viel Text.");
    zelle(dok, 0, 0, 0, zeilen.join("\r\n"));
    LayoutZustand zustand;
    const TabellenErgebnis e =
        TabelleAnordnen(dok, nullptr, kSeite, LayoutAnsicht{}, zustand, true, {});
    // 25, 23, 21, 19, 17, 15, 13, 12, 11, 10, 9: the next step would reach 8.
    EXPECT_EQ(e.schrifthoehe, 9);
    // The table is allowed to run past the bottom margin once the smallest height is reached.
    EXPECT_GT(e.unten, 720);
}

TEST(Tabelle, LayingOutAgainMovesTheCellsAndKeepsTheirState) {
    Dokument dok = tabellenDokument();
    zelle(dok, 0, 0, 4, "Hund");
    zelle(dok, 0, 1, 0, "Die <<Katze>>.");
    zelle(dok, 1, 0, 2);
    // A label added by hand, not generated from a cell; neither a new layout nor its count of
    // objects may disturb it.
    ObjektHinzufuegen(dok, typ::FixeBeschriftung, 1, "Titel", -1, 0.5, 0.02, 0, 0);
    LayoutZustand zustand;
    GenerierteObjekteNeuErzeugen(dok, kSeite, zustand, {});
    const std::size_t anzahl = dok.Objekte.size();
    // The label, the query text, the gap and the picture; the cell that was never filled adds
    // nothing.
    ASSERT_EQ(anzahl, 4u);
    // Points into dok.Objekte and is read again after the new layout, so it relies on that layout
    // updating the entries in place. After the rebuild further down the card is looked up afresh.
    const auto karte = ObjekteVomTyp(dok, typ::TabelleAbfrageText)[0];
    const_cast<ObjDataTyp*>(karte)->DeckStatus = 0;
    const double kx = karte->Kx;
    const double lueckeKx = ObjekteVomTyp(dok, typ::Lueckenfeld)[0]->Kx;

    // The columns shrink to (1000 - 200 - 100 - 24) / 2 = 338 pixels. The first centre moves from
    // 294 to 200 + 169 = 369, and the second column from 512 to 562.
    dok.Header.EinrueckRand.links = 0.2; // narrower columns further right
    QImage szene = test::Farbbild(1000, 800, qRgb(255, 255, 255));
    GenerierteLayoutsZeichnen(dok, szene, LayoutAnsicht{}, zustand);
    ASSERT_EQ(dok.Objekte.size(), anzahl);
    EXPECT_GT(karte->Kx, kx);
    EXPECT_EQ(karte->DeckStatus, 0);
    EXPECT_GT(ObjekteVomTyp(dok, typ::Lueckenfeld)[0]->Kx, lueckeKx);
    EXPECT_FALSE(ObjekteVomTyp(dok, typ::TabelleAbfrageBild)[0]->Bild.isNull());
    EXPECT_EQ(ObjekteVomTyp(dok, typ::FixeBeschriftung).size(), 1u);

    // A rebuild starts over: the uncovered card is covered again.
    GenerierteObjekteNeuErzeugen(dok, kSeite, zustand, {});
    EXPECT_EQ(dok.Objekte.size(), anzahl);
    EXPECT_EQ(ObjekteVomTyp(dok, typ::TabelleAbfrageText)[0]->DeckStatus, -1);
}

TEST(Tabelle, SeparatorLinesFollowTheTextLayer) {
    Dokument dok = tabellenDokument();
    dok.Header.LueckenTabelleLinie = 1;
    dok.Header.LueckenTabelleLinieCol = 0x0000FF;
    zelle(dok, 0, 0, 4, "a");
    zelle(dok, 1, 1, 4, "b");
    LayoutZustand zustand;
    const QImage weiss = test::Farbbild(1000, 800, qRgb(255, 255, 255));

    // The copy shares its pixels only until the first write, so weiss stays white for the
    // comparison at the end.
    QImage mit = weiss;
    {
        // The inner block ends the surface's life before the pixels are read.
        RasterFlaeche flaeche(mit);
        TabelleAnordnen(dok, &flaeche, kSeite, LayoutAnsicht{}, zustand, true, {});
    }
    // Between the columns at 512 - 12, between the rows at the first row's bottom (320).
    EXPECT_EQ(mit.pixel(500, 200), qRgb(255, 0, 0));
    EXPECT_EQ(mit.pixel(300, 320), qRgb(255, 0, 0));
    // A point inside the first cell, away from both lines, must stay untouched.
    EXPECT_EQ(mit.pixel(300, 200), qRgb(255, 255, 255));

    LayoutAnsicht aus;
    // With this layer switched off the lines must vanish too, so the page stays entirely white
    // although a surface is given.
    aus.schalter[ebene::TexteBilder] = false;
    QImage ohne = weiss;
    {
        RasterFlaeche flaeche(ohne);
        TabelleAnordnen(dok, &flaeche, kSeite, aus, zustand, false, {});
    }
    EXPECT_EQ(ohne, weiss);
}
