#pragma once

#include <random>

namespace kreidolin {

// The question a navigation button (`Typ` 12 ... 16) leads to from `akt` among `anzahl`
// questions: back, on, first, last, or another one at random. Without questions `akt` stays.
int NavigationsZiel(int typ, int akt, int anzahl, std::mt19937& zufall);

} // namespace kreidolin
