#include "core/einstellungen/Ordnerpruefung.h"

#include <QFileInfo>

#include "core/einstellungen/Arbeitsordner.h"
#include "core/einstellungen/Einstellungen.h"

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

namespace {

// One table for both directions, so that a field can never be read from one setting and written
// to another.
constexpr QString Einstellungen::*kOrdnerDerFelder[5] = {
    &Einstellungen::ChronikOrdner, &Einstellungen::ProtOrdner, &Einstellungen::BestListOrdner,
    &Einstellungen::TauschboerseOrdner, &Einstellungen::BilderGalerieOrdner};

} // namespace

OrdnerFelder OrdnerDerEinstellungen(const Einstellungen& e) {
    OrdnerFelder f;
    for (int i = 0; i < 5; ++i)
        f[i] = e.*kOrdnerDerFelder[i];
    return f;
}

void OrdnerUebernehmen(Einstellungen& e, const OrdnerFelder& felder) {
    for (int i = 0; i < 5; ++i)
        e.*kOrdnerDerFelder[i] = felder[i];
}

} // namespace kreidolin
