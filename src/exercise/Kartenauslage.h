#pragma once

#include <QRect>
#include <QSize>
#include <vector>

namespace kreidolin {

// One card of the column as the layout sees it.
struct Auslagekarte {
    int hoehe = 46;
    // The narrowest the card may be: its label on one line at full size, its picture as large
    // as on a full-width card.
    int mindestbreite = 180;
};

// Where the cards lie and how much of the panel's right side they take.
struct Kartenauslage {
    int band = 180;           // width of the cards' band at the panel's right edge
    int bahnen = 1;           // side-by-side columns ("lanes") of cards in the band
    std::vector<QRect> lagen; // each card, in list order
};

// The page keeps at least this share of its size when it gives up width to the cards.
inline constexpr double kMindestSeitenanteil = 0.8;

// Lays out the card column of an assignment run on a panel of `panel` pixels whose picture
// shows a page of `seite` (only its proportions count; empty: no page).
//
// Cards go upwards from the panel's bottom right, the first card uppermost and in front, and a
// column ends above y = 100. Where one column does not hold every card, the band widens into
// further columns, in this order of preference:
//   1. full-width columns in room the page leaves free (the page keeps its size);
//   2. narrower cards (see `mindestbreite`) in that free room;
//   3. narrow columns that take width from the page, while it keeps `kMindestSeitenanteil`;
//   4. as many columns as 3. allows, the rest continuing as stacks 12 pixels further left and
//      7 pixels higher each; the band then includes the stacks, so no card covers the page.
// The cards are shared evenly among the columns.
Kartenauslage KartenAuslegen(QSize panel, const std::vector<Auslagekarte>& karten, QSize seite);

// The single column of full-width cards and its stacks, whatever the room.
Kartenauslage KartenStapelAuslegen(QSize panel, const std::vector<Auslagekarte>& karten);

} // namespace kreidolin
