/*
 * Computes the layout of a sliding puzzle and keeps its board. Aufbauen lays out the solved board,
 * shuffles it by moving the hole and then clears the move count; after that Klick asks
 * IstBeweglich, swaps the tile with the hole and counts again. Both the shuffle and the clicks go
 * through tauscheMitLoch, which keeps the hole's position in step with Brett.
 */
#include "exercise/Schiebepuzzle.h"

#include <algorithm>
#include <cstdlib>

#include "core/modell/Runden.h"

namespace kreidolin {

namespace {

// The hole's steps as (column, row), in the order the shuffle draws them.
constexpr std::array<std::array<int, 2>, 4> Richtungen{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};

} // namespace

// A picture of 400 x 300 in a panel of 420 x 320 with n = 4 compares 128000 > 126000, so the width
// decides: tiles of 400 / 4 = 100 by 100 * 300 / 400 = 75, with offsets of 10 and 10.
PuzzleMasse PuzzleMasseFuer(QSize panel, QSize bild, int n) {
    PuzzleMasse m;
    n = std::clamp(n, Schiebepuzzle::MinTeile, Schiebepuzzle::MaxTeile);
    const int pw = panel.width();
    const int ph = panel.height();
    const int bw = std::max(1, bild.width());
    const int bh = std::max(1, bild.height());
    // bw / bh > pw / ph, compared without division.
    if (static_cast<qint64>(bw) * ph > static_cast<qint64>(pw) * bh) {
        // A panel narrower than 20 pixels gives tiles of size 0 rather than a negative size.
        m.TeilBreite = std::max(0, (pw - 20) / n);
        m.TeilHoehe = static_cast<int>(static_cast<qint64>(m.TeilBreite) * bh / bw);
    } else {
        m.TeilHoehe = std::max(0, (ph - 20) / n);
        m.TeilBreite = static_cast<int>(static_cast<qint64>(bw) * m.TeilHoehe / bh);
    }
    m.Links = (pw - n * m.TeilBreite) / 2;
    m.Oben = (ph - n * m.TeilHoehe) / 2;
    return m;
}

// Column 1 of 3 in a picture 300 wide gives 101 and 199, so the part covers the pixels 101 to 198.
QRect PuzzleTeilQuelle(int spalte, int zeile, int spalten, int zeilen, QSize bild) {
    const double w = bild.width();
    const double h = bild.height();
    const int links = runden(spalte / static_cast<double>(spalten) * w) + 1;
    const int oben = runden(zeile / static_cast<double>(zeilen) * h) + 1;
    const int rechts = runden((spalte + 1) / static_cast<double>(spalten) * w) - 1;
    const int unten = runden((zeile + 1) / static_cast<double>(zeilen) * h) - 1;
    // Right and bottom are exclusive, as in a copy from one rectangle to another.
    return QRect(QPoint(links, oben), QPoint(rechts - 1, unten - 1));
}

void Schiebepuzzle::Aufbauen(int n, bool nurNachbarn, std::mt19937& zufall) {
    n = std::clamp(n, MinTeile, MaxTeile);
    Spalten = n;
    Zeilen = n;
    NurNachbarn = nurNachbarn;
    for (int c = 0; c < Spalten; ++c) {
        for (int r = 0; r < Zeilen; ++r)
            Brett[c][r] = r * Spalten + c;
    }
    LochSpalte = Spalten - 1;
    LochZeile = Zeilen - 1;
    LochTeil = Spalten * Zeilen - 1;
    mischen(zufall);
    Zuege = 0;
    Zaehle();
}

// Only steps that stay on the board count towards `zuege`, which is 4 * 9 * 6 = 216 for 3 x 3.
// Since each step is a swap with the hole, the way back to the solved board exists.
void Schiebepuzzle::mischen(std::mt19937& zufall) {
    std::uniform_int_distribution<int> richtung(0, 3);
    const int zuege = 4 * Spalten * Zeilen * (Spalten + Zeilen);
    do {
        for (int getan = 0; getan < zuege;) {
            const auto& d = Richtungen[richtung(zufall)];
            const int c = LochSpalte + d[0];
            const int r = LochZeile + d[1];
            if (c < 0 || c >= Spalten || r < 0 || r >= Zeilen) continue;
            tauscheMitLoch(c, r);
            ++getan;
        }
        Zaehle();
    } while (AnzFalsch == 0);
}

void Schiebepuzzle::tauscheMitLoch(int spalte, int zeile) {
    std::swap(Brett[spalte][zeile], Brett[LochSpalte][LochZeile]);
    LochSpalte = spalte;
    LochZeile = zeile;
}

// The hole counts as a position too, so a solved 3 x 3 board has 9 right, and one swap from there
// leaves 7 right and 2 wrong.
void Schiebepuzzle::Zaehle() {
    AnzRichtig = 0;
    AnzFalsch = 0;
    for (int c = 0; c < Spalten; ++c) {
        for (int r = 0; r < Zeilen; ++r) {
            if (Brett[c][r] == r * Spalten + c)
                ++AnzRichtig;
            else
                ++AnzFalsch;
        }
    }
}

Schiebepuzzle::Lage Schiebepuzzle::IstBeweglich(int teil) const {
    Lage lage;
    for (int c = 0; c < Spalten; ++c) {
        for (int r = 0; r < Zeilen; ++r) {
            if (Brett[c][r] != teil) continue;
            lage.spalte = c;
            lage.zeile = r;
        }
    }
    if (lage.spalte < 0 || teil == LochTeil) return lage;
    // The sum of column and row distance is 1 only for the four direct neighbours; a diagonal one
    // gives 2.
    const int abstand = std::abs(lage.spalte - LochSpalte) + std::abs(lage.zeile - LochZeile);
    lage.beweglich = NurNachbarn ? abstand == 1 : true;
    return lage;
}

bool Schiebepuzzle::Klick(int teil) {
    const Lage lage = IstBeweglich(teil);
    if (!lage.beweglich) return false;
    tauscheMitLoch(lage.spalte, lage.zeile);
    ++Zuege;
    Zaehle();
    return true;
}

} // namespace kreidolin
