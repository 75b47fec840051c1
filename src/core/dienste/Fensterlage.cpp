#include "core/dienste/Fensterlage.h"

#include <algorithm>

namespace kreidolin {

QRect FensterlageAufEltern(const QRect& elternRahmen, const QRect& rahmen, const QRect& verfuegbar,
                           int titelHoehe) {
    QRect lage(QPoint(), rahmen.size());
    lage.moveCenter(elternRahmen.isValid() ? elternRahmen.center() : verfuegbar.center());
    if (!verfuegbar.isValid()) return lage;
    // Right and bottom first, so that for a window larger than the area the left and top edges
    // win: the title bar with its buttons must stay in reach.
    const int titel = std::clamp(titelHoehe, 0, rahmen.height());
    const int rechts = verfuegbar.left() + verfuegbar.width() - lage.width();
    const int unten = verfuegbar.top() + verfuegbar.height() - std::max(lage.height(), titel);
    int x = std::min(lage.left(), rechts);
    int y = std::min(lage.top(), unten);
    x = std::max(x, verfuegbar.left());
    y = std::max(y, verfuegbar.top());
    lage.moveTopLeft(QPoint(x, y));
    return lage;
}

std::optional<QRect> FensterlageUeberKnoepfen(const QRect& rahmen, int knoepfeOben,
                                              const QRect& verfuegbar, int mindestHoehe) {
    const int raum = knoepfeOben - verfuegbar.top();
    if (raum < mindestHoehe || raum <= 0) return std::nullopt;
    const int hoehe = std::min(rahmen.height(), raum);
    return QRect(rahmen.left(), knoepfeOben - hoehe, rahmen.width(), hoehe);
}

} // namespace kreidolin
