/*
 * Paints four square background pictures in code and reads window colours back out of them. Each
 * painting function starts from a solid ground and keeps its frame and any chalk within the outer
 * 30 pixels, which leaves the middle plain for stretching. Dekorbilder returns them in a fixed
 * order, and FarbschemaAusBildern relies on that order and on single pixels that still hold the
 * ground colour.
 */
#include "core/zeichnen/Dekorbilder.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kreidolin {

namespace {

constexpr int kGroesse = 120;
// Serves as the sampling coordinate: with a 30-pixel border, (30, 30) is the first pixel of the
// centre slice, clear of the frame lines and chalk.
constexpr int kRand = 30;

QImage leer(Farbe grund) {
    QImage bild(kGroesse, kGroesse, QImage::Format_ARGB32);
    bild.fill(zuQColor(grund));
    return bild;
}

// A few strokes of coloured chalk in one corner, as if left on the board's ledge.
void kreidestriche(QPainter& p, QPointF ecke, double richtungX, double richtungY) {
    const QColor farben[] = {QColor(0xF4, 0xD0, 0x3F), QColor(0xE9, 0x6F, 0x6F),
                             QColor(0x7F, 0xC4, 0x8A), QColor(0x6F, 0xA8, 0xDC)};
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < 4; ++i) {
        QColor c = farben[i];
        c.setAlpha(170);
        p.setPen(QPen(c, 2.2, Qt::SolidLine, Qt::RoundCap));
        // The fourth stroke reaches 6 + 3 * 4.5 = 19.5 from the corner point. Starting at 111 that
        // is 91.5, or 90.4 with the round cap, so the chalk just stays in the corner slice that
        // begins at 90; a wider spread would be stretched with the edges.
        const double versatz = 6.0 + i * 4.5;
        p.drawLine(QPointF(ecke.x() + richtungX * versatz, ecke.y() + richtungY * 4.0),
                   QPointF(ecke.x() + richtungX * 4.0, ecke.y() + richtungY * versatz));
    }
}

QImage canvasUmgebung() {
    // Slate blue with a lighter bevel: the frame around the board.
    QImage bild = leer(0x9F7060);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient licht(0, 0, 0, kGroesse);
    licht.setColorAt(0.0, QColor(0x8A, 0x98, 0xC2));
    licht.setColorAt(1.0, QColor(0x4C, 0x5A, 0x84));
    p.setPen(QPen(QBrush(licht), 6));
    p.drawRoundedRect(QRectF(3, 3, kGroesse - 6, kGroesse - 6), 10, 10);
    p.setPen(QPen(QColor(0x70, 0x80, 0xB0), 1));
    p.drawRoundedRect(QRectF(9.5, 9.5, kGroesse - 19, kGroesse - 19), 6, 6);
    // Painting ends before the pixel is written directly, so nothing drawn can land on the value
    // that FarbschemaAusBildern samples.
    p.end();
    bild.setPixelColor(kRand, kRand, zuQColor(0x9F7060));
    return bild;
}

QImage informationsfenster() {
    // Warm paper with a soft chalk-blue rim.
    QImage bild = leer(0xEAF6FB);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0x9C, 0xB4, 0xD8), 3));
    p.drawRoundedRect(QRectF(4.5, 4.5, kGroesse - 9, kGroesse - 9), 9, 9);
    kreidestriche(p, QPointF(kGroesse - 8, kGroesse - 8), -1, -1);
    return bild;
}

QImage dialog() {
    // Light blue-grey with a fine inner line and chalk in two corners; the top-left pixel keeps
    // the plain dialog colour that the scheme reads.
    QImage bild = leer(0xD3C6C0);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient schatten(0, 0, kGroesse, kGroesse);
    schatten.setColorAt(0.0, QColor(0xE4, 0xE9, 0xF1));
    schatten.setColorAt(1.0, QColor(0xA9, 0xB2, 0xC6));
    p.setPen(QPen(QBrush(schatten), 2));
    p.drawRoundedRect(QRectF(5, 5, kGroesse - 10, kGroesse - 10), 8, 8);
    kreidestriche(p, QPointF(kGroesse - 9, 9), -1, 1);
    kreidestriche(p, QPointF(9, kGroesse - 9), 1, -1);
    p.end();
    bild.setPixelColor(0, 0, zuQColor(0xD3C6C0));
    return bild;
}

QImage innenpanel() {
    // White with a faint shadow along the border.
    QImage bild = leer(0xFFFFFF);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < 4; ++i) {
        // The alpha falls 60, 46, 32, 18 from the outermost ring inwards; a sixth ring would make
        // it negative.
        p.setPen(QPen(QColor(0x90, 0x98, 0xA8, 60 - i * 14), 1));
        p.drawRoundedRect(QRectF(0.5 + i, 0.5 + i, kGroesse - 1 - 2 * i, kGroesse - 1 - 2 * i), 6,
                          6);
    }
    p.end();
    bild.setPixelColor(kRand, kRand, Qt::white);
    return bild;
}

} // namespace

std::array<QImage, 4> Dekorbilder() {
    return {canvasUmgebung(), informationsfenster(), dialog(), innenpanel()};
}

Farbschema FarbschemaAusBildern(const std::array<QImage, 4>& bilder) {
    Farbschema s;
    if (!bilder[2].isNull()) s.dialog = vonQColor(bilder[2].pixelColor(0, 0));
    // Index 30 needs at least 31 pixels each way; a null or smaller picture leaves the default
    // colour in place.
    if (bilder[0].width() > kRand && bilder[0].height() > kRand)
        s.umgebung = vonQColor(bilder[0].pixelColor(kRand, kRand));
    if (bilder[3].width() > kRand && bilder[3].height() > kRand)
        s.panel = vonQColor(bilder[3].pixelColor(kRand, kRand));
    return s;
}

} // namespace kreidolin
