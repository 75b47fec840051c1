/*
 * Computes the info box's rectangle from the canvas, the wanted height and two limits.
 */
#include "core/dienste/Infoboxlage.h"

#include <algorithm>

namespace kreidolin {

namespace {
constexpr int kAbstand = 6;
constexpr int kMindesthoehe = 80; // the buttons and a line of text
} // namespace

QRect InfoBoxLage(const QRect& leinwand, int breite, int gewuenschteHoehe, int maxHoehe) {
    const int platz = leinwand.height() - 2 * kAbstand;
    // A canvas 60 high leaves 48, yet a box asking for 200 gets the minimum of 80; one asking for
    // 30 stays at 30.
    const int hoehe = std::max(std::min({gewuenschteHoehe, maxHoehe, platz}),
                               std::min(kMindesthoehe, gewuenschteHoehe));
    const int links =
        std::max(leinwand.left(), leinwand.left() + leinwand.width() - kAbstand - breite);
    return QRect(links, leinwand.top() + kAbstand, breite, hoehe);
}

} // namespace kreidolin
