/*
 * Pins down the document model's free functions: resetting the header, adding and removing
 * objects, and the lookups that answer from a type number. The tests that change a document each
 * build their own Dokument, call the function on it and read the public fields back, so no test
 * depends on another or on their order. The lookup tests run tables or whole number ranges through
 * the functions instead, so that unknown values are covered along with the known ones. Defaults
 * are written out as literals here, which means a deliberate change of a default has to be made in
 * these tests too.
 */
#include <gtest/gtest.h>

#include "core/modell/Dokument.h"
#include "core/modell/ObjektTypen.h"

using namespace kreidolin;

namespace {

// Positive sizes give a non-null image, which the isNull checks rely on. The QImage constructor
// leaves the pixels uninitialised, so fill gives them defined content.
QImage bild(int w, int h) {
    QImage b(w, h, QImage::Format_ARGB32);
    b.fill(Qt::red);
    return b;
}

} // namespace

TEST(KopfZuruecksetzen, FreesEveryCellPictureAndRestoresAllCells) {
    Dokument dok;
    // The 16 and 9 must come back as SeitenBreite and SeitenHoehe, which shows that the reset
    // takes the page size from Vorgaben.
    dok.Vorgaben = {0, 16, 9};
    for (int r = 0; r < kMaxTabellenZeilen; ++r)
        for (int c = 0; c < kMaxTabellenSpalten; ++c) {
            // Every cell gets values that differ from the defaults, for example size 55 against
            // 20, so a cell the reset skips is noticed.
            auto& z = dok.Header.zelle(r, c);
            z.Zellenbild = bild(2, 2);
            z.Zellengroesse = 55;
            z.Zellenart = 3;
            z.Zellentext = "x";
        }
    dok.Header.Dateiname = "/tmp/alt.kdl";
    dok.Header.DokTyp = 2;
    dok.Header.titel = "Alt";
    dok.Listenposition = 7;
    dok.AktFrageNummer = 3;
    ObjektHinzufuegen(dok, typ::FixeBeschriftung, 1, "bleibt", -1, 0.1, 0.2, 0, 0);

    KopfZuruecksetzen(dok);

    int zellen = 0;
    for (int r = 0; r < kMaxTabellenZeilen; ++r)
        for (int c = 0; c < kMaxTabellenSpalten; ++c) {
            const auto& z = dok.Header.zelle(r, c);
            EXPECT_TRUE(z.Zellenbild.isNull());
            EXPECT_EQ(z.Zellengroesse, 20);
            EXPECT_EQ(z.Zellenart, 0);
            EXPECT_TRUE(z.Zellentext.isEmpty());
            ++zellen;
        }
    // Rows times columns must give 192, so changing either table limit alone fails here.
    EXPECT_EQ(zellen, 192);
    // The reset has to save the old file name in ZuvorGezeigt before it clears Dateiname; in the
    // reverse order the name would be lost.
    EXPECT_EQ(dok.ZuvorGezeigt, "/tmp/alt.kdl");
    EXPECT_TRUE(dok.Header.Dateiname.isEmpty());
    EXPECT_EQ(dok.Header.titel, "");
    EXPECT_EQ(dok.Header.vers, "1.00");
    EXPECT_EQ(dok.Header.DokTyp, 0);
    EXPECT_EQ(dok.Header.EinrueckRand, DRechteck{});
    EXPECT_EQ(dok.Header.SeitenModus, 0);
    EXPECT_EQ(dok.Header.SeitenBreite, 16);
    EXPECT_EQ(dok.Header.SeitenHoehe, 9);
    EXPECT_EQ(dok.Header.ABAufgabe, "Aufgabe: Fülle die freien Felder aus!");
    EXPECT_EQ(dok.Listenposition, -1);
    EXPECT_EQ(dok.AktFrageNummer, 0);
    EXPECT_EQ(dok.Objekte.size(), 1u) << "the object list is not the header's";
}

// The colour depends on the column index modulo 5: index 2 gets 0xFFC080, and index 5 would start
// again with 0xBEFF7F.
TEST(KopfZuruecksetzen, ColumnBackgroundsFollowTheFiveColourCycle) {
    Dokument dok;
    KopfZuruecksetzen(dok);
    const Farbe zyklus[5] = {0xBEFF7F, 0xBF7FFF, 0xFFC080, 0x7FBEFF, 0xFF7FBE};
    for (int i = 0; i < kMaxTabellenSpalten; ++i) {
        EXPECT_EQ(dok.Header.LueckentabelleSpaltenHtgd[i].Spaltenfarbe, zyklus[i % 5]) << i;
        EXPECT_EQ(dok.Header.LueckentabelleSpaltenHtgd[i].Spaltendeckkraft, 50);
    }
}

TEST(EinrueckRand, DefaultsByDocumentType) {
    struct Fall {
        int dokTyp;
        DRechteck rand;
    };
    // Types 0 and 9 both expect zero margins; 9 stands for a number without an entry of its own.
    const Fall faelle[] = {{0, {0, 0, 0, 0}},
                           {1, {0.035, 0.01, 0.035, 0.0}},
                           {2, {0.1, 0.165, 0.05, 0.195}},
                           {3, {0.05, 0.04, 0.05, 0.045}},
                           {4, {0.035, 0.03, 0.035, 0.03}},
                           {5, {0.035, 0.03, 0.035, 0.03}},
                           {9, {0, 0, 0, 0}}};
    for (const auto& f : faelle)
        EXPECT_EQ(standardEinrueckRand(f.dokTyp), f.rand) << f.dokTyp;
}

TEST(ObjektHinzufuegen, SetsTheArgumentsAndTheDefaultsOfANewObject) {
    Dokument dok;
    // Must be set before the object is added, because the new object takes its Farbe from the
    // header's TextCol.
    dok.Header.TextCol = 0x123456;
    const int i =
        ObjektHinzufuegen(dok, typ::AbfrageBeschriftung, 1, "Sonne", 4, 0.25, 0.75, kausr::Oben, 3);
    // The returned value is the new object's index, 0 in a list that was empty. A wrong value ends
    // the test before Objekte[0] is read.
    ASSERT_EQ(i, 0);
    const ObjDataTyp& o = dok.Objekte[0];
    EXPECT_EQ(o.Typ, 0);
    EXPECT_EQ(o.Ebene, 1);
    EXPECT_EQ(o.Cap, "Sonne");
    EXPECT_EQ(o.FrageNummer, 4);
    EXPECT_EQ(o.Kx, 0.25);
    EXPECT_EQ(o.Ky, 0.75);
    // Sx and Sy start out equal to the Kx and Ky passed in, although the caller gives only one
    // position.
    EXPECT_EQ(o.Sx, 0.25);
    EXPECT_EQ(o.Sy, 0.75);
    EXPECT_EQ(o.KAusr, kausr::Oben);
    EXPECT_EQ(o.Fsize, 3);
    EXPECT_EQ(o.DeckStatus, -1);
    EXPECT_EQ(o.Sline, 0);
    EXPECT_EQ(o.TAusr, 0);
    EXPECT_EQ(o.ZielX, -1.0);
    EXPECT_EQ(o.ZielY, -1.0);
    EXPECT_EQ(o.BildDeck, 100);
    EXPECT_EQ(o.Farbe, 0x123456u);
    EXPECT_EQ(o.HDeck, 0);
    EXPECT_TRUE(o.Bild.isNull());
}

TEST(ObjektHinzufuegen, PointsGetAnOpaqueBackground) {
    Dokument dok;
    for (int t = 0; t <= 8; ++t) {
        // The list grows with each pass, so the object has to be looked up by the returned index.
        const int i = ObjektHinzufuegen(dok, t, 2, "", -1, 0, 0, 0, 0);
        EXPECT_EQ(dok.Objekte[i].HDeck, (t == 2 || t == 4 || t == 5) ? 100 : 0) << t;
    }
}

TEST(ObjektEntfernen, KeepsTheOrderAndIgnoresIndicesOutsideTheList) {
    Dokument dok;
    for (const char* c : {"a", "b", "c"})
        ObjektHinzufuegen(dok, typ::FixesBild, 1, c, -1, 0, 0, 0, 0);
    dok.Objekte[1].Bild = bild(3, 3);

    // Both indices lie just outside the list of three, one below the start and one equal to the
    // size; neither may change it.
    ObjektEntfernen(dok, -1);
    ObjektEntfernen(dok, 3);
    ASSERT_EQ(dok.Objekte.size(), 3u);

    // Removing "b" moves "c" from index 2 to 1, so indices behind a removed object are no longer
    // valid afterwards.
    ObjektEntfernen(dok, 1);
    ASSERT_EQ(dok.Objekte.size(), 2u);
    EXPECT_EQ(dok.Objekte[0].Cap, "a");
    EXPECT_EQ(dok.Objekte[1].Cap, "c");

    ObjektEntfernen(dok, 1);
    ObjektEntfernen(dok, 0);
    EXPECT_TRUE(dok.Objekte.empty());
    // On an empty list even index 0 is out of range and must be ignored.
    ObjektEntfernen(dok, 0);
    EXPECT_TRUE(dok.Objekte.empty());
}

TEST(ObjektEntfernen, ReleasesThePictures) {
    Dokument dok;
    ObjektHinzufuegen(dok, typ::MCFrageBild, 1, "", 1, 0, 0, 0, 0);
    // QImage shares its pixel data between copies, and isDetached is true only while a single
    // reference is left. One copy surviving in Bild or BildAntw would therefore keep the last
    // check false.
    QImage b = bild(4, 4);
    dok.Objekte[0].Bild = b;
    dok.Objekte[0].BildAntw[5] = b;
    EXPECT_FALSE(b.isDetached()) << "shared with the object";
    ObjektEntfernen(dok, 0);
    EXPECT_TRUE(b.isDetached()) << "the object's copies are gone";
}

TEST(DokTypName, NamesEveryTypeAndFallsBackToGapTextForUnknownSubTypes) {
    struct Fall {
        int typ;
        int unter;
        const char* name;
    };
    // The subtype matters only for type 1 in these cases: 0/3 gives the same name as 0/0, while
    // 1/7 and 1/-1 fall back to the name of 1/0.
    const Fall faelle[] = {
        {0, 0, "Freie Text-Bild-/Bild-Text-Zuordnung"},
        {0, 3, "Freie Text-Bild-/Bild-Text-Zuordnung"},
        {1, 0, "Lückentext"},
        {1, 1, "Tabellarische Text-Bild-/Bild-Text-Zuordnung"},
        {1, 2, "C-Test"},
        {1, 3, "Lückentext mit Falschwörtern"},
        {1, 4, "C-Test mit Falschwörtern"},
        {1, 7, "Lückentext"},
        {1, -1, "Lückentext"},
        {2, 0, "Einzelfragen"},
        {3, 0, "Multiple-Choice-Fragen"},
        {4, 0, "Cluster-Übung"},
        {5, 1, "Über-Kreuz-Zuordnung"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(DokTypName(f.typ, f.unter), QString::fromUtf8(f.name)) << f.typ << "/" << f.unter;
}

TEST(EbeneSichtbar, ExerciseShowsEveryLayerOtherwiseTheSwitchDecides) {
    ObjDataTyp o;
    // Alternating switches make a mixed-up index visible: layer 1 is hidden in Lernansicht but
    // shown in UebungLaeuft.
    const EbenenSchalter schalter = {true, false, true, false};
    for (int e = 0; e < 4; ++e) {
        o.Ebene = e;
        EXPECT_EQ(EbeneSichtbar(o, ansicht::Lernansicht, schalter), schalter[e]) << e;
        EXPECT_TRUE(EbeneSichtbar(o, ansicht::UebungLaeuft, schalter)) << e;
    }
}

TEST(ObjektTypen, FixedSetsHoldExactlyTheirMembers) {
    // Collects each number from -1 to 100 that the predicate accepts, so surplus members fail as
    // well as missing ones. The result is ascending, so the expected lists must be sorted; types
    // above 100 would go unchecked.
    auto menge = [](bool (*pruef)(int)) {
        std::vector<int> m;
        for (int t = -1; t <= 100; ++t)
            if (pruef(t)) m.push_back(t);
        return m;
    };
    EXPECT_EQ(menge([](int t) { return istAbfrageTyp(t); }),
              (std::vector<int>{0, 3, 6, 32, 34, 41, 43, 51, 53}));
    // Shares no number with the istAbfrageTyp list above, and 21 to 27 belong to neither.
    EXPECT_EQ(menge([](int t) { return istStatischerTyp(t); }),
              (std::vector<int>{1, 2, 4, 5, 7, 8, 31, 33, 40, 42, 50, 52}));
    EXPECT_EQ(menge([](int t) { return istBildTyp(t); }),
              (std::vector<int>{6, 7, 8, 21, 23, 24, 27, 31, 32, 33, 42, 43, 52, 53}));
    EXPECT_EQ(menge([](int t) { return istUebungsPunktTyp(t); }),
              (std::vector<int>{2, 4, 5, 8, 33}));
    EXPECT_EQ(menge([](int t) { return istNichtGespeicherterTyp(t); }),
              (std::vector<int>{3, 22, 23, 24, 25, 26, 27, 31, 32, 34}));
}

TEST(Zellenart, PictureKindsDependOnTheTableKind) {
    for (int art = 0; art <= 4; ++art) {
        // Kind 1 separates the table kinds: it carries a picture for Lueckentext but not for
        // Cluster or Kreuzverbindung. Kinds 0 and 4 carry none in all three.
        EXPECT_EQ(zellenartTraegtBild(dok::Lueckentext, art), art >= 1 && art <= 3) << art;
        EXPECT_EQ(zellenartTraegtBild(dok::Cluster, art), art == 2 || art == 3) << art;
        EXPECT_EQ(zellenartTraegtBild(dok::Kreuzverbindung, art), art == 2 || art == 3) << art;
    }
}
