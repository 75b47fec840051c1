#include "core/zeichnen/Zeichenflaeche.h"

#include <QFontMetricsF>

#include "core/modell/Runden.h"

namespace kreidolin {

void Zeichenflaeche::text(const Schriftwahl& wahl, QPoint punkt, const QString& text,
                          Textausrichtung ausrichtung) {
    if (leer() || text.isEmpty()) return;
    const QFont f = SchriftFuer(wahl);
    const QFontMetricsF fm(f);
    const int breite = runden(fm.horizontalAdvance(text));
    int x = punkt.x();
    if (ausrichtung == Textausrichtung::Zentriert)
        x -= breite / 2;
    else if (ausrichtung == Textausrichtung::Rechts)
        x -= breite;
    textlauf(f, QPointF(x, punkt.y() + runden(fm.ascent())), text, wahl.farbe);
}

} // namespace kreidolin
