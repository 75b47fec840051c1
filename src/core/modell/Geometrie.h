#pragma once

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <random>

#include "core/modell/DRechteck.h"
#include "core/modell/Farbe.h"

namespace kreidolin {

// Geometry and colour helpers shared by the view, the board and the exercises.

// The normalised rectangle spanned by two pixel points, right and bottom one beyond the larger
// coordinate (the rectangle covers both points).
QRect RechteckAusPunkten(QPoint a, QPoint b);

template <typename T> T Begrenzen(T wert, T unten, T oben) {
    return wert < unten ? unten : (wert > oben ? oben : wert);
}

// left <= x < right and top <= y < bottom.
bool PunktInRechteck(double x, double y, const DRechteck& r);

// True when a corner or an edge midpoint of either rectangle lies inside the other.
bool RechteckeUeberlappen(const DRechteck& a, const DRechteck& b);

// Distance of (px, py) from the line through the two end points; from the point when they
// coincide.
double AbstandVonStrecke(double px, double py, double x1, double y1, double x2, double y2);

// Within the tolerance of the line and inside the segment's bounding box widened by it.
bool PunktNaheStrecke(double px, double py, double x1, double y1, double x2, double y2,
                      double toleranz);

// Moves r by (dx, dy), then back inside the bounds, then clamps each edge to them.
QRect RechteckInGrenzen(QRect r, int dx, int dy, const QRect& grenzen);

// Per channel round((1 - t) * a + t * b).
Farbe FarbMischung(Farbe a, Farbe b, double t);

// low + a random number 0 ... high - low.
template <typename Generator> int ZufallImBereich(Generator& gen, int unten, int oben) {
    if (oben <= unten) return unten;
    std::uniform_int_distribution<int> v(0, oben - unten);
    return unten + v(gen);
}

// step * round(value / step), and the floor and ceiling variants.
double AufRasterRunden(double schritt, double wert);
double AufRasterAbrunden(double schritt, double wert);
double AufRasterAufrunden(double schritt, double wert);

} // namespace kreidolin
