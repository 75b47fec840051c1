#include "exercise/Kartenspalte.h"

#include <algorithm>
#include <cmath>

#include "core/modell/Runden.h"

namespace kreidolin {

int Kartenhoehe(const QImage& bild, bool bildkarteAnpassen) {
    if (!bildkarteAnpassen || bild.isNull() || bild.width() <= 0) return kKartenHoehe;
    if (bild.height() <= kKartenHoehe - 4) return kKartenHoehe;
    const int h = runden((kKartenBreite - 44) * double(bild.height()) / bild.width() + 4);
    // A damaged picture of absurd proportions must not make a card taller than any screen.
    return std::clamp(h, kKartenHoehe, 4000);
}

std::vector<QPoint> KartenStapeln(QSize panel, const std::vector<int>& hoehen, int freiAb) {
    std::vector<QPoint> lagen(hoehen.size());
    int oben = panel.height() + 2;
    int links = panel.width() - kKartenBreite;
    int stapel = 0;
    for (std::size_t j = hoehen.size(); j-- > 0;) {
        oben -= hoehen[j] + 2;
        if (oben < 100) {
            if (links - kKartenspalteBreite >= freiAb) {
                // A column of its own beside the last one.
                links -= kKartenspalteBreite;
                oben = panel.height() - hoehen[j];
            } else {
                ++stapel;
                links -= 12;
                oben = panel.height() - 7 * stapel - hoehen[j];
            }
        }
        lagen[j] = QPoint(links, oben);
    }
    return lagen;
}

QRect KarteImPanel(QRect karte, QPoint verschiebung, QSize panel) {
    karte.translate(verschiebung);
    if (karte.right() >= panel.width()) karte.moveRight(panel.width() - 1);
    if (karte.bottom() >= panel.height()) karte.moveBottom(panel.height() - 1);
    if (karte.left() < 0) karte.moveLeft(0);
    if (karte.top() < 0) karte.moveTop(0);
    return karte;
}

std::vector<QPoint> Rueckflug(QPoint abwurf, QPoint heim) {
    const double dx = heim.x() - abwurf.x();
    const double dy = heim.y() - abwurf.y();
    const int n = std::max(1, runden(std::sqrt(dx * dx + dy * dy) / 2.0));
    std::vector<QPoint> schritte;
    schritte.reserve(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i)
        schritte.push_back(abwurf + QPoint(runden(dx * i / n), runden(dy * i / n)));
    return schritte;
}

} // namespace kreidolin
