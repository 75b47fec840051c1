/*
 * Pans the visible window across the page and holds it at the edges.
 */
#include "canvas/Ausschnittbewegung.h"

#include <algorithm>

namespace kreidolin {

namespace {
void schieben(DRechteck& a, double dx, double dy) {
    a.links += dx;
    a.rechts += dx;
    a.oben += dy;
    a.unten += dy;
}
} // namespace

DRechteck AusschnittVerschieben(DRechteck a, double dx, double dy) {
    schieben(a, dx, dy);
    // A window 0.5 .. 0.9 moved by 0.3 reaches 0.8 .. 1.2 and is shifted back to 0.6 .. 1.0.
    if (a.rechts > 1.0) schieben(a, 1.0 - a.rechts, 0.0);
    if (a.unten > 1.0) schieben(a, 0.0, 1.0 - a.unten);
    if (a.links < 0.0) schieben(a, -a.links, 0.0);
    if (a.oben < 0.0) schieben(a, 0.0, -a.oben);
    for (double* w : {&a.links, &a.oben, &a.rechts, &a.unten})
        *w = std::clamp(*w, 0.0, 1.0);
    return a;
}

} // namespace kreidolin
