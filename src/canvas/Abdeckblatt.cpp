/*
 * Keeps the cover sheet's rectangle, visibility and touched flag. A drag starts with `Druecken`,
 * which stores the grip point; each `Ziehen` then applies the step from that point and moves it
 * along.
 */
#include "canvas/Abdeckblatt.h"

#include <algorithm>

namespace kreidolin {

void Abdeckblatt::Umschalten(QSize leinwand) {
    if (sichtbar_ && !beruehrt_)
        Ausblenden();
    else
        Einblenden(leinwand);
}

void Abdeckblatt::Einblenden(QSize leinwand) {
    rechteck_ = QRect(QPoint(0, 0), leinwand);
    sichtbar_ = true;
    beruehrt_ = false;
}

void Abdeckblatt::Ausblenden() {
    sichtbar_ = false;
    beruehrt_ = false;
}

void Abdeckblatt::Druecken(QPoint punkt) {
    griff_ = punkt;
    beruehrt_ = true;
}

void Abdeckblatt::Ziehen(AbdeckTeil teil, QPoint punkt) {
    const int dx = punkt.x() - griff_.x(), dy = punkt.y() - griff_.y();
    griff_ = punkt;
    if (teil == AbdeckTeil::Blatt) {
        rechteck_.translate(dx, dy);
        return;
    }
    constexpr int kMin = 2 * kRand;
    int l = rechteck_.left(), t = rechteck_.top();
    // `QRect::right()` is left + width - 1, so the exclusive edges are computed from the size
    // instead.
    int r = l + rechteck_.width(), b = t + rechteck_.height();
    const bool links = teil == AbdeckTeil::Links || teil == AbdeckTeil::LinksOben ||
                       teil == AbdeckTeil::LinksUnten;
    const bool rechts = teil == AbdeckTeil::Rechts || teil == AbdeckTeil::RechtsOben ||
                        teil == AbdeckTeil::RechtsUnten;
    const bool oben =
        teil == AbdeckTeil::Oben || teil == AbdeckTeil::LinksOben || teil == AbdeckTeil::RechtsOben;
    const bool unten = teil == AbdeckTeil::Unten || teil == AbdeckTeil::LinksUnten ||
                       teil == AbdeckTeil::RechtsUnten;
    // The dragged edge stops `kMin` (80) before the opposite one: with l = 100, r = 200 and dx =
    // 50, l becomes 120, not 150. Corner parts set two of these flags.
    if (links) l = std::min(l + dx, r - kMin);
    if (rechts) r = std::max(r + dx, l + kMin);
    if (oben) t = std::min(t + dy, b - kMin);
    if (unten) b = std::max(b + dy, t + kMin);
    rechteck_ = QRect(l, t, r - l, b - t);
}

} // namespace kreidolin
