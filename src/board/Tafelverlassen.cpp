/*
 * Leaves the board through callbacks in a fixed order: the offer to store it comes first, while it
 * is still open, then closing, reopening and the return to the question.
 */
#include "board/Tafelverlassen.h"

#include <algorithm>

#include "core/dienste/UiPort.h"
#include "core/modell/Dokument.h"
#include "core/modell/ObjektTypen.h"

namespace kreidolin {

void TafelVerlassen(Dokument& dok, UiPort& ui, const TafelverlassenDienste& dienste) {
    if (!dienste.startinfoSichtbar() && !dienste.inChronikAbgelegt() &&
        ui.bestaetigung(kChronikAblegenFrage))
        dienste.chronikAblegen();
    // Read before closing, because the callbacks below may change the number held in the document.
    const int frage = dok.AktFrageNummer;
    if (!dienste.schliessen()) return;
    dienste.zuvorGezeigtOeffnen();
    const HeaderDataTyp& kopf = dok.Header;
    if ((kopf.DokTyp == dok::Einzelfragen || kopf.DokTyp == dok::MultipleChoice) &&
        kopf.AnzFrageNummern > 0) {
        dok.AktFrageNummer = std::clamp(frage, 1, kopf.AnzFrageNummern);
        dienste.frageZeigen();
    }
}

} // namespace kreidolin
