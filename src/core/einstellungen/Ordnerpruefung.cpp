#include "core/einstellungen/Ordnerpruefung.h"

#include <QFileInfo>

#include "core/einstellungen/Arbeitsordner.h"

namespace kreidolin {

std::optional<OrdnerFehler> OrdnerPruefen(OrdnerFelder& felder) {
    static const char* const kFehler[5] = {
        "Der angegebene Ordner für die Chronik-Screenshots ist ungültig.",
        "Der angegebene Ordner für die Protokolle ist ungültig.",
        "Der angegebene Ordner für die Bestenlisten ist ungültig.",
        "Der angegebene Ordner für die Tauschbörse ist ungültig.",
        "Der angegebene Ordner für die Bildergalerie ist ungültig."};
    for (int i = 0; i < 5; ++i) {
        felder[i] = MitSchraegstrich(felder[i].trimmed());
        // An empty field names no folder and so no existing one either.
        if (!QFileInfo(felder[i]).isDir()) return OrdnerFehler{i, QString::fromUtf8(kFehler[i])};
    }
    return std::nullopt;
}

} // namespace kreidolin
