#pragma once

#include <QImage>
#include <QRect>

namespace kreidolin {

// True when both bitmaps are one buffer (an implicit copy).
inline bool TeilenPixel(const QImage& a, const QImage& b) {
    return !a.isNull() && a.constBits() == b.constBits();
}

// `ziel` becomes an exact copy of `quelle` in its own pixels, in the memory it already holds
// when the size and format fit.
void BildUebernehmen(QImage& ziel, const QImage& quelle);

// Ensures `bild` owns pixels of the size in ARGB32, keeping its memory when it fits; the
// content is undefined afterwards unless it was kept.
void BildBereitstellen(QImage& bild, QSize groesse);

} // namespace kreidolin
