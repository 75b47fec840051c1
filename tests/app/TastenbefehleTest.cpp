/*
 * Checks the mapping from a key and its modifiers to a zoom or topic list command, and the
 * separate translation of page keys into arrow keys. Neither function takes a document or a view
 * mode, so the result depends on the key press alone.
 */
#include <gtest/gtest.h>

#include "app/Tastenbefehle.h"

using namespace kreidolin;

TEST(Tastenbefehle, ZoomOnBothKeyboardsAndTheTopicListOnPageKeys) {
    struct Fall {
        const char* name;
        int taste;
        Qt::KeyboardModifiers mod;
        Tastenbefehl befehl;
    };
    const auto strg = Qt::ControlModifier;
    // The rows name their type because the element type of a bare braced list could not be deduced
    // here. Keiner marks combinations that must stay free for others, such as plus without Ctrl,
    // which types a character.
    for (const Fall& fall : {
             Fall{"keypad +", Qt::Key_Plus, strg | Qt::KeypadModifier, Tastenbefehl::ZoomRein},
             Fall{"keypad -", Qt::Key_Minus, strg | Qt::KeypadModifier, Tastenbefehl::ZoomRaus},
             Fall{"main +", Qt::Key_Plus, strg, Tastenbefehl::ZoomRein},
             Fall{"main + with shift", Qt::Key_Plus, strg | Qt::ShiftModifier,
                  Tastenbefehl::ZoomRein},
             Fall{"= beside backspace", Qt::Key_Equal, strg, Tastenbefehl::ZoomRein},
             Fall{"main -", Qt::Key_Minus, strg, Tastenbefehl::ZoomRaus},
             Fall{"+ alone types", Qt::Key_Plus, Qt::NoModifier, Tastenbefehl::Keiner},
             Fall{"Ctrl+Alt+- is not ours", Qt::Key_Minus, strg | Qt::AltModifier,
                  Tastenbefehl::Keiner},
             Fall{"Page Up", Qt::Key_PageUp, Qt::NoModifier, Tastenbefehl::VorigesDokument},
             Fall{"Page Down", Qt::Key_PageDown, Qt::NoModifier, Tastenbefehl::NaechstesDokument},
             Fall{"Page Down on the keypad", Qt::Key_PageDown, Qt::KeypadModifier,
                  Tastenbefehl::NaechstesDokument},
             Fall{"Ctrl+Page Down", Qt::Key_PageDown, strg, Tastenbefehl::Keiner},
         }) {
        // Adds the row's name to a failure inside the loop.
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(TastenbefehlFuer(fall.taste, fall.mod), fall.befehl);
    }
    // For questions, Page Up acts as Left and Page Down as Right; Home stands for the keys that
    // pass through unchanged.
    EXPECT_EQ(Fragentaste(Qt::Key_PageUp), Qt::Key_Left);
    EXPECT_EQ(Fragentaste(Qt::Key_PageDown), Qt::Key_Right);
    EXPECT_EQ(Fragentaste(Qt::Key_Home), Qt::Key_Home);
}
