/*
 * Paints three background pictures with fixed pixel coordinates and saves them as PNG files in the
 * given folder. Each painter function takes a new image of the common base size, prepares its
 * painter, lays the paper and then adds its figures, if it has any. Shapes painted later cover
 * earlier ones, so the order of the drawing calls decides what lies in front.
 */
#include "Themen.h"
#include "Zeichnen.h"

#include <QLinearGradient>
#include <cmath>

namespace zeichner {

namespace {

// Paper with the sea along the bottom: waves, a sailing boat and a gull.
QImage meerBasis() {
    QImage bild = neuesBild(kBasisBreite, kBasisHoehe);
    QPainter p(&bild);
    vorbereiten(p);
    papier(p, kBasisBreite, kBasisHoehe, QColor(250, 252, 255), QColor(70, 140, 200));

    // Sailing boat, behind the front waves.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 80, 60));
    QPolygonF rumpf;
    // The hull reaches down to 742, while the first row of waves starts at 734 and swells above
    // that, so the water hides its lower edge.
    rumpf << QPointF(300, 712) << QPointF(430, 712) << QPointF(410, 742) << QPointF(320, 742);
    p.drawPolygon(rumpf);
    p.setPen(QPen(QColor(110, 80, 50), 5));
    p.drawLine(QPointF(365, 712), QPointF(365, 597));
    p.setPen(QPen(QColor(150, 170, 190), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(236, 244, 252));
    QPolygonF segel;
    segel << QPointF(371, 603) << QPointF(371, 705) << QPointF(442, 705);
    p.drawPolygon(segel);
    p.setBrush(QColor(255, 210, 60));
    QPolygonF fock;
    fock << QPointF(359, 617) << QPointF(359, 705) << QPointF(311, 705);
    p.drawPolygon(fock);

    p.setPen(Qt::NoPen);
    const QColor blau[] = {QColor(120, 190, 235), QColor(80, 160, 220), QColor(50, 130, 200)};
    p.save();
    // The waves run past the paper on both sides and are cut here to x 30 to 1170. The clip must
    // end with restore() below: the sun's rays reach up to 576 and would lose their tips at 600.
    p.setClipRect(QRectF(30, 600, 1140, 208));
    for (int reihe = 0; reihe < 3; ++reihe) {
        const double y = 734 + reihe * 24;
        // Shifts each row by 27 of the 80 pixels of a wave, so the crests of the three rows do not
        // line up.
        const double versatz = reihe * 27;
        QPainterPath welle(QPointF(30 - versatz, y));
        // Runs until a wave ends at or beyond 1170. The third row starts at -24 and ends at 1176,
        // so the closing edges stay outside the clip.
        for (double x = 30 - versatz; x < 1170; x += 80)
            welle.cubicTo(QPointF(x + 20, y - 16), QPointF(x + 60, y - 16), QPointF(x + 80, y));
        welle.lineTo(1250, 808);
        welle.lineTo(30, 808);
        welle.closeSubpath();
        p.setBrush(blau[reihe]);
        p.drawPath(welle);
    }
    // The beach runs into the water on the right.
    p.setBrush(QColor(250, 226, 170));
    QPainterPath strand(QPointF(840, 808));
    strand.cubicTo(QPointF(930, 740), QPointF(1050, 712), QPointF(1170, 700));
    strand.lineTo(1170, 808);
    strand.closeSubpath();
    p.drawPath(strand);
    p.setBrush(QColor(236, 206, 146));
    p.drawEllipse(QPointF(1010, 780), 40, 8);
    p.drawEllipse(QPointF(1110, 750), 26, 6);
    p.restore();

    // Gull.
    p.setPen(QPen(QColor(80, 90, 100), 4, Qt::SolidLine, Qt::RoundCap));
    // drawPath() also fills open curves; without this the wings would be filled with the yellow
    // brush of the small sail, which restore() brought back.
    p.setBrush(Qt::NoBrush);
    QPainterPath moewe(QPointF(600, 640));
    moewe.quadTo(QPointF(618, 622), QPointF(636, 640));
    moewe.quadTo(QPointF(654, 622), QPointF(672, 640));
    p.drawPath(moewe);
    QPainterPath moewe2(QPointF(700, 610));
    moewe2.quadTo(QPointF(712, 598), QPointF(724, 610));
    moewe2.quadTo(QPointF(736, 598), QPointF(748, 610));
    p.drawPath(moewe2);

    // Sun over the beach.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 50));
    p.drawEllipse(QPointF(1060, 640), 38, 38);
    p.setPen(QPen(QColor(255, 200, 50), 5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 10; ++i) {
        // Ten rays 36 degrees apart, from radius 48 to 64, which leaves a gap around the disc of
        // radius 38.
        const double w = i * M_PI / 5;
        p.drawLine(QPointF(1060 + std::cos(w) * 48, 640 + std::sin(w) * 48),
                   QPointF(1060 + std::cos(w) * 64, 640 + std::sin(w) * 64));
    }
    return bild;
}

// An exercise book page: a red margin line on the left and a pencil at the bottom right.
QImage heftBasis() {
    QImage bild = neuesBild(kBasisBreite, kBasisHoehe);
    QPainter p(&bild);
    vorbereiten(p);
    papier(p, kBasisBreite, kBasisHoehe, QColor(255, 255, 252), QColor(120, 150, 210));
    p.setPen(QPen(QColor(230, 120, 120), 3));
    p.drawLine(QPointF(58, 34), QPointF(58, 806));

    p.save();
    // From here the pencil is drawn along its own x axis, with the origin where the wood begins.
    // The negative angle turns it anticlockwise, so the tip at -46 lands near (885, 781) and the
    // other end, at 218, near (1142, 717).
    p.translate(930, 770);
    p.rotate(-14);
    p.setPen(QPen(QColor(60, 50, 40), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 196, 40));
    p.drawRect(QRectF(0, -14, 190, 28));
    p.setBrush(QColor(255, 226, 120));
    p.drawRect(QRectF(0, -14, 190, 9));
    p.setBrush(QColor(240, 150, 160));
    p.drawRoundedRect(QRectF(190, -14, 28, 28), 6, 6);
    p.setBrush(QColor(190, 190, 200));
    // Drawn after the shaft and the rubber, because it covers their joint at 190, from 182 to 194.
    p.drawRect(QRectF(182, -15, 12, 30));
    QPolygonF spitze;
    spitze << QPointF(0, -14) << QPointF(-46, 0) << QPointF(0, 14);
    p.setBrush(QColor(245, 214, 170));
    p.drawPolygon(spitze);
    QPolygonF mine;
    // Shares its point with the wooden tip. At -30 the wood is about 4.9 pixels high on either
    // side of the axis, so a half height of 5 fills it.
    mine << QPointF(-30, -5) << QPointF(-46, 0) << QPointF(-30, 5);
    p.setBrush(QColor(60, 60, 70));
    p.drawPolygon(mine);
    p.restore();
    return bild;
}

// A light page for the word-type baskets, which are drawn over it in colour.
QImage wortartenBasis() {
    QImage bild = neuesBild(kBasisBreite, kBasisHoehe);
    QPainter p(&bild);
    vorbereiten(p);
    papier(p, kBasisBreite, kBasisHoehe, QColor(255, 255, 255), QColor(200, 200, 210));
    return bild;
}

} // namespace

void zeichneDeutsch(const QDir& ziel) {
    speichern(meerBasis(), ziel, QStringLiteral("meer.png"));
    speichern(heftBasis(), ziel, QStringLiteral("heft.png"));
    speichern(wortartenBasis(), ziel, QStringLiteral("wortarten.png"));
}

} // namespace zeichner
