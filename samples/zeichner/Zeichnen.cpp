/*
 * Holds the drawing tools shared by the pictures: creating and saving an image, setting up a
 * painter, and building paper, cloud, leaf and blob shapes. A picture starts with neuesBild, gets
 * a painter set up by vorbereiten and ends in speichern. papier and wolke paint at once and change
 * the painter's pen and brush, while blattform and klecks only return a path for the caller to
 * paint.
 */
#include "Zeichnen.h"

#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zeichner {

QImage neuesBild(int breite, int hoehe) {
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be filled before anything is painted on it.
    bild.fill(Qt::transparent);
    return bild;
}

void speichern(const QImage& bild, const QDir& ordner, const QString& name) {
    if (!ordner.exists() && !QDir().mkpath(ordner.path())) {
        std::fprintf(stderr, "Ordner %s kann nicht angelegt werden\n", qPrintable(ordner.path()));
        std::exit(1);
    }
    const QString pfad = ordner.filePath(name);
    // PNG loses nothing at any quality value; 0 asks Qt for the strongest compression.
    if (!bild.save(pfad, "PNG", 0)) {
        std::fprintf(stderr, "%s kann nicht geschrieben werden\n", qPrintable(pfad));
        std::exit(1);
    }
    std::printf("%s (%d x %d)\n", qPrintable(pfad), bild.width(), bild.height());
}

void vorbereiten(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

namespace {

// Small deterministic generator so that every run draws the same pictures.
struct Zufall {
    unsigned zustand;
    double naechste() {
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The weak low eight
        // bits are dropped and the next 16 scaled to 0..1, both ends included: state 7 gives 27733
        // / 65535, about 0.42.
        zustand = zustand * 1103515245u + 12345u;
        return ((zustand >> 8) & 0xFFFF) / 65535.0;
    }
};

} // namespace

void papier(QPainter& p, int breite, int hoehe, QColor grund, QColor rahmen) {
    p.fillRect(0, 0, breite, hoehe, grund);
    // Faint speckles keep large areas from looking like an empty screen, but stay far below
    // anything that could disturb text.
    Zufall z{7};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 900; ++i) {
        const double x = z.naechste() * breite;
        const double y = z.naechste() * hoehe;
        QColor c = grund.darker(104 + int(z.naechste() * 4));
        c.setAlpha(90);
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), 1.2, 1.2);
    }
    const double rand = hoehe * 0.018;
    QPen stift(rahmen, rand);
    stift.setJoinStyle(Qt::RoundJoin);
    p.setPen(stift);
    p.setBrush(Qt::NoBrush);
    // The pen is centred on the rectangle's edge, so the frame covers the band from one to two
    // rand inside the border. At height 840 rand is about 15, and the frame lies between 15 and 30
    // pixels.
    p.drawRoundedRect(QRectF(rand * 1.5, rand * 1.5, breite - 3 * rand, hoehe - 3 * rand), rand * 2,
                      rand * 2);
}

void wolke(QPainter& p, double x, double y, double breite) {
    // In units of r the circles reach from -1.95 to 2.05 around x, which together gives 4 r, the
    // wanted width.
    const double r = breite / 4.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(QPointF(x - 1.1 * r, y + 0.25 * r), r * 0.85, r * 0.7);
    p.drawEllipse(QPointF(x - 0.3 * r, y - 0.25 * r), r * 1.05, r * 0.95);
    p.drawEllipse(QPointF(x + 0.7 * r, y - 0.05 * r), r * 0.95, r * 0.85);
    p.drawEllipse(QPointF(x + 1.35 * r, y + 0.3 * r), r * 0.7, r * 0.6);
    p.drawRoundedRect(QRectF(x - 1.7 * r, y + 0.05 * r, 3.6 * r, 0.85 * r), 0.4 * r, 0.4 * r);
}

QPainterPath blattform(QPointF stiel, double winkel, double laenge, double breite) {
    const double w = winkel * M_PI / 180.0;
    const QPointF richtung(std::cos(w), std::sin(w));
    const QPointF quer(-richtung.y(), richtung.x());
    const QPointF spitze = stiel + richtung * laenge;
    QPainterPath pfad(stiel);
    // breite moves the control points, not the edge: halfway along the curve each side is 0.375 *
    // breite + 0.375 * 0.8 * breite = 0.675 * breite from the midline.
    pfad.cubicTo(stiel + richtung * (laenge * 0.25) + quer * breite,
                 stiel + richtung * (laenge * 0.75) + quer * (breite * 0.8), spitze);
    pfad.cubicTo(stiel + richtung * (laenge * 0.75) - quer * (breite * 0.8),
                 stiel + richtung * (laenge * 0.25) - quer * breite, stiel);
    pfad.closeSubpath();
    return pfad;
}

QPainterPath klecks(QPointF mitte, double radius, double wackel, int punkte, unsigned saat) {
    Zufall z{saat};
    std::vector<QPointF> ecken;
    for (int i = 0; i < punkte; ++i) {
        const double w = 2 * M_PI * i / punkte;
        // Spreads the radius evenly around its nominal value: radius 100 with wackel 0.2 gives 90
        // to 110.
        const double r = radius * (1.0 - wackel / 2 + wackel * z.naechste());
        ecken.push_back(mitte + QPointF(std::cos(w) * r, std::sin(w) * r));
    }
    // Catmull-Rom through the corners, as cubic pieces, gives a smooth closed outline.
    QPainterPath pfad(ecken[0]);
    const int n = int(ecken.size());
    for (int i = 0; i < n; ++i) {
        // Adding n first keeps the index from becoming negative at i = 0, so the outline wraps
        // around to the last corner.
        const QPointF p0 = ecken[(i - 1 + n) % n];
        const QPointF p1 = ecken[i];
        const QPointF p2 = ecken[(i + 1) % n];
        const QPointF p3 = ecken[(i + 2) % n];
        pfad.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    pfad.closeSubpath();
    return pfad;
}

} // namespace zeichner
