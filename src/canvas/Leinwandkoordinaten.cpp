/*
 * Converts points between control, displayed bitmap and page, using the bitmap's corner and the
 * visible window.
 */
#include "canvas/Leinwandkoordinaten.h"

#include <algorithm>

#include "core/modell/Runden.h"

namespace kreidolin {

QPoint SteuerungZuBild(const Leinwandlage& lage, QPoint p) {
    return p - lage.bildEcke();
}

QPointF SteuerungZuDokument(const Leinwandlage& lage, QPoint p) {
    const QPoint b = SteuerungZuBild(lage, p);
    // An empty bitmap would divide by zero; the fraction 0 then yields the window's left edge.
    const double fx = lage.anzeige.width() > 0 ? double(b.x()) / lage.anzeige.width() : 0.0;
    const double fy = lage.anzeige.height() > 0 ? double(b.y()) / lage.anzeige.height() : 0.0;
    const DRechteck& a = lage.ausschnitt;
    // With a window 0.2 .. 0.6 and a bitmap 400 wide, b.x = 100 gives 0.3.
    return {std::clamp(a.links + (a.rechts - a.links) * fx, 0.0, 1.0),
            std::clamp(a.oben + (a.unten - a.oben) * fy, 0.0, 1.0)};
}

QPoint DokumentZuSteuerung(const Leinwandlage& lage, QPointF d) {
    const DRechteck& a = lage.ausschnitt;
    const double w = a.rechts - a.links, h = a.unten - a.oben;
    // Not clamped: points outside the window map outside the bitmap.
    const double fx = w > 0 ? (d.x() - a.links) / w : 0.0;
    const double fy = h > 0 ? (d.y() - a.oben) / h : 0.0;
    return lage.bildEcke() +
           QPoint(runden(fx * lage.anzeige.width()), runden(fy * lage.anzeige.height()));
}

} // namespace kreidolin
