/*
 * Paints the pictures for one topic, from squared paper through flat shapes and solids to a ramp
 * and a set square, and saves each as a PNG file. Flat shapes are described as polygons and share
 * one routine that adds shadow, fill and outline, while the two box solids share one projection
 * routine. The other pictures are painted directly with fixed coordinates. Solids and overlaps
 * come purely from the painting order, so what lies in front must be drawn later. The exported
 * function at the end builds the simple polygons itself and writes out the results one by one.
 */
#include "Themen.h"
#include "Zeichnen.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace zeichner {

namespace {

// Shared by the solids, the ball on the ramp and the right-angle mark, so that their outlines
// match.
const QColor kKante(50, 60, 80);

// Squared paper as in a maths exercise book.
QImage karoBasis() {
    QImage bild = neuesBild(kBasisBreite, kBasisHoehe);
    QPainter p(&bild);
    vorbereiten(p);
    p.fillRect(0, 0, kBasisBreite, kBasisHoehe, QColor(255, 255, 255));
    p.setPen(QPen(QColor(200, 220, 240), 1.2));
    for (int x = 15; x < kBasisBreite; x += 30)
        p.drawLine(QPointF(x, 0), QPointF(x, kBasisHoehe));
    for (int y = 15; y < kBasisHoehe; y += 30)
        p.drawLine(QPointF(0, y), QPointF(kBasisBreite, y));
    // The frame scales with the page height. The pen is centred on the rectangle, so an inset of
    // 1.5 widths leaves one width of paper outside the line. At a width of 10 the rectangle starts
    // at 15 and the line covers 10 to 20.
    const double rand = kBasisHoehe * 0.018;
    p.setPen(QPen(QColor(90, 150, 210), rand));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(
        QRectF(rand * 1.5, rand * 1.5, kBasisBreite - 3 * rand, kBasisHoehe - 3 * rand), rand * 2,
        rand * 2);
    return bild;
}

// Paints a polygon on a 200 x 200 picture, the shadow first and shifted by (5, 6) so that the
// shape covers most of it. Coordinates are picture coordinates and are not scaled or centred, so
// the form must leave room for the shadow and half of the 5 wide pen.
QImage flaeche(const QPolygonF& form, QColor farbe) {
    QImage bild = neuesBild(200, 200);
    QPainter p(&bild);
    vorbereiten(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPolygon(form.translated(5, 6));
    p.setPen(QPen(farbe.darker(170), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(farbe);
    p.drawPolygon(form);
    return bild;
}

// Places the corners evenly on a circle around (100, 104), with drehung in degrees as the angle of
// the first corner. For 6 corners, radius 84 and no turn, the first lies at (184, 104) and the
// next at about (142, 177), going clockwise on screen. The result suits the 200 x 200 picture of
// flaeche.
QPolygonF vieleck(int ecken, double radius, double drehung) {
    QPolygonF form;
    for (int i = 0; i < ecken; ++i) {
        // The literal 360.0 keeps the division in floating point. With integers, corner counts
        // that do not divide evenly would give uneven angles.
        const double w = (drehung + 360.0 * i / ecken) * M_PI / 180.0;
        form << QPointF(100 + std::cos(w) * radius, 104 + std::sin(w) * radius);
    }
    return form;
}

// Repeats the look of flaeche for an ellipse, since that routine takes polygons only. Changes to
// the shadow offset or pen width there have to be made here as well.
QImage kreisBild() {
    QImage bild = neuesBild(200, 200);
    QPainter p(&bild);
    vorbereiten(p);
    const QColor farbe(240, 100, 100);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(105, 106), 82, 82);
    p.setPen(QPen(farbe.darker(170), 5));
    p.setBrush(farbe);
    p.drawEllipse(QPointF(100, 100), 82, 82);
    return bild;
}

// Lets flaeche paint the triangle and then opens a new painter on the returned picture to add the
// mark at the corner (28, 174).
QImage rechtwinkligBild() {
    QPolygonF form;
    form << QPointF(28, 24) << QPointF(28, 174) << QPointF(178, 174);
    QImage bild = flaeche(form, QColor(250, 210, 70));
    QPainter p(&bild);
    vorbereiten(p);
    // The right-angle mark.
    p.setPen(QPen(kKante, 3));
    p.setBrush(Qt::NoBrush);
    // The box is centred on the corner (28, 174) with radius 26. Qt counts arc angles in
    // sixteenths of a degree, anticlockwise from the right, so 0 to 90 * 16 spans exactly from the
    // lower side to the upright one.
    p.drawArc(QRectF(2, 148, 52, 52), 0, 90 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kKante);
    p.drawEllipse(QPointF(40, 162), 3.5, 3.5);
    return bild;
}

// A box in oblique projection with its hidden edges dashed, front face at (x, y, b, h).
void quaderZeichnen(QPainter& p, double x, double y, double b, double h, double tiefe,
                    QColor farbe) {
    // Depth runs up and to the right at 45 degrees. The box therefore needs tiefe of free space
    // above y and to the right of x + b.
    const QPointF d(tiefe, -tiefe);
    // Front corners: a is bottom left, bb bottom right, c top right and e top left. Adding d gives
    // the matching corner at the back.
    const QPointF a(x, y + h), bb(x + b, y + h), c(x + b, y), e(x, y);
    QPolygonF oben;
    oben << e << c << c + d << e + d;
    QPolygonF rechts;
    rechts << c << bb << bb + d << c + d;
    // All faces are filled without a pen first and the edges follow, so no fill can cover half of
    // an edge.
    p.setPen(Qt::NoPen);
    p.setBrush(farbe.lighter(125));
    p.drawPolygon(oben);
    p.setBrush(farbe.darker(120));
    p.drawPolygon(rechts);
    p.setBrush(farbe);
    p.drawRect(QRectF(x, y, b, h));
    // The three hidden edges meet at a + d, the lower left corner at the back. They are drawn over
    // the filled faces to show through, and before the solid edges, which then cover the dash
    // ends.
    p.setPen(QPen(kKante, 2.5, Qt::DashLine, Qt::RoundCap));
    p.drawLine(a + d, e + d);
    p.drawLine(a + d, bb + d);
    p.drawLine(a + d, a);
    p.setPen(QPen(kKante, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x, y, b, h));
    // The front rectangle gives four visible edges, this line three and the next two calls one
    // each. With the three dashed ones that makes the twelve edges of a box.
    p.drawPolyline(QPolygonF() << e << e + d << c + d << c);
    p.drawLine(c + d, bb + d);
    p.drawLine(bb + d, bb);
}

// The front is 118 x 118. The depth of 48 gives slanted edges of about 68, shortened so that the
// solid still looks like a cube. It spans 30 to 196 in both directions.
QImage wuerfelBild() {
    QImage bild = neuesBild(220, 220);
    QPainter p(&bild);
    vorbereiten(p);
    quaderZeichnen(p, 30, 78, 118, 118, 48, QColor(90, 160, 230));
    return bild;
}

// Uses a front of 150 x 82 so that the solid is clearly no cube. With the depth of 42 it spans x
// from 14 to 206 and y from 62 to 186.
QImage quaderBild() {
    QImage bild = neuesBild(220, 220);
    QPainter p(&bild);
    vorbereiten(p);
    quaderZeichnen(p, 14, 104, 150, 82, 42, QColor(110, 200, 120));
    return bild;
}

QImage kugelBild() {
    QImage bild = neuesBild(220, 220);
    QPainter p(&bild);
    vorbereiten(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawEllipse(QPointF(110, 196), 70, 12);
    // The focal point at (82, 78) lies up and left of the centre, which moves the bright spot
    // there. The gradient radius of 84 is a little more than the ball's 82, so the colours run
    // right to the edge.
    QRadialGradient glanz(QPointF(110, 108), 84, QPointF(82, 78));
    glanz.setColorAt(0, QColor(255, 190, 150));
    glanz.setColorAt(0.5, QColor(240, 110, 60));
    glanz.setColorAt(1, QColor(180, 60, 30));
    p.setPen(QPen(kKante, 3));
    p.setBrush(glanz);
    p.drawEllipse(QPointF(110, 108), 82, 82);
    return bild;
}

QImage zylinderBild() {
    QImage bild = neuesBild(220, 220);
    QPainter p(&bild);
    vorbereiten(p);
    const double links = 50, rechts = 170, oben = 50, unten = 180, ry = 20;
    QLinearGradient mantel(links, 0, rechts, 0);
    mantel.setColorAt(0, QColor(180, 120, 220));
    mantel.setColorAt(0.35, QColor(215, 175, 245));
    mantel.setColorAt(1, QColor(130, 80, 170));
    QPainterPath koerper(QPointF(links, oben));
    koerper.lineTo(links, unten);
    // Starts at the left end of the base and sweeps anticlockwise through the bottom, so the
    // outline follows the front half of the base and ends on the right side.
    koerper.arcTo(QRectF(links, unten - ry, rechts - links, 2 * ry), 180, 180);
    koerper.lineTo(rechts, oben);
    // This closes the body with a straight line across the top, which the lid painted last covers.
    koerper.closeSubpath();
    p.setPen(QPen(kKante, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(mantel);
    p.drawPath(koerper);
    p.setPen(QPen(kKante, 2.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The other half of the same base ellipse, dashed because it lies behind the body.
    p.drawArc(QRectF(links, unten - ry, rechts - links, 2 * ry), 0, 180 * 16);
    p.setPen(QPen(kKante, 3.5));
    p.setBrush(QColor(225, 195, 250));
    p.drawEllipse(QRectF(links, oben - ry, rechts - links, 2 * ry));
    return bild;
}

// A ramp with a ball rolling down it: the picture of the question which solids roll.
QImage rampeBild() {
    QImage bild = neuesBild(300, 206);
    QPainter p(&bild);
    vorbereiten(p);
    // Drawn on a 320 x 220 grid.
    p.scale(300.0 / 320.0, 206.0 / 220.0);
    // From here on, coordinates and pen widths are grid units. The two scale factors, 0.9375 and
    // about 0.936, are near enough for the ball to look round.
    QPolygonF rampe;
    rampe << QPointF(10, 60) << QPointF(10, 200) << QPointF(310, 200);
    p.setPen(QPen(QColor(120, 85, 50), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(205, 160, 110));
    p.drawPolygon(rampe);
    // Ball resting on the slope: its centre lies one radius off the slope line.
    const double r = 30;
    // The slope falls 140 over a run of 300. At x = 140 it has run 130 and dropped about 60.7, so
    // the contact point is at y = 120.7.
    const QPointF aufSchraege(140, 60 + (140 - 10) * 140.0 / 300.0);
    // The slope direction (300, 140) turned by a right angle to point up and out of the ramp,
    // divided by its length of about 331. Times the radius it puts the centre near (152.7, 93.5).
    // If the ramp's corners change, these numbers and the ones above must follow.
    const QPointF normale(140.0 / 331.2, -300.0 / 331.2);
    const QPointF mitte = aufSchraege + normale * r;
    QRadialGradient glanz(mitte, r, mitte - QPointF(9, 10));
    glanz.setColorAt(0, QColor(255, 190, 150));
    glanz.setColorAt(1, QColor(210, 80, 40));
    p.setPen(QPen(kKante, 3));
    p.setBrush(glanz);
    p.drawEllipse(mitte, r, r);
    p.setPen(QPen(QColor(90, 110, 140), 3, Qt::SolidLine, Qt::RoundCap));
    // Two arcs around the ball at radius 42 and 52, on its upper left. They trail behind the ball
    // as it rolls down to the right.
    p.drawArc(QRectF(mitte.x() - r - 12, mitte.y() - r - 12, 2 * r + 24, 2 * r + 24), 120 * 16,
              70 * 16);
    p.drawArc(QRectF(mitte.x() - r - 22, mitte.y() - r - 22, 2 * r + 44, 2 * r + 44), 128 * 16,
              54 * 16);
    return bild;
}

// A set square: the ruler along the long side, the protractor arc in the middle.
QImage geodreieckBild() {
    QImage bild = neuesBild(250, 134);
    QPainter p(&bild);
    vorbereiten(p);
    QPolygonF form;
    // The height of 117 is half the base of 234, which gives 45 degrees at both ends and a right
    // angle at the top.
    form << QPointF(8, 126) << QPointF(242, 126) << QPointF(125, 9);
    p.setPen(QPen(QColor(40, 100, 160), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(175, 215, 245, 210));
    p.drawPolygon(form);
    p.setPen(QPen(QColor(40, 100, 160), 1.5));
    for (int i = 0; i <= 40; ++i) {
        // The 41 marks run from 25 to 225, so mark 20 falls on x = 125, the middle of the base.
        // Tenth marks are longest and fifth marks are of middle length.
        const double x = 25 + i * 5;
        const double laenge = i % 10 == 0 ? 16 : (i % 5 == 0 ? 11 : 7);
        p.drawLine(QPointF(x, 126), QPointF(x, 126 - laenge));
    }
    p.setBrush(Qt::NoBrush);
    // The arc is centred on the middle of the base with radius 56. It leaves out 20 degrees at
    // either end.
    p.drawArc(QRectF(125 - 56, 126 - 56, 112, 112), 20 * 16, 140 * 16);
    p.drawLine(QPointF(125, 126), QPointF(125, 60));
    return bild;
}

} // namespace

void zeichneMathematik(const QDir& ziel) {
    speichern(karoBasis(), ziel, QStringLiteral("karopapier.png"));
    QPolygonF dreieck;
    // The base is 168 and the other two sides are about 170, so the triangle looks equilateral.
    dreieck << QPointF(100, 20) << QPointF(184, 168) << QPointF(16, 168);
    speichern(flaeche(dreieck, QColor(255, 160, 60)), ziel, QStringLiteral("dreieck.png"));
    QPolygonF quadrat;
    quadrat << QPointF(34, 34) << QPointF(166, 34) << QPointF(166, 166) << QPointF(34, 166);
    speichern(flaeche(quadrat, QColor(90, 160, 230)), ziel, QStringLiteral("quadrat.png"));
    QPolygonF rechteck;
    rechteck << QPointF(12, 58) << QPointF(188, 58) << QPointF(188, 142) << QPointF(12, 142);
    speichern(flaeche(rechteck, QColor(110, 200, 120)), ziel, QStringLiteral("rechteck.png"));
    speichern(flaeche(vieleck(6, 84, 0), QColor(180, 130, 220)), ziel,
              QStringLiteral("sechseck.png"));
    speichern(kreisBild(), ziel, QStringLiteral("kreis.png"));
    speichern(rechtwinkligBild(), ziel, QStringLiteral("rechtwinkliges_dreieck.png"));
    speichern(wuerfelBild(), ziel, QStringLiteral("wuerfel.png"));
    speichern(quaderBild(), ziel, QStringLiteral("quader.png"));
    speichern(kugelBild(), ziel, QStringLiteral("kugel.png"));
    speichern(zylinderBild(), ziel, QStringLiteral("zylinder.png"));
    speichern(rampeBild(), ziel, QStringLiteral("rampe.png"));
    speichern(geodreieckBild(), ziel, QStringLiteral("geodreieck.png"));
}

} // namespace zeichner
