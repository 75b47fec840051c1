/*
 * Draws and edits pixels directly in QImage bitmaps: filling, copying, blending, stretching,
 * lines, polygons and the outline of thick polylines. The drawing routines first bring the target
 * to non-premultiplied ARGB32, because the row loops treat each pixel as one QRgb. Areas are then
 * clipped to the bitmap before any pixel is touched, so positions outside it are allowed.
 * Stretching ends in BildZeichnen, which applies the drawing mode, and frames are built from
 * blended rectangles.
 */
#include "core/zeichnen/Bildoperationen.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "core/modell/Resampling.h"
#include "core/modell/Runden.h"

namespace kreidolin {

namespace {

// Converts in place, so pointers and views taken from the picture earlier must not be used
// afterwards. A null picture stays null, and callers test for it themselves.
void sicherARGB32(QImage& bild) {
    if (!bild.isNull() && bild.format() != QImage::Format_ARGB32)
        bild.convertTo(QImage::Format_ARGB32);
}

// A picture already in ARGB32 comes back as a shared copy, without its pixels being duplicated.
QImage alsARGB32(const QImage& bild) {
    return bild.format() == QImage::Format_ARGB32 ? bild
                                                  : bild.convertToFormat(QImage::Format_ARGB32);
}

// Non-premultiplied "source over" with the effective alpha a (0..255). a = 255 replaces the
// destination exactly and a = 0 leaves it untouched, so full and zero opacity are exact.
inline QRgb mischen(QRgb q, QRgb z, int a) {
    if (a <= 0) return z;
    if (a >= 255) return q | 0xFF000000u;
    const int za = qAlpha(z);
    const int restZ = za * (255 - a); // destination weight, scaled by 255
    // Source and destination weights share the scale 255 * 255. White at a = 128 over opaque
    // black: 32640 + 32385 = 65025, which gives channel value 128 and alpha 255. Over a fully
    // transparent pixel restZ is 0, so the source colour is taken unchanged and the alpha becomes
    // a.
    const int ausA255 = a * 255 + restZ;
    if (ausA255 == 0) return z;
    auto kanal = [&](int qc, int zc) {
        return (qc * a * 255 + zc * restZ + ausA255 / 2) / ausA255;
    };
    const int ausA = (ausA255 + 127) / 255;
    return qRgba(kanal(qRed(q), qRed(z)), kanal(qGreen(q), qGreen(z)), kanal(qBlue(q), qBlue(z)),
                 ausA);
}

inline QRgb pixelAnwenden(QRgb q, QRgb z, const Zeichenart& art) {
    switch (art.modus) {
    case Zeichenmodus::Deckend:
        return q;
    case Zeichenmodus::Mischen:
        // The pixel's own alpha and the overall opacity multiply, with 127 added for rounding: 128
        // and 128 give 16511 / 255 = 64.
        return mischen(q, z, (qAlpha(q) * art.masterAlpha + 127) / 255);
    case Zeichenmodus::Kombiniert:
        return art.kombination ? art.kombination(q, z, art.masterAlpha) : z;
    }
    return z;
}

// With `setzen` the colour and alpha are written over the pixels; without it the colour is blended
// in at that alpha. Conversion comes first, so the picture ends up in ARGB32 even if the rectangle
// misses it.
void rechteckBearbeiten(QImage& bild, const QRect& r, Farbe farbe, int alpha, bool setzen) {
    sicherARGB32(bild);
    const QRect c = r.intersected(bild.rect());
    if (c.isEmpty()) return;
    const QRgb f = zuQRgb(farbe);
    const QRgb gesetzt = (f & 0x00FFFFFFu) | (QRgb(std::clamp(alpha, 0, 255)) << 24);
    // Blending at full or no opacity replaces or keeps the pixels: no per-pixel work.
    if (!setzen && alpha <= 0) return;
    const bool fuellen = setzen || alpha >= 255;
    // Blending at full opacity comes down to writing the opaque colour, so it can share the fast
    // row fill with `setzen`.
    const QRgb fuellwert = setzen ? gesetzt : (f | 0xFF000000u);
    if (fuellen) {
        for (int y = c.top(); y <= c.bottom(); ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
            std::fill(zeile + c.left(), zeile + c.right() + 1, fuellwert);
        }
        return;
    }
    for (int y = c.top(); y <= c.bottom(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = c.left(); x <= c.right(); ++x)
            zeile[x] = setzen ? gesetzt : mischen(f, zeile[x], alpha);
    }
}

} // namespace

// Maps percent to 0..255 and clamps values outside 0..100 first: 40 gives 102, 150 gives 255.
int MasterAlpha(int prozent) {
    return std::clamp(runden(std::clamp(prozent, 0, 100) / 100.0 * 255.0), 0, 255);
}

// Negative sizes count as 0, and a size of 0 in either direction yields a null picture.
QImage BildErzeugen(int breite, int hoehe, Farbe farbe) {
    QImage bild(std::max(0, breite), std::max(0, hoehe), QImage::Format_ARGB32);
    if (!bild.isNull()) bild.fill(zuQRgb(farbe));
    return bild;
}

// Changes the canvas size without scaling: the old content stays at the top left, is cut off where
// it no longer fits, and new area is transparent white.
void BildGroesseSetzen(QImage& bild, int breite, int hoehe) {
    breite = std::max(0, breite);
    hoehe = std::max(0, hoehe);
    if (!bild.isNull() && bild.width() == breite && bild.height() == hoehe) return;
    QImage neu(breite, hoehe, QImage::Format_ARGB32);
    if (!neu.isNull()) {
        neu.fill(0x00FFFFFFu);
        if (!bild.isNull()) RechteckKopieren(neu, {0, 0}, bild, bild.rect());
    }
    // The new picture does not carry the resampling setting, so it is read before the assignment
    // and put back after it.
    const Resampling r = resampling(bild);
    bild = neu;
    setzeResampling(bild, r);
}

void BildLeeren(QImage& bild, Farbe farbe) {
    sicherARGB32(bild);
    if (!bild.isNull()) bild.fill(zuQRgb(farbe));
}

// The colour channels stay white under alpha 0, so DeckendGelesen shows a cleared area as white,
// not black.
void BildTransparentLeeren(QImage& bild) {
    sicherARGB32(bild);
    if (!bild.isNull()) bild.fill(0x00FFFFFFu);
}

// Overwrites instead of blending, so alpha 0 makes the area transparent. RechteckGefuellt is the
// blending counterpart.
void RechteckFuellen(QImage& bild, const QRect& r, Farbe farbe, int alpha) {
    rechteckBearbeiten(bild, r, farbe, alpha, true);
}

namespace {

// The part of a w x h rectangle at (x, y) that lies inside the bounds, computed in 64 bits: a
// position from a damaged document may be so far out that int arithmetic would wrap.
QRect sichtbarerTeil(qint64 x, qint64 y, qint64 w, qint64 h, const QRect& grenzen) {
    const qint64 l = std::max<qint64>(x, grenzen.left());
    const qint64 t = std::max<qint64>(y, grenzen.top());
    // QRect::right() is the last pixel inside, hence the + 1 for an exclusive edge. With x = -5, w
    // = 10 and bounds 0..99, l is 0 and r is 5, leaving 5 columns.
    const qint64 r = std::min<qint64>(x + w, qint64(grenzen.right()) + 1);
    const qint64 u = std::min<qint64>(y + h, qint64(grenzen.bottom()) + 1);
    if (r <= l || u <= t) return {};
    return QRect(int(l), int(t), int(r - l), int(u - t));
}

} // namespace

// The result owns no pixels: it points into `bild`, which must outlive it and must not be resized
// or converted meanwhile. Writing to the view changes `bild`. `format` has to be a 32-bit one,
// since the offset counts 4 bytes per pixel.
QImage BildAusschnittSicht(QImage& bild, const QRect& r, QImage::Format format) {
    sicherARGB32(bild);
    const QRect c = r & bild.rect();
    if (c.isEmpty()) return {};
    const qsizetype zeile = bild.bytesPerLine();
    // bits() detaches the picture from other copies first, so writes through the view do not reach
    // them. The full picture's row length is passed on because the view's rows lie that far apart.
    return QImage(bild.bits() + c.top() * zeile + c.left() * qsizetype(sizeof(QRgb)), c.width(),
                  c.height(), zeile, format);
}

// Reads the same memory as RGB32, where the alpha byte is ignored, so nothing is copied. The
// source must stay alive as long as the result is used.
QImage DeckendGelesen(const QImage& bild) {
    if (bild.format() != QImage::Format_ARGB32) return bild;
    return QImage(bild.constBits(), bild.width(), bild.height(), bild.bytesPerLine(),
                  QImage::Format_RGB32);
}

void RechteckKopieren(QImage& ziel, QPoint zielPunkt, const QImage& quelle,
                      const QRect& quellRechteck) {
    if (ziel.isNull() || quelle.isNull()) return;
    sicherARGB32(ziel);
    // q holds its own reference to the pixels. If source and target are the same picture,
    // scanLine() detaches the target and the loop still reads the old content, even where the
    // areas overlap.
    const QImage q = alsARGB32(quelle);
    const QRect qr = quellRechteck.intersected(q.rect());
    if (qr.isEmpty()) return;
    // What is clipped off the source's left or top moves the target by the same amount. A source
    // rectangle starting at -3 and aimed at x = 10 begins at source 0 and target 13.
    const qint64 zx = qint64(zielPunkt.x()) + qr.left() - quellRechteck.left();
    const qint64 zy = qint64(zielPunkt.y()) + qr.top() - quellRechteck.top();
    const QRect zr = sichtbarerTeil(zx, zy, qr.width(), qr.height(), ziel.rect());
    if (zr.isEmpty()) return;
    // Source pixel = target pixel + versatz; both lie inside their pictures here.
    const QPoint versatz(int(qr.left() - zx), int(qr.top() - zy));
    for (int y = zr.top(); y <= zr.bottom(); ++y) {
        const auto* qz = reinterpret_cast<const QRgb*>(q.constScanLine(y + versatz.y()));
        auto* zz = reinterpret_cast<QRgb*>(ziel.scanLine(y));
        std::copy(qz + zr.left() + versatz.x(), qz + zr.right() + 1 + versatz.x(), zz + zr.left());
    }
}

// Keeps the darker value of each channel and the target's alpha: (200, 50, 100) on (100, 80, 100)
// gives (100, 50, 100). The unnamed third parameter matches the call of `kombination` in
// pixelAnwenden.
QRgb KanalMinimum(QRgb quelle, QRgb ziel, int) {
    return qRgba(std::min(qRed(quelle), qRed(ziel)), std::min(qGreen(quelle), qGreen(ziel)),
                 std::min(qBlue(quelle), qBlue(ziel)), qAlpha(ziel));
}

void BildZeichnen(QImage& ziel, QPoint punkt, const QImage& quelle, const Zeichenart& art) {
    if (ziel.isNull() || quelle.isNull()) return;
    // Opaque mode copies the source's alpha too, so transparent source pixels make the target
    // transparent.
    if (art.modus == Zeichenmodus::Deckend) {
        RechteckKopieren(ziel, punkt, quelle, quelle.rect());
        return;
    }
    if (art.modus == Zeichenmodus::Mischen && art.masterAlpha <= 0) return;
    sicherARGB32(ziel);
    const QImage q = alsARGB32(quelle);
    const QRect zr = sichtbarerTeil(punkt.x(), punkt.y(), q.width(), q.height(), ziel.rect());
    if (zr.isEmpty()) return;
    for (int y = zr.top(); y <= zr.bottom(); ++y) {
        const auto* qz = reinterpret_cast<const QRgb*>(q.constScanLine(y - punkt.y()));
        auto* zz = reinterpret_cast<QRgb*>(ziel.scanLine(y));
        for (int x = zr.left(); x <= zr.right(); ++x)
            zz[x] = pixelAnwenden(qz[x - punkt.x()], zz[x], art);
    }
}

void BildGestrecktZeichnen(QImage& ziel, const QRect& zielRechteck, const QImage& quelle,
                           const Zeichenart& art) {
    // Uses the resampling setting stored with the source picture.
    BildGestrecktZeichnen(ziel, zielRechteck, quelle, resampling(quelle), art);
}

void BildGestrecktZeichnen(QImage& ziel, const QRect& zielRechteck, const QImage& quelle,
                           Resampling verfahren, const Zeichenart& art) {
    if (ziel.isNull() || quelle.isNull() || zielRechteck.isEmpty()) return;
    // At equal size no resampling is needed, and the pixels arrive unchanged whatever the method.
    if (zielRechteck.size() == quelle.size()) {
        BildZeichnen(ziel, zielRechteck.topLeft(), quelle, art);
        return;
    }
    // Only the visible part of the target is resampled, so zooming into a large picture stays
    // cheap.
    const QRect sichtbar = zielRechteck.intersected(ziel.rect());
    if (sichtbar.isEmpty()) return;
    const QImage q = alsARGB32(quelle);
    QImage stueck(sichtbar.size(), QImage::Format_ARGB32);
    if (verfahren == Resampling::Naechster) {
        const qint64 qb = q.width(), qh = q.height();
        const qint64 zb = zielRechteck.width(), zh = zielRechteck.height();
        for (int y = 0; y < stueck.height(); ++y) {
            // Counted from the full target rectangle, not the visible part, so a clipped drawing
            // picks the same source rows as an unclipped one.
            const qint64 ty = qint64(y) + sichtbar.top() - zielRechteck.top();
            // Maps the centre of the target pixel into the source. Stretching 2 rows to 4 gives
            // 2/8, 6/8, 10/8 and 14/8, that is rows 0, 0, 1, 1.
            const int sy = int(std::min(qh - 1, ((2 * ty + 1) * qh) / (2 * zh)));
            const auto* qz = reinterpret_cast<const QRgb*>(q.constScanLine(sy));
            auto* sz = reinterpret_cast<QRgb*>(stueck.scanLine(y));
            for (int x = 0; x < stueck.width(); ++x) {
                const qint64 tx = qint64(x) + sichtbar.left() - zielRechteck.left();
                sz[x] = qz[std::min(qb - 1, ((2 * tx + 1) * qb) / (2 * zb))];
            }
        }
    } else {
        // Bilinear through QPainter, which interpolates premultiplied (so transparent pixels
        // do not darken the edges) and converts back to ARGB32 when the painter ends.
        stueck.fill(Qt::transparent);
        QPainter p(&stueck);
        // Source mode stores the interpolated pixels as they are; blending with the target happens
        // once, in the final BildZeichnen.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.translate(-sichtbar.topLeft());
        p.drawImage(QRectF(zielRechteck), q, QRectF(q.rect()));
    }
    BildZeichnen(ziel, sichtbar.topLeft(), stueck, art);
}

namespace {

// Cuts the segment to the rectangle (Liang-Barsky); false when nothing of it is inside. A line
// from a damaged document may reach billions of pixels beyond the bitmap, so it is stepped only
// where it can be seen.
bool streckeBeschneiden(double& x0, double& y0, double& x1, double& y1, const QRectF& r) {
    double t0 = 0.0, t1 = 1.0;
    const double dx = x1 - x0, dy = y1 - y0;
    // For each edge p is the direction towards it and q the distance from the start, negative when
    // outside. From x = -100 to 100 with the left edge at -1, t = -99 / -200 = 0.495, and the
    // start moves to x = -1.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - r.left(), r.right() - x0, y0 - r.top(), r.bottom() - y0};
    for (int i = 0; i < 4; ++i) {
        // The line runs parallel to this edge: it is either wholly outside it or not limited by
        // it, and dividing by p must be avoided.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // Both new ends are measured from the old start, which the next lines overwrite.
    const double ax = x0, ay = y0;
    x0 = ax + t0 * dx;
    y0 = ay + t0 * dy;
    x1 = ax + t1 * dx;
    y1 = ay + t1 * dy;
    return true;
}

} // namespace

// Bresenham line with both end points included; equal points draw one pixel. Lines with both ends
// inside skip the clipping and keep their exact integer end points.
void Linie(QImage& bild, QPoint a, QPoint b, Farbe farbe, int alpha) {
    sicherARGB32(bild);
    if (bild.isNull()) return;
    const QRect innen(0, 0, bild.width(), bild.height());
    if (!innen.contains(a) || !innen.contains(b)) {
        // One pixel of room keeps the steps inside the bitmap exactly as an unclipped line.
        double x0 = a.x(), y0 = a.y(), x1 = b.x(), y1 = b.y();
        if (!streckeBeschneiden(x0, y0, x1, y1,
                                QRectF(-1.0, -1.0, bild.width() + 1.0, bild.height() + 1.0)))
            return;
        a = QPoint(int(std::lround(x0)), int(std::lround(y0)));
        b = QPoint(int(std::lround(x1)), int(std::lround(y1)));
    }
    const QRgb f = zuQRgb(farbe);
    // The pixels are fetched once: scanLine() checks for sharing at every call.
    QRgb* const pixel = reinterpret_cast<QRgb*>(bild.bits());
    const qsizetype proZeile = bild.bytesPerLine() / qsizetype(sizeof(QRgb));
    const int breite = bild.width(), hoehe = bild.height();
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), sx = x < b.x() ? 1 : -1;
    const int dy = -std::abs(b.y() - y), sy = y < b.y() ? 1 : -1;
    // dy is negative, so the error is the sum. From (0,0) to (3,1) it starts at 2, and the pixels
    // are (0,0), (1,0), (2,1) and (3,1).
    int fehler = dx + dy;
    for (;;) {
        // Clipped ends may lie one pixel outside the bitmap, so each pixel is tested before it is
        // written.
        if (x >= 0 && y >= 0 && x < breite && y < hoehe) {
            QRgb& p = pixel[y * proZeile + x];
            p = alpha >= 255 ? f : mischen(f, p, alpha);
        }
        if (x == b.x() && y == b.y()) break;
        const int e2 = 2 * fehler;
        if (e2 >= dy) {
            fehler += dy;
            x += sx;
        }
        if (e2 <= dx) {
            fehler += dx;
            y += sy;
        }
    }
}

// Each pixel of the frame is drawn once, corners included, since a translucent colour blended
// twice would show up stronger. A 4 x 3 frame has rows of 4 and 4 and sides of 1 and 1.
void RechteckRahmen(QImage& bild, const QRect& r, Farbe farbe, int alpha) {
    if (r.isEmpty()) return;
    RechteckGefuellt(bild, QRect(r.left(), r.top(), r.width(), 1), farbe, alpha);
    if (r.height() > 1)
        RechteckGefuellt(bild, QRect(r.left(), r.bottom(), r.width(), 1), farbe, alpha);
    if (r.height() > 2) {
        RechteckGefuellt(bild, QRect(r.left(), r.top() + 1, 1, r.height() - 2), farbe, alpha);
        if (r.width() > 1)
            RechteckGefuellt(bild, QRect(r.right(), r.top() + 1, 1, r.height() - 2), farbe, alpha);
    }
}

void RechteckGefuellt(QImage& bild, const QRect& r, Farbe farbe, int alpha) {
    rechteckBearbeiten(bild, r, farbe, alpha, false);
}

namespace {

// True when every pixel of the rectangle is opaque.
bool deckend(const QImage& bild, const QRect& r) {
    // The rectangle must lie inside the picture; no bounds are checked here.
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        // The AND of a row's pixels is opaque only when all of them are.
        QRgb alle = 0xFFFFFFFFu;
        for (int x = r.left(); x <= r.right(); ++x)
            alle &= zeile[x];
        if (qAlpha(alle) != 255) return false;
    }
    return true;
}

} // namespace

void PolygonFuellen(QImage& bild, const QPolygonF& polygon, Farbe farbe, int alpha) {
    sicherARGB32(bild);
    // Fewer than three points enclose no area.
    if (bild.isNull() || polygon.size() < 3) return;
    // The raster engine fills premultiplied pictures many times faster than straight ones.
    const QRect bereich =
        polygon.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1).intersected(bild.rect());
    if (bereich.isEmpty()) return;
    if (deckend(bild, bereich)) {
        // Opaque pixels read the same as premultiplied ones, and source over keeps them opaque,
        // so the area is filled in place through a premultiplied view of it.
        QImage stueck = BildAusschnittSicht(bild, bereich, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&stueck);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(zuQColor(farbe, std::clamp(alpha, 0, 255)));
        // The view's origin is the area's top left corner, so the polygon, given in picture
        // coordinates, has to be shifted back.
        p.translate(-bereich.topLeft());
        p.drawPolygon(polygon, Qt::WindingFill);
        return;
    }
    // With transparent pixels in the area the premultiplied view would misread the colours, so the
    // painter works on the ARGB32 picture itself and converts as needed.
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(zuQColor(farbe, std::clamp(alpha, 0, 255)));
    p.drawPolygon(polygon, Qt::WindingFill);
}

// Returns the closed outline of a line `breite` wide, ready for PolygonFuellen: along one side,
// then back along the other. A width of 0 or less, or no points, gives an empty polygon, and a
// single point gives a square.
QPolygonF PolylinieUmriss(const QPolygonF& linie, double breite) {
    QPolygonF punkte;
    // Repeated neighbours are dropped, because a segment of length 0 would divide by zero when its
    // normal is computed.
    for (const QPointF& p : linie)
        if (punkte.isEmpty() || punkte.last() != p) punkte << p;
    const double r = breite / 2.0;
    if (punkte.isEmpty() || r <= 0.0) return {};
    if (punkte.size() == 1) {
        const QPointF p = punkte.first();
        return QPolygonF(
            {p + QPointF(-r, -r), p + QPointF(r, -r), p + QPointF(r, r), p + QPointF(-r, r)});
    }
    const int n = int(punkte.size());
    std::vector<QPointF> normale(n - 1);
    for (int i = 0; i + 1 < n; ++i) {
        const QPointF d = punkte[i + 1] - punkte[i];
        const double l = std::hypot(d.x(), d.y());
        // Unit vector at right angles to the segment: direction (1, 0) gives (0, 1). There are at
        // least two points here, so at least one normal exists.
        normale[i] = QPointF(-d.y() / l, d.x() / l);
    }
    auto seite = [&](double vz, QPolygonF& aus) {
        aus << punkte[0] + normale[0] * (vz * r);
        for (int i = 1; i + 1 < n; ++i) {
            const QPointF a = normale[i - 1] * vz, b = normale[i] * vz;
            const QPointF m = a + b;
            const double ml = std::hypot(m.x(), m.y());
            const double cosHalb = ml / 2.0; // cosine of half the turning angle
            // The offset edges meet at distance r / cosHalb from the point. Beyond twice the
            // width, at turns of more than about 151 degrees, two points cut the corner off
            // instead of leaving a long spike. When the line doubles back the normals cancel, and
            // the first test avoids dividing by almost zero.
            if (ml < 1e-9 || r / cosHalb > 2.0 * breite) {
                aus << punkte[i] + a * r << punkte[i] + b * r;
            } else {
                // At a right angle cosHalb is about 0.707, so the corner point lies 1.414 * r
                // away, in the direction of the summed normals.
                aus << punkte[i] + m / ml * (r / cosHalb);
            }
        }
        aus << punkte[n - 1] + normale[n - 2] * (vz * r);
    };
    QPolygonF links, rechts;
    seite(1.0, links);
    seite(-1.0, rechts);
    // The second side is added backwards so that the outline runs round the line; in forward order
    // its edges would cross.
    for (auto it = rechts.crbegin(); it != rechts.crend(); ++it)
        links << *it;
    return links;
}

} // namespace kreidolin
