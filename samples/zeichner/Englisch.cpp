/*
 * Paints the pictures for one topic and saves them as PNG files in the folder it is given: two
 * page backgrounds and eight coloured paint splashes. Each helper makes its own image, passes the
 * painter through vorbereiten before drawing and hands the finished image back by value. The
 * exported function at the end pairs each image with its file name. It holds no state between
 * calls, and the splash shapes depend only on the seeds counted up there.
 */
#include "Themen.h"
#include "Zeichnen.h"

#include <cmath>

namespace zeichner {

namespace {

// A paint splash with a few droplets; the shape varies with the seed.
QImage farbklecks(QColor farbe, unsigned saat) {
    QImage bild = neuesBild(220, 170);
    QPainter p(&bild);
    vorbereiten(p);
    const QPointF mitte(108, 86);
    p.setPen(QPen(farbe.darker(140), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(farbe);
    p.drawPath(klecks(mitte, 62, 0.38, 11, saat));
    const struct {
        double w, abstand, r;
    } tropfen[] = {{0.3, 86, 9}, {2.2, 84, 7}, {3.9, 88, 11}, {5.2, 80, 6}};
    for (const auto& t : tropfen) {
        // The seed turns the whole ring of droplets by 0.7 radians per step. With seed 3 the first
        // droplet sits at 0.3 + 2.1 = 2.4 radians.
        const double w = t.w + saat * 0.7;
        // The factors 1.1 and 0.8 flatten the ring to suit the wide picture. The farthest droplet
        // lies 88 * 0.8 = 70.4 below the centre at most, so with its radius of 11 it ends at about
        // y = 167 of 170.
        p.drawEllipse(mitte + QPointF(std::cos(w) * t.abstand * 1.1, std::sin(w) * t.abstand * 0.8),
                      t.r, t.r);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(mitte + QPointF(-22, -20), 16, 10);
    return bild;
}

// White page with a band of brush strokes along the top.
QImage farbenBasis() {
    QImage bild = neuesBild(kBasisBreite, kBasisHoehe);
    QPainter p(&bild);
    vorbereiten(p);
    papier(p, kBasisBreite, kBasisHoehe, QColor(255, 255, 255), QColor(200, 200, 215));
    const QColor farben[] = {QColor(230, 60, 60), QColor(250, 150, 40), QColor(250, 215, 50),
                             QColor(80, 180, 80), QColor(60, 130, 220), QColor(150, 90, 200)};
    for (int i = 0; i < 6; ++i) {
        QColor c = farben[i];
        c.setAlpha(210);
        p.setPen(QPen(c, 20, Qt::SolidLine, Qt::RoundCap));
        // Strokes are 140 long and start every 175, so the round caps of the 20 wide pen still
        // leave a gap of about 15.
        const double x = 90 + i * 175;
        QPainterPath strich(QPointF(x, 62));
        strich.cubicTo(QPointF(x + 40, 38), QPointF(x + 90, 78), QPointF(x + 140, 50));
        p.setBrush(Qt::NoBrush);
        p.drawPath(strich);
    }
    return bild;
}

// A light page for the vocabulary pairs.
QImage vokabelBasis() {
    QImage bild = neuesBild(kBasisBreite, kBasisHoehe);
    QPainter p(&bild);
    vorbereiten(p);
    papier(p, kBasisBreite, kBasisHoehe, QColor(246, 250, 255), QColor(110, 150, 210));
    return bild;
}

} // namespace

void zeichneEnglisch(const QDir& ziel) {
    speichern(farbenBasis(), ziel, QStringLiteral("farben.png"));
    speichern(vokabelBasis(), ziel, QStringLiteral("vokabeln.png"));
    const struct {
        const char* name;
        QColor farbe;
    } kleckse[] = {{"rot", QColor(228, 50, 50)},     {"blau", QColor(50, 120, 220)},
                   {"gelb", QColor(250, 214, 40)},   {"gruen", QColor(70, 175, 70)},
                   {"orange", QColor(250, 140, 30)}, {"lila", QColor(150, 80, 200)},
                   {"braun", QColor(140, 90, 50)},   {"rosa", QColor(250, 150, 190)}};
    // Seeds run from 3 to 10 in table order, so inserting or moving a colour also changes the
    // shape of the splashes after it.
    unsigned saat = 3;
    for (const auto& k : kleckse)
        speichern(farbklecks(k.farbe, saat++), ziel,
                  QStringLiteral("klecks_%1.png").arg(QString::fromLatin1(k.name)));
}

} // namespace zeichner
