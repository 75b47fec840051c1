#pragma once

#include "core/modell/DRechteck.h"
#include "core/modell/HeaderDataTyp.h"

namespace kreidolin {

// The margin extension `RandErw` (fractions of the base picture's width and height) that gives
// the page the ratio, scaling and position of the header's page fields, for a base picture of
// bw x bh pixels. Pure: the caller stores it and re-creates the generated objects.
DRechteck RaenderBerechnen(const HeaderDataTyp& kopf, int bw, int bh);

} // namespace kreidolin
