#pragma once

#include <QImage>
#include <QPolygonF>

#include "core/modell/Farbe.h"

namespace kreidolin {

// PolygonFuellen for shapes that come again and again in the same place relative to the pixel
// grid (the number badges and info points of every scene build). The coverage Qt's rasterizer
// gives such a polygon over an opaque area is kept once the shape is seen a second time, and
// later fills blend the colour through it with the raster engine's own arithmetic, so the
// pixels are those of PolygonFuellen. Areas that are not opaque and large shapes go to
// PolygonFuellen itself.
void PolygonFuellenGemerkt(QImage& bild, const QPolygonF& polygon, Farbe farbe, int alpha = 255);

// Forgets every kept coverage (for measurements and tests).
void PolygonmaskenVergessen();

} // namespace kreidolin
