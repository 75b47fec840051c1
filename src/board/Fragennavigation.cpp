/*
 * Picks the question a navigation button leads to, keeping back and on within 1 to anzahl.
 */
#include "board/Fragennavigation.h"

#include <algorithm>

#include "core/modell/ObjektTypen.h"

namespace kreidolin {

int NavigationsZiel(int t, int akt, int anzahl, std::mt19937& zufall) {
    if (anzahl <= 0) return akt;
    switch (t) {
    case typ::NaviZurueck:
        return std::clamp(akt - 1, 1, anzahl);
    case typ::NaviVor:
        return std::clamp(akt + 1, 1, anzahl);
    case typ::NaviErste:
        return 1;
    case typ::NaviLetzte:
        return anzahl;
    case typ::NaviZufall: {
        if (anzahl == 1) return 1;
        // Drawn among the others, so that it always changes.
        const bool aktGueltig = akt >= 1 && akt <= anzahl;
        std::uniform_int_distribution<int> v(1, aktGueltig ? anzahl - 1 : anzahl);
        const int n = v(zufall);
        // Skips the current question: with akt = 3 of 5, v draws 1 to 4, and 3 and 4 become 4 and
        // 5.
        return aktGueltig && n >= akt ? n + 1 : n;
    }
    default:
        return akt;
    }
}

} // namespace kreidolin
