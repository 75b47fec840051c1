#pragma once

#include <functional>

#include "core/HeaderDataTyp.h"
#include "core/UiPort.h"

namespace kreidolin {

// Asks before unsaved changes would be lost. True when the caller may go on: no changes, "Nein",
// or "Ja" and the document was saved. "Abbrechen", and a save that failed, stop the caller so
// that the changes are not lost.
bool Speicherabfrage(const HeaderDataTyp& kopf, UiPort& ui, const std::function<bool()>& speichern);

QString TextSpeicherabfrage(const QString& dateiname);

} // namespace kreidolin
