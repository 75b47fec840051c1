#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "core/modell/DRechteck.h"

namespace kreidolin {

// The grid of 3 × 2 answer cards of a single question, over the answer area of the page.
struct Fragenraster {
    QSize karte; // every card, shown or not
    int abstand = 0;
    QPoint ursprung; // top left of place 1, panel pixels

    // Top left of place 1 .. 6.
    QPoint platz(int p) const;
};

// The grid for the page margins `rand` (page fractions) and the page picture at `bild` on the
// panel.
Fragenraster FragenrasterBerechnen(const DRechteck& rand, const QRect& bild);

} // namespace kreidolin
