#pragma once

#include <QImage>
#include <QSize>

namespace kreidolin {

// Nine-slice scaling: the four corners of `rand` pixels are copied, the edges and the centre
// stretched to `ziel`; what no slice covers takes the colour of the pixel at (rand, rand).
QImage NeunTeileSkalieren(const QImage& quelle, QSize ziel, int rand = 30);

} // namespace kreidolin
