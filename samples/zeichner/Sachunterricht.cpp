/*
 * Paints the pictures for one topic: page backgrounds with a flower, autumn leaves and a forest, a
 * plain page, and small single pictures of animals and things. The large flower scene is assembled
 * by helpers that all use the same absolute page coordinates, with the stem, roots and a gap in
 * the grass lined up at x = 520. Variation in leaves, trees and grass comes from remainders of the
 * loop counter, so repeated runs place them alike. The animal motifs are shared: one is used both
 * for a picture of its own and in a page corner. The exported function at the end saves everything
 * to the target folder.
 */
#include "Motive.h"
#include "Themen.h"
#include "Zeichnen.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace zeichner {

namespace {

// Paints the plant above the soil at fixed page coordinates, with the stem foot at (520, 605) and
// the head at (520, 200). It belongs on the page of blumeBasis and cannot be moved without a
// translation of the painter.
void sonnenblume(QPainter& p) {
    // Stem first, so that leaves and head overlap it.
    QPainterPath stiel(QPointF(520, 605));
    stiel.cubicTo(QPointF(505, 480), QPointF(536, 360), QPointF(520, 250));
    QPen stielStift(QColor(63, 154, 60), 20, Qt::SolidLine, Qt::RoundCap);
    p.setPen(stielStift);
    p.setBrush(Qt::NoBrush);
    p.drawPath(stiel);
    p.setPen(QPen(QColor(120, 200, 110), 5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath licht(QPointF(514, 600));
    // Follows the stem about 6 to the left. At 5 wide it stays inside the 20 wide stem and reads
    // as a light edge.
    licht.cubicTo(QPointF(499, 480), QPointF(530, 360), QPointF(514, 260));
    p.drawPath(licht);

    const struct {
        QPointF ansatz;
        double winkel, laenge, breite;
    } blaetter[] = {
        {{514, 452}, 200, 175, 58}, {{524, 385}, -28, 155, 50}, {{512, 540}, 165, 110, 36}};
    for (const auto& b : blaetter) {
        const QPainterPath form = blattform(b.ansatz, b.winkel, b.laenge, b.breite);
        p.setPen(QPen(QColor(47, 125, 44), 3));
        p.setBrush(QColor(88, 183, 74));
        p.drawPath(form);
        const double w = b.winkel * M_PI / 180.0;
        p.setPen(QPen(QColor(160, 222, 140), 3, Qt::SolidLine, Qt::RoundCap));
        // The midrib runs along the leaf's own angle from 10 after the base to 85 percent of its
        // length, so it stops short of the tip. For the 175 long leaf that is about 149. The angle
        // of 200 degrees points left and slightly up, because y grows downwards.
        p.drawLine(b.ansatz + QPointF(std::cos(w), std::sin(w)) * 10,
                   b.ansatz + QPointF(std::cos(w), std::sin(w)) * (b.laenge * 0.85));
    }

    const QPointF kopf(520, 200);
    // Two rings of 18 petals, 20 degrees apart. The second ring is turned by 10 degrees, so its
    // lighter petals lie over the gaps of the first, which sits farther out and shows behind it.
    for (int lage = 0; lage < 2; ++lage) {
        const int anzahl = 18;
        for (int i = 0; i < anzahl; ++i) {
            const double winkel = 360.0 * i / anzahl + (lage ? 10.0 : 0.0);
            p.save();
            p.translate(kopf);
            // Moving to the head before turning makes the petal rotate about the centre of the
            // flower. The shape itself is always drawn along the positive x axis.
            p.rotate(winkel);
            p.setPen(QPen(QColor(222, 150, 0), 2));
            p.setBrush(lage ? QColor(255, 214, 58) : QColor(255, 190, 20));
            const double abstand = lage ? 80 : 88;
            QPainterPath blatt;
            // Petals begin 44 or 36 from the centre, well inside the disc of radius 60 that is
            // painted afterwards and covers their inner ends.
            blatt.moveTo(abstand - 44, 0);
            blatt.cubicTo(abstand - 20, -24, abstand + 30, -18, abstand + 46, 0);
            blatt.cubicTo(abstand + 30, 18, abstand - 20, 24, abstand - 44, 0);
            p.drawPath(blatt);
            p.restore();
        }
    }
    QRadialGradient scheibe(kopf, 60, kopf - QPointF(15, 15));
    scheibe.setColorAt(0, QColor(150, 98, 48));
    scheibe.setColorAt(1, QColor(88, 52, 20));
    p.setPen(QPen(QColor(70, 40, 14), 3));
    p.setBrush(scheibe);
    p.drawEllipse(kopf, 60, 60);
    // Seeds on the golden-angle spiral, as a real sunflower has them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(58, 32, 10));
    for (int i = 1; i < 150; ++i) {
        // The square root gives each seed the same share of area, so the density stays even from
        // the centre outwards. The last seed, i = 149, lies at about 56.2, and with its radius of
        // 2.3 it still fits within the disc's 60. More seeds need a smaller factor.
        const double r = 4.6 * std::sqrt(double(i));
        const double w = i * 137.508 * M_PI / 180.0;
        p.drawEllipse(kopf + QPointF(std::cos(w) * r, std::sin(w) * r), 2.3, 2.3);
    }
}

// Draws the roots as open curves at the same x as the stem. The brush is switched off first,
// because drawPath would otherwise fill the area between each curve and its chord.
void wurzeln(QPainter& p) {
    const QColor farbe(240, 222, 180);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(farbe, 10, Qt::SolidLine, Qt::RoundCap));
    QPainterPath haupt(QPointF(520, 600));
    haupt.cubicTo(QPointF(525, 660), QPointF(512, 720), QPointF(522, 785));
    p.drawPath(haupt);
    // Each entry is one cubic curve, from a to d with b and c as control points, and its pen
    // width. Widths go down from 10 for the main root to 6, 5 and 3, and the thinnest ones start
    // near a thicker root so that they look like branches.
    const struct {
        QPointF a, b, c, d;
        double dicke;
    } neben[] = {
        {{521, 625}, {480, 640}, {440, 660}, {405, 700}, 6},
        {{521, 630}, {565, 650}, {600, 665}, {640, 712}, 6},
        {{518, 680}, {490, 700}, {470, 730}, {455, 775}, 5},
        {{520, 690}, {555, 705}, {575, 735}, {598, 770}, 5},
        {{440, 660}, {420, 665}, {395, 662}, {372, 672}, 3},
        {{600, 665}, {625, 668}, {650, 660}, {672, 668}, 3},
        {{470, 730}, {452, 738}, {436, 752}, {428, 770}, 3},
        {{522, 745}, {540, 760}, {548, 780}, {556, 800}, 3},
    };
    for (const auto& n : neben) {
        p.setPen(QPen(farbe, n.dicke, Qt::SolidLine, Qt::RoundCap));
        QPainterPath pfad(n.a);
        pfad.cubicTo(n.b, n.c, n.d);
        p.drawPath(pfad);
    }
}

// Draws seven blades that start 4 apart and spread to 9 apart at the tips, with (x, y) as the foot
// of the middle one. Each step away from the middle takes 12 percent off the height, so at 30 high
// the outer blades reach 19.2. Only the pen is set here; the caller's brush fills the bow of each
// blade.
void grasbueschel(QPainter& p, double x, double y, double hoehe) {
    p.setPen(QPen(QColor(60, 150, 50), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = -3; i <= 3; ++i) {
        QPainterPath halm(QPointF(x + i * 4, y));
        halm.quadTo(QPointF(x + i * 6, y - hoehe * 0.6),
                    QPointF(x + i * 9, y - hoehe * (1 - std::abs(i) * 0.12)));
        p.drawPath(halm);
    }
}

QImage blumeBasis() {
    QImage bild = neuesBild(kBasisBreite, kBasisHoehe);
    QPainter p(&bild);
    vorbereiten(p);
    QLinearGradient himmel(0, 0, 0, 600);
    himmel.setColorAt(0, QColor(150, 212, 246));
    himmel.setColorAt(1, QColor(228, 245, 253));
    p.fillRect(0, 0, kBasisBreite, 600, himmel);
    wolke(p, 330, 95, 190);
    wolke(p, 860, 250, 150);
    wolke(p, 1080, 330, 120);

    QLinearGradient boden(0, 590, 0, kBasisHoehe);
    boden.setColorAt(0, QColor(168, 119, 63));
    boden.setColorAt(1, QColor(110, 74, 38));
    // The soil starts 10 above the lower end of the sky, so no gap can show between them. The
    // grass painted later covers this straight edge.
    p.fillRect(0, 590, kBasisBreite, kBasisHoehe - 590, boden);
    p.setPen(Qt::NoPen);
    const struct {
        double x, y, rx, ry;
    } steine[] = {{130, 760, 26, 15},  {300, 650, 14, 9}, {760, 700, 22, 13}, {980, 790, 30, 16},
                  {1110, 660, 15, 10}, {640, 810, 12, 8}, {200, 690, 9, 6},   {880, 640, 10, 7}};
    for (const auto& s : steine) {
        p.setBrush(QColor(140, 130, 120));
        p.drawEllipse(QPointF(s.x, s.y), s.rx, s.ry);
        p.setBrush(QColor(175, 166, 156));
        // A smaller, lighter ellipse set up and to the left looks like light on the stone. For the
        // first one it is centred at (123.5, 755.5).
        p.drawEllipse(QPointF(s.x - s.rx * 0.25, s.y - s.ry * 0.3), s.rx * 0.5, s.ry * 0.4);
    }
    // Painted over the soil and stones but before the grass, which covers the upper end of the
    // main root at y = 600.
    wurzeln(p);

    // The grass band hides where the soil begins.
    QPainterPath gras(QPointF(0, 575));
    // Each step adds one bump 60 wide. Including x = kBasisBreite in the loop makes sure that the
    // last bump ends beyond the right edge, so the band has no gap there.
    for (int x = 0; x <= kBasisBreite; x += 60)
        gras.quadTo(QPointF(x + 30, 560), QPointF(x + 60, 575));
    gras.lineTo(kBasisBreite, 605);
    gras.lineTo(0, 605);
    gras.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(112, 190, 88));
    p.drawPath(gras);
    // A tuft every 95, except within 60 of the stem. Only the one at x = 515 falls out. The
    // remainder by 17 varies the height from 26 to below 43: x = 40 gives 32 and x = 135 gives 42.
    for (double x = 40; x < kBasisBreite; x += 95)
        if (std::abs(x - 520) > 60) grasbueschel(p, x, 585, 26 + std::fmod(x, 17));

    // The flower goes last so that its stem stands in front of the grass.
    sonnenblume(p);
    return bild;
}

QImage sonneBild() {
    QImage bild = neuesBild(220, 220);
    QPainter p(&bild);
    vorbereiten(p);
    const QPointF m(110, 110);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(m);
        // Twelve rays, 30 degrees apart, each drawn along the x axis of the turned painter. They
        // start at 62, the radius of the disc, and end at 104, inside the 110 from the centre to
        // the edge.
        p.rotate(i * 30);
        QPainterPath strahl;
        strahl.moveTo(62, -11);
        strahl.lineTo(104, 0);
        strahl.lineTo(62, 11);
        strahl.closeSubpath();
        p.setBrush(i % 2 ? QColor(255, 196, 40) : QColor(255, 160, 30));
        p.drawPath(strahl);
        p.restore();
    }
    // The offset focal point puts the bright spot at the upper left, and the gradient reaches a
    // little past the disc's radius.
    QRadialGradient glanz(m, 66, m - QPointF(20, 22));
    glanz.setColorAt(0, QColor(255, 246, 150));
    glanz.setColorAt(1, QColor(255, 200, 30));
    p.setPen(QPen(QColor(240, 160, 0), 3));
    p.setBrush(glanz);
    p.drawEllipse(m, 62, 62);
    // A friendly face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 20));
    p.drawEllipse(QPointF(88, 98), 7, 9);
    p.drawEllipse(QPointF(132, 98), 7, 9);
    p.setBrush(QColor(255, 150, 110, 160));
    p.drawEllipse(QPointF(75, 122), 11, 7);
    p.drawEllipse(QPointF(145, 122), 11, 7);
    p.setPen(QPen(QColor(90, 60, 20), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // From 200 degrees anticlockwise by 140 the arc passes through the bottom of its box, which
    // makes a smile.
    p.drawArc(QRectF(84, 100, 52, 38), 200 * 16, 140 * 16);
    return bild;
}

QImage regenwurmBild() {
    QImage bild = neuesBild(240, 100);
    QPainter p(&bild);
    vorbereiten(p);
    QPainterPath koerper(QPointF(22, 62));
    koerper.cubicTo(QPointF(60, 20), QPointF(95, 20), QPointF(120, 55));
    koerper.cubicTo(QPointF(145, 88), QPointF(185, 85), QPointF(214, 42));
    p.setBrush(Qt::NoBrush);
    // The same curve is stroked twice, 24 wide in dark and 18 wide in light, which leaves an
    // outline 3 wide on either side. The open path must have no brush, or the bends would be
    // filled.
    p.setPen(QPen(QColor(170, 80, 90), 24, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(koerper);
    p.setPen(QPen(QColor(236, 140, 150), 18, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(koerper);
    // Rings along the body.
    p.setPen(QPen(QColor(196, 96, 110), 2));
    for (int i = 1; i < 22; ++i) {
        const double t = i / 22.0;
        const QPointF punkt = koerper.pointAtPercent(t);
        // Qt gives path angles anticlockwise, while y grows downwards here, so the sign is turned
        // before sine and cosine are used. The vector quer then lies across the body, and 8 to
        // each side keeps the ring inside the light stroke of 18.
        const double w = -koerper.angleAtPercent(t) * M_PI / 180.0;
        const QPointF quer(-std::sin(w) * 8, std::cos(w) * 8);
        p.drawLine(punkt - quer, punkt + quer);
    }
    // The clitellum, the thicker band every earthworm has.
    p.setPen(QPen(QColor(205, 100, 112), 20, Qt::SolidLine, Qt::FlatCap));
    // A straight piece between 28 and 34 percent of the length is short enough to pass for the
    // curve. The flat cap keeps the band from growing beyond these two points.
    QPainterPath guertel;
    guertel.moveTo(koerper.pointAtPercent(0.28));
    guertel.lineTo(koerper.pointAtPercent(0.34));
    p.drawPath(guertel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 30));
    p.drawEllipse(koerper.pointAtPercent(0.99) + QPointF(-5, 1), 2.5, 2.5);
    return bild;
}

QImage wabeBild() {
    QImage bild = neuesBild(170, 150);
    QPainter p(&bild);
    vorbereiten(p);
    const double r = 26;
    // The height of a hexagon with side r that stands on a flat edge, about 45 here. Rows are this
    // far apart, columns 1.5 * r = 39, and the middle column is shifted by half a height so that
    // the cells interlock.
    const double h = r * std::sqrt(3.0);
    int nr = 0;
    for (int spalte = 0; spalte < 3; ++spalte) {
        for (int zeile = 0; zeile < 3; ++zeile) {
            const double x = 30 + spalte * 1.5 * r;
            const double y = 27 + zeile * h + (spalte % 2 ? h / 2 : 0);
            // Skips cells that would pass the lower edge. In the middle column the third one is
            // centred at about 139.6 and would end near 162, so eight of the nine cells are drawn.
            if (y + h / 2 > 150) continue;
            QPolygonF sechseck;
            for (int k = 0; k < 6; ++k)
                sechseck << QPointF(x + std::cos(k * M_PI / 3) * r, y + std::sin(k * M_PI / 3) * r);
            p.setPen(QPen(QColor(176, 110, 10), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The counter rises only for cells that are drawn, and the third and sixth get the
            // darker colour.
            p.setBrush(++nr % 3 ? QColor(255, 196, 44) : QColor(255, 170, 20));
            p.drawPolygon(sechseck);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 240, 170, 170));
            p.drawEllipse(QPointF(x - 7, y - 7), 6, 4);
        }
    }
    // One drop of honey running down.
    p.setBrush(QColor(240, 150, 0));
    QPainterPath tropfen(QPointF(120, 112));
    tropfen.cubicTo(QPointF(130, 125), QPointF(134, 138), QPointF(124, 145));
    tropfen.cubicTo(QPointF(114, 150), QPointF(108, 134), QPointF(120, 112));
    p.drawPath(tropfen);
    return bild;
}

// Paper with a strip of autumn leaves along the bottom and a hedgehog in the corner; the
// text area above it is kept free by the document's inner margins.
QImage igelBasis() {
    QImage bild = neuesBild(kBasisBreite, kBasisHoehe);
    QPainter p(&bild);
    vorbereiten(p);
    papier(p, kBasisBreite, kBasisHoehe, QColor(255, 250, 238), QColor(214, 140, 60));
    const QColor laub[] = {QColor(226, 120, 40), QColor(200, 70, 40), QColor(240, 180, 50),
                           QColor(170, 110, 50), QColor(214, 150, 40)};
    for (int i = 0; i < 26; ++i) {
        // The remainder breaks up the even spacing of 41. The loop leaves at i = 20, where x would
        // be 884, so twenty leaves are drawn and the corner for the hedgehog stays free.
        const double x = 50 + i * 41 + (i % 3) * 7;
        if (x > 860) break;
        const double y = 770 - (i % 4) * 18;
        // The angles lie between -60 and -179 degrees, so each leaf points upwards or to the left.
        // For i = 1 it is -97, almost straight up.
        const QPainterPath blatt = blattform(QPointF(x, y), -60 - (i * 37) % 120, 52, 18);
        p.setPen(QPen(laub[i % 5].darker(140), 2));
        p.setBrush(laub[i % 5]);
        p.drawPath(blatt);
    }
    // The box is slightly narrower than the motif's proportions, so the width decides the scale
    // and the hedgehog is centred vertically.
    igelMotiv(p, QRectF(880, 610, 260, 180));
    return bild;
}

// Paper with a row of trees along the bottom.
QImage waldBasis() {
    QImage bild = neuesBild(kBasisBreite, kBasisHoehe);
    QPainter p(&bild);
    vorbereiten(p);
    papier(p, kBasisBreite, kBasisHoehe, QColor(247, 252, 244), QColor(96, 160, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 204, 120));
    // The meadow is painted before the trees so that the trunks, which end at y = 788, stand on
    // it.
    QPainterPath wiese(QPointF(30, 790));
    wiese.cubicTo(QPointF(300, 760), QPointF(700, 770), QPointF(1170, 780));
    wiese.lineTo(1170, 808);
    wiese.lineTo(30, 808);
    wiese.closeSubpath();
    p.drawPath(wiese);
    for (int i = 0; i < 9; ++i) {
        const double x = 110 + i * 122;
        const double boden = 788;
        // The heights vary between 130 and 183 with no random numbers: the first three trees are
        // 130, 183 and 176 high.
        const double hoehe = 130 + (i * 53) % 60;
        p.setBrush(QColor(120, 80, 45));
        // The trunk takes up 32 percent of the height. The lowest fir triangle starts at 22
        // percent and the round crown at 26, so both overlap its top end and no gap appears.
        p.drawRect(QRectF(x - 8, boden - hoehe * 0.32, 16, hoehe * 0.32));
        if (i % 2 == 0) {
            // Fir: three stacked triangles.
            for (int s = 0; s < 3; ++s) {
                // The bases lie at 22, 46 and 70 percent of the height, and each triangle is 42
                // percent tall, so it is overlapped by the next one up. The tip ends at 112
                // percent: a fir of 130 reaches about 146 above the ground.
                const double unten = boden - hoehe * (0.22 + s * 0.24);
                const double breite = 62 - s * 14;
                QPolygonF dreieck;
                dreieck << QPointF(x - breite, unten) << QPointF(x + breite, unten)
                        << QPointF(x, unten - hoehe * 0.42);
                p.setBrush(QColor(46 + s * 10, 120 + s * 12, 60));
                p.drawPolygon(dreieck);
            }
        } else {
            // Broadleaf tree: a round crown.
            p.setBrush(QColor(84, 160, 70));
            // Centred at 62 percent of the height with a half height of 36 percent, the crown ends
            // just below the full height. It is 116 wide, less than the 122 between two trees.
            p.drawEllipse(QPointF(x, boden - hoehe * 0.62), 58, hoehe * 0.36);
            p.setBrush(QColor(110, 184, 90));
            p.drawEllipse(QPointF(x - 16, boden - hoehe * 0.7), 30, hoehe * 0.18);
        }
    }
    return bild;
}

// A light page for the animal baskets, which are drawn over it in colour.
QImage tiereBasis() {
    QImage bild = neuesBild(kBasisBreite, kBasisHoehe);
    QPainter p(&bild);
    vorbereiten(p);
    papier(p, kBasisBreite, kBasisHoehe, QColor(255, 255, 250), QColor(150, 190, 120));
    return bild;
}

} // namespace

void zeichneSachunterricht(const QDir& ziel) {
    speichern(blumeBasis(), ziel, QStringLiteral("sonnenblume.png"));
    speichern(sonneBild(), ziel, QStringLiteral("sonne.png"));
    QImage biene = neuesBild(200, 160);
    {
        // The block ends the painter's life before the image goes to speichern, so no painter is
        // still active on it. The two animals below need their blocks for the same reason.
        QPainter p(&biene);
        vorbereiten(p);
        bieneMotiv(p, QRectF(0, 0, 200, 160));
    }
    speichern(biene, ziel, QStringLiteral("biene.png"));
    // The motif's design box is 280 x 180, so this size gives a scale of about 0.836 set by the
    // width, with nearly 6 left free above and below.
    QImage igel = neuesBild(234, 162);
    {
        QPainter p(&igel);
        vorbereiten(p);
        igelMotiv(p, QRectF(0, 0, 234, 162));
    }
    speichern(igel, ziel, QStringLiteral("igel.png"));
    // Exactly 0.9 times the motif's design box of 200 x 180, so nothing is left over on any side.
    QImage kaefer = neuesBild(180, 162);
    {
        QPainter p(&kaefer);
        vorbereiten(p);
        marienkaeferMotiv(p, QRectF(0, 0, 180, 162));
    }
    speichern(kaefer, ziel, QStringLiteral("marienkaefer.png"));
    speichern(regenwurmBild(), ziel, QStringLiteral("regenwurm.png"));
    speichern(wabeBild(), ziel, QStringLiteral("honigwabe.png"));
    speichern(igelBasis(), ziel, QStringLiteral("igel_herbst.png"));
    speichern(waldBasis(), ziel, QStringLiteral("wald.png"));
    speichern(tiereBasis(), ziel, QStringLiteral("tiere.png"));
}

} // namespace zeichner
