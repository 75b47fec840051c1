/*
 * Stops at the first refusal: while the exercise is kept running, neither nachAbbruch nor the save
 * prompt is reached.
 */
#include "core/dienste/Dokumentwechsel.h"

#include "core/dienste/Herunterfahren.h"

namespace kreidolin {

bool DokumentWechselErlaubt(Dokument& dok, UiPort& ui, const WechselDienste& dienste,
                            const std::function<void()>& nachAbbruch) {
    if (!dienste.laufendeUebungAbbrechen()) return false;
    if (nachAbbruch) nachAbbruch();
    return SpeichernNachfrage(dok, ui, dienste.speichern);
}

} // namespace kreidolin
