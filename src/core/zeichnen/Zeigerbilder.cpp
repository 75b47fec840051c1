/*
 * Paints a pointer shape with vector paths into a transparent 32 x 32 image and returns it with
 * its hot spot. The one public function picks the shape in a switch; the helpers above it supply
 * the pen and hand outlines and a stroke routine that lays black over white. The tick and the
 * cross make their two strokes themselves because their upper stroke is coloured. Coordinates are
 * image pixels with y growing downwards, so a changed outline usually needs its hot spot moved
 * too. Nothing is kept between calls.
 */
#include "core/zeichnen/Zeigerbilder.h"

#include <QPainter>
#include <QPainterPath>

namespace kreidolin {

namespace {

// Every shape gets a white halo so that it stays visible on dark pictures.
void umrandet(QPainter& p, const QPainterPath& pfad, QColor fuellung, double breite = 1.5) {
    // The wider white stroke has to come first: the black one then covers its middle and leaves a
    // rim of 1 pixel on each side. With breite 1.5 the widths are 3.5 and 1.5, which reach 1.75
    // and 0.75 pixels out from the path.
    p.setPen(QPen(Qt::white, breite + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pfad);
    p.setPen(QPen(Qt::black, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Filling in the second pass also hides the inner half of the white stroke, so a closed shape
    // keeps its halo on the outside only.
    p.setBrush(fuellung);
    p.drawPath(pfad);
}

// laenge is added to x and taken from y, which keeps the shaft at 45 degrees. With 18 the far end
// has the corners (22, 4) and (28, 10), still inside the image. The tip stays at (1, 31) for any
// length, and both users set their hot spot there.
QPainterPath stift(double laenge) {
    // A pen lying at 45 degrees with its tip at the bottom left.
    QPainterPath s;
    s.moveTo(1, 31);
    s.lineTo(4, 22);
    s.lineTo(4 + laenge, 22 - laenge);
    s.lineTo(10 + laenge, 28 - laenge);
    s.lineTo(10, 28);
    s.closeSubpath();
    return s;
}

// Runs from the wrist over the thumb and four fingers back to the wrist. Neighbouring fingers
// share an edge, such as x = 14, so the stroke along it also draws the line between them.
QPainterPath hand() {
    QPainterPath h;
    h.moveTo(9, 30);
    h.lineTo(6, 20);
    h.cubicTo(4, 16, 8, 14, 10, 18);
    h.lineTo(10, 6);
    h.cubicTo(10, 3, 14, 3, 14, 6);
    h.lineTo(14, 14);
    h.lineTo(14, 4);
    h.cubicTo(14, 1, 18, 1, 18, 4);
    h.lineTo(18, 14);
    h.lineTo(18, 6);
    h.cubicTo(18, 3, 22, 3, 22, 6);
    h.lineTo(22, 15);
    h.lineTo(22, 9);
    h.cubicTo(22, 6, 26, 6, 26, 9);
    h.lineTo(26, 22);
    h.cubicTo(26, 26, 24, 28, 23, 30);
    h.closeSubpath();
    return h;
}

} // namespace

Zeigerbild ZeigerbildZeichnen(Zeigerform form) {
    Zeigerbild z;
    z.bild = QImage(32, 32, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; without this fill the area around the shape would
    // show garbage.
    z.bild.fill(Qt::transparent);
    QPainter p(&z.bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (form) {
    case Zeigerform::Marker: {
        // Applies to everything painted afterwards, halo included. The painter lives for one call,
        // so nothing has to be reset.
        p.setOpacity(0.9);
        umrandet(p, stift(16), QColor(0xF6, 0xE0, 0x2A), 1.2);
        z.heisserPunkt = {1, 31};
        break;
    }
    case Zeigerform::Radierer: {
        QPainterPath r;
        r.addRoundedRect(QRectF(4, 12, 24, 12), 3, 3);
        umrandet(p, r, QColor(0xF2, 0x9C, 0xB0));
        // Colours the lower half of the body after the outline is drawn. The inset of 0.8 pixels
        // clears the inner half of the black stroke, which is 0.75 wide.
        p.fillRect(QRectF(4.8, 18, 22.4, 5.2), QColor(0x6F, 0xA8, 0xDC));
        z.heisserPunkt = {16, 18};
        break;
    }
    case Zeigerform::PfeilBewegen: {
        QPainterPath a;
        a.moveTo(1, 1);
        a.lineTo(1, 20);
        a.lineTo(6, 15);
        a.lineTo(10, 23);
        a.lineTo(13, 22);
        a.lineTo(9, 14);
        a.lineTo(16, 14);
        a.closeSubpath();
        umrandet(p, a, Qt::white, 1.0);
        QPainterPath kreuz;
        // Each row is one line as x1, y1, x2, y2; together they form a plus sign centred on (24,
        // 24), to the lower right of the arrow.
        for (auto [x1, y1, x2, y2] : {std::array{18, 24, 30, 24}, std::array{24, 18, 24, 30}}) {
            kreuz.moveTo(x1, y1);
            kreuz.lineTo(x2, y2);
        }
        umrandet(p, kreuz, Qt::black, 1.6);
        z.heisserPunkt = {1, 1};
        break;
    }
    case Zeigerform::Haekchen: {
        QPainterPath h;
        h.moveTo(4, 17);
        h.lineTo(12, 26);
        h.lineTo(28, 5);
        // White 7 under green 4 leaves a rim of 1.5 pixels on each side.
        p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(h);
        p.setPen(QPen(QColor(0x00, 0xA8, 0x00), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(h);
        z.heisserPunkt = {12, 26};
        break;
    }
    case Zeigerform::Kreuz: {
        QPainterPath k;
        k.moveTo(5, 5);
        k.lineTo(27, 27);
        k.moveTo(27, 5);
        k.lineTo(5, 27);
        p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(k);
        p.setPen(QPen(QColor(0xE0, 0x10, 0x10), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(k);
        z.heisserPunkt = {16, 16};
        break;
    }
    case Zeigerform::Texteingabe: {
        QPainterPath t;
        t.moveTo(10, 3);
        t.lineTo(22, 3);
        t.moveTo(16, 3);
        t.lineTo(16, 29);
        t.moveTo(10, 29);
        t.lineTo(22, 29);
        umrandet(p, t, Qt::black, 1.8);
        p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2));
        // Drawn last and without a halo of its own, so it lies on top of the text bar's white rim.
        p.drawLine(QPointF(20, 12), QPointF(28, 12));
        z.heisserPunkt = {16, 16};
        break;
    }
    case Zeigerform::Hand:
        umrandet(p, hand(), Qt::white, 1.3);
        z.heisserPunkt = {16, 12};
        break;
    case Zeigerform::ZiehHand:
        umrandet(p, hand(), Qt::black, 1.3);
        z.heisserPunkt = {16, 12};
        break;
    case Zeigerform::Stift:
        umrandet(p, stift(18), QColor(0xD0, 0x20, 0x20), 1.2);
        z.heisserPunkt = {1, 31};
        break;
    case Zeigerform::Stempel: {
        QPainterPath s;
        s.addRoundedRect(QRectF(11, 2, 10, 14), 4, 4);
        s.addRect(QRectF(5, 16, 22, 6));
        s.addRect(QRectF(3, 22, 26, 5));
        umrandet(p, s, QColor(0x8E, 0x5E, 0x33), 1.2);
        // The green imprint lies below the stamp's foot, and the hot spot is the middle of its
        // lower edge: x from 4 to 28 gives 16, y is 30.
        p.fillRect(QRectF(4, 28, 24, 2), QColor(0x00, 0xA8, 0x00));
        z.heisserPunkt = {16, 30};
        break;
    }
    }
    return z;
}

} // namespace kreidolin
