/*
 * Computes the page in pixels, first enlarged in one direction to reach the wanted ratio and then
 * by the scaling, and splits the surplus over the margins by position.
 */
#include "properties/Seitenraender.h"

#include "core/modell/Runden.h"

namespace kreidolin {

DRechteck RaenderBerechnen(const HeaderDataTyp& kopf, int bw, int bh) {
    if (bw <= 0 || bh <= 0) return {};
    double a = bw, b = bh, mh = 0.0, mv = 0.0;
    if (kopf.SeitenModus == 1 && kopf.SeitenBreite > 0 && kopf.SeitenHoehe > 0) {
        const double r = double(kopf.SeitenBreite) / kopf.SeitenHoehe;
        if (r >= double(bw) / bh)
            a = runden(r * bh);
        else
            b = runden(bw / r);
        mh = (a / bw - 1.0) / 2.0;
        mv = (b / bh - 1.0) / 2.0;
    }
    // A scaling of 0 or less would divide by zero; such a page shows the picture unscaled.
    const double f = kopf.SeitenSkalierung > 0.0 ? kopf.SeitenSkalierung / 100.0 : 1.0;
    // For a 100 x 100 picture, a 2:1 page and 50 % scaling, a is 200, mh 0.5 and sh 1, so th is 3:
    // the page is 400 wide.
    const double sh = (a / f - a) / 2.0 / bw;
    const double sv = (b / f - b) / 2.0 / bh;
    const double th = mh + sh + mh + sh;
    const double tv = mv + sv + mv + sv;
    DRechteck rand;
    rand.links = th * kopf.SeitenPosX / 100.0;
    rand.rechts = th - rand.links;
    rand.oben = tv * kopf.SeitenPosY / 100.0;
    rand.unten = tv - rand.oben;
    return rand;
}

} // namespace kreidolin
