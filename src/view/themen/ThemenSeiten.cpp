/*
 * Tracks the first shown entry of a paged list. The last page is pulled back until it is full, so
 * page starts need not be multiples of 60.
 */
#include "view/themen/ThemenSeiten.h"

#include <algorithm>

namespace kreidolin {

void ThemenSeiten::Auffrischen(int anzahl) {
    // With 130 entries the last start is 70; with 40 the minimum is negative and becomes 0.
    anfang_ = std::max(0, std::min(anzahl - kSeitenGroesse, anfang_));
}

void ThemenSeiten::SeiteMitPosition(int position, int anzahl) {
    if (position >= 0) {
        while (position >= anfang_ + kSeitenGroesse) {
            const int neu =
                std::max(0, std::min(anzahl - kSeitenGroesse, anfang_ + kSeitenGroesse));
            if (neu == anfang_) break; // a position beyond the list cannot be reached
            anfang_ = neu;
        }
        while (position < anfang_)
            anfang_ = std::max(0, anfang_ - kSeitenGroesse);
    }
    Auffrischen(anzahl);
}

void ThemenSeiten::Vorherige(int anzahl) {
    anfang_ = std::max(0, anfang_ - kSeitenGroesse);
    Auffrischen(anzahl);
}

void ThemenSeiten::Naechste(int anzahl) {
    anfang_ = std::max(0, std::min(anzahl - kSeitenGroesse, anfang_ + kSeitenGroesse));
    Auffrischen(anzahl);
}

int ThemenSeiten::SpaltenumbruchVor(int anzahl) const {
    if (anzahl < 26) return -1;
    // The break lies five entries before the middle of a page: 130 entries starting at 60 give 60
    // + 30 - 5 = 85.
    return anfang_ + std::min(anzahl, kSeitenGroesse) / 2 - 5;
}

} // namespace kreidolin
