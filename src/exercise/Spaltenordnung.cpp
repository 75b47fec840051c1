/*
 * Reorders a column of object indexes in place, either at random or by label, and leaves the
 * objects themselves untouched.
 */
#include "exercise/Spaltenordnung.h"

#include <algorithm>

#include "exercise/Vergleichsbezeichnung.h"

namespace kreidolin {

void SpalteMischen(std::vector<int>& spalte, std::mt19937& zufall) {
    const int n = int(spalte.size());
    if (n == 0) return;
    // Both bounds are inclusive, and an empty column has to return earlier because its range would
    // end at -1.
    std::uniform_int_distribution<int> wahl(0, n - 1);
    for (int i = 0; i < n; ++i)
        std::swap(spalte[std::size_t(i)], spalte[std::size_t(wahl(zufall))]);
}

void SpalteAlphabetisch(std::vector<int>& spalte, const Dokument& dok) {
    // Each label is built once up front, not in every comparison. The entries must be valid
    // indexes into the document's objects.
    std::vector<std::pair<QString, int>> schluessel;
    schluessel.reserve(spalte.size());
    for (int i : spalte)
        schluessel.emplace_back(Vergleichsbezeichnung(dok.Objekte[std::size_t(i)]).toLower(), i);
    std::stable_sort(schluessel.begin(), schluessel.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    for (std::size_t j = 0; j < spalte.size(); ++j)
        spalte[j] = schluessel[j].second;
}

} // namespace kreidolin
