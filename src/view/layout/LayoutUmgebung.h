#pragma once

#include <functional>

#include "core/modell/Dokument.h"
#include "core/modell/ObjektTypen.h"

namespace kreidolin {

// Renumbers the query fields with the view's current numbering mode, without redrawing. The
// scene owns the numbering; layouts that create query fields call it afterwards.
using Nummerierung = std::function<void(Dokument&)>;

// What a layout that draws needs to know about the view.
struct LayoutAnsicht {
    EbenenSchalter schalter{true, true, true, true};
    bool uebungLaeuft = false; // `AnsichtModus` 3

    int ansichtModus() const { return uebungLaeuft ? ansicht::UebungLaeuft : ansicht::Lernansicht; }
    bool texteBilderSichtbar() const { return schalter[ebene::TexteBilder]; }
};

// Layout state the main window keeps from one step of a scene build to the next.
struct LayoutZustand {
    // Pixels taken off the gap text's font so that it fits the page; grows while measuring,
    // back to 0 at every full rebuild. The covers of gap fields shrink their "?" by it.
    int lueckentextSchrumpfung = 0;
};

} // namespace kreidolin
