#pragma once

#include <cmath>

namespace kreidolin {

// The one rounding rule of the program: to the nearest integer, exact halves to the even
// neighbour. Every layout computation rounds through here.
inline double rundenD(double wert) {
    const double unten = std::floor(wert);
    const double rest = wert - unten;
    if (rest > 0.5) return unten + 1.0;
    if (rest < 0.5) return unten;
    return std::fmod(unten, 2.0) == 0.0 ? unten : unten + 1.0;
}

inline int runden(double wert) {
    if (!std::isfinite(wert)) return 0;
    const double r = rundenD(wert);
    if (r >= 2147483647.0) return 2147483647;
    if (r <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(r);
}

} // namespace kreidolin
