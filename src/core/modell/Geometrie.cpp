/*
 * Stateless geometry and colour arithmetic: each result depends on the arguments alone, so the
 * functions can be called in any order. Hit tests build on one another: overlap on the half-open
 * point test, nearness to a segment on the distance to its line. Fractional results go through the
 * shared rounding rule, and a zero length or step is caught before it divides.
 */
#include "core/modell/Geometrie.h"

#include <cmath>

#include "core/modell/Runden.h"

namespace kreidolin {

QRect RechteckAusPunkten(QPoint a, QPoint b) {
    const int l = std::min(a.x(), b.x());
    const int t = std::min(a.y(), b.y());
    // Points at x 2 and 5 give l = 2, r = 6 and width 4, pixels 2 to 5; equal points still give
    // one pixel.
    const int r = std::max(a.x(), b.x()) + 1;
    const int u = std::max(a.y(), b.y()) + 1;
    // QRect's right() is inclusive, so the exclusive edge r becomes width r - l.
    return QRect(l, t, r - l, u - t);
}

bool PunktInRechteck(double x, double y, const DRechteck& r) {
    return r.links <= x && x < r.rechts && r.oben <= y && y < r.unten;
}

namespace {

bool EinPunktVonAInB(const DRechteck& a, const DRechteck& b) {
    const double mx = (a.links + a.rechts) / 2;
    const double my = (a.oben + a.unten) / 2;
    const double xs[3] = {a.links, mx, a.rechts};
    const double ys[3] = {a.oben, my, a.unten};
    for (double x : xs)
        for (double y : ys) {
            if (x == mx && y == my) continue; // the centre is neither corner nor edge midpoint
            if (PunktInRechteck(x, y, b)) return true;
        }
    return false;
}

} // namespace

bool RechteckeUeberlappen(const DRechteck& a, const DRechteck& b) {
    // Both directions are needed: when a encloses b, no point of a lies in b, but b's corners lie
    // in a.
    return EinPunktVonAInB(a, b) || EinPunktVonAInB(b, a);
}

double AbstandVonStrecke(double px, double py, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double laenge = std::hypot(dx, dy);
    if (laenge == 0.0) return std::hypot(px - x1, py - y1);
    // Cross product over length: for (3, 0) and the line (0, 0) to (3, 4) it is 12 / 5 = 2.4.
    return std::abs(dy * (px - x1) - dx * (py - y1)) / laenge;
}

bool PunktNaheStrecke(double px, double py, double x1, double y1, double x2, double y2,
                      double toleranz) {
    if (AbstandVonStrecke(px, py, x1, y1, x2, y2) > toleranz) return false;
    // The distance is to the endless line, so the box cuts off its ends: with (0, 0) to (10, 0)
    // and tolerance 2, (15, 0) has distance 0 but fails.
    return px >= std::min(x1, x2) - toleranz && px <= std::max(x1, x2) + toleranz &&
           py >= std::min(y1, y2) - toleranz && py <= std::max(y1, y2) + toleranz;
}

QRect RechteckInGrenzen(QRect r, int dx, int dy, const QRect& grenzen) {
    r.translate(dx, dy);
    if (r.right() > grenzen.right()) r.moveRight(grenzen.right());
    if (r.bottom() > grenzen.bottom()) r.moveBottom(grenzen.bottom());
    // Left and top come last, so they win for an oversized rectangle, and the clamping then trims
    // right and bottom.
    if (r.left() < grenzen.left()) r.moveLeft(grenzen.left());
    if (r.top() < grenzen.top()) r.moveTop(grenzen.top());
    // A rectangle larger than the bounds is cut to them.
    r.setLeft(Begrenzen(r.left(), grenzen.left(), grenzen.right()));
    r.setTop(Begrenzen(r.top(), grenzen.top(), grenzen.bottom()));
    r.setRight(Begrenzen(r.right(), grenzen.left(), grenzen.right()));
    r.setBottom(Begrenzen(r.bottom(), grenzen.top(), grenzen.bottom()));
    return r;
}

Farbe FarbMischung(Farbe a, Farbe b, double t) {
    Farbe ergebnis = 0;
    for (int kanal = 0; kanal < 3; ++kanal) {
        const int ka = int((a >> (8 * kanal)) & 0xFF);
        const int kb = int((b >> (8 * kanal)) & 0xFF);
        // A t outside 0 to 1 can overshoot; unclamped, the value would spill into the neighbouring
        // channel's bits.
        const int k = Begrenzen(runden((1.0 - t) * ka + t * kb), 0, 255);
        ergebnis |= Farbe(k) << (8 * kanal);
    }
    return ergebnis;
}

double AufRasterRunden(double schritt, double wert) {
    // Step 0 means no grid. Halves go to the even multiple: with step 10, 25 becomes 20 and 35
    // becomes 40.
    return schritt == 0.0 ? wert : schritt * rundenD(wert / schritt);
}

double AufRasterAbrunden(double schritt, double wert) {
    return schritt == 0.0 ? wert : schritt * std::floor(wert / schritt);
}

double AufRasterAufrunden(double schritt, double wert) {
    return schritt == 0.0 ? wert : schritt * std::ceil(wert / schritt);
}

} // namespace kreidolin
