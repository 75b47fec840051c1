#pragma once

#include <functional>

namespace kreidolin {

struct Dokument;
class UiPort;

// What the guard before the open document is replaced asks of the rest of the program.
struct WechselDienste {
    // The exercise engine's abort question: a running exercise or sliding puzzle asks whether to
    // abort it and, on yes, ends it. True when nothing runs or it was aborted; false keeps it
    // running and the document stays.
    std::function<bool()> laufendeUebungAbbrechen = [] { return true; };
    // "&Speichern" for the save prompt; false when the document was not written.
    std::function<bool()> speichern = [] { return false; };
};

// The one guard before the open document gives way (to another document, to none, or to the
// end of the program): first the abort question of a running exercise, then the save prompt.
// `nachAbbruch` runs between the two once the exercise gave way. True to go on.
bool DokumentWechselErlaubt(Dokument& dok, UiPort& ui, const WechselDienste& dienste,
                            const std::function<void()>& nachAbbruch = {});

} // namespace kreidolin
