/*
 * Scales a picture until it touches two opposite sides of an area, then centres it.
 */
#include "board/Bildeinpassung.h"

#include "core/modell/Runden.h"

namespace kreidolin {

QRect BildEinpassen(QSize bild, const QRect& bereich) {
    const int aw = bereich.width(), ah = bereich.height();
    const int pw = bild.width(), ph = bild.height();
    if (aw <= 0 || ah <= 0 || pw <= 0 || ph <= 0) return {};
    int breite = aw, hoehe = ah;
    // A 400x200 picture in a 100x100 area compares 2 with 4, so the width stays 100, the height
    // becomes 50 and the top offset 25.
    if (double(ph) / ah > double(pw) / aw)
        breite = runden(double(ah) * pw / ph);
    else
        hoehe = runden(double(aw) * ph / pw);
    return {bereich.left() + runden((aw - breite) / 2.0),
            bereich.top() + runden((ah - hoehe) / 2.0), breite, hoehe};
}

} // namespace kreidolin
