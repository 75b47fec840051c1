#pragma once

#include <QString>

namespace kreidolin {

// The comma-separated list form in which a caption is stored: one item per line, quoted when
// the line holds a control character, blank, double quote or comma.
QString CapNachListe(const QString& cap);

// Splits a stored list back into lines joined by CR LF, without trailing line breaks.
QString CapAusListe(const QString& liste);

} // namespace kreidolin
