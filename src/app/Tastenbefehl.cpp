/*
 * Turns a key press in the main window into a command, or an empty one if nothing fits. The first
 * match wins: questions, then zoom, base size and neighbouring documents.
 */
#include "app/Tastenbefehl.h"

#include "app/Menuezustand.h"
#include "view/layout/Fragennavigation.h"

namespace kreidolin {

namespace {

// Page Up and Page Down page through questions as Left and Right do.
int alsFragentaste(int taste) {
    if (taste == Qt::Key_PageUp) return Qt::Key_Left;
    if (taste == Qt::Key_PageDown) return Qt::Key_Right;
    return taste;
}

} // namespace

Tastenbefehl HauptfensterTaste(const Dokument& dok, int ansichtModus, int taste,
                               Qt::KeyboardModifiers mod) {
    using Art = Tastenbefehl::Art;
    const Menuezustand zustand = MenuezustandIn(ansichtModus);
    // Without a target question the key falls through, so Page Up and Page Down can still change
    // the document below.
    if (zustand.fragetasten)
        if (const auto frage = FragentasteZiel(dok, alsFragentaste(taste), mod))
            return {Art::Frage, *frage};
    // Keys on the number pad carry an extra modifier, which would make the exact comparisons below
    // fail.
    const Qt::KeyboardModifiers ohneBlock = mod & ~Qt::KeypadModifier;
    if (zustand.ansichtssteuerung && (ohneBlock == Qt::ControlModifier ||
                                      ohneBlock == (Qt::ControlModifier | Qt::ShiftModifier))) {
        if (taste == Qt::Key_Plus || taste == Qt::Key_Equal) return {Art::ZoomRein};
        if (taste == Qt::Key_Minus) return {Art::ZoomRaus};
    }
    // Does not depend on the view mode, and further modifiers may be held as well.
    if (taste == Qt::Key_G && mod.testFlag(Qt::ShiftModifier) && mod.testFlag(Qt::AltModifier))
        return {Art::Grundstellung};
    if (zustand.themenauswahl && ohneBlock == Qt::NoModifier) {
        if (taste == Qt::Key_PageUp) return {Art::VorigesDokument};
        if (taste == Qt::Key_PageDown) return {Art::NaechstesDokument};
    }
    return {};
}

} // namespace kreidolin
