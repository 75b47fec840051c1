/*
 * Sends documents with numbers far out of range through the writer, the reader and the scene
 * builder, and checks in between that reading has brought margins, sizes, line widths and
 * positions within bounds. Each entry of kFaelle builds one such document, and the parameterized
 * test takes it through these steps in that order, since the scene is to be built from values
 * already bounded. A separate test calls DokumentWerteBegrenzen directly on ordinary values, which
 * have to come out unchanged.
 */
#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

#include "core/datei/DokumentDatei.h"
#include "core/datei/Dokumentgrenzen.h"
#include "core/dienste/StillerUiPort.h"
#include "core/modell/ObjektTypen.h"
#include "core/zeichnen/Bildoperationen.h"
#include "support/FakeUiPort.h"
#include "view/szene/LernansichtLeseschritte.h"
#include "view/szene/Szene.h"
#include "view/szene/Szenenaufbau.h"

using namespace kreidolin;

// Documents as a damaged or crafted file may hold them: written by the program's own writer,
// read back, laid out and rendered with every field uncovered. Under the sanitizers these runs
// are also the check that no arithmetic on them overflows.

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The types are set after the header reset so that the reset cannot undo them.
Dokument grundDokument(int dokTyp, int unterTyp = 0) {
    Dokument dok;
    KopfZuruecksetzen(dok);
    dok.Header.DokTyp = dokTyp;
    dok.Header.DokUnterTyp = unterTyp;
    dok.Basisbild = BildErzeugen(40, 30, 0xC0C0C0);
    return dok;
}

// Spreads both extremes and both kinds of cell over the table. Cells with an odd r + c get
// bildArt, the others 0; where r + c is divisible by 3 the size is kIntMin, elsewhere kIntMax. In
// a table of 3 by 2 cells, (0, 0) and (2, 1) get kIntMin.
void tabelleFuellen(Dokument& dok, int zeilen, int spalten, int bildArt) {
    dok.Header.LueckenTabelleZeilen = zeilen;
    dok.Header.LueckenTabelleSpalten = spalten;
    for (int r = 0; r < zeilen; ++r) {
        for (int c = 0; c < spalten; ++c) {
            lueckentabellearrtyp& z = dok.Header.zelle(r, c);
            z.Zellentext = QStringLiteral("Wort <<Luecke>> %1").arg(r * spalten + c);
            z.Zellenart = (r + c) % 2 ? bildArt : 0;
            z.Zellenbild = BildErzeugen(4, 3, 0x3060C0);
            z.Zellengroesse = (r + c) % 3 ? kIntMax : kIntMin;
        }
    }
}

// Every object: positions beyond any page, sizes and widths at the ends of int.
void objekteVerbiegen(Dokument& dok) {
    // Converting any of these to int is undefined behaviour, as none fits: -2147483649.0 misses
    // the lowest int by just one. Each object starts one value further along the list, the first
    // with Kx = 1e300 and Ky = -1e300, the second with Kx = -1e300 and Ky = NaN, so six objects
    // bring every value into each of the four fields.
    const double weit[] = {1e300, -1e300, kNaN, kInf, -2147483649.0, 9e15};
    int i = 0;
    for (ObjDataTyp& o : dok.Objekte) {
        o.Kx = weit[i % 6];
        o.Ky = weit[(i + 1) % 6];
        o.Sx = weit[(i + 2) % 6];
        o.Sy = weit[(i + 3) % 6];
        o.Sline = 1;
        o.Fsize = i % 2 ? kIntMax : kIntMin;
        o.LinieDicke = kIntMax;
        o.HDeck = kIntMin;
        o.BildDeck = kIntMax;
        ++i;
    }
}

// The document comes from a function so that it is built inside the running test and not while the
// table is initialised at program start.
struct Fall {
    const char* name;
    std::function<Dokument()> bauen;
};

const Fall kFaelle[] = {
    {"multiple choice with margins beyond int",
     [] {
         Dokument dok = grundDokument(dok::MultipleChoice);
         dok.Header.EinrueckRand = {-2147483649.0, 0.04, 0.05, 0.045};
         dok.Header.RandErw = {0, 0, 0, 9e15};
         ObjektHinzufuegen(dok, typ::MCFrage, 1, "Frage", 1, 0.5, 0.5, 5, 0);
         return dok;
     }},
    {"single questions with huge margins and sizes",
     [] {
         Dokument dok = grundDokument(dok::Einzelfragen);
         dok.Header.EinrueckRand = {1e300, -1e300, kNaN, kInf};
         dok.Header.RandErw = {-1e300, kInf, 1e18, kNaN};
         ObjektHinzufuegen(dok, typ::EinzelFrage, 1, "Frage?", 1, 0.5, 0.5, 5, 0);
         ObjektHinzufuegen(dok, typ::EinzelAntwort, 1, "Antwort", 1, 0.5, 0.7, 5, 0);
         objekteVerbiegen(dok);
         return dok;
     }},
    {"free assignment with every kind of object far out",
     [] {
         Dokument dok = grundDokument(dok::Zuordnung);
         dok.Header.RandErw = {1e9, 1e9, 1e9, 1e9};
         for (int t : {typ::AbfrageBeschriftung, typ::FixeBeschriftung, typ::Infopunkt,
                       typ::AbfrageBild, typ::FixesBild, typ::BildLink, typ::ExternerLink}) {
             // The new object is reached through the returned index. Text kinds get a picture too,
             // so each kind carries both.
             const int i = ObjektHinzufuegen(dok, t, 1, "Text", -1, 0.5, 0.5, 0, 0);
             dok.Objekte[size_t(i)].Bild = BildErzeugen(5, 4, 0x00FF00);
         }
         objekteVerbiegen(dok);
         return dok;
     }},
    {"gap text with the widest gap a file can ask for",
     [] {
         Dokument dok = grundDokument(dok::Lueckentext);
         dok.Header.lueckentext = QStringLiteral("Der <<Hund>> bellt.\r\nDie <<Katze>> schläft.");
         dok.Header.MinLuecke = kIntMax;
         dok.Header.EinrueckRand = {-1e300, 1e300, kNaN, -kInf};
         return dok;
     }},
    {"table with cell sizes at the ends of int",
     [] {
         Dokument dok = grundDokument(dok::Lueckentext, dok::UnterTabelle);
         tabelleFuellen(dok, 3, 2, 1);
         // Fits an int by itself, but 22 times this value is 2200000000, past the largest int
         // 2147483647, so sums and products are put to the test here.
         dok.Header.MinLuecke = 100000000;
         dok.Header.EinrueckRand = {kIntMin, kIntMin, kIntMax, kIntMax};
         return dok;
     }},
    {"cluster with huge margins and column opacities",
     [] {
         Dokument dok = grundDokument(dok::Cluster);
         tabelleFuellen(dok, 4, 3, 2);
         dok.Header.EinrueckRand = {9e15, -9e15, 0.5, kNaN};
         for (SpaltenHtgdTyp& s : dok.Header.LueckentabelleSpaltenHtgd)
             s.Spaltendeckkraft = kIntMin;
         return dok;
     }},
    {"cross connection with huge margins",
     [] {
         Dokument dok = grundDokument(dok::Kreuzverbindung);
         tabelleFuellen(dok, 3, 2, 3);
         dok.Header.EinrueckRand = {-3.5, 7e10, kInf, -kInf};
         dok.Header.RandErw = {-0.99, -0.99, 1e300, 1e300};
         return dok;
     }},
};

class FeindlicheDokumente : public ::testing::TestWithParam<Fall> {
protected:
    // Each case runs with its own fixture object, so each has its own folder and the fixed file
    // name d.kdl cannot clash.
    QTemporaryDir ordner;
};

} // namespace

TEST_P(FeindlicheDokumente, AreReadBoundedLaidOutAndRenderedUncovered) {
    Dokument quelle = GetParam().bauen();
    const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("d.kdl"));
    StillerUiPort still;
    DokumentDienste schreibDienste;
    ASSERT_TRUE(DokumentSchreiben(quelle, pfad, false, still, schreibDienste));

    // The builder is set up on a document that is still empty and works on the same dok and szene
    // after reading has filled them. Both are declared before it so that they outlive it.
    Dokument dok;
    Szene szene;
    szene.Leinwand = QSize(1280, 800);
    Szenenaufbau aufbau(dok, szene);
    LernansichtLeseschritte schritte(aufbau);
    test::FakeUiPort ui;
    ASSERT_TRUE(DokumentLesen(dok, pfad, false, 0, ui, schritte));

    const HeaderDataTyp& k = dok.Header;
    for (double v :
         {k.EinrueckRand.links, k.EinrueckRand.oben, k.EinrueckRand.rechts, k.EinrueckRand.unten}) {
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_LE(std::abs(v), 1.0);
    }
    // No separate check for NaN is needed: every comparison with NaN is false, so it would fail
    // both bounds.
    for (double v : {k.RandErw.links, k.RandErw.oben, k.RandErw.rechts, k.RandErw.unten}) {
        EXPECT_GE(v, kMinRandErw);
        EXPECT_LE(v, kMaxRandErw);
    }
    EXPECT_LE(k.MinLuecke, kMaxMinLuecke);
    for (const auto& zeile : k.LueckenTabelle)
        for (const lueckentabellearrtyp& z : zeile)
            EXPECT_LE(std::abs(z.Zellengroesse), kMaxGroessenStufe);
    for (const ObjDataTyp& o : dok.Objekte) {
        // Generated objects (a table of tall rows runs far below the page) are laid out from
        // bounded values: whatever the page size, their pixels stay far inside int.
        for (double v : {o.Kx, o.Ky, o.Sx, o.Sy}) {
            EXPECT_TRUE(std::isfinite(v));
            EXPECT_LE(std::abs(v), 1000.0);
        }
        EXPECT_LE(std::abs(o.Fsize), kMaxGroessenStufe);
        EXPECT_LE(o.LinieDicke, kMaxLinienDicke);
    }

    // Has to come before SzeneAufbauen, which draws the objects in the state they have at that
    // moment.
    for (ObjDataTyp& o : dok.Objekte)
        o.DeckStatus = 0;
    aufbau.SzeneAufbauen();
    // The picture may be smaller than the 1280 by 800 canvas but has to exist and fit into it.
    EXPECT_FALSE(szene.Anzeigebild.isNull());
    EXPECT_LE(szene.Anzeigebild.width(), 1280);
    EXPECT_LE(szene.Anzeigebild.height(), 800);
}

// Test names may hold only letters, digits and underscores, so every other character becomes "_",
// one for one. Two names that differ only in such characters would end up the same, and GoogleTest
// refuses duplicates.
INSTANTIATE_TEST_SUITE_P(Faelle, FeindlicheDokumente, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) {
                             std::string n;
                             for (const char* c = info.param.name; *c; ++c)
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

// The counterpart to the extreme cases: bounding must not touch plausible values, including a
// position slightly off the page such as 1.02 or -0.01. The comparisons are exact, so even a
// rounding of the last digit would fail.
TEST(DokumentWerteBegrenzen, LeavesTheValuesOfARealDocumentAlone) {
    Dokument dok = grundDokument(dok::MultipleChoice);
    dok.Header.EinrueckRand = {0.05, 0.04, 0.05, 0.045};
    dok.Header.RandErw = {0.035625, 0, 0.035625, 0};
    dok.Header.MinLuecke = 12;
    dok.Header.LogoGroesse = 0.2;
    const int i = ObjektHinzufuegen(dok, typ::MCFrage, 1, "F", 1, 1.02, -0.01, 5, 100);
    dok.Objekte[size_t(i)].Sx = 0.3;
    dok.Objekte[size_t(i)].LinieDicke = 5;
    // DokumentWerteBegrenzen changes the document in place, so the margins need a copy to be
    // compared with.
    const Dokument vorher = dok;
    DokumentWerteBegrenzen(dok);
    EXPECT_EQ(dok.Header.EinrueckRand, vorher.Header.EinrueckRand);
    EXPECT_EQ(dok.Header.RandErw, vorher.Header.RandErw);
    EXPECT_EQ(dok.Header.MinLuecke, 12);
    EXPECT_EQ(dok.Header.LogoGroesse, 0.2);
    const ObjDataTyp& o = dok.Objekte[size_t(i)];
    EXPECT_EQ(o.Kx, 1.02);
    EXPECT_EQ(o.Ky, -0.01);
    EXPECT_EQ(o.Sx, 0.3);
    EXPECT_EQ(o.Fsize, 100);
    EXPECT_EQ(o.LinieDicke, 5);
}
