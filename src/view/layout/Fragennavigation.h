#pragma once

#include <Qt>
#include <optional>
#include <random>

namespace kreidolin {

struct Dokument;

// The question a navigation button (`Typ` 12 ... 16) leads to from `akt` among `anzahl`
// questions: back, on, first, last, or another one at random. Without questions `akt` stays.
int NavigationsZiel(int typ, int akt, int anzahl, std::mt19937& zufall);

// The keys of a question document (`DokTyp` 2 or 3 with at least one question): Home, End, Left
// and Right, without modifiers, act as the buttons "|<", ">|", "<" and ">". The question the key
// leads to, or none when the key does not page.
std::optional<int> FragentasteZiel(const Dokument& dok, int taste, Qt::KeyboardModifiers mod);

} // namespace kreidolin
