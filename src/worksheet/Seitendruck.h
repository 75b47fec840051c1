#pragma once

#include <QImage>
#include <QRect>

#include "core/dienste/Druckziel.h"
#include "core/zeichnen/Zeichnungsaufnahme.h"

class QPagedPaintDevice;
class QPainter;

namespace kreidolin {

// Sets the painter on a page of the device to 0.1 mm units with y growing downwards and gives
// the rectangle the measures ask for. The device's origin is the top left of its printable
// area, so the unprintable left and top margin is taken off the measured margins.
QRect SeiteInZehntelMm(QPainter& p, const QPagedPaintDevice& geraet, const Druckmasse& masse);

// A page with the picture stretched opaquely into the measured rectangle, as a job of its own
// on the device; `seiten` times one after the other for a device that makes no copies itself
// (a PDF file). False when the job could not start or the device reported an error.
bool BildDrucken(QPagedPaintDevice& geraet, const QImage& bild, const Druckmasse& masse,
                 int seiten = 1);

// The same for a recorded drawing, stretched into the rectangle as vectors.
bool ZeichnungDrucken(QPagedPaintDevice& geraet, const Zeichnungsaufnahme& zeichnung,
                      const Druckmasse& masse, int seiten = 1);

} // namespace kreidolin
