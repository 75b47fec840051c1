/*
 * Paints a fixed 870 by 609 picture with one painter, from back to front: background, board,
 * lettering, ledge with chalk, cards. Later shapes cover earlier ones, so the order of the blocks
 * matters. Most positions derive from the frame rectangle, so moving it takes the board, title and
 * ledge along, while the cards have coordinates of their own. The helpers for cards and chalk save
 * and restore the painter, which lets the main function rely on its pen and brush after calling
 * them.
 */
#include "core/zeichnen/Startbild.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace kreidolin {

namespace {

// The origin moves to the card's centre before the rotation, so the card turns about its middle
// and r is its place before turning.
void karte(QPainter& p, QRectF r, double winkel, QColor farbe) {
    p.save();
    p.translate(r.center());
    p.rotate(winkel);
    const QRectF k(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(Qt::NoPen);
    // The shadow is drawn first, shifted by (3, 4) in the rotated system, so it tilts with the
    // card.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(k.translated(3, 4), 6, 6);
    p.setBrush(farbe);
    p.setPen(QPen(farbe.darker(125), 1.5));
    p.drawRoundedRect(k, 6, 6);
    p.setPen(QPen(farbe.darker(160), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        // Three strokes at 30, 50 and 70 percent of the height, each 14 pixels shorter on the
        // right than the one above, like lines of writing.
        const double y = k.top() + k.height() * (0.3 + 0.2 * i);
        p.drawLine(QPointF(k.left() + 12, y), QPointF(k.right() - 12 - i * 14, y));
    }
    p.restore();
}

void kreide(QPainter& p, QPointF mitte, QColor farbe, double winkel) {
    p.save();
    p.translate(mitte);
    p.rotate(winkel);
    p.setPen(QPen(farbe.darker(130), 1));
    p.setBrush(farbe);
    p.drawRoundedRect(QRectF(-28, -6, 56, 12), 5, 5);
    p.restore();
}

} // namespace

QImage Startbild() {
    constexpr int b = 870, h = 609;
    QImage bild(b, h, QImage::Format_ARGB32);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    QLinearGradient himmel(0, 0, 0, h);
    himmel.setColorAt(0.0, QColor(0xF4, 0xF8, 0xFC));
    himmel.setColorAt(1.0, QColor(0xDD, 0xE7, 0xF2));
    // A new QImage has undefined pixels; this fill over the whole area gives every one a value.
    p.fillRect(bild.rect(), himmel);

    // The board with its wooden frame.
    const QRectF rahmen(135, 70, 600, 340);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawRoundedRect(rahmen.translated(6, 8), 14, 14);
    QLinearGradient holz(0, rahmen.top(), 0, rahmen.bottom());
    holz.setColorAt(0.0, QColor(0xB9, 0x83, 0x4E));
    holz.setColorAt(1.0, QColor(0x8E, 0x5E, 0x33));
    p.setBrush(holz);
    p.drawRoundedRect(rahmen, 14, 14);
    const QRectF tafel = rahmen.adjusted(18, 18, -18, -18);
    QRadialGradient gruen(tafel.center(), tafel.width() * 0.65);
    gruen.setColorAt(0.0, QColor(0x3C, 0x6E, 0x55));
    gruen.setColorAt(1.0, QColor(0x27, 0x4E, 0x3C));
    p.setBrush(gruen);
    p.drawRoundedRect(tafel, 6, 6);

    // The program's name in chalk across the top of the board.
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPixelSize(46);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(QColor(0xF5, 0xF5, 0xEE, 235));
    p.drawText(QRectF(tafel.left(), tafel.top() + 14, tafel.width(), 60), Qt::AlignCenter,
               QStringLiteral("Kreidolin"));
    p.setPen(QPen(QColor(0xF4, 0xD0, 0x3F, 200), 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath bogen;
    bogen.moveTo(tafel.center().x() - 120, tafel.top() + 80);
    // The curve only bends towards its control point: with ends at 80 and the control at 96 below
    // the board's top, its lowest point is at 88.
    bogen.quadTo(tafel.center().x(), tafel.top() + 96, tafel.center().x() + 120, tafel.top() + 80);
    // Without this the bow would be filled with the board's gradient, which is still the current
    // brush.
    p.setBrush(Qt::NoBrush);
    p.drawPath(bogen);

    // The ledge with chalk and a sponge.
    const QRectF leiste(rahmen.left() + 40, rahmen.bottom() - 4, rahmen.width() - 80, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7E, 0x52, 0x2C));
    p.drawRoundedRect(leiste, 5, 5);
    // The ledge's top is at 406, so a chalk centred 5 above it and 12 high reaches about one pixel
    // into the wood and seems to lie on it.
    kreide(p, QPointF(leiste.left() + 90, leiste.top() - 5), QColor(0xFA, 0xFA, 0xF2), -4);
    kreide(p, QPointF(leiste.left() + 170, leiste.top() - 5), QColor(0xF4, 0xD0, 0x3F), 3);
    kreide(p, QPointF(leiste.left() + 235, leiste.top() - 5), QColor(0xE9, 0x6F, 0x6F), -2);
    p.setBrush(QColor(0x5B, 0x7F, 0xB8));
    p.drawRoundedRect(QRectF(leiste.right() - 130, leiste.top() - 22, 76, 24), 5, 5);

    // Learning cards around the board.
    karte(p, QRectF(40, 440, 150, 95), -8, QColor(0xFF, 0xE4, 0xCA));
    karte(p, QRectF(250, 470, 150, 95), 4, QColor(0xD8, 0xEE, 0xC9));
    karte(p, QRectF(470, 455, 150, 95), -3, QColor(0xD6, 0xE4, 0xF7));
    karte(p, QRectF(680, 440, 150, 95), 7, QColor(0xF7, 0xD6, 0xE8));
    // The painter must let go of the picture before it is returned.
    p.end();
    return bild;
}

} // namespace kreidolin
