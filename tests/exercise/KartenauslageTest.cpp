#include <gtest/gtest.h>

#include <algorithm>

#include "exercise/Kartenauslage.h"
#include "exercise/Kartenspalte.h"
#include "view/szene/Seitenbild.h"

using namespace kreidolin;

namespace {

std::vector<Auslagekarte> Karten(int n, int mindestbreite = kKartenBreite, int hoehe = 46) {
    return std::vector<Auslagekarte>(std::size_t(n), Auslagekarte{hoehe, mindestbreite});
}

// The page's width when the picture gets `bildBreite` of a panel `hoehe` high.
int Seitenbreite(QSize seite, int bildBreite, int hoehe) {
    Seitenmass m;
    m.seite = seite;
    return SeiteEingepasst(m, bildBreite, hoehe, 1.0).width();
}

bool Ueberlappen(const std::vector<QRect>& lagen) {
    for (std::size_t i = 0; i < lagen.size(); ++i)
        for (std::size_t j = i + 1; j < lagen.size(); ++j)
            if (lagen[i].intersects(lagen[j])) return true;
    return false;
}

// The single column: the last card lies lowest at the panel's right edge; a column that
// reaches above y = 100 continues as stacks 12 pixels further left and 7 pixels higher.
TEST(Kartenstapel, ersteKarteObenWeitereStapelVersetzt) {
    const Kartenauslage a = KartenStapelAuslegen(QSize(1000, 600), Karten(14));
    EXPECT_EQ(a.lagen[13], QRect(820, 600 + 2 - 48, 180, 46));
    EXPECT_EQ(a.lagen[4].topLeft(), QPoint(820, 602 - 10 * 48));
    EXPECT_EQ(a.lagen[3].topLeft(), QPoint(808, 600 - 7 - 46));
    EXPECT_EQ(a.lagen[2].topLeft(), QPoint(808, 600 - 7 - 46 - 48));
    EXPECT_EQ(a.lagen[0].topLeft(), QPoint(808, 600 - 7 - 46 - 3 * 48));
    // The band takes the stack too, so that it does not lie over the page.
    EXPECT_EQ(a.band, 180 + 12);
}

TEST(Kartenstapel, langeSpalteBildetVieleStapel) {
    const Kartenauslage a = KartenStapelAuslegen(QSize(800, 200), Karten(9));
    // Two cards fit the first stack (154, 106); every later stack starts 7 pixels higher, so
    // on a low panel each holds one card.
    EXPECT_EQ(a.lagen[8].topLeft(), QPoint(620, 154));
    EXPECT_EQ(a.lagen[7].topLeft(), QPoint(620, 106));
    EXPECT_EQ(a.lagen[6].topLeft(), QPoint(608, 200 - 7 - 46));
    EXPECT_EQ(a.lagen[5].topLeft(), QPoint(596, 200 - 14 - 46));
    EXPECT_EQ(a.lagen[0].topLeft(), QPoint(620 - 7 * 12, 200 - 49 - 46));
    EXPECT_EQ(a.band, 180 + 7 * 12);
}

// Where the room goes, for screens and pages as pupils meet them.
TEST(Kartenauslage, raumFuerJedeKarte) {
    struct Fall {
        const char* name;
        QSize panel, seite;
        std::vector<Auslagekarte> karten;
        int bahnen, breite;
        bool seiteUnveraendert; // the page keeps its size
    };
    std::vector<Auslagekarte> gemischt = Karten(18, 90);
    gemischt[3].mindestbreite = 150;
    const Fall faelle[] = {
        // Few cards: the single column of full-width cards.
        {"eine Spalte", {1745, 1064}, {1200, 840}, Karten(12, 70), 1, 180, true},
        // 34 short labels on a wide screen: the page leaves 40 pixels; two narrow columns fit.
        {"C-Test 1920", {1745, 1064}, {1200, 840}, Karten(34, 70), 2, 107, true},
        // A tall page leaves room for full-width columns.
        {"Hochformat", {1200, 700}, {600, 900}, Karten(20), 2, 180, true},
        // 34 labels on a small screen: three narrow columns, the page gives up 40 pixels.
        {"C-Test 1024", {835, 730}, {1200, 840}, Karten(34, 70), 3, 70, false},
        // The widest label sets the width of every card.
        {"breitestes Etikett", {835, 730}, {1200, 840}, gemischt, 2, 150, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Kartenauslage a = KartenAuslegen(f.panel, f.karten, f.seite);
        ASSERT_EQ(a.lagen.size(), f.karten.size());
        EXPECT_EQ(a.bahnen, f.bahnen);
        EXPECT_EQ(a.lagen[0].width(), f.breite);
        EXPECT_FALSE(Ueberlappen(a.lagen));
        const int voll = Seitenbreite(f.seite, f.panel.width() - 185, f.panel.height());
        const int jetzt = Seitenbreite(f.seite, f.panel.width() - a.band - 5, f.panel.height());
        if (f.seiteUnveraendert) EXPECT_EQ(jetzt, voll);
        EXPECT_GE(jetzt, kMindestSeitenanteil * voll);
        for (const QRect& r : a.lagen) {
            EXPECT_GE(r.left(), f.panel.width() - a.band);
            EXPECT_LE(r.right(), f.panel.width() - 1);
            EXPECT_GE(r.top(), 100);
            EXPECT_LE(r.bottom(), f.panel.height() - 1);
        }
        // The first card uppermost in the leftmost column, the last one lowest at the right.
        EXPECT_EQ(a.lagen.back().bottomRight(), QPoint(f.panel.width() - 1, f.panel.height() - 1));
        for (const QRect& r : a.lagen) {
            EXPECT_GE(r.left(), a.lagen[0].left());
            if (r.left() == a.lagen[0].left()) EXPECT_GE(r.top(), a.lagen[0].top());
        }
    }
}

TEST(Kartenauslage, spaltenTeilenDieKartenGleichmaessig) {
    const Kartenauslage a = KartenAuslegen(QSize(835, 730), Karten(34, 70), QSize(1200, 840));
    std::vector<int> jeSpalte;
    for (const QRect& r : a.lagen) {
        const int bahn = (835 - r.right() - 1) / (r.width() + 5);
        if (std::size_t(bahn) >= jeSpalte.size()) jeSpalte.resize(std::size_t(bahn) + 1);
        ++jeSpalte[std::size_t(bahn)];
    }
    EXPECT_EQ(jeSpalte, (std::vector<int>{12, 11, 11}));
}

// More cards than the page can make room for: the columns it allows, then stacks; the band
// still covers every card, so none lies over the page.
TEST(Kartenauslage, zuVieleKartenStapelnSichNebenDerSeite) {
    const QSize panel(835, 730);
    const Kartenauslage a = KartenAuslegen(panel, Karten(120, 70), QSize(1200, 840));
    EXPECT_GE(a.bahnen, 2);
    for (const QRect& r : a.lagen)
        EXPECT_GE(r.left(), panel.width() - a.band);
    EXPECT_GT(a.band, a.bahnen * 70 + (a.bahnen - 1) * 5);
    // Full-width picture cards that the page cannot make room for: the single column.
    const Kartenauslage b = KartenAuslegen(QSize(1000, 600), Karten(14), QSize(815, 300));
    EXPECT_EQ(b.lagen, KartenStapelAuslegen(QSize(1000, 600), Karten(14)).lagen);
}

} // namespace
