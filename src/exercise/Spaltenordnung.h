#pragma once

#include <random>
#include <vector>

#include "core/modell/Dokument.h"

namespace kreidolin {

// The orders of a column of the query list (object indexes).

// For i = 0 .. n-1 the entry i changes places with one at a uniformly random index.
void SpalteMischen(std::vector<int>& spalte, std::mt19937& zufall);

// Ascending by the objects' compared labels, without regard to case in the locale's order;
// equal labels keep their order.
void SpalteAlphabetisch(std::vector<int>& spalte, const Dokument& dok);

} // namespace kreidolin
