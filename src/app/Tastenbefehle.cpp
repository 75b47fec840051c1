/*
 * Decides by exact comparison of the modifiers which command a key gives, and maps the paging keys
 * to the arrow keys. Neither function keeps state.
 */
#include "app/Tastenbefehle.h"

namespace kreidolin {

Tastenbefehl TastenbefehlFuer(int taste, Qt::KeyboardModifiers mod) {
    // Keypad keys carry a flag of their own; unless it is masked out, Ctrl with the keypad's "+"
    // matches neither comparison below.
    const Qt::KeyboardModifiers ohneZiffernblock = mod & ~Qt::KeypadModifier;
    if (ohneZiffernblock == Qt::ControlModifier ||
        ohneZiffernblock == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (taste == Qt::Key_Plus || taste == Qt::Key_Equal) return Tastenbefehl::ZoomRein;
        if (taste == Qt::Key_Minus) return Tastenbefehl::ZoomRaus;
    }
    if (ohneZiffernblock == Qt::NoModifier) {
        if (taste == Qt::Key_PageUp) return Tastenbefehl::VorigesDokument;
        if (taste == Qt::Key_PageDown) return Tastenbefehl::NaechstesDokument;
    }
    return Tastenbefehl::Keiner;
}

int Fragentaste(int taste) {
    if (taste == Qt::Key_PageUp) return Qt::Key_Left;
    if (taste == Qt::Key_PageDown) return Qt::Key_Right;
    return taste;
}

} // namespace kreidolin
