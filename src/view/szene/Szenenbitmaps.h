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
// content is undefined afterwards unless it was kept. Large bitmaps take their memory from the
// scene's pixel store (below).
void BildBereitstellen(QImage& bild, QSize groesse);

// A new ARGB32 bitmap of the size, its content undefined. From a megabyte on its pixels come from
// a store of blocks that bitmaps given up leave behind (within a budget), so that a bitmap of a
// size seen before, at a zoom click or the next build, finds its memory mapped already instead
// of faulting in fresh pages.
QImage VorratsBild(QSize groesse);

} // namespace kreidolin
