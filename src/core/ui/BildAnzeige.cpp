/*
 * Paints one bitmap centred over a background fill and passes mouse events on as signals. The
 * setters only store their value and schedule a repaint; the drawing happens in the paint handler.
 * Signal positions are widget pixels, so a receiver subtracts the picture's origin to get picture
 * pixels.
 */
#include "core/ui/BildAnzeige.h"

#include <QMouseEvent>
#include <QPainter>

namespace kreidolin {

BildAnzeige::BildAnzeige(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true); // moves are reported without a pressed button, too
    // Qt no longer clears the widget first, so painting must cover every pixel; the full fill does
    // that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BildAnzeige::setBild(const QImage& bild) {
    bild_ = bild;
    update();
}

void BildAnzeige::setHintergrund(Farbe farbe) {
    hintergrund_ = zuQColor(farbe);
    update();
}

QPoint BildAnzeige::bildUrsprung() const {
    return QPoint((width() - bild_.width()) / 2, (height() - bild_.height()) / 2);
}

QSize BildAnzeige::sizeHint() const {
    return bild_.isNull() ? QSize(200, 150) : bild_.size();
}

void BildAnzeige::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), hintergrund_);
    if (!bild_.isNull()) p.drawImage(bildUrsprung(), bild_);
}

void BildAnzeige::mousePressEvent(QMouseEvent* e) {
    emit zeigerGedrueckt(e->position().toPoint(), e->button(), e->modifiers());
}

void BildAnzeige::mouseMoveEvent(QMouseEvent* e) {
    emit zeigerBewegt(e->position().toPoint(), e->buttons(), e->modifiers());
}

void BildAnzeige::mouseReleaseEvent(QMouseEvent* e) {
    emit zeigerLosgelassen(e->position().toPoint(), e->button(), e->modifiers());
}

} // namespace kreidolin
