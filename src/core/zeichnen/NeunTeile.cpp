/*
 * Fills the target with one sampled colour, then draws a three by three grid of slices over it,
 * cut at matching source and target edges.
 */
#include "core/zeichnen/NeunTeile.h"

#include <QPainter>
#include <algorithm>

namespace kreidolin {

QImage NeunTeileSkalieren(const QImage& quelle, QSize ziel, int rand) {
    QImage bild(ziel.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (bild.isNull()) return bild;
    const QImage q = quelle.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int qb = q.width(), qh = q.height();
    // Without a centre to stretch, a single pixel, its position clamped into the source, colours
    // the whole target.
    if (qb <= 2 * rand || qh <= 2 * rand) {
        bild.fill(qb > 0 && qh > 0 ? q.pixelColor(std::min(rand, qb - 1), std::min(rand, qh - 1))
                                   : QColor(Qt::white));
        return bild;
    }
    bild.fill(q.pixelColor(rand, rand));
    const int zb = ziel.width(), zh = ziel.height();
    // A target smaller than two borders shares it between the corners.
    const int rx = std::min(rand, zb / 2), ry = std::min(rand, zh / 2);
    const int xs[4] = {0, rx, zb - rx, zb};
    const int ys[4] = {0, ry, zh - ry, zh};
    // Source corners shrink with the target's: a width of 40 with a border of 30 gives rx = 20, so
    // the outer 20 source pixels are copied unscaled and the empty middle column is skipped.
    const int qxs[4] = {0, rx, qb - rx, qb};
    const int qys[4] = {0, ry, qh - ry, qh};
    QPainter p(&bild);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const QRect zr(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
            const QRect qr(qxs[i], qys[j], qxs[i + 1] - qxs[i], qys[j + 1] - qys[j]);
            if (!zr.isEmpty() && !qr.isEmpty()) p.drawImage(zr, q, qr);
        }
    return bild;
}

} // namespace kreidolin
