#pragma once

#include "core/modell/DRechteck.h"

namespace kreidolin {

// Moves the visible window by (dx, dy) page fractions and keeps it inside the page: shifted
// back at the edges without changing its size, then each edge clamped to 0 .. 1.
DRechteck AusschnittVerschieben(DRechteck a, double dx, double dy);

} // namespace kreidolin
