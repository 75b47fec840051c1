/*
 * Checks how a text with gaps marked by << and >> is laid out: the font shrinks until the text
 * fits, and each gap becomes a field object at its place in the text. LueckentextAnordnen does
 * this and returns the font height; a flag asks it to create the objects. LayoutZustand carries
 * the shrink from one layout to the next, so calls for the same page share it. Tests that draw a
 * scene create the objects first, then place and draw them.
 */
#include <gtest/gtest.h>

#include "LayoutTestHilfen.h"
#include "core/modell/ObjektTypen.h"
#include "support/Testparameter.h"
#include "view/layout/GenerierteLayouts.h"
#include "view/layout/Lueckentextlayout.h"

using namespace kreidolin;
using test::ObjekteVomTyp;

namespace {

// At a width of 870 the font scale is 870 / 870 = 1, so heights start at the full 22.
const QSize kSeite(870, 600);

Dokument lueckentextDokument(int unterTyp, const QString& text) {
    Dokument dok;
    dok.Header.DokTyp = dok::Lueckentext;
    dok.Header.DokUnterTyp = unterTyp;
    dok.Header.EinrueckRand = {0.05, 0.05, 0.05, 0.05};
    dok.Header.lueckentext = text;
    return dok;
}

// Lines of sentences with one gap each.
QString langerText(int zeilen) {
    QStringList z;
    for (int i = 0; i < zeilen; ++i)
        z << QStringLiteral("Zeile %1 hat ein Wort mit einer <<Lücke>> und danach noch mehr Text "
                            "bis zum Ende der Zeile.")
                 .arg(i);
    // Joined without a break at the end; with one gap per line, the number of fields equals
    // zeilen.
    return z.join("\r\n");
}

struct Zaehler {
    int aufrufe = 0;
    // The returned function keeps a pointer to this counter, which therefore has to outlive its
    // calls.
    Nummerierung hook() {
        return [this](Dokument&) { ++aufrufe; };
    }
};

} // namespace

TEST(LueckentextLernansicht, GapFieldsAndWrongWordsAreCreatedAndNumberedOnce) {
    Dokument dok = lueckentextDokument(dok::UnterLueckentextFalsch,
                                       "Der <<Hund>> bellt.\r\nDie <<Katze|Mieze>> miaut.   ");
    // The blank line yields no wrong word, and blanks around a word are cut, so two words remain.
    dok.Header.fragentext = "Maus\r\n   \r\n Vogel \r\n";
    LayoutZustand zustand;
    Zaehler zaehler;
    const int hoehe =
        LueckentextAnordnen(dok, nullptr, kSeite, LayoutAnsicht{}, zustand, true, zaehler.hook());
    EXPECT_EQ(hoehe, 22); // round(22 * 870 / 870), nothing to shrink
    // The header keeps the height with its sign turned.
    EXPECT_EQ(dok.Header.LueckentextHoehe, -22);
    EXPECT_EQ(zaehler.aufrufe, 1);

    const auto felder = ObjekteVomTyp(dok, typ::Lueckenfeld);
    ASSERT_EQ(felder.size(), 2u);
    EXPECT_EQ(felder[0]->Cap, "Hund");
    EXPECT_EQ(felder[1]->Cap, "Katze");
    // The first alternative becomes the caption, while BildKenn lists all of them with a bar
    // before and after each word.
    EXPECT_EQ(felder[1]->BildKenn, "|Katze|Mieze|");
    for (const ObjDataTyp* f : felder) {
        EXPECT_GT(f->Kx, 0.05);
        EXPECT_LT(f->Kx, 0.95);
        EXPECT_EQ(f->DeckStatus, -1);
    }
    EXPECT_GT(felder[0]->Ky, 0.05);
    EXPECT_GT(felder[1]->Ky, felder[0]->Ky); // second line

    const auto falsch = ObjekteVomTyp(dok, typ::Falschwort);
    ASSERT_EQ(falsch.size(), 2u);
    EXPECT_EQ(falsch[0]->Cap, "Maus");
    EXPECT_EQ(falsch[1]->Cap, "Vogel");
    for (const ObjDataTyp* w : falsch) {
        EXPECT_EQ(w->Ebene, ebene::Basisbild);
        EXPECT_EQ(w->FrageNummer, -1);
        EXPECT_EQ(w->KAusr, kausr::Rechts);
        EXPECT_EQ(w->Fsize, 0);
        EXPECT_EQ(w->Kx, 0.0);
        EXPECT_EQ(w->Ky, 0.0);
    }

    // Creating again replaces both kinds instead of adding to them.
    LueckentextAnordnen(dok, nullptr, kSeite, LayoutAnsicht{}, zustand, true, {});
    EXPECT_EQ(ObjekteVomTyp(dok, typ::Lueckenfeld).size(), 2u);
    EXPECT_EQ(ObjekteVomTyp(dok, typ::Falschwort).size(), 2u);
}

TEST(LueckentextLernansicht, WithoutWrongWordSubTypeNoWrongWordsStay) {
    for (int unter : {dok::UnterLueckentext, dok::UnterCTest}) {
        Dokument dok = lueckentextDokument(unter, "Ein <<Test>>.");
        dok.Header.fragentext = "Maus";
        // The old wrong word has to go because these sub types have none. The label added next
        // shows that the clean-up spares other kinds.
        ObjektHinzufuegen(dok, typ::Falschwort, 0, "alt", -1, 0, 0, 1, 0);
        ObjektHinzufuegen(dok, typ::AbfrageBeschriftung, 1, "bleibt", -1, 0.5, 0.5, 0, 0);
        LayoutZustand zustand;
        LueckentextAnordnen(dok, nullptr, kSeite, LayoutAnsicht{}, zustand, true, {});
        EXPECT_TRUE(ObjekteVomTyp(dok, typ::Falschwort).empty());
        EXPECT_EQ(ObjekteVomTyp(dok, typ::AbfrageBeschriftung).size(), 1u);
        EXPECT_EQ(ObjekteVomTyp(dok, typ::Lueckenfeld).size(), 1u);
    }
}

TEST(LueckentextLernansicht, LayingOutAgainMovesTheFieldsAndKeepsTheirState) {
    Dokument dok = lueckentextDokument(dok::UnterLueckentext, "Der <<Hund>> und die <<Katze>>.");
    LayoutZustand zustand;
    GenerierteObjekteNeuErzeugen(dok, kSeite, zustand, {});
    ASSERT_EQ(dok.Objekte.size(), 2u);
    dok.Objekte[1].DeckStatus = 0; // uncovered by the teacher
    const double kx = dok.Objekte[0].Kx;

    dok.Header.EinrueckRand.links = 0.3;
    QImage szene = test::Farbbild(870, 600, qRgb(255, 255, 255));
    FragenlayoutsPlatzieren(dok, zustand);
    GenerierteLayoutsZeichnen(dok, szene, LayoutAnsicht{}, zustand);
    ASSERT_EQ(dok.Objekte.size(), 2u);
    // The left margin grew by 0.3 - 0.05 = 0.25 and the field follows; 0.002 of 870 pixels leaves
    // less than two pixels for rounding.
    EXPECT_NEAR(dok.Objekte[0].Kx, kx + 0.25, 0.002);
    EXPECT_DOUBLE_EQ(dok.Objekte[0].Sx, dok.Objekte[0].Kx);
    // A scene build moves the field but must not create it afresh, which would cover it again.
    EXPECT_EQ(dok.Objekte[1].DeckStatus, 0);
    EXPECT_EQ(dok.Objekte[1].Cap, "Katze");
}

TEST(LueckentextLernansicht, TextIsDrawnOnlyWhileItsLayerIsShown) {
    Dokument dok = lueckentextDokument(dok::UnterLueckentext, "Sichtbarer <<Text>> hier.");
    LayoutZustand zustand;
    GenerierteObjekteNeuErzeugen(dok, kSeite, zustand, {});
    const QImage weiss = test::Farbbild(870, 600, qRgb(255, 255, 255));

    QImage an = weiss;
    GenerierteLayoutsZeichnen(dok, an, LayoutAnsicht{}, zustand);
    EXPECT_NE(an, weiss);

    LayoutAnsicht aus;
    aus.schalter[ebene::TexteBilder] = false;
    QImage versteckt = weiss;
    GenerierteLayoutsZeichnen(dok, versteckt, aus, zustand);
    EXPECT_EQ(versteckt, weiss);

    aus.uebungLaeuft = true; // an exercise shows every layer
    QImage lauf = weiss;
    GenerierteLayoutsZeichnen(dok, lauf, aus, zustand);
    // Matches the first picture to the pixel although the layer is still switched off in aus.
    EXPECT_EQ(lauf, an);
}

namespace {

struct Schrumpfen {
    int zeilen;
    bool passt;
};

void PrintTo(const Schrumpfen& s, std::ostream* os) {
    *os << s.zeilen << (s.passt ? " lines fit" : " lines do not fit");
}

class Schrumpfschleife : public ::testing::TestWithParam<Schrumpfen> {};

} // namespace

TEST_P(Schrumpfschleife, ShrinksUntilTheTextFitsOrTheFontIsBelowNinePixels) {
    Dokument dok = lueckentextDokument(dok::UnterLueckentext, langerText(GetParam().zeilen));
    LayoutZustand zustand;
    const int hoehe = LueckentextAnordnen(dok, nullptr, kSeite, LayoutAnsicht{}, zustand, true, {});
    // The shrink is counted from 22: a height of 14 stands for a shrink of 8.
    EXPECT_EQ(zustand.lueckentextSchrumpfung, 22 - hoehe);
    EXPECT_EQ(dok.Header.LueckentextHoehe, -hoehe);
    const auto felder = ObjekteVomTyp(dok, typ::Lueckenfeld);
    ASSERT_EQ(int(felder.size()), GetParam().zeilen);
    if (GetParam().passt) {
        EXPECT_GE(hoehe, 9);
        EXPECT_LT(hoehe, 22);
        EXPECT_LT(felder.back()->Ky, 1.0);
        // One pixel more would not have fitted: starting there shrinks again.
        Dokument nochmal = dok;
        // Starts one pixel above the height found. The result may also be lower than hoehe,
        // because large heights shrink by two pixels at a time and a start between those steps can
        // skip over it.
        LayoutZustand groesser{22 - hoehe - 1};
        EXPECT_LE(
            LueckentextAnordnen(nochmal, nullptr, kSeite, LayoutAnsicht{}, groesser, true, {}),
            hoehe);
    } else {
        // 22, 20, 18, 16, 14, 13, 12, 11, 10, 9, 8: the first height below 9 is kept.
        EXPECT_EQ(hoehe, 8);
        // Even at this height 200 lines run past the lower margin at 0.95, and the fields are
        // placed all the same.
        EXPECT_GT(felder.back()->Ky, 0.95);
    }

    // The next layout of the same page starts from the shrink found and keeps it.
    const int wieder =
        LueckentextAnordnen(dok, nullptr, kSeite, LayoutAnsicht{}, zustand, false, {});
    // The call passes false for creating objects and the zustand of the first layout, so the
    // height has to come from the stored shrink.
    EXPECT_EQ(wieder, hoehe);
}

// 30 lines end the loop by fitting, 200 by reaching the lower limit, so both exits are covered.
INSTANTIATE_TEST_SUITE_P(LueckentextLernansicht, Schrumpfschleife,
                         ::testing::Values(Schrumpfen{30, true}, Schrumpfen{200, false}),
                         test::GedruckterName{});
