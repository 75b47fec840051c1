/*
 * Paints three animals as vector motifs into a rectangle chosen by the caller. Each motif is
 * written in fixed coordinates of its own design box, and one helper shifts and scales the painter
 * so that this box fits the rectangle. Because that changes the painter, each motif saves the
 * state first and restores it at the end. Within a motif the parts are layered from back to front,
 * so the order of the drawing calls decides what hides what.
 */
#include "Motive.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace zeichner {

namespace {

// Maps a motif drawn for a box of breite x hoehe into kasten, keeping its proportions.
void einpassen(QPainter& p, const QRectF& kasten, double breite, double hoehe) {
    // Taking the smaller ratio keeps the motif inside the box in both directions. A 280 x 180
    // motif in a 260 x 180 box gets about 0.929, so it fills the width and leaves about 6.4 free
    // above and below. The shift must come before the scaling, as it is given in the caller's
    // units. The caller has to save and restore the painter around this.
    const double s = std::min(kasten.width() / breite, kasten.height() / hoehe);
    p.translate(kasten.center().x() - breite * s / 2, kasten.center().y() - hoehe * s / 2);
    p.scale(s, s);
}

} // namespace

// The design box is 280 x 180. The feet come first so that the body covers their tops, then follow
// the back, the light bristles and the face.
void igelMotiv(QPainter& p, const QRectF& kasten) {
    p.save();
    einpassen(p, kasten, 280, 180);
    // The spines reach past the left edge of the body.
    p.translate(16, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 44, 26));
    p.drawEllipse(QPointF(78, 156), 16, 9);
    p.drawEllipse(QPointF(158, 152), 16, 9);

    // The spiny back: a zigzag outline over the upper half of the body.
    const QPointF mitte(112, 110);
    QPainterPath ruecken;
    const int zacken = 34;
    for (int i = 0; i <= zacken; ++i) {
        // Runs from just past 180 to about 373 degrees, which on screen leads from the left over
        // the top to the right. Odd points are pushed out by 1.28 to form the spine tips. The
        // count is even, so both ends lie on the plain ellipse. The tips reach up to about 125
        // left of the centre at x = 112, beyond zero, which is why the drawing was shifted.
        const double w = M_PI * (1.02 + 1.05 * i / zacken);
        const double r = (i % 2) ? 1.28 : 1.0;
        const QPointF punkt = mitte + QPointF(std::cos(w) * 98 * r, std::sin(w) * 66 * r);
        if (i == 0)
            ruecken.moveTo(punkt);
        else
            ruecken.lineTo(punkt);
    }
    ruecken.lineTo(mitte + QPointF(98, 30));
    ruecken.lineTo(mitte + QPointF(-96, 40));
    ruecken.closeSubpath();
    p.setPen(QPen(QColor(60, 38, 20), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(112, 76, 46));
    p.drawPath(ruecken);
    p.setPen(QPen(QColor(170, 130, 90), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 22; ++i) {
        const double w = M_PI * (1.08 + 0.9 * i / 21.0);
        // Scatters the bristles without a random generator, so each run gives the same picture.
        // The term (i * 7) % 5 repeats 0, 2, 4, 1, 3, which gives starting radii of 0.45, 0.625,
        // 0.8, 0.5375 and 0.7125.
        const double r = 0.45 + 0.35 * ((i * 7) % 5) / 4.0;
        const QPointF a = mitte + QPointF(std::cos(w) * 98 * r, std::sin(w) * 66 * r + 12);
        const QPointF b =
            mitte + QPointF(std::cos(w) * 98 * (r + 0.28), std::sin(w) * 66 * (r + 0.28) + 12);
        p.drawLine(a, b);
    }

    // Face with a pointed snout.
    QPainterPath gesicht(QPointF(150, 76));
    gesicht.cubicTo(QPointF(196, 70), QPointF(226, 100), QPointF(250, 122));
    gesicht.cubicTo(QPointF(254, 130), QPointF(246, 140), QPointF(232, 142));
    gesicht.cubicTo(QPointF(200, 158), QPointF(160, 160), QPointF(132, 150));
    // Returns to the starting point, so the outline is closed without a closing call.
    gesicht.cubicTo(QPointF(124, 120), QPointF(130, 90), QPointF(150, 76));
    p.setPen(QPen(QColor(150, 100, 60), 2.5));
    p.setBrush(QColor(236, 200, 156));
    p.drawPath(gesicht);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(206, 160, 112));
    p.drawEllipse(QPointF(168, 88), 11, 9);
    p.setBrush(QColor(40, 28, 22));
    p.drawEllipse(QPointF(250, 128), 8, 7);
    p.drawEllipse(QPointF(204, 108), 6.5, 7.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(206, 105.5), 2.2, 2.2);
    p.setBrush(QColor(255, 140, 140, 140));
    p.drawEllipse(QPointF(200, 130), 10, 6);
    p.restore();
}

// The design box is 200 x 160. The wings are painted first and end up behind the body. The head
// comes after the antennae and hides their lower ends.
void bieneMotiv(QPainter& p, const QRectF& kasten) {
    p.save();
    einpassen(p, kasten, 200, 160);
    p.setPen(QPen(QColor(110, 150, 190), 2));
    p.setBrush(QColor(200, 232, 255, 190));
    // Each wing is an ellipse around the origin that is moved and then tilted. The inner save and
    // restore keep one wing's tilt from reaching the next part.
    p.save();
    p.translate(92, 50);
    p.rotate(-25);
    p.drawEllipse(QPointF(0, 0), 36, 22);
    p.restore();
    p.save();
    p.translate(124, 46);
    p.rotate(20);
    p.drawEllipse(QPointF(0, 0), 30, 19);
    p.restore();

    QPainterPath koerper;
    koerper.addEllipse(QPointF(98, 104), 62, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 31));
    p.drawPath(koerper);
    p.save();
    // The stripes are plain rectangles taller than the body, and the clip trims them to its shape.
    // The restore removes the clip before the outline is drawn, otherwise the outer half of that
    // line would be cut off.
    p.setClipPath(koerper);
    p.setBrush(QColor(40, 34, 30));
    p.drawRect(QRectF(64, 50, 15, 110));
    p.drawRect(QRectF(94, 50, 15, 110));
    p.drawRect(QRectF(124, 50, 13, 110));
    p.restore();
    p.setPen(QPen(QColor(40, 34, 30), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(koerper);
    QPolygonF stachel;
    stachel << QPointF(38, 98) << QPointF(20, 106) << QPointF(38, 112);
    p.setBrush(QColor(40, 34, 30));
    p.drawPolygon(stachel);

    p.setPen(QPen(QColor(40, 34, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(168, 76), QPointF(178, 40));
    p.drawLine(QPointF(176, 80), QPointF(194, 50));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(178, 40), 5, 5);
    p.drawEllipse(QPointF(194, 50), 5, 5);
    p.drawEllipse(QPointF(166, 100), 27, 27);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(175, 94), 7, 8);
    p.setBrush(QColor(40, 34, 30));
    p.drawEllipse(QPointF(177, 95), 3.5, 4);
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(162, 100, 22, 16), 200 * 16, 130 * 16);
    p.restore();
}

// The design box is 200 x 180. Legs and antennae come first, so the head and body hide their inner
// ends.
void marienkaeferMotiv(QPainter& p, const QRectF& kasten) {
    p.save();
    einpassen(p, kasten, 200, 180);
    const QColor schwarz(34, 30, 30);
    p.setPen(QPen(schwarz, 5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const double y = 80 + i * 32;
        // The second term fans the legs out: the feet end 10 above, 2 below and 14 below their
        // starting height, from front to back.
        p.drawLine(QPointF(60, y), QPointF(22, y - 10 + i * 12));
        p.drawLine(QPointF(140, y), QPointF(178, y - 10 + i * 12));
    }
    p.drawLine(QPointF(88, 34), QPointF(74, 10));
    p.drawLine(QPointF(112, 34), QPointF(126, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(schwarz);
    p.drawEllipse(QPointF(100, 42), 30, 24);
    QRadialGradient glanz(QPointF(100, 106), 70, QPointF(78, 80));
    glanz.setColorAt(0, QColor(255, 90, 70));
    glanz.setColorAt(1, QColor(200, 20, 20));
    p.setPen(QPen(schwarz, 3));
    p.setBrush(glanz);
    p.drawEllipse(QPointF(100, 106), 66, 62);
    p.setPen(QPen(schwarz, 4));
    p.drawLine(QPointF(100, 46), QPointF(100, 167));
    p.setPen(Qt::NoPen);
    p.setBrush(schwarz);
    // Three pairs mirrored about the centre line x = 100, plus one spot on the line itself.
    const QPointF punkte[] = {{72, 82},  {128, 82},  {62, 120}, {138, 120},
                              {82, 148}, {118, 148}, {100, 60}};
    for (const QPointF& pt : punkte)
        p.drawEllipse(pt, 11, 11);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(88, 38), 6, 5);
    p.drawEllipse(QPointF(112, 38), 6, 5);
    p.restore();
}

} // namespace zeichner
