#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <random>

namespace kreidolin {

// Where the board sits inside the panel and how large a tile is.
struct PuzzleMasse {
    int Links = 0;
    int Oben = 0;
    int TeilBreite = 0;
    int TeilHoehe = 0;
};

// The tile size and offsets for n x n tiles of a picture of `bild` in a panel of `panel`: the
// board fills the panel less 20 pixels along the picture's tighter side, keeps the picture's
// ratio and is centred.
PuzzleMasse PuzzleMasseFuer(QSize panel, QSize bild, int n);

// The part of the source picture that tile (spalte, zeile) shows: one pixel inside its share of
// the picture on each side, so that the tiles' pictures stay apart.
QRect PuzzleTeilQuelle(int spalte, int zeile, int spalten, int zeilen, QSize bild);

// The board of the sliding puzzle: which tile lies where, the hole, the moves and the counts.
// A tile's number is its home row times `Spalten` plus its home column; the hole is the missing
// bottom-right tile.
class Schiebepuzzle {
public:
    static constexpr int MinTeile = 3;
    static constexpr int MaxTeile = 6;

    // A solved board of n x n (bounded to 3 .. 6), then shuffled by random moves of the hole
    // until at least one position holds another tile, so that the puzzle is always solvable and
    // never starts solved.
    void Aufbauen(int n, bool nurNachbarn, std::mt19937& zufall);

    // The tile's position and whether it may move now: next to the hole with `NurNachbarn`,
    // anywhere otherwise. The hole itself never moves.
    struct Lage {
        int spalte = -1;
        int zeile = -1;
        bool beweglich = false;
    };
    Lage IstBeweglich(int teil) const;

    // A click on a tile: a movable one changes place with the hole and counts as a move.
    // True when the tile moved.
    bool Klick(int teil);

    void Zaehle();
    bool geloest() const { return AnzFalsch == 0; }
    int teilAn(int spalte, int zeile) const { return Brett[spalte][zeile]; }
    int anzahlTeile() const { return Spalten * Zeilen; }

    int Spalten = MinTeile;
    int Zeilen = MinTeile;
    int LochSpalte = MinTeile - 1;
    int LochZeile = MinTeile - 1;
    int LochTeil = MinTeile * MinTeile - 1;
    std::array<std::array<int, MaxTeile>, MaxTeile> Brett{}; // [column][row]
    bool NurNachbarn = true;
    int Zuege = 0;
    int AnzRichtig = 0;
    int AnzFalsch = 0;

private:
    void mischen(std::mt19937& zufall);
    void tauscheMitLoch(int spalte, int zeile);
};

} // namespace kreidolin
