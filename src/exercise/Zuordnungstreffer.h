#pragma once

#include "core/modell/DRechteck.h"
#include "core/modell/Dokument.h"

#include <optional>

namespace kreidolin {

// Objects a dragged card can land on: open answer fields that show a number or a question mark;
// single answers and answer boxes only of the question shown.
bool IstZuordnungsKandidat(const ObjDataTyp& obj, int aktFrageNummer);

// A point of the page, in page fractions.
struct DPunkt {
    double x = 0.0;
    double y = 0.0;
};

// The target under a dragged card (page fractions), or -1. First the fields that hold the
// card's centre (a card larger than a small field, dropped squarely on it, touches it at no
// corner, and its left edge may lie in the neighbour); a card centred on a field already
// filled lands nowhere; else the field that holds the card's
// left edge at its vertical middle, else the first field that overlaps the card at a corner,
// else the fields that hold the pointer; among several fields the one the card overlaps most.
// With `nurZiel` >= 0 only that object is looked at.
int ZuordnungsTreffer(const Dokument& dok, const DRechteck& karte, int nurZiel = -1,
                      std::optional<DPunkt> zeiger = std::nullopt);

} // namespace kreidolin
