/*
 * Derives from the view mode and two switches which status panels show; the series panel also
 * needs a running exercise.
 */
#include "exercise/Statuspanels.h"

#include "core/modell/ObjektTypen.h"

namespace kreidolin {

Statuspanels StatuspanelsIn(int ansichtModus, bool statusInfo, bool serieLaeuft) {
    Statuspanels s;
    if (!statusInfo) return s;
    s.uebung = ansichtModus == ansicht::UebungLaeuft;
    s.puzzle = ansichtModus == ansicht::Schiebepuzzle;
    s.serie = s.uebung && serieLaeuft;
    return s;
}

} // namespace kreidolin
