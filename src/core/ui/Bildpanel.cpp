/*
 * Keeps a picture and a fill colour, repaints when either is set, and turns mouse input into
 * signals. Painting and receivers share one origin calculation, so a reported point minus that
 * origin matches the pixel drawn there.
 */
#include "core/ui/Bildpanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace kreidolin {

Bildpanel::Bildpanel(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true); // moves are reported without a pressed button, too
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Bildpanel::setBild(const QImage& bild) {
    bild_ = bild;
    update();
}

void Bildpanel::setHintergrund(Farbe farbe) {
    hintergrund_ = zuQColor(farbe);
    update();
}

QPoint Bildpanel::bildUrsprung() const {
    // Negative when the picture is larger than the widget: width 100 and picture 140 give -20,
    // cropping both sides equally.
    return QPoint((width() - bild_.width()) / 2, (height() - bild_.height()) / 2);
}

QSize Bildpanel::sizeHint() const {
    return bild_.isNull() ? QSize(200, 150) : bild_.size();
}

void Bildpanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), hintergrund_);
    if (!bild_.isNull()) p.drawImage(bildUrsprung(), bild_);
}

void Bildpanel::mousePressEvent(QMouseEvent* e) {
    emit zeigerGedrueckt(e->position().toPoint(), e->button(), e->modifiers());
}

void Bildpanel::mouseMoveEvent(QMouseEvent* e) {
    // A move has no single triggering button, so the set of held ones is sent, which may be empty.
    emit zeigerBewegt(e->position().toPoint(), e->buttons(), e->modifiers());
}

void Bildpanel::mouseReleaseEvent(QMouseEvent* e) {
    emit zeigerLosgelassen(e->position().toPoint(), e->button(), e->modifiers());
}

} // namespace kreidolin
