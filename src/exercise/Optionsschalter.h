#pragma once

#include <array>

namespace kreidolin {

struct Einstellungen;

// One switch of the options menu that the exercises read: its menu entry and the setting it
// stands for.
struct Optionsschalter {
    const char* name;
    const char* text;
    bool Einstellungen::*wert;
};

// The six switches in menu order.
const std::array<Optionsschalter, 6>& OptionsschalterTabelle();

// The switch that shows or hides the status panels of a run at once.
inline constexpr const char* kStatusSchalter = "StatusinfoUebungen";

} // namespace kreidolin
