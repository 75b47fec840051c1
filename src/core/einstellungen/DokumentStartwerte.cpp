/*
 * Copies start values between the settings and a document, in both directions.
 */
#include "core/einstellungen/DokumentStartwerte.h"

#include "core/einstellungen/Einstellungen.h"
#include "core/modell/Dokument.h"

namespace kreidolin {

void StartwerteUebernehmen(const Einstellungen& e, Dokument& dok) {
    // Vorgaben alone would leave the open page unchanged, so the same three values go into Header
    // as well.
    dok.Vorgaben = {e.DokSeitRatioArt, e.DokSeitRatioBreite, e.DokSeitRatioHoehe};
    dok.Header.SeitenModus = dok.Vorgaben.SeitenModus;
    dok.Header.SeitenBreite = dok.Vorgaben.SeitenBreite;
    dok.Header.SeitenHoehe = dok.Vorgaben.SeitenHoehe;
    dok.Schriftart = e.Schriftart;
}

void StartschriftMerken(const Dokument& dok, Einstellungen& e) {
    e.Schriftart = dok.Schriftart;
}

} // namespace kreidolin
