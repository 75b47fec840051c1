#include "core/modell/Seitengeometrie.h"

#include <algorithm>

#include "core/modell/Runden.h"

namespace kreidolin {

void SeitengeometrieAbleiten(HeaderDataTyp& kopf, int bildBreite, int bildHoehe) {
    const double l = kopf.RandErw.links;
    const double t = kopf.RandErw.oben;
    const double r = kopf.RandErw.rechts;
    const double b = kopf.RandErw.unten;
    kopf.SeitenPosX = l + r > 0 ? l / (l + r) * 100.0 : 50.0;
    kopf.SeitenPosY = t + b > 0 ? t / (t + b) * 100.0 : 50.0;
    if (bildBreite <= 0 || bildHoehe <= 0) {
        // No base picture: the page keeps the ratio of the settings, nothing is scaled.
        kopf.SeitenRandX = 0.0;
        kopf.SeitenSkalierung = 100.0;
        return;
    }
    const double w = bildBreite;
    const double h = bildHoehe;
    kopf.SeitenModus = 1;
    kopf.SeitenBreite = runden((1.0 + l + r) * w);
    kopf.SeitenHoehe = runden((1.0 + t + b) * h);
    const double sb = kopf.SeitenBreite;
    const double sh = kopf.SeitenHoehe;
    if (sb <= 0 || sh <= 0) {
        // Margins from a damaged file that swallow the picture: show it unscaled.
        kopf.SeitenRandX = 0.0;
        kopf.SeitenSkalierung = 100.0;
        return;
    }
    kopf.SeitenRandX = (sb - std::max(w, h * sb / sh)) / w / 2.0 * 100.0;
    kopf.SeitenSkalierung = std::max(h / sh, w / sb) * 100.0;
}

} // namespace kreidolin
