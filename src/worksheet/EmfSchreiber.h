#pragma once

#include <QByteArray>

#include "core/zeichnen/Zeichnungsaufnahme.h"

namespace kreidolin {

// The drawing as an enhanced metafile (MS-EMF) in its own units: one logical unit is one page
// unit, 0.16 mm, so the frame is the page at 62.5 units per centimetre. No background.
QByteArray EmfSchreiben(const Zeichnungsaufnahme& zeichnung);

} // namespace kreidolin
