#pragma once

#include "core/modell/HeaderDataTyp.h"

namespace kreidolin {

// The page a loaded document is shown on, from the base picture's size and the margin
// extension: page size in pixels, the picture's position and scale on it.
void SeitengeometrieAbleiten(HeaderDataTyp& kopf, int bildBreite, int bildHoehe);

} // namespace kreidolin
