/*
 * Works out which question a paging button or key leads to and leaves the document unchanged. A
 * key is first turned into the button type it stands for and then goes through NavigationsZiel
 * like that button, so both obey the same limits.
 */
#include "view/layout/Fragennavigation.h"

#include <algorithm>

#include "core/modell/Dokument.h"
#include "core/modell/ObjektTypen.h"

namespace kreidolin {

int NavigationsZiel(int t, int akt, int anzahl, std::mt19937& zufall) {
    if (anzahl <= 0) return akt;
    switch (t) {
    case typ::NaviZurueck:
        // The clamp stops paging at both ends and also repairs an invalid start: from -1, back and
        // on both lead to question 1.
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
        // With a valid akt one number fewer is drawn and results from akt upwards move up by one.
        // For akt 3 of 5 the draw is 1 to 4: 1 and 2 stay, 3 becomes 4, 4 becomes 5.
        std::uniform_int_distribution<int> v(1, aktGueltig ? anzahl - 1 : anzahl);
        const int n = v(zufall);
        return aktGueltig && n >= akt ? n + 1 : n;
    }
    default:
        return akt;
    }
}

std::optional<int> FragentasteZiel(const Dokument& dok, int taste, Qt::KeyboardModifiers mod) {
    const auto& kopf = dok.Header;
    if (mod != Qt::NoModifier ||
        (kopf.DokTyp != dok::Einzelfragen && kopf.DokTyp != dok::MultipleChoice) ||
        kopf.AnzFrageNummern < 1)
        return std::nullopt;
    int knopf = 0;
    switch (taste) {
    case Qt::Key_Home:
        knopf = typ::NaviErste;
        break;
    case Qt::Key_End:
        knopf = typ::NaviLetzte;
        break;
    case Qt::Key_Left:
        knopf = typ::NaviZurueck;
        break;
    case Qt::Key_Right:
        knopf = typ::NaviVor;
        break;
    default:
        return std::nullopt;
    }
    std::mt19937 ohneZufall; // none of these buttons draws a question at random
    return NavigationsZiel(knopf, dok.AktFrageNummer, kopf.AnzFrageNummern, ohneZufall);
}

} // namespace kreidolin
