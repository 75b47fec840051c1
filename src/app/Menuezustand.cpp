#include "app/Menuezustand.h"

#include "core/modell/ObjektTypen.h"

namespace kreidolin {

Menuezustand MenuezustandIn(int ansichtModus) {
    const bool lern = ansichtModus == ansicht::Lernansicht;
    Menuezustand z;
    z.lernansicht = lern;
    z.titelleiste = lern;
    z.oeffnen = lern;
    z.schliessen = lern;
    z.themenauswahl = lern;
    z.schriftart = lern;
    z.fragetasten = lern;
    // They would change the page a run judges against.
    z.ansichtssteuerung = lern;
    z.leinwandbild = ansichtModus != ansicht::UebungLaeuft;
    return z;
}

} // namespace kreidolin
