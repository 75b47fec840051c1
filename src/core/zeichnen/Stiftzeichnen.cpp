/*
 * Draws pen figures straight into a bitmap. Each public function only builds a path; one shared
 * routine turns it into a mask and applies the pen mode to the pixels the mask covers. Going
 * through the mask is what keeps a self-crossing figure from touching a pixel twice, which matters
 * for inverting. The target is converted to ARGB32 in place when it has another format.
 */
#include "core/zeichnen/Stiftzeichnen.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace kreidolin {

namespace {

// Rasterises the stroke into a coverage mask of its bounding box, then changes each covered
// pixel once by the pen mode.
void anwenden(QImage& bild, const Stift& stift, const QPainterPath& figur) {
    if (bild.isNull() || figur.isEmpty()) return;
    if (bild.format() != QImage::Format_ARGB32) bild.convertTo(QImage::Format_ARGB32);
    const int b = std::max(1, stift.breite);
    // The margin of pen width plus one leaves room for the stroke's outer half and its round ends;
    // clipping to the picture then keeps the mask small and the row access in range.
    const QRect rahmen =
        figur.boundingRect().toAlignedRect().adjusted(-b - 1, -b - 1, b + 1, b + 1);
    const QRect bereich = rahmen.intersected(bild.rect());
    if (bereich.isEmpty()) return;
    QImage maske(bereich.size(), QImage::Format_ARGB32_Premultiplied);
    // The mask has to start transparent, since a new image's contents are undefined and leftover
    // alpha would count as covered.
    maske.fill(0);
    {
        QPainter p(&maske);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-bereich.topLeft());
        QPen pen(Qt::white);
        pen.setWidth(b == 1 ? 0 : b); // width 0: the exact one-pixel line
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(figur);
    }
    const QRgb f = zuQRgb(stift.farbe);
    for (int y = 0; y < maske.height(); ++y) {
        const auto* m = reinterpret_cast<const QRgb*>(maske.constScanLine(y));
        auto* z = reinterpret_cast<QRgb*>(bild.scanLine(y + bereich.top())) + bereich.left();
        for (int x = 0; x < maske.width(); ++x) {
            // Without antialiasing a mask pixel is either fully set or empty, so the threshold
            // merely separates the two.
            if (qAlpha(m[x]) < 128) continue;
            switch (stift.modus) {
            case Stiftmodus::Kopieren:
                z[x] = f;
                break;
            case Stiftmodus::Invertieren:
                z[x] ^= 0x00FFFFFFu;
                break;
            case Stiftmodus::Maske:
                // Setting the alpha bits in the operand keeps the destination's alpha; 0xFF123456
                // with pen 0xFF00FF00 becomes 0xFF003400.
                z[x] &= (f | 0xFF000000u);
                break;
            }
        }
    }
}

} // namespace

void StiftLinie(QImage& bild, const Stift& stift, QPointF a, QPointF b) {
    QPainterPath pfad(a);
    pfad.lineTo(b);
    // A line to its own start adds nothing to the path, which would then count as empty and draw
    // nothing.
    if (a == b) pfad.lineTo(b + QPointF(0.01, 0)); // a dot still marks its pixel
    anwenden(bild, stift, pfad);
}

void StiftPolylinie(QImage& bild, const Stift& stift, const QPolygonF& punkte) {
    if (punkte.isEmpty()) return;
    // A polygon of one point would give a path with only a start position, so it takes the dot
    // case of the line.
    if (punkte.size() == 1) {
        StiftLinie(bild, stift, punkte.first(), punkte.first());
        return;
    }
    QPainterPath pfad;
    pfad.addPolygon(punkte);
    anwenden(bild, stift, pfad);
}

void StiftRechteck(QImage& bild, const Stift& stift, const QRectF& r) {
    QPainterPath pfad;
    // A rectangle dragged up or to the left has a negative size; normalising gives the same figure
    // for any drag direction.
    pfad.addRect(r.normalized());
    anwenden(bild, stift, pfad);
}

void StiftEllipse(QImage& bild, const Stift& stift, const QRectF& r) {
    QPainterPath pfad;
    pfad.addEllipse(r.normalized());
    anwenden(bild, stift, pfad);
}

} // namespace kreidolin
