#include <gtest/gtest.h>

#include "exercise/Schiebepuzzle.h"

using namespace kreidolin;

namespace {

// A board laid out by hand: tiles in reading order, `loch` the position of the hole.
Schiebepuzzle Brett3(std::array<int, 9> teile, bool nurNachbarn) {
    Schiebepuzzle p;
    std::mt19937 zufall(1);
    p.Aufbauen(3, nurNachbarn, zufall);
    for (int i = 0; i < 9; ++i) {
        p.Brett[i % 3][i / 3] = teile[i];
        if (teile[i] == p.LochTeil) {
            p.LochSpalte = i % 3;
            p.LochZeile = i / 3;
        }
    }
    p.Zuege = 0;
    p.Zaehle();
    return p;
}

// The board is a permutation of all tiles, with the hole where the board says.
void ErwarteGueltig(const Schiebepuzzle& p) {
    std::vector<int> gesehen(p.anzahlTeile(), 0);
    for (int c = 0; c < p.Spalten; ++c) {
        for (int r = 0; r < p.Zeilen; ++r)
            ++gesehen[p.teilAn(c, r)];
    }
    for (int n : gesehen)
        EXPECT_EQ(n, 1);
    EXPECT_EQ(p.teilAn(p.LochSpalte, p.LochZeile), p.LochTeil);
    EXPECT_EQ(p.AnzRichtig + p.AnzFalsch, p.anzahlTeile());
}

// Solvability of a sliding board with the hole's row: the permutation parity of the tiles
// (hole taken as the highest number) plus the hole's taxicab distance from the bottom right
// must be even.
bool Loesbar(const Schiebepuzzle& p) {
    std::vector<int> folge;
    for (int r = 0; r < p.Zeilen; ++r) {
        for (int c = 0; c < p.Spalten; ++c)
            folge.push_back(p.teilAn(c, r));
    }
    int inversionen = 0;
    for (size_t i = 0; i < folge.size(); ++i) {
        for (size_t j = i + 1; j < folge.size(); ++j)
            inversionen += folge[i] > folge[j];
    }
    const int abstand = (p.Spalten - 1 - p.LochSpalte) + (p.Zeilen - 1 - p.LochZeile);
    return (inversionen + abstand) % 2 == 0;
}

} // namespace

TEST(SchiebepuzzleAufbau, EveryBoardSizeStartsShuffledValidAndSolvable) {
    for (int n = 3; n <= 6; ++n) {
        for (unsigned seed : {1u, 2u, 99u}) {
            SCOPED_TRACE(testing::Message() << n << "x" << n << " seed " << seed);
            Schiebepuzzle p;
            std::mt19937 zufall(seed);
            p.Aufbauen(n, true, zufall);
            EXPECT_EQ(p.Spalten, n);
            EXPECT_EQ(p.LochTeil, n * n - 1);
            EXPECT_EQ(p.Zuege, 0);
            EXPECT_GT(p.AnzFalsch, 0);
            ErwarteGueltig(p);
            EXPECT_TRUE(Loesbar(p));
        }
    }
}

TEST(SchiebepuzzleAufbau, ABoardSizeOutsideThreeToSixIsBounded) {
    std::mt19937 zufall(3);
    Schiebepuzzle p;
    p.Aufbauen(2, true, zufall);
    EXPECT_EQ(p.Spalten, 3);
    p.Aufbauen(40, true, zufall);
    EXPECT_EQ(p.Spalten, 6);
    ErwarteGueltig(p);
}

TEST(SchiebepuzzleZaehlen, TheHolesPositionCountsAsRightWhenTheHoleIsHome) {
    // Only tiles 0 and 1 exchanged; the hole (8) at the bottom right.
    const Schiebepuzzle p = Brett3({1, 0, 2, 3, 4, 5, 6, 7, 8}, true);
    EXPECT_EQ(p.AnzRichtig, 7);
    EXPECT_EQ(p.AnzFalsch, 2);
}

TEST(SchiebepuzzleKlick, OnlyNeighboursOfTheHoleMoveWhenSoSet) {
    // Hole in the middle.
    Schiebepuzzle p = Brett3({0, 1, 2, 3, 8, 5, 6, 7, 4}, true);
    struct Fall {
        int teil;
        bool beweglich;
    };
    for (const Fall& f : {Fall{1, true}, Fall{3, true}, Fall{5, true}, Fall{7, true},
                          Fall{0, false}, Fall{2, false}, Fall{4, false}, Fall{8, false}}) {
        SCOPED_TRACE(f.teil);
        EXPECT_EQ(p.IstBeweglich(f.teil).beweglich, f.beweglich);
    }
    EXPECT_FALSE(p.Klick(0));
    EXPECT_EQ(p.Zuege, 0);
    EXPECT_EQ(p.teilAn(0, 0), 0);

    EXPECT_TRUE(p.Klick(5));
    EXPECT_EQ(p.Zuege, 1);
    EXPECT_EQ(p.teilAn(1, 1), 5);
    EXPECT_EQ(p.LochSpalte, 2);
    EXPECT_EQ(p.LochZeile, 1);
    ErwarteGueltig(p);
}

TEST(SchiebepuzzleKlick, AnyTileJumpsIntoTheHoleWithOneClickWhenSoSet) {
    Schiebepuzzle p = Brett3({8, 1, 2, 3, 4, 5, 6, 7, 0}, false);
    EXPECT_TRUE(p.IstBeweglich(0).beweglich);
    EXPECT_FALSE(p.IstBeweglich(p.LochTeil).beweglich);
    EXPECT_TRUE(p.Klick(0)); // from the far corner straight into the hole
    EXPECT_EQ(p.teilAn(0, 0), 0);
    EXPECT_EQ(p.Zuege, 1);
    EXPECT_TRUE(p.geloest());
}

TEST(SchiebepuzzleKlick, TheLastMoveSolvesThePuzzle) {
    Schiebepuzzle p = Brett3({0, 1, 2, 3, 4, 5, 6, 8, 7}, true);
    EXPECT_FALSE(p.geloest());
    EXPECT_TRUE(p.Klick(7));
    EXPECT_TRUE(p.geloest());
    EXPECT_EQ(p.AnzRichtig, 9);
}

TEST(SchiebepuzzleMasse, TheBoardKeepsThePicturesRatioAndStaysCentred) {
    struct Fall {
        QSize panel, bild;
        int n;
        PuzzleMasse erwartet;
    };
    const Fall faelle[] = {
        // Wider picture than panel: the width decides.
        {{1000, 600}, {2000, 500}, 4, {10, 178, 245, 61}},
        // Taller picture: the height decides.
        {{1000, 600}, {400, 800}, 3, {356, 10, 96, 193}},
        // A very wide picture gives flat tiles, still centred.
        {{800, 600}, {8000, 100}, 5, {10, 297, 156, 1}},
    };
    for (const Fall& f : faelle) {
        const PuzzleMasse m = PuzzleMasseFuer(f.panel, f.bild, f.n);
        SCOPED_TRACE(testing::Message() << f.bild.width() << "x" << f.bild.height());
        EXPECT_EQ(m.TeilBreite, f.erwartet.TeilBreite);
        EXPECT_EQ(m.TeilHoehe, f.erwartet.TeilHoehe);
        EXPECT_EQ(m.Links, f.erwartet.Links);
        EXPECT_EQ(m.Oben, f.erwartet.Oben);
    }
}

TEST(SchiebepuzzleMasse, EachTileShowsItsShareOfThePictureOnePixelInside) {
    // 300 x 300 in 3 x 3: shares of 100 pixels, each shown from 1 to 98.
    EXPECT_EQ(PuzzleTeilQuelle(0, 0, 3, 3, {300, 300}), QRect(1, 1, 98, 98));
    EXPECT_EQ(PuzzleTeilQuelle(2, 1, 3, 3, {300, 300}), QRect(201, 101, 98, 98));
    // Shares that round: 100 / 3 = 33.3 and 66.7.
    EXPECT_EQ(PuzzleTeilQuelle(1, 0, 3, 3, {100, 100}), QRect(34, 1, 32, 31));
}
