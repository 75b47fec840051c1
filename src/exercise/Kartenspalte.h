#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <limits>
#include <vector>

namespace kreidolin {

constexpr int kKartenBreite = 180;
constexpr int kKartenHoehe = 46;
// The card column beside the picture, with its separator.
constexpr int kKartenspalteBreite = kKartenBreite + 5;

// The height of a card: a picture card that adapts to its picture grows for a tall picture.
int Kartenhoehe(const QImage& bild, bool bildkarteAnpassen);

// Places the cards of the column, given in list order, from the last to the first: stacked
// upwards from the panel's bottom right; a column that reaches above y = 100 continues as a
// further stack 12 pixels to the left and 7 pixels higher. The first card lies uppermost.
// Where the panel has room left of the column down to x = `freiAb` (beside the picture), a
// further stack becomes a whole column of its own there, so that no card hides behind another.
std::vector<QPoint> KartenStapeln(QSize panel, const std::vector<int>& hoehen,
                                  int freiAb = std::numeric_limits<int>::max());

// A card moved by `verschiebung` and kept inside the panel.
QRect KarteImPanel(QRect karte, QPoint verschiebung, QSize panel);

// The positions of the fly-back from the drop position home, one per millisecond step.
std::vector<QPoint> Rueckflug(QPoint abwurf, QPoint heim);

} // namespace kreidolin
