#pragma once

#include <vector>

#include "core/modell/Dokument.h"
#include "view/szene/Szene.h"

namespace kreidolin {

// The objects that the numbering of the document type covers, in list order.
std::vector<int> NummernlisteBilden(const Dokument& dok);

// Orders or shuffles the list for the mode, stores it as the scene's numbering list and gives
// every listed object its `Nummer`. Does not draw.
void NummerierungAnwenden(Dokument& dok, Szene& szene, int modus);

} // namespace kreidolin
