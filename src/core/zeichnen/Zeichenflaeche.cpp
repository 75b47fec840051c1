/*
 * Places a single line of text: one overload measures it and passes it to the other, which turns
 * top point and alignment into the baseline start that textlauf expects.
 */
#include "core/zeichnen/Zeichenflaeche.h"

namespace kreidolin {

void Zeichenflaeche::text(const Schriftwahl& wahl, QPoint punkt, const QString& text,
                          Textausrichtung ausrichtung) {
    if (leer() || text.isEmpty()) return;
    this->text(TextzeileMessen(wahl, text), wahl.farbe, punkt, text, ausrichtung);
}

void Zeichenflaeche::text(const Textzeile& zeile, Farbe farbe, QPoint punkt, const QString& text,
                          Textausrichtung ausrichtung) {
    if (leer() || text.isEmpty()) return;
    int x = punkt.x();
    // Halving drops the fraction: width 15 centred at x 100 starts at 93.
    if (ausrichtung == Textausrichtung::Zentriert)
        x -= zeile.breite / 2;
    else if (ausrichtung == Textausrichtung::Rechts)
        x -= zeile.breite;
    textlauf(zeile.schrift, QPointF(x, punkt.y() + zeile.oberlaenge), text, farbe);
}

} // namespace kreidolin
