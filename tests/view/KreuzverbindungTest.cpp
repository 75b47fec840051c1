/*
 * Checks how a table of two columns becomes pairs facing each other across the middle of the page,
 * and how the right column is shuffled and put back. The list holds the left and right element of
 * each row in turn, so an index tells the side and the partner. Shuffling moves Ky while Sy keeps
 * the home row, and comparing the two shows whether an element stands at home. The objects must
 * exist before shuffling, so paarDokument creates them.
 */
#include <gtest/gtest.h>

#include <set>

#include "LayoutTestHilfen.h"
#include "core/modell/ObjektTypen.h"
#include "view/layout/Kreuzverbindung.h"

using namespace kreidolin;
using test::ObjekteVomTyp;

namespace {

const QSize kSeite(1000, 800);

void zelle(Dokument& dok, int j, int i, const QString& text, int art, QImage bild = {},
           int groesse = 20) {
    lueckentabellearrtyp& z = dok.Header.zelle(j, i);
    z.Zellentext = text;
    z.Zellenart = art;
    z.Zellenbild = bild;
    z.Zellengroesse = groesse;
}

// Rows of query pairs "L1" - "R1", ...
Dokument paarDokument(int paare) {
    Dokument dok;
    dok.Header.DokTyp = dok::Kreuzverbindung;
    dok.Header.EinrueckRand = {0.05, 0.05, 0.05, 0.05};
    dok.Header.LueckenTabelleSpalten = 2;
    dok.Header.LueckenTabelleZeilen = paare;
    for (int j = 0; j < paare; ++j) {
        zelle(dok, j, 0, QStringLiteral("L%1").arg(j + 1), 1);
        zelle(dok, j, 1, QStringLiteral("R%1").arg(j + 1), 1);
    }
    ErzeugeKreuzverbindung(dok, kSeite);
    return dok;
}

// Gives the heights of the right column in row order. Elements on the left have the question
// number -1 and drop out.
std::vector<double> rechteKy(const Dokument& dok) {
    std::vector<double> ky;
    for (const ObjDataTyp* o : ObjekteVomTyp(dok, typ::KreuzAbfrageText))
        if (o->FrageNummer > 0) ky.push_back(o->Ky);
    return ky;
}

// Counts the right elements standing in their own row. The exact comparison works only if
// shuffling and restoring pass the stored heights on unchanged.
int daheim(const Dokument& dok) {
    int n = 0;
    for (const ObjDataTyp* o : ObjekteVomTyp(dok, typ::KreuzAbfrageText))
        if (o->FrageNummer > 0 && o->Ky == o->Sy) ++n;
    return n;
}

} // namespace

TEST(Kreuzverbindung, PairsFaceEachOtherAcrossTheMiddle) {
    Dokument dok;
    dok.Header.DokTyp = dok::Kreuzverbindung;
    dok.Header.EinrueckRand = {0.05, 0.05, 0.05, 0.05};
    dok.Header.LueckenTabelleLinieCol = 0x123456;
    dok.Header.LueckenTabelleZeilen = 3;
    zelle(dok, 0, 0, "Ei", 0);
    zelle(dok, 0, 1, "egg", 1);
    zelle(dok, 1, 0, "", 1);
    zelle(dok, 1, 1, "", 3, test::Farbbild(4, 4, qRgb(1, 2, 3)), 30);
    zelle(dok, 2, 0, "Haus", 0);
    zelle(dok, 2, 1, "house", 0);
    ErzeugeKreuzverbindung(dok, kSeite);

    // w = 450, d = round(112.5) = 112, row height 240, middle at x 500.
    struct Element {
        int typ;
        const char* cap;
        double kx, ky;
        int frage, fsize;
    };
    // Anchors lie 112 pixels either side of the middle, at 388 and 612. Rows are centred at 40 +
    // 120 = 160, 400 and 640 of 800. Text is filled up with blanks to four characters, so Ei gains
    // two and house none. Query cells on the right get a question number; the blank query cell on
    // the left still makes an element, with -1.
    const Element erwartet[] = {
        {typ::KreuzFixText, "Ei  ", 0.388, 0.2, -1, 0},
        {typ::KreuzAbfrageText, "egg ", 0.612, 0.2, 1, 0},
        {typ::KreuzAbfrageText, "    ", 0.388, 0.5, -1, 0},
        {typ::KreuzAbfrageBild, "", 0.612, 0.5, 2, 30},
        {typ::KreuzFixText, "Haus", 0.388, 0.8, -1, 0},
        {typ::KreuzFixText, "house", 0.612, 0.8, -1, 0},
    };
    ASSERT_EQ(dok.Objekte.size(), std::size(erwartet));
    for (std::size_t k = 0; k < std::size(erwartet); ++k) {
        const ObjDataTyp& o = dok.Objekte[k];
        const Element& e = erwartet[k];
        const bool rechts = k % 2 == 1;
        SCOPED_TRACE(k);
        EXPECT_EQ(o.Typ, e.typ);
        EXPECT_EQ(o.Cap, e.cap);
        EXPECT_NEAR(o.Kx, e.kx, 1e-9);
        EXPECT_NEAR(o.Ky, e.ky, 1e-9);
        EXPECT_EQ(o.FrageNummer, e.frage);
        EXPECT_EQ(o.Fsize, e.fsize);
        EXPECT_EQ(o.BildKenn, QStringLiteral("Paar#%1").arg(k / 2 + 1));
        EXPECT_EQ(o.KAusr, rechts ? kausr::Rechts : kausr::Links);
        EXPECT_EQ(o.TAusr, rechts ? tausr::Links : tausr::Rechts);
        // The index of the partner: 0 and 1 point to each other, then 2 and 3.
        EXPECT_EQ(o.UebWert3, rechts ? int(k) - 1 : int(k) + 1);
        // 450 - 112 = 338 of 1000, and 0.85 * 240 = 204 of 800.
        EXPECT_NEAR(o.ZielX, 0.338, 1e-9);
        EXPECT_NEAR(o.ZielY, 0.255, 1e-9);
        if (rechts) {
            // The solution line starts at the partner's anchor.
            EXPECT_EQ(o.Sline, 5);
            EXPECT_EQ(o.LinieDicke, 2);
            EXPECT_EQ(o.LinieFarbe, 0x123456u);
            EXPECT_NEAR(o.Sx, dok.Objekte[k - 1].Kx, 1e-9);
            EXPECT_DOUBLE_EQ(o.Sy, o.Ky);
        } else {
            EXPECT_EQ(o.Sline, 0);
        }
    }
    EXPECT_FALSE(dok.Objekte[3].Bild.isNull());
}

TEST(Kreuzverbindung, OnePairCannotMove) {
    Dokument dok = paarDokument(1);
    std::mt19937 zufall(7);
    const std::vector<double> vorher = rechteKy(dok);
    MischeRechteSpalte(dok, 1, 0, zufall);
    EXPECT_EQ(rechteKy(dok), vorher);
}

TEST(Kreuzverbindung, TwoPairsAlwaysSwap) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Dokument dok = paarDokument(2);
        std::mt19937 zufall(seed);
        const std::vector<double> vorher = rechteKy(dok);
        MischeRechteSpalte(dok, 2, 0, zufall);
        // Two elements have just one order in which neither is at home. A plain shuffle would keep
        // the old order about half the time, which 40 seeds would hardly miss.
        EXPECT_EQ(rechteKy(dok), (std::vector<double>{vorher[1], vorher[0]})) << seed;
    }
}

TEST(Kreuzverbindung, ShuffleLeavesNoElementHomeAndASeedRepeatsIt) {
    std::mt19937 zufall(1);
    Dokument a = paarDokument(6);
    const std::vector<double> zeilen = rechteKy(a);
    MischeRechteSpalte(a, 6, 4711, zufall);
    Dokument b = paarDokument(6);
    // The first call may have drawn from zufall, so equal orders show that 4711 decides and not
    // the state of the generator.
    MischeRechteSpalte(b, 6, 4711, zufall);
    EXPECT_EQ(rechteKy(a), rechteKy(b));
    EXPECT_EQ(daheim(a), 0);
    // Still one element per row.
    const std::vector<double> gemischt = rechteKy(a);
    // Compared without regard to order: two elements in one row would show as a doubled height.
    EXPECT_EQ(std::multiset<double>(zeilen.begin(), zeilen.end()),
              std::multiset<double>(gemischt.begin(), gemischt.end()));
    // Left elements never move.
    for (const ObjDataTyp* o : ObjekteVomTyp(a, typ::KreuzAbfrageText)) {
        if (o->FrageNummer < 0) {
            EXPECT_EQ(o->Ky, o->Sy);
        }
    }
}

TEST(Kreuzverbindung, RestoringPutsEveryRightElementBackInItsRow) {
    Dokument dok = paarDokument(5);
    std::mt19937 zufall(3);
    MischeRechteSpalte(dok, 5, 0, zufall);
    // Makes sure that restoring has something to do.
    ASSERT_EQ(daheim(dok), 0);
    StelleKreuzverbindungHer(dok);
    EXPECT_EQ(daheim(dok), 5);
    for (std::size_t k = 1; k < dok.Objekte.size(); k += 2)
        EXPECT_EQ(dok.Objekte[k].Ky, dok.Objekte[k - 1].Ky);
}

TEST(Kreuzverbindung, ATableOfOneColumnHasNoPairs) {
    Dokument dok;
    dok.Header.LueckenTabelleSpalten = 1;
    zelle(dok, 0, 0, "allein", 1);
    // An object left from an earlier build has to go even though the table yields no pair.
    ObjektHinzufuegen(dok, typ::KreuzAbfrageText, 1, "alt", 1, 0, 0, 1, 0);
    ErzeugeKreuzverbindung(dok, kSeite);
    EXPECT_TRUE(dok.Objekte.empty());
    std::mt19937 zufall(1);
    MischeRechteSpalte(dok, 3, 0, zufall); // nothing to shuffle, and it ends
}

TEST(Kreuzverbindung, UnknownCellKindCountsAsFixedText) {
    Dokument dok;
    dok.Header.LueckenTabelleZeilen = 1;
    // Both kinds lie outside 0 to 3, one on each side of the page, since the right column is the
    // one that could get a question number.
    zelle(dok, 0, 0, "links", 9);
    zelle(dok, 0, 1, "rechts", 4);
    ErzeugeKreuzverbindung(dok, kSeite);
    ASSERT_EQ(dok.Objekte.size(), 2u);
    EXPECT_EQ(dok.Objekte[0].Typ, typ::KreuzFixText);
    EXPECT_EQ(dok.Objekte[1].Typ, typ::KreuzFixText);
    EXPECT_EQ(dok.Objekte[1].Cap, "rechts");
    EXPECT_EQ(dok.Objekte[1].FrageNummer, -1);
}
