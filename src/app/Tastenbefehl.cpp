#include "app/Tastenbefehl.h"

#include "app/Menuezustand.h"
#include "view/layout/Fragennavigation.h"

namespace kreidolin {

Tastenbefehl HauptfensterTaste(const Dokument& dok, int ansichtModus, int taste,
                               Qt::KeyboardModifiers mod) {
    using Art = Tastenbefehl::Art;
    const Menuezustand zustand = MenuezustandIn(ansichtModus);
    if (zustand.fragetasten)
        if (const auto frage = FragentasteZiel(dok, taste, mod)) return {Art::Frage, *frage};
    if (zustand.ansichtssteuerung && mod.testFlag(Qt::ControlModifier) &&
        mod.testFlag(Qt::KeypadModifier)) {
        if (taste == Qt::Key_Plus) return {Art::ZoomRein};
        if (taste == Qt::Key_Minus) return {Art::ZoomRaus};
    }
    if (taste == Qt::Key_G && mod.testFlag(Qt::ShiftModifier) && mod.testFlag(Qt::AltModifier))
        return {Art::Grundstellung};
    return {};
}

} // namespace kreidolin
