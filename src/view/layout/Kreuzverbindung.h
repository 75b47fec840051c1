#pragma once

#include <QSize>
#include <random>

#include "core/modell/Dokument.h"

namespace kreidolin {

// Cross connection: deletes the objects of types 50 ... 53 and creates the two elements of every
// table row (left, then right; the right one carries the solution line to its partner).
void ErzeugeKreuzverbindung(Dokument& dok, QSize seite);

// Shuffles the rows of the right column (`anzahl` numbered right elements) until no element is
// left in its own row. A seed other than 0 seeds `zufall` for a reproducible order and reseeds
// it from the clock afterwards; seed 0 uses `zufall` as it stands.
void MischeRechteSpalte(Dokument& dok, int anzahl, unsigned seed, std::mt19937& zufall);

// Puts every numbered right element back into its own row.
void StelleKreuzverbindungHer(Dokument& dok);

} // namespace kreidolin
