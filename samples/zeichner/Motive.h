#pragma once

#include <QPainter>
#include <QRectF>

namespace zeichner {

// Animals drawn into a box; each keeps its proportions and is centred in the box.
void igelMotiv(QPainter& p, const QRectF& kasten);
void bieneMotiv(QPainter& p, const QRectF& kasten);
void marienkaeferMotiv(QPainter& p, const QRectF& kasten);

} // namespace zeichner
