#pragma once

#include <Qt>

#include "app/Fensteraufteilung.h"

namespace kreidolin {

struct Dokument;

// What a key pressed in the main window does.
struct Tastenbefehl {
    enum class Art {
        Keiner,
        Frage,
        ZoomRein,
        ZoomRaus,
        Grundstellung,
        VorigesDokument,
        NaechstesDokument
    };
    Art art = Art::Keiner;
    int frage = 0; // with `Frage`: the question to show

    bool operator==(const Tastenbefehl&) const = default;
};

// The keys of the main window: the question keys in the learning view (Page Up and Page Down,
// which presenter remotes send, page like Left and Right); Ctrl with "+" or "-" of the keypad
// or the main keyboard ("=" shares the "+" key on many layouts) zooms, but not while a run or the
// puzzle holds the view; Shift+Alt+G puts the window at (0, 0) in its start size; Page Up and
// Page Down step through the topic list where no questions page.
Tastenbefehl HauptfensterTaste(const Dokument& dok, int ansichtModus, int taste,
                               Qt::KeyboardModifiers mod);

} // namespace kreidolin
