#include <gtest/gtest.h>

#include <optional>

#include "core/modell/DeckStatus.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Kartenspalte.h"
#include "exercise/Zuordnungstreffer.h"

using namespace kreidolin;

namespace {

TEST(Kartenhoehe, bildkarteWaechstNurMitAnpassen) {
    QImage hoch(100, 200, QImage::Format_ARGB32);
    EXPECT_EQ(Kartenhoehe(hoch, false), 46);
    EXPECT_EQ(Kartenhoehe(hoch, true), 276); // 136 * 2 + 4
    EXPECT_EQ(Kartenhoehe(QImage(100, 40, QImage::Format_ARGB32), true), 46);
    EXPECT_EQ(Kartenhoehe(QImage(300, 50, QImage::Format_ARGB32), true), 46); // 27 -> at least 46
    EXPECT_EQ(Kartenhoehe(QImage(1, 30000, QImage::Format_ARGB32), true), 4000);
}

TEST(Rueckflug, schritteVonAbwurfNachHause) {
    const std::vector<QPoint> s = Rueckflug(QPoint(100, 100), QPoint(106, 108));
    ASSERT_EQ(s.size(), 6u); // distance 10, five steps of two pixels
    EXPECT_EQ(s.front(), QPoint(100, 100));
    EXPECT_EQ(s[1], QPoint(101, 102)); // 1.2 and 1.6 rounded
    EXPECT_EQ(s.back(), QPoint(106, 108));
    EXPECT_EQ(Rueckflug(QPoint(5, 5), QPoint(5, 5)).size(), 2u);
}

TEST(KarteImPanel, bleibtInnerhalb) {
    const QSize panel(500, 400);
    EXPECT_EQ(KarteImPanel(QRect(10, 10, 180, 46), QPoint(-50, -50), panel).topLeft(),
              QPoint(0, 0));
    EXPECT_EQ(KarteImPanel(QRect(300, 300, 180, 46), QPoint(100, 100), panel).topLeft(),
              QPoint(320, 354));
    EXPECT_EQ(KarteImPanel(QRect(10, 10, 180, 46), QPoint(5, 7), panel).topLeft(), QPoint(15, 17));
}

class Treffer : public ::testing::Test {
protected:
    Dokument dok;
    int feld(int t, DRechteck r, int deck = -5, int nummer = 1) {
        const int i = ObjektHinzufuegen(dok, t, 1, "x", 0, 0, 0, 1, 0);
        ObjDataTyp& o = dok.Objekte[std::size_t(i)];
        o.Umriss = r;
        o.DeckStatus = deck;
        o.Nummer = nummer;
        return i;
    }
};

TEST_F(Treffer, linkeKanteInDerMitteVorEckenueberlappung) {
    const int ueberlappt = feld(typ::AbfrageBeschriftung, {0.10, 0.10, 0.20, 0.20});
    const int enthaelt = feld(typ::Lueckenfeld, {0.30, 0.00, 0.50, 0.40});
    // Left edge at x 0.35, middle at y 0.2: inside the second; a corner lies in the first.
    EXPECT_EQ(ZuordnungsTreffer(dok, {0.35, 0.15, 0.55, 0.25}), enthaelt);
    EXPECT_EQ(ZuordnungsTreffer(dok, {0.05, 0.05, 0.12, 0.12}), ueberlappt);
    // A field's corner inside a large card counts too.
    EXPECT_EQ(ZuordnungsTreffer(dok, {0.05, 0.05, 0.25, 0.07}), -1);
    EXPECT_EQ(ZuordnungsTreffer(dok, {0.05, 0.05, 0.25, 0.25}), ueberlappt);
    // The right edge is outside.
    EXPECT_EQ(ZuordnungsTreffer(dok, {0.20, 0.12, 0.28, 0.14}), -1);
}

// Small positions (40 x 22 px at 1024 x 768) under wider, lower cards.
TEST_F(Treffer, abwurfTabelle) {
    const int links = feld(typ::AbfrageBeschriftung, {0.40, 0.40, 0.44, 0.43});
    const int rechts = feld(typ::AbfrageBeschriftung, {0.46, 0.40, 0.50, 0.43});
    struct Fall {
        const char* name;
        DRechteck karte;
        std::optional<DPunkt> zeiger;
        int erwartet;
    };
    const Fall faelle[] = {
        // The card's centre on the left position; neither edge nor corner inside.
        {"mittig", {0.37, 0.405, 0.45, 0.425}, std::nullopt, links},
        // Centre between the positions, pointer on the right one.
        {"zeiger innen", {0.38, 0.405, 0.52, 0.425}, DPunkt{0.47, 0.41}, rechts},
        {"zeiger daneben", {0.38, 0.405, 0.52, 0.425}, DPunkt{0.45, 0.41}, -1},
        // The left edge counts where the centre lies in no position.
        {"linke Kante", {0.41, 0.405, 0.47, 0.425}, std::nullopt, links},
        // A wide card centred on the right position reaches the left one with its left edge.
        {"mittig rechts, Kante links", {0.42, 0.405, 0.54, 0.425}, std::nullopt, rechts},
        {"neben allen", {0.10, 0.10, 0.20, 0.12}, DPunkt{0.15, 0.11}, -1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ZuordnungsTreffer(dok, f.karte, -1, f.zeiger), f.erwartet) << f.name;
    // Over two positions that both hold the centre: the larger overlap.
    feld(typ::AbfrageBeschriftung, {0.64, 0.595, 0.66, 0.63}); // first in object order
    const int gross = feld(typ::AbfrageBeschriftung, {0.60, 0.60, 0.70, 0.625});
    EXPECT_EQ(ZuordnungsTreffer(dok, {0.58, 0.605, 0.72, 0.62}), gross);
    // Only the marked position in single-position mode.
    EXPECT_EQ(ZuordnungsTreffer(dok, {0.37, 0.405, 0.45, 0.425}, rechts), -1);
}

// A card centred on a field already filled does not land in the open neighbour its left edge
// reaches: the pupil put it on the filled one.
TEST_F(Treffer, gefuelltesFeldUnterDerMitteZaehltNirgends) {
    const int offen = feld(typ::AbfrageBeschriftung, {0.30, 0.40, 0.34, 0.43});
    feld(typ::AbfrageBeschriftung, {0.36, 0.40, 0.40, 0.43}, DeckStatus::RotesKreuz);
    const DRechteck karte{0.32, 0.405, 0.44, 0.425}; // centre 0.38, left edge in the open one
    EXPECT_EQ(ZuordnungsTreffer(dok, karte), -1);
    EXPECT_EQ(ZuordnungsTreffer(dok, karte, -1, DPunkt{0.31, 0.41}), -1);
    // Beside the filled field the left edge still counts.
    EXPECT_EQ(ZuordnungsTreffer(dok, {0.32, 0.405, 0.36, 0.425}), offen);
}

TEST_F(Treffer, nurOffeneNummerierteKandidaten) {
    const DRechteck r{0.1, 0.1, 0.3, 0.3};
    const DRechteck karte{0.15, 0.15, 0.2, 0.2};
    feld(typ::AbfrageBeschriftung, r, -3);
    feld(typ::FixeBeschriftung, r);
    feld(typ::AbfrageBild, r, -5, -1);
    EXPECT_EQ(ZuordnungsTreffer(dok, karte), -1);
    const int frageZwei = feld(typ::EinzelAntwort, r);
    dok.Objekte[std::size_t(frageZwei)].FrageNummer = 2;
    dok.AktFrageNummer = 1;
    EXPECT_EQ(ZuordnungsTreffer(dok, karte), -1);
    dok.AktFrageNummer = 2;
    EXPECT_EQ(ZuordnungsTreffer(dok, karte), frageZwei);
    const int fragezeichen = feld(typ::TabelleAbfrageText, r, -5, 0);
    EXPECT_EQ(ZuordnungsTreffer(dok, karte, fragezeichen), fragezeichen);
}

} // namespace
