#pragma once

#include <QByteArray>

#include "core/zeichnen/Zeichnungsaufnahme.h"

namespace kreidolin {

// Logical units of the placeable metafile per page unit and per inch: 0.02 mm each, so every
// page coordinate stays well inside the format's 16 bits.
constexpr int kWmfFaktor = 8;
constexpr int kWmfProZoll = 1270;

// The drawing as a placeable Windows metafile (MS-WMF with the placeable header), its box in
// the records' own logical units. Texts in Windows-1252. No background.
QByteArray WmfSchreiben(const Zeichnungsaufnahme& zeichnung);

} // namespace kreidolin
