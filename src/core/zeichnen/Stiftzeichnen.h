#pragma once

#include <QImage>
#include <QPolygonF>
#include <QRectF>

#include "core/modell/Farbe.h"

namespace kreidolin {

// How a pen stroke changes the pixels it covers.
enum class Stiftmodus {
    Kopieren,    // the pen colour, opaque
    Invertieren, // the destination's colour inverted, alpha kept; twice restores the pixel
    Maske        // destination AND pen colour, alpha kept
};

struct Stift {
    Farbe farbe = 0x000000;
    int breite = 1;
    Stiftmodus modus = Stiftmodus::Kopieren;
};

// Canvas drawing with a pen, without antialiasing, round ends and joins. Each call changes
// every covered pixel exactly once, even where the figure crosses itself, so an inverted
// preview drawn twice leaves the picture as it was.
void StiftLinie(QImage& bild, const Stift& stift, QPointF a, QPointF b);
void StiftPolylinie(QImage& bild, const Stift& stift, const QPolygonF& punkte);
void StiftRechteck(QImage& bild, const Stift& stift, const QRectF& r);
void StiftEllipse(QImage& bild, const Stift& stift, const QRectF& r);

} // namespace kreidolin
