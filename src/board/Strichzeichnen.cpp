/*
 * Turns strokes and shapes into polygons and fills them on a bitmap, handing back the touched area
 * as a rectangle. Points are moved by half a pixel first, so that an outline runs through pixel
 * centres. A preview goes another way: it is worked out as a list of whole pixels, which are then
 * inverted in place. Transparent figures are drawn on a clear layer and reach the bitmap as a
 * per-channel minimum. Code that writes through scan lines converts the bitmap to ARGB32
 * beforehand, because it reads a row as 32-bit pixels.
 */
#include "board/Strichzeichnen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/Werkzeug.h"
#include "core/modell/Runden.h"
#include "core/zeichnen/Bildoperationen.h"

namespace kreidolin {

namespace {

// Both points lie inside the result, whichever way the mouse was dragged: (3, 5) and (1, 9) give
// left 1, top 5, width 3 and height 5.
QRect punkteRechteck(QPoint a, QPoint b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QRect polygonRechteck(const QPolygonF& p) {
    // Rounding goes outwards and one more pixel is added per side, so that softened edge pixels
    // are repainted too: edges at 2.3 and 7.5 give columns 1 to 9.
    const QRectF r = p.boundingRect();
    return QRect(QPoint(int(std::floor(r.left())) - 1, int(std::floor(r.top())) - 1),
                 QPoint(int(std::ceil(r.right())) + 1, int(std::ceil(r.bottom())) + 1));
}

QRect fuellen(QImage& ziel, const QPolygonF& polygon, Farbe farbe) {
    // Fewer than three corners enclose no area. The null rectangle returned here leaves a union
    // with other rectangles unchanged.
    if (polygon.size() < 3) return {};
    PolygonFuellen(ziel, polygon, farbe);
    return polygonRechteck(polygon) & ziel.rect();
}

// The round end of a segment: a disc of the pen's width on the segment's centre line, so that
// the joints of a freehand stroke are round and do not stand out of its edges.
QRect kappe(QImage& ziel, QPoint p, int breite, Farbe farbe) {
    const double r = breite / 2.0;
    // The disc sits on the pixel's centre: x = 10 with width 5 reaches from 8 to 13 around 10.5.
    const double x = p.x() + 0.5, y = p.y() + 0.5;
    return fuellen(ziel, Ellipsenpolygon(x - r, y - r, x + r, y + r), farbe);
}

// The pixels of a one-pixel line, both end points included.
void linienpixel(std::vector<QPoint>& pixel, QPoint a, QPoint b) {
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
    const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
    // Bresenham's error term, with dy held negative. Both steps below may happen in one pass,
    // which gives a diagonal move: (0, 0) to (3, 1) yields (0, 0), (1, 0), (2, 1), (3, 1).
    int fehler = dx + dy;
    for (;;) {
        pixel.push_back({x, y});
        if (x == b.x() && y == b.y()) return;
        const int f2 = 2 * fehler;
        if (f2 >= dy) {
            fehler += dy;
            x += sx;
        }
        if (f2 <= dx) {
            fehler += dx;
            y += sy;
        }
    }
}

void polygonpixel(std::vector<QPoint>& pixel, const std::vector<QPoint>& ecken) {
    // The modulo closes the ring. A corner is added twice, as the end of one side and the start of
    // the next; Vorschaupixel removes such repeats.
    for (size_t i = 0; i < ecken.size(); ++i)
        linienpixel(pixel, ecken[i], ecken[(i + 1) % ecken.size()]);
}

// The triangle of the triangle tools: its base on the lower of the two points.
std::array<QPoint, 3> dreieck(QPoint a, QPoint b) {
    // The tip is centred above the base: (2, 9) and (6, 3) give the corners (2, 9), (4, 3) and (6,
    // 9).
    const int mx = runden((a.x() + b.x()) / 2.0);
    const int oben = std::min(a.y(), b.y()), unten = std::max(a.y(), b.y());
    return {QPoint(a.x(), unten), QPoint(mx, oben), QPoint(b.x(), unten)};
}

QPolygonF ellipseImRechteck(QPoint a, QPoint b) {
    const QRect r = punkteRechteck(a, b);
    // QRect counts its right and bottom pixel as inside, while Ellipsenpolygon expects the edge
    // behind them, hence the added 1.
    return Ellipsenpolygon(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

} // namespace

int Eckenzahl(double r) {
    // A multiple of four puts a corner on each of the four extreme points of the ellipse, so it
    // keeps its full width and height. A radius of 100 gives 40 corners; small radii get 24.
    const int n = 4 * runden(0.4 * std::max(0.0, r) / 4.0);
    return std::max(24, n);
}

QPolygonF Ellipsenpolygon(double links, double oben, double rechts, double unten) {
    // The 1.0 taken off here and the 0.5 added per corner cancel out: edges 0 and 10 give mx = 4.5
    // and a centre at 5.0.
    const double mx = (links + rechts - 1.0) / 2.0, my = (oben + unten - 1.0) / 2.0;
    const double rx = std::abs(rechts - links) / 2.0, ry = std::abs(unten - oben) / 2.0;
    const int n = Eckenzahl(std::max(rx, ry));
    QPolygonF p;
    p.reserve(n);
    // The first corner is not repeated at the end, so a caller that needs a closed line has to add
    // it.
    for (int k = 0; k < n; ++k) {
        const double w = 2.0 * std::numbers::pi * k / n;
        p << QPointF(mx + 0.5 + rx * std::cos(w), my + 0.5 + ry * std::sin(w));
    }
    return p;
}

int Fluegellaenge(int breite) {
    // The detour through float decides ties: for width 1 the product lies just below 3.5, where
    // plain double arithmetic gives 3.5 exactly. Leaving it out can change the wing by a pixel.
    const float f = float(0.7 * breite);
    return runden(5.0 * double(f));
}

std::array<QPoint, 2> Pfeilfluegel(QPoint von, QPoint spitze, int breite) {
    const int laenge = Fluegellaenge(breite);
    const double dx = spitze.x() - von.x(), dy = spitze.y() - von.y();
    // Equal points give the angle 0, so the arrow head then looks as if the line pointed right.
    double h = std::atan2(dy, dx);
    if (h < 0) h += 2.0 * std::numbers::pi;
    // The angle in radians between a wing and the line, about 20 degrees to either side.
    const double dreh = double(0.34906584f);
    std::array<QPoint, 2> enden;
    for (int i = 0; i < 2; ++i) {
        const double w = h + (i == 0 ? dreh : -dreh);
        // The vertical part is rounded first and the horizontal part follows from Pythagoras,
        // which keeps the length close to `laenge`. A line from (0, 0) to (100, 0) with width 10
        // has length 35, parts 12 and 33, and wing ends (67, -12) and (67, 12).
        const int senkrecht = runden(laenge * std::sin(w));
        const int rest = laenge * laenge - senkrecht * senkrecht;
        const int waagrecht = runden(std::sqrt(double(std::max(0, rest))));
        // The root has lost the direction, so the sign of the cosine puts it back.
        const int vorzeichen = std::cos(w) < 0 ? -1 : 1;
        // Back from the tip towards the start of the line.
        enden[size_t(i)] = spitze - QPoint(vorzeichen * waagrecht, senkrecht);
    }
    return enden;
}

QRect DickesSegment(QImage& ziel, QPoint p1, QPoint p2, int breite, Farbe farbe, int kappen) {
    QRect geaendert;
    // A segment of no length is the dot its caps make; the outline of a point is a square.
    if (p1 != p2 || kappen == KeineKappe) {
        QPolygonF linie;
        linie << QPointF(p1) + QPointF(0.5, 0.5) << QPointF(p2) + QPointF(0.5, 0.5);
        geaendert = fuellen(ziel, PolylinieUmriss(linie, breite), farbe);
    }
    // `kappen` is read as bits, so BeideKappen passes both tests. A cap is a disc over the flat
    // end and widens the returned rectangle.
    if (kappen & KappeAnfang) geaendert |= kappe(ziel, p1, breite, farbe);
    if (kappen & KappeEnde) geaendert |= kappe(ziel, p2, breite, farbe);
    return geaendert;
}

QPolygonF Strichpfadumriss(const std::vector<QPoint>& punkte, int breite) {
    std::vector<QPoint> p;
    // Drops repeats of the previous point, which would add segments without length. A later return
    // to an earlier place is kept.
    for (QPoint q : punkte)
        if (p.empty() || p.back() != q) p.push_back(q);
    // The empty polygon tells the callers that there is no line to fill, and a dot may be needed
    // instead.
    if (p.size() < 2) return {};
    QPainterPath pfad(QPointF(p.front()) + QPointF(0.5, 0.5));
    for (size_t i = 1; i < p.size(); ++i)
        pfad.lineTo(QPointF(p[i]) + QPointF(0.5, 0.5));
    QPainterPathStroker stift;
    stift.setWidth(breite);
    stift.setCapStyle(Qt::RoundCap);
    stift.setJoinStyle(Qt::RoundJoin);
    // Joins the partial outlines into one polygon, so that a stroke crossing itself is still
    // filled in a single call.
    return stift.createStroke(pfad).toFillPolygon();
}

QRect StrichpfadZeichnen(QImage& ziel, const std::vector<QPoint>& punkte, int breite, Farbe farbe) {
    if (punkte.empty()) return {};
    const QPolygonF umriss = Strichpfadumriss(punkte, breite);
    // The outline of a non-empty list is empty when its points are all equal, so the first one
    // stands for them.
    if (umriss.isEmpty()) return kappe(ziel, punkte.front(), breite, farbe);
    return fuellen(ziel, umriss, farbe);
}

QRect Endfigur(QImage& ziel, int werkzeug, QPoint a, QPoint b, int breite, Farbe farbe) {
    namespace w = kreidolin::werkzeug;
    QRect g;
    switch (werkzeug) {
    case w::Linie:
        return DickesSegment(ziel, a, b, breite, farbe, BeideKappen);
    case w::Pfeil:
    case w::Doppelpfeil: {
        g = DickesSegment(ziel, a, b, breite, farbe, BeideKappen);
        // The wings start at the tip, which the shaft has already rounded, so they need a cap at
        // the far end alone. For a double arrow the points are swapped to get the head at a.
        for (QPoint f : Pfeilfluegel(a, b, breite))
            g |= DickesSegment(ziel, b, f, breite, farbe, KappeEnde);
        if (werkzeug == w::Doppelpfeil)
            for (QPoint f : Pfeilfluegel(b, a, breite))
                g |= DickesSegment(ziel, a, f, breite, farbe, KappeEnde);
        return g;
    }
    case w::Rechteck: {
        // The start is repeated as a fifth entry, so the loop draws four sides without wrapping
        // round.
        const std::array<QPoint, 5> ecken{a, QPoint(b.x(), a.y()), b, QPoint(a.x(), b.y()), a};
        for (size_t i = 0; i + 1 < ecken.size(); ++i)
            g |= DickesSegment(ziel, ecken[i], ecken[i + 1], breite, farbe, BeideKappen);
        return g;
    }
    case w::RechteckGefuellt: {
        const QRect r = punkteRechteck(a, b);
        // Filled shapes take their size from the two points; the pen width plays no part.
        RechteckFuellen(ziel, r, farbe);
        return r & ziel.rect();
    }
    case w::Ellipse: {
        QPolygonF ring = ellipseImRechteck(a, b);
        // Two corners more than once round, so the flat ends lie inside the outline.
        ring << ring[0] << ring[1];
        // The outline is made from an open line: 24 corners become 26 points, and the first side
        // is covered twice.
        return fuellen(ziel, PolylinieUmriss(ring, breite), farbe);
    }
    case w::EllipseGefuellt:
        return fuellen(ziel, ellipseImRechteck(a, b), farbe);
    case w::Dreieck: {
        const auto e = dreieck(a, b);
        // One cap per side is enough, since the end of a side is the start of the next and three
        // caps reach three corners.
        for (size_t i = 0; i < 3; ++i)
            g |= DickesSegment(ziel, e[i], e[(i + 1) % 3], breite, farbe, KappeEnde);
        return g;
    }
    case w::DreieckGefuellt: {
        const auto e = dreieck(a, b);
        QPolygonF p;
        for (QPoint q : e)
            p << QPointF(q) + QPointF(0.5, 0.5);
        return fuellen(ziel, p, farbe);
    }
    default:
        return {};
    }
}

std::vector<QPoint> Vorschaupixel(int werkzeug, QPoint a, QPoint b, int breite) {
    namespace w = kreidolin::werkzeug;
    std::vector<QPoint> pixel;
    // One unset coordinate is enough to give no preview. The test comes first, so that the marker
    // value does not enter the arithmetic below.
    if (a.x() == kKeinPunkt || a.y() == kKeinPunkt || b.x() == kKeinPunkt || b.y() == kKeinPunkt)
        return pixel;
    switch (werkzeug) {
    case w::Linie:
        linienpixel(pixel, a, b);
        break;
    case w::Pfeil:
    case w::Doppelpfeil:
        linienpixel(pixel, a, b);
        // The pen width matters here for the length of the wings; the lines stay one pixel thin.
        for (QPoint f : Pfeilfluegel(a, b, breite))
            linienpixel(pixel, b, f);
        if (werkzeug == w::Doppelpfeil)
            for (QPoint f : Pfeilfluegel(b, a, breite))
                linienpixel(pixel, a, f);
        break;
    case w::Rechteck:
    case w::RechteckGefuellt: {
        const QRect r = punkteRechteck(a, b);
        polygonpixel(pixel, {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
        break;
    }
    case w::Ellipse:
    case w::EllipseGefuellt: {
        std::vector<QPoint> ecken;
        // Floor keeps neighbouring positions apart on both sides of zero: -0.5 becomes -1, where a
        // cast would give 0.
        for (const QPointF& p : ellipseImRechteck(a, b))
            ecken.push_back(QPoint(int(std::floor(p.x())), int(std::floor(p.y()))));
        polygonpixel(pixel, ecken);
        break;
    }
    case w::Dreieck:
    case w::DreieckGefuellt: {
        const auto e = dreieck(a, b);
        polygonpixel(pixel, {e[0], e[1], e[2]});
        break;
    }
    default:
        break;
    }
    const auto kleiner = [](QPoint p, QPoint q) {
        return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x();
    };
    // std::unique removes equal neighbours only, so the pixels are sorted first. A pixel left in
    // twice would be inverted twice and be missing from the preview.
    std::sort(pixel.begin(), pixel.end(), kleiner);
    pixel.erase(std::unique(pixel.begin(), pixel.end()), pixel.end());
    return pixel;
}

QRect VorschauInvertieren(QImage& ziel, int werkzeug, QPoint a, QPoint b, int breite) {
    if (ziel.isNull()) return {};
    if (ziel.format() != QImage::Format_ARGB32) ziel = ziel.convertToFormat(QImage::Format_ARGB32);
    QRect g;
    for (QPoint p : Vorschaupixel(werkzeug, a, b, breite)) {
        // Shapes may reach past the bitmap; writing such a pixel would leave the row's memory.
        if (!ziel.rect().contains(p)) continue;
        QRgb* zeile = reinterpret_cast<QRgb*>(ziel.scanLine(p.y()));
        // Inverts red, green and blue and keeps alpha: 0xFF102030 becomes 0xFFEFDFCF, and a second
        // pass with the same arguments brings it back.
        zeile[p.x()] ^= 0x00FFFFFFu;
        g |= QRect(p, QSize(1, 1));
    }
    return g;
}

QRect MarkerLinie(QImage& ziel, QPoint a, QPoint b, Farbe stift, int breite) {
    if (ziel.isNull()) return {};
    if (ziel.format() != QImage::Format_ARGB32) ziel = ziel.convertToFormat(QImage::Format_ARGB32);
    const double r = breite / 2.0;
    const int rand = int(std::ceil(r));
    // Clipped before the loops, so the row and column indexes below stay inside the bitmap.
    const QRect fenster = punkteRechteck(a, b).adjusted(-rand, -rand, rand, rand) & ziel.rect();
    if (fenster.isEmpty()) return {};
    const QRgb maske = zuQRgb(stift);
    const double vx = b.x() - a.x(), vy = b.y() - a.y();
    const double laenge2 = vx * vx + vy * vy;
    const double r2 = r * r;
    for (int y = fenster.top(); y <= fenster.bottom(); ++y) {
        QRgb* zeile = reinterpret_cast<QRgb*>(ziel.scanLine(y));
        for (int x = fenster.left(); x <= fenster.right(); ++x) {
            // The position of the pixel along the segment, 0 at a and 1 at b. Limiting it makes
            // the ends round; equal points use 0 and avoid a division by zero. From (0, 0) to (10,
            // 0), pixel (12, 1) gets t = 1 and the squared distance 5, inside for width 5 but
            // outside for width 4.
            double t = laenge2 > 0 ? ((x - a.x()) * vx + (y - a.y()) * vy) / laenge2 : 0.0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = x - (a.x() + t * vx), ey = y - (a.y() + t * vy);
            // AND can only clear bits, so overlapping segments of one line do not darken each
            // other further.
            if (ex * ex + ey * ey <= r2) zeile[x] &= maske;
        }
    }
    return fenster;
}

QRect Minimumfenster(QPoint a, QPoint b) {
    // The margin does not grow with the pen, so callers join this window with Figurumriss.
    return punkteRechteck(a, b).adjusted(-15, -15, 15, 15);
}

QRect MinimumUebertragen(QImage& ziel, QImage& ebene, const QRect& fenster) {
    // Layer and bitmap share the same coordinates here, so the window has to fit into both.
    const QRect f = fenster & ziel.rect() & ebene.rect();
    if (f.isEmpty()) return {};
    if (ziel.format() != QImage::Format_ARGB32) ziel = ziel.convertToFormat(QImage::Format_ARGB32);
    if (ebene.format() != QImage::Format_ARGB32)
        ebene = ebene.convertToFormat(QImage::Format_ARGB32);
    // White does not lower a minimum, and the alpha of 0 marks the pixel as empty for the next
    // figure.
    const QRgb leer = qRgba(255, 255, 255, 0);
    for (int y = f.top(); y <= f.bottom(); ++y) {
        QRgb* z = reinterpret_cast<QRgb*>(ziel.scanLine(y));
        QRgb* e = reinterpret_cast<QRgb*>(ebene.scanLine(y));
        for (int x = f.left(); x <= f.right(); ++x) {
            z[x] = KanalMinimum(e[x], z[x], 255);
            e[x] = leer;
        }
    }
    return f;
}

QRect DurchEbeneZeichnen(QImage& ziel, const QRect& fenster,
                         const std::function<QRect(QImage& ebene, QPoint versatz)>& zeichnen) {
    const QRect f = fenster & ziel.rect();
    if (f.isEmpty()) return {};
    if (ziel.format() != QImage::Format_ARGB32) ziel = ziel.convertToFormat(QImage::Format_ARGB32);
    QImage ebene(f.size(), QImage::Format_ARGB32);
    BildTransparentLeeren(ebene);
    // The offset leads from bitmap to layer and is undone afterwards: with a window at (100, 50),
    // the point (120, 60) is drawn at (20, 10). Clipping to f keeps the reads below inside the
    // layer.
    const QRect gezeichnet = zeichnen(ebene, -f.topLeft()).translated(f.topLeft()) & f;
    for (int y = gezeichnet.top(); y <= gezeichnet.bottom(); ++y) {
        QRgb* z = reinterpret_cast<QRgb*>(ziel.scanLine(y));
        const QRgb* e = reinterpret_cast<const QRgb*>(ebene.constScanLine(y - f.top()));
        for (int x = gezeichnet.left(); x <= gezeichnet.right(); ++x)
            z[x] = KanalMinimum(e[x - f.left()], z[x], 255);
    }
    return gezeichnet;
}

QRect Figurumriss(int werkzeug, QPoint a, QPoint b, int breite) {
    namespace w = kreidolin::werkzeug;
    // Width 10 gives a margin of 14, or 49 for arrows, whose wings of length 35 may stand out
    // beyond both points.
    int rand = breite + 4;
    if (werkzeug == w::Pfeil || werkzeug == w::Doppelpfeil) rand += Fluegellaenge(breite);
    return punkteRechteck(a, b).adjusted(-rand, -rand, rand, rand);
}

namespace {
QRect stempelRechteck(const QFontMetrics& m, const QString& text, QPoint mitte, int obenKorrektur) {
    const int breite = m.horizontalAdvance(text), hoehe = m.height();
    // For the centre (50, 50), a correction of 4 and a text of 20 by 30 pixels, the top left is
    // (40, 39).
    return QRect(mitte.x() - breite / 2, mitte.y() + obenKorrektur - hoehe / 2, breite, hoehe);
}
} // namespace

QRect Stempelumriss(const QImage& ziel, const QString& text, const QFont& schrift, QPoint mitte,
                    int obenKorrektur) {
    // The bitmap serves only as the device whose resolution the font is measured for; nothing is
    // drawn on it.
    const QFontMetrics m(schrift, &ziel);
    const int hoehe = m.height();
    return stempelRechteck(m, text, mitte, obenKorrektur).adjusted(-hoehe, -2, hoehe, 2);
}

QRect ZeichenStempeln(QImage& ziel, const QString& text, const QFont& schrift, QColor farbe,
                      QPoint mitte, int obenKorrektur) {
    if (ziel.format() != QImage::Format_ARGB32) ziel = ziel.convertToFormat(QImage::Format_ARGB32);
    const QFontMetrics m(schrift, &ziel);
    const int hoehe = m.height();
    const QRect r = stempelRechteck(m, text, mitte, obenKorrektur);
    {
        // The outline is filled as a path: a glyph as large as a stamp gets the same edges
        // every time, whichever sizes the font engine drew before.
        QPainterPath umriss;
        umriss.addText(0, 0, schrift, text);
        const QRect raum = r.adjusted(-hoehe, 0, hoehe, 0);
        // The side margins cancel out, so x is the left edge of r again. They allow for glyphs
        // that reach beyond their advance width.
        const double x = raum.left() + (raum.width() - m.horizontalAdvance(text)) / 2;
        QPainter p(&ziel);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(farbe);
        // The path was built with its baseline at 0, so it is moved down by the ascent.
        p.drawPath(umriss.translated(x, raum.top() + m.ascent()));
    }
    return r.adjusted(-hoehe, -2, hoehe, 2);
}

QRect Textumriss(const QImage& ziel, const QString& text, const QFont& schrift, QPoint punkt) {
    const QFontMetrics m(schrift, &ziel);
    // One text height is added to the width for slanted or overhanging last letters.
    return QRect(punkt, QSize(m.horizontalAdvance(text) + m.height(), m.height()))
        .adjusted(-2, -2, 2, 2);
}

QRect TextSchreiben(QImage& ziel, const QString& text, const QFont& schrift, QColor farbe,
                    QPoint punkt) {
    if (text.isEmpty()) return {};
    if (ziel.format() != QImage::Format_ARGB32) ziel = ziel.convertToFormat(QImage::Format_ARGB32);
    const QFontMetrics m(schrift, &ziel);
    {
        QPainter p(&ziel);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(schrift);
        p.setPen(farbe);
        // drawText expects the baseline, so the ascent is added to make `punkt` the top left
        // corner.
        p.drawText(punkt + QPoint(0, m.ascent()), text);
    }
    return Textumriss(ziel, text, schrift, punkt);
}

} // namespace kreidolin
