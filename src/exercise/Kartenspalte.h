#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace kreidolin {

constexpr int kKartenBreite = 180;
constexpr int kKartenHoehe = 46;
// The card column beside the picture, with its separator.
constexpr int kKartenspalteBreite = kKartenBreite + 5;

// The height of a card: a picture card that adapts to its picture grows for a tall picture.
int Kartenhoehe(const QImage& bild, bool bildkarteAnpassen);

// A card moved by `verschiebung` and kept inside the panel.
QRect KarteImPanel(QRect karte, QPoint verschiebung, QSize panel);

// The positions of the fly-back from the drop position home, one per millisecond step.
std::vector<QPoint> Rueckflug(QPoint abwurf, QPoint heim);

} // namespace kreidolin
