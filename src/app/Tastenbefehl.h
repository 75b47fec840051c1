#pragma once

#include <QSize>
#include <Qt>

namespace kreidolin {

struct Dokument;

// The main window's size at start and after Shift+Alt+G.
inline constexpr QSize kGrundgroesse{1076, 780};

// What a key pressed in the main window does.
struct Tastenbefehl {
    enum class Art { Keiner, Frage, ZoomRein, ZoomRaus, Grundstellung };
    Art art = Art::Keiner;
    int frage = 0; // with `Frage`: the question to show

    bool operator==(const Tastenbefehl&) const = default;
};

// The keys of the main window: the question keys in the learning view, Ctrl with the keypad's
// plus or minus zooms (not while a run or the puzzle holds the view), Shift+Alt+G puts the window
// at (0, 0) in its start size.
Tastenbefehl HauptfensterTaste(const Dokument& dok, int ansichtModus, int taste,
                               Qt::KeyboardModifiers mod);

} // namespace kreidolin
