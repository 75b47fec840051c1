#pragma once

#include "core/modell/Dokument.h"

namespace kreidolin {

// Page fractions (positions, inner margins) stay within this many pages of the page, so that a
// fraction times any page size in pixels, plus a few offsets, stays far inside int.
inline constexpr double kMaxSeitenAbstand = 10.0;
// The margin extension, in sizes of the base picture (negative margins crop it).
inline constexpr double kMinRandErw = -0.95;
inline constexpr double kMaxRandErw = 1000.0;
// Size steps (`Fsize`, `Zellengroesse`): from the smallest text (height 0) to about a hundred
// times the standard size.
inline constexpr int kMinGroessenStufe = -11;
inline constexpr int kMaxGroessenStufe = 1000;
// A gap is never wider than an answer field holds characters.
inline constexpr int kMaxMinLuecke = 255;
inline constexpr int kMaxLinienDicke = 100;
// The logo is at most ten portrait page widths wide.
inline constexpr double kMaxLogoGroesse = 10.0;

// Brings every number of a freshly read document that later feeds page arithmetic into its
// sane range: non-finite values become 0, the rest are clamped. A document the program wrote
// itself is never changed by it.
void DokumentWerteBegrenzen(Dokument& dok);

} // namespace kreidolin
