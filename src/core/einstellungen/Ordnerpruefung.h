#pragma once

#include <QString>
#include <array>
#include <optional>

namespace kreidolin {

// The five working folders of the folder dialog, in the order they are checked.
enum OrdnerFeld { ChronikFeld, ProtokollFeld, BestenlistenFeld, TauschboerseFeld, GalerieFeld };
using OrdnerFelder = std::array<QString, 5>;

struct OrdnerFehler {
    int feld;
    QString text;
};

// Gives every non-empty field its trailing slash, in order, and stops at the first folder that
// does not exist.
std::optional<OrdnerFehler> OrdnerPruefen(OrdnerFelder& felder);

} // namespace kreidolin
