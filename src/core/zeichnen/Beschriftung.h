#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include "core/zeichnen/Textzeichnen.h"
#include "core/zeichnen/Zeichenflaeche.h"

namespace kreidolin {

// Where a caption stands vertically in its rectangle.
namespace vertikal {
constexpr int Oben = 0;           // the top stays
constexpr int UeberstandOben = 1; // a caption taller than the rectangle grows upwards by a quarter
constexpr int Mitte = 2;
constexpr int Unten = 3;
} // namespace vertikal

struct BeschriftungsErgebnis {
    QRect rechteck;       // the rectangle adjusted
    int zeichenhoehe = 0; // the character height the caption was fitted at
};

// Fits a word-wrapped caption into the rectangle: the font shrinks while the caption is taller
// than `maxHoehe`, then the caption is placed by the vertical mode. Drawing puts it into the
// adjusted rectangle; measuring returns the caption's own rectangle instead, shifted for the
// alignment `tausr`.
BeschriftungsErgebnis BeschriftungEinpassen(Zeichenflaeche* flaeche, const Schriftwahl& schrift,
                                            const QString& text, const QRect& rechteck, int tausr,
                                            int vertikalModus, int maxHoehe, bool zeichnen);

} // namespace kreidolin
