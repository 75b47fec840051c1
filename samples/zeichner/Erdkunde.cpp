/*
 * Paints two page backgrounds for one topic and saves them as PNG files in the target folder. The
 * first is built in layers from the back: a flat fill, a gradient band, a dotted route, pins and a
 * compass on the band, and last a white panel below it. The second puts rings of contour lines
 * around three peaks on a sheet of paper. The small painting helpers draw straight into the
 * caller's painter and leave their pen and brush set, so each later step sets its own.
 */
#include "Themen.h"
#include "Zeichnen.h"

#include <QLinearGradient>
#include <cmath>

namespace zeichner {

namespace {

// A compass rose with the four main and four minor points.
void windrose(QPainter& p, QPointF m, double r) {
    p.setPen(QPen(QColor(60, 70, 90), 2));
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(m, r * 0.78, r * 0.78);
    for (int i = 0; i < 8; ++i) {
        // The angle starts at -90 degrees, which points up because y grows downwards, and moves
        // clockwise by 45 degrees. So i = 0 is north and i = 2 is east, while the odd values are
        // the shorter minor points.
        const double w = i * M_PI / 4 - M_PI / 2;
        const double laenge = i % 2 ? r * 0.62 : r;
        const double breite = i % 2 ? r * 0.10 : r * 0.16;
        const QPointF spitze = m + QPointF(std::cos(w), std::sin(w)) * laenge;
        // A vector at right angles to the point's direction. Adding and subtracting it gives the
        // two side corners of the point, which is then painted as a light and a dark half that
        // meet along the axis.
        const QPointF quer(-std::sin(w) * breite, std::cos(w) * breite);
        const QPointF fuss = m + QPointF(std::cos(w), std::sin(w)) * (breite * 1.2);
        QPolygonF links;
        links << m << fuss + quer << spitze;
        QPolygonF rechts;
        rechts << m << fuss - quer << spitze;
        const bool norden = i == 0;
        p.setPen(QPen(QColor(60, 70, 90), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(norden ? QColor(220, 60, 50) : QColor(70, 90, 130));
        p.drawPolygon(links);
        p.setBrush(norden ? QColor(250, 140, 120) : QColor(200, 210, 230));
        p.drawPolygon(rechts);
    }
    // The hub goes on last to cover the spot where all the halves meet in the centre.
    p.setBrush(QColor(250, 200, 60));
    p.drawEllipse(m, r * 0.09, r * 0.09);
}

// Draws a pin whose tip touches spitze exactly. The head is a half circle of radius 22 centred 40
// above the tip, so the pin rises 62 above the given point.
void kartennadel(QPainter& p, QPointF spitze, QColor farbe) {
    QPainterPath nadel(spitze);
    nadel.cubicTo(spitze + QPointF(-6, -14), spitze + QPointF(-22, -26),
                  spitze + QPointF(-22, -40));
    // Starts at 180 degrees, the left end where the first curve stopped, and sweeps -180, which is
    // clockwise over the top in Qt. A positive sweep would run through the bottom of the head.
    nadel.arcTo(QRectF(spitze.x() - 22, spitze.y() - 62, 44, 44), 180, -180);
    nadel.cubicTo(spitze + QPointF(22, -26), spitze + QPointF(6, -14), spitze);
    p.setPen(QPen(farbe.darker(150), 2));
    p.setBrush(farbe);
    p.drawPath(nadel);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(spitze + QPointF(0, -40), 8, 8);
}

// The page of the question display: a band with map pins and a compass rose above a white
// panel that holds the questions and answers.
QImage kompassBasis() {
    QImage bild = neuesBild(kBasisBreite, kBasisHoehe);
    QPainter p(&bild);
    vorbereiten(p);
    p.fillRect(0, 0, kBasisBreite, kBasisHoehe, QColor(232, 244, 236));
    QLinearGradient band(0, 0, 0, 120);
    band.setColorAt(0, QColor(120, 190, 140));
    band.setColorAt(1, QColor(170, 215, 180));
    p.fillRect(0, 0, kBasisBreite, 120, band);
    // A dotted route between the pins.
    p.setPen(QPen(QColor(255, 255, 255, 220), 4, Qt::DotLine, Qt::RoundCap));
    QPainterPath weg(QPointF(70, 96));
    weg.cubicTo(QPointF(160, 40), QPointF(260, 110), QPointF(350, 70));
    weg.cubicTo(QPointF(430, 36), QPointF(520, 100), QPointF(600, 64));
    p.setBrush(Qt::NoBrush);
    p.drawPath(weg);
    // The tips lie 4 below the ends and the joint of the route, at (70, 96), (350, 70) and (600,
    // 64). Moving a pin means moving the matching route point too.
    kartennadel(p, QPointF(70, 100), QColor(230, 80, 70));
    kartennadel(p, QPointF(350, 74), QColor(70, 130, 220));
    kartennadel(p, QPointF(600, 68), QColor(250, 180, 40));
    // With radius 56 around y = 66 the compass ends at y = 122, just clear of the panel that
    // starts at 132.
    windrose(p, QPointF(1110, 66), 56);

    p.setPen(QPen(QColor(150, 200, 165), 4));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(84, 132, 1068, 560), 26, 26);
    return bild;
}

// Pale paper with faint contour lines, like an old map.
QImage landkarteBasis() {
    QImage bild = neuesBild(kBasisBreite, kBasisHoehe);
    QPainter p(&bild);
    vorbereiten(p);
    papier(p, kBasisBreite, kBasisHoehe, QColor(252, 248, 236), QColor(170, 150, 110));
    p.setBrush(Qt::NoBrush);
    // Set after papier so that the sheet itself is not cut. The rings grow to 6 * 34 = 204 around
    // a peak that is only 180 from the top, so without the clip they would run across the edge of
    // the page.
    p.setClipRect(QRectF(32, 32, kBasisBreite - 64, kBasisHoehe - 64));
    const QPointF gipfel[] = {{260, 260}, {950, 650}, {760, 180}};
    for (int g = 0; g < 3; ++g) {
        for (int ring = 1; ring <= 6; ++ring) {
            p.setPen(QPen(QColor(200, 180, 140, 110), 2));
            // The seed depends on the peak alone (11, 16 or 21), so the rings around one peak
            // differ only in the size passed in.
            p.drawPath(klecks(gipfel[g], ring * 34.0, 0.25, 9, 11 + g * 5));
        }
    }
    return bild;
}

} // namespace

void zeichneErdkunde(const QDir& ziel) {
    speichern(kompassBasis(), ziel, QStringLiteral("kompass.png"));
    speichern(landkarteBasis(), ziel, QStringLiteral("landkarte.png"));
}

} // namespace zeichner
