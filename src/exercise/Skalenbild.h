#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include "exercise/Notenskala.h"

class QPainter;

namespace kreidolin {

// The size of the scale picture in the end windows.
inline constexpr int kSkalenbildBreite = 217;
inline constexpr int kSkalenbildHoehe = 273;

// The scale as a bar of coloured bands with ticks and bounds on the left and the performance
// marked on the right.
void ZeichneSkala(QPainter& p, const QRect& rechteck, double leistung, const Notenskala& skala);

// The picture on the given background.
QImage Skalenbild(double leistung, const Notenskala& skala, const QColor& hintergrund,
                  QSize groesse = {kSkalenbildBreite, kSkalenbildHoehe});

} // namespace kreidolin
