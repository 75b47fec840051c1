#pragma once

#include <QString>
#include <optional>

namespace kreidolin {

// The warning shown at start when the screen is too small or has too few colours for the
// program; nullopt when it is suitable. `bitTiefe` is bits per pixel times planes.
std::optional<QString> AnzeigeWarnung(int breite, int hoehe, int bitTiefe);

} // namespace kreidolin
