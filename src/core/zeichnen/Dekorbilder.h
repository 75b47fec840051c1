#pragma once

#include <QImage>
#include <array>

#include "core/modell/Farbe.h"

namespace kreidolin {

// The four decorative background pictures of the program's windows, each with a 30-pixel
// border for nine-slice scaling: 1 the canvas surround, 2 the information windows, 3 the
// dialogs, 4 the inner panels.
std::array<QImage, 4> Dekorbilder();

// Window colours taken from the background pictures.
struct Farbschema {
    Farbe dialog = 0xD3C6C0;   // top-left pixel of picture 3
    Farbe umgebung = 0x9F7060; // pixel (30, 30) of picture 1
    Farbe panel = 0xFFFFFF;    // pixel (30, 30) of picture 4
};

Farbschema FarbschemaAusBildern(const std::array<QImage, 4>& bilder);

// The colour of the dialogs' push buttons.
inline constexpr Farbe kKnopfFarbe = 0xE2D0CD;

} // namespace kreidolin
