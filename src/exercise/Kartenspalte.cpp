/*
 * Works out card geometry without keeping any state: how tall a card is, where a shifted one may
 * lie, and which points it passes on its way home.
 */
#include "exercise/Kartenspalte.h"

#include <algorithm>
#include <cmath>

#include "core/modell/Runden.h"

namespace kreidolin {

int Kartenhoehe(const QImage& bild, bool bildkarteAnpassen) {
    if (!bildkarteAnpassen || bild.isNull() || bild.width() <= 0) return kKartenHoehe;
    if (bild.height() <= kKartenHoehe - 4) return kKartenHoehe;
    // The picture gets 136 of the 180 pixels, so one of 200 x 400 gives 136 * 400 / 200 + 4 = 276.
    const int h = runden((kKartenBreite - 44) * double(bild.height()) / bild.width() + 4);
    // A damaged picture of absurd proportions must not make a card taller than any screen.
    return std::clamp(h, kKartenHoehe, 4000);
}

QRect KarteImPanel(QRect karte, QPoint verschiebung, QSize panel) {
    karte.translate(verschiebung);
    if (karte.right() >= panel.width()) karte.moveRight(panel.width() - 1);
    if (karte.bottom() >= panel.height()) karte.moveBottom(panel.height() - 1);
    // Left and top are corrected last, so a card larger than the panel keeps its top left corner
    // inside.
    if (karte.left() < 0) karte.moveLeft(0);
    if (karte.top() < 0) karte.moveTop(0);
    return karte;
}

std::vector<QPoint> Rueckflug(QPoint abwurf, QPoint heim) {
    const double dx = heim.x() - abwurf.x();
    const double dy = heim.y() - abwurf.y();
    // About two pixels a step: 100 pixels give n = 50 and 51 points. The minimum of 1 keeps the
    // division by n valid when both points coincide.
    const int n = std::max(1, runden(std::sqrt(dx * dx + dy * dy) / 2.0));
    std::vector<QPoint> schritte;
    schritte.reserve(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i)
        schritte.push_back(abwurf + QPoint(runden(dx * i / n), runden(dy * i / n)));
    return schritte;
}

} // namespace kreidolin
