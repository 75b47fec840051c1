/*
 * Paints one picture of the water cycle at fixed pixel positions and saves it as a PNG. The scene
 * is built from back to front on a single QPainter, so the order of the steps decides what covers
 * what: sky, sun and mountains, then land, groundwater, sea, river, arrows and clouds. The helpers
 * leave their own pen and brush set in the shared painter, so a step that needs different ones
 * must set them before it draws.
 */
#include "Themen.h"
#include "Zeichnen.h"

#include <QLinearGradient>
#include <cmath>

namespace zeichner {

namespace {

// Most coordinates below are absolute pixels chosen for this size. A change here moves only the
// edges of sky, land, groundwater and sea, while sun, peaks, river and clouds stay where they are.
constexpr int kBreite = 960;
constexpr int kHoehe = 840;

// The angle is in degrees and y grows downwards, so 90 points down and -90 up. The tip lies
// exactly at spitze and the head reaches back by groesse, with a base 1.2 times groesse wide.
void pfeilspitze(QPainter& p, QPointF spitze, double winkel, double groesse, QColor farbe) {
    const double w = winkel * M_PI / 180.0;
    const QPointF r(std::cos(w), std::sin(w));
    const QPointF q(-r.y(), r.x());
    QPolygonF kopf;
    kopf << spitze << spitze - r * groesse + q * (groesse * 0.6)
         << spitze - r * groesse - q * (groesse * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawPolygon(kopf);
}

void sonne(QPainter& p, QPointF m) {
    p.setPen(QPen(QColor(255, 190, 40), 7, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        // Twelve rays stand 30 degrees apart. They start at radius 62, which leaves a gap around
        // the disc of radius 52.
        const double w = i * M_PI / 6;
        p.drawLine(m + QPointF(std::cos(w), std::sin(w)) * 62,
                   m + QPointF(std::cos(w), std::sin(w)) * 84);
    }
    p.setPen(QPen(QColor(240, 160, 0), 3));
    p.setBrush(QColor(255, 214, 60));
    p.drawEllipse(m, 52, 52);
}

void berge(QPainter& p) {
    const struct {
        QPointF spitze;
        double breite;
    } gipfel[] = {{{690, 300}, 190}, {{960, 320}, 200}, {{835, 230}, 200}};
    // All peaks stand on the line y = 600, and later ones cover earlier ones, so the tallest,
    // listed last, is in front. The one at x = 960 has its right half cut off by the picture's
    // edge.
    for (const auto& g : gipfel) {
        QPolygonF berg;
        berg << QPointF(g.spitze.x() - g.breite * 1.4, 600) << g.spitze
             << QPointF(g.spitze.x() + g.breite * 1.4, 600);
        p.setPen(QPen(QColor(110, 110, 125), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(150, 150, 165));
        p.drawPolygon(berg);
        // Snow cap: the top fifth of the mountain with a jagged lower edge.
        const double h = 600 - g.spitze.y();
        // The flank is 1.4 * breite wide at the foot, so a fifth of the way down it is 0.28 *
        // breite from the axis. The cap reaches only 0.2 * breite: for breite 200 that is 40 of 56
        // pixels, and rock stays visible beside the snow.
        const double f = 0.2;
        const QPointF links = g.spitze + QPointF(-g.breite * f, h * f);
        const QPointF rechts = g.spitze + QPointF(g.breite * f, h * f);
        QPolygonF schnee;
        schnee << links << g.spitze << rechts << rechts + QPointF(-g.breite * 0.12, 10)
               << g.spitze + QPointF(g.breite * 0.04, h * f - 4)
               << g.spitze + QPointF(-g.breite * 0.1, h * f + 12);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 252, 255));
        p.drawPolygon(schnee);
    }
}

QImage wasserkreislauf() {
    QImage bild = neuesBild(kBreite, kHoehe);
    QPainter p(&bild);
    vorbereiten(p);
    // Below y = 560 the gradient goes on with its last colour, so the fill can cover the whole
    // picture.
    QLinearGradient himmel(0, 0, 0, 560);
    himmel.setColorAt(0, QColor(140, 200, 240));
    himmel.setColorAt(1, QColor(220, 240, 252));
    p.fillRect(0, 0, kBreite, kHoehe, himmel);
    sonne(p, QPointF(110, 110));
    berge(p);

    // Land rising from the coast to the mountains, soil below it.
    QPainterPath land(QPointF(330, 600));
    land.cubicTo(QPointF(480, 560), QPointF(600, 520), QPointF(kBreite, 500));
    land.lineTo(kBreite, kHoehe);
    // The left edge runs from (330, 600) to (250, 840) and so lies 30 to 40 pixels under the sea,
    // which is painted later. That overlap keeps the sky from showing through at the coast.
    land.lineTo(250, kHoehe);
    land.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 105, 60));
    p.drawPath(land);
    QPainterPath wiese(QPointF(330, 600));
    // The upper edge repeats the curve of the land exactly, so no brown line appears above the
    // grass.
    wiese.cubicTo(QPointF(480, 560), QPointF(600, 520), QPointF(kBreite, 500));
    wiese.lineTo(kBreite, 545);
    wiese.cubicTo(QPointF(600, 565), QPointF(480, 605), QPointF(345, 640));
    wiese.closeSubpath();
    p.setBrush(QColor(110, 185, 85));
    p.drawPath(wiese);

    // Groundwater: a blue layer deep in the soil that flows towards the sea.
    QPainterPath grund(QPointF(250, 740));
    grund.cubicTo(QPointF(500, 730), QPointF(700, 720), QPointF(kBreite, 715));
    grund.lineTo(kBreite, 800);
    grund.cubicTo(QPointF(700, 805), QPointF(500, 812), QPointF(250, 815));
    grund.closeSubpath();
    p.setBrush(QColor(120, 180, 230));
    p.drawPath(grund);
    p.setPen(QPen(QColor(40, 100, 180), 4, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(880, 762), QPointF(420, 772));
    // The line ends 16 pixels before the tip and the head is 20 long, so its round end disappears
    // inside the head.
    pfeilspitze(p, QPointF(404, 773), 178, 20, QColor(40, 100, 180));

    // Sea.
    QPainterPath meer(QPointF(0, 600));
    meer.lineTo(360, 600);
    meer.cubicTo(QPointF(340, 680), QPointF(300, 760), QPointF(290, kHoehe));
    meer.lineTo(0, kHoehe);
    meer.closeSubpath();
    QLinearGradient wasser(0, 600, 0, kHoehe);
    wasser.setColorAt(0, QColor(70, 150, 220));
    wasser.setColorAt(1, QColor(30, 90, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(wasser);
    p.drawPath(meer);
    p.setPen(QPen(QColor(200, 230, 255), 3, Qt::SolidLine, Qt::RoundCap));
    for (int reihe = 0; reihe < 4; ++reihe)
        for (int i = 0; i < 4; ++i) {
            const double x = 30 + i * 80 + (reihe % 2) * 40;
            const double y = 640 + reihe * 45;
            // Keeps the waves off the coast, which recedes to the left with depth. In row 1 the
            // last x is 30 + 240 + 40 = 310, beyond the limit of 288, so it is left out; in row 0
            // the last is 270 and stays.
            if (x > 300 - reihe * 12) continue;
            // Qt counts arc angles in sixteenths of a degree, hence the factor 16.
            p.drawArc(QRectF(x, y, 36, 16), 20 * 16, 140 * 16);
        }

    // River from the mountains down to the sea.
    QPainterPath fluss(QPointF(790, 470));
    fluss.cubicTo(QPointF(700, 520), QPointF(640, 530), QPointF(560, 560));
    // The control points on both sides of (560, 560) lie on one line, so the pieces join without a
    // kink. The end lies just inside the sea, over which the river is painted.
    fluss.cubicTo(QPointF(480, 590), QPointF(420, 600), QPointF(350, 612));
    // Without this the brush left from the sea would fill the open curve.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 140, 215), 18, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(fluss);
    p.setPen(QPen(QColor(150, 205, 245), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(fluss);

    // Water seeping into the ground.
    const QColor pfeilblau(40, 100, 180);
    for (int i = 0; i < 3; ++i) {
        const double x = 560 + i * 90;
        // The arrows start higher towards the right, 590, 572 and 554, to follow the rising land.
        const double y = 590 - i * 18;
        p.setPen(QPen(pfeilblau, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x, y + 80));
        pfeilspitze(p, QPointF(x, y + 98), 90, 18, pfeilblau);
    }

    // Evaporation: wavy arrows rising from the sea.
    for (int i = 0; i < 3; ++i) {
        const double x = 80 + i * 95;
        QPainterPath welle(QPointF(x, 580));
        // Each piece climbs 60 pixels, from 580 to 340 in all. It leaves and arrives in the same
        // direction, (14, -20), so the pieces form one smooth wave.
        for (int k = 0; k < 4; ++k)
            welle.cubicTo(QPointF(x + 14, 560 - k * 60), QPointF(x - 14, 540 - k * 60),
                          QPointF(x, 520 - k * 60));
        p.setPen(QPen(QColor(255, 255, 255, 230), 6, Qt::SolidLine, Qt::RoundCap));
        // Needed in every pass, because the arrowhead of the pass before leaves its fill brush
        // set.
        p.setBrush(Qt::NoBrush);
        p.drawPath(welle);
        pfeilspitze(p, QPointF(x, 322), -90, 22, QColor(255, 255, 255, 230));
    }

    // A white cloud drifting towards the mountains, then the rain cloud above them.
    wolke(p, 450, 170, 200);
    p.setPen(QPen(QColor(255, 255, 255), 6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath zug(QPointF(560, 140));
    zug.quadTo(QPointF(600, 118), QPointF(640, 130));
    p.drawPath(zug);
    // The curve ends in the direction (40, 12), about 17 degrees below the horizontal, which the
    // head's angle of 18 continues.
    pfeilspitze(p, QPointF(658, 136), 18, 22, Qt::white);

    p.setPen(QPen(QColor(70, 120, 200), 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 9; ++i) {
        const double x = 700 + i * 24;
        // The start heights repeat as 200, 216 and 232, so the drops do not fall in straight rows.
        const double y = 200 + (i % 3) * 16;
        p.drawLine(QPointF(x, y), QPointF(x - 12, y + 44));
        p.drawLine(QPointF(x - 20, y + 62), QPointF(x - 30, y + 98));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 160, 175));
    p.drawEllipse(QPointF(720, 150), 62, 48);
    p.drawEllipse(QPointF(800, 120), 75, 62);
    p.drawEllipse(QPointF(880, 150), 60, 46);
    p.drawRoundedRect(QRectF(660, 140, 280, 60), 30, 30);
    p.setBrush(QColor(175, 185, 198));
    p.drawEllipse(QPointF(790, 105), 45, 32);
    return bild;
}

} // namespace

void zeichneWasserkreislauf(const QDir& ziel) {
    speichern(wasserkreislauf(), ziel, QStringLiteral("wasserkreislauf.png"));
}

} // namespace zeichner
