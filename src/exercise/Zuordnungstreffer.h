#pragma once

#include "core/modell/DRechteck.h"
#include "core/modell/Dokument.h"

namespace kreidolin {

// Objects a dragged card can land on: open answer fields that show a number or a question mark;
// single answers and answer boxes only of the question shown.
bool IstZuordnungsKandidat(const ObjDataTyp& obj, int aktFrageNummer);

// The target under a dragged card (page fractions), or -1. First the field that holds the
// card's left edge at its vertical middle, else the first field that overlaps the card at a
// corner. With `nurZiel` >= 0 only that object is looked at.
int ZuordnungsTreffer(const Dokument& dok, const DRechteck& karte, int nurZiel = -1);

} // namespace kreidolin
