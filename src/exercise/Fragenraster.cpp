/*
 * Lays out the answer cards of a question as three columns and two rows, scaled to the page
 * picture but with a minimum size.
 */
#include "exercise/Fragenraster.h"

#include <algorithm>

#include "core/modell/Runden.h"

namespace kreidolin {

QPoint Fragenraster::platz(int p) const {
    // Places count row by row: place 5 becomes index 4, the middle of the lower row. Values
    // outside 1 to 6 fall on the nearest end.
    const int i = std::clamp(p, 1, 6) - 1;
    return ursprung +
           QPoint((i % 3) * (karte.width() + abstand), (i / 3) * (karte.height() + abstand));
}

Fragenraster FragenrasterBerechnen(const DRechteck& rand, const QRect& bild) {
    const double breite = (1.0 - rand.links - rand.rechts) * bild.width();
    const double hoehe = (1.0 - rand.oben - rand.unten) * bild.height();
    const double l = (1.0 - rand.oben - rand.unten) / 0.64;
    Fragenraster r;
    // A text area 400 pixels wide would give 128, so the card keeps 150.
    r.karte = QSize(std::max(150, runden(0.32 * breite)), std::max(46, runden(0.1 * hoehe)));
    r.abstand = std::max(20, runden(0.02 * breite));
    r.ursprung = bild.topLeft() + QPoint(runden(rand.links * bild.width()) + 4,
                                         runden((rand.oben + 0.415 * l) * bild.height()));
    return r;
}

} // namespace kreidolin
