#pragma once

#include <QString>
#include <array>
#include <optional>

namespace kreidolin {

struct Einstellungen;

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

// The settings' five working folders in the fields' order, and the fields taken back.
OrdnerFelder OrdnerDerEinstellungen(const Einstellungen& e);
void OrdnerUebernehmen(Einstellungen& e, const OrdnerFelder& felder);

} // namespace kreidolin
