#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include "core/modell/Dokument.h"
#include "core/zeichnen/RasterFlaeche.h"
#include "view/szene/Szene.h"

namespace kreidolin {

struct ObjektZeichenOptionen {
    bool aufgedeckt = false; // draw an answer field uncovered whatever its state
    // 0 the learning view; on a worksheet 1 its fields, 2 the answers alone, 3 both.
    int blattmodus = 0;
    int kaestchen = 6; // worksheet box size as the item index of "50 %" ... "200 %"
};

// Draws one object into the bitmap (the whole page at some zoom) and records where it went
// (`Umriss`, `UmrissPixelX/Y`, the card size of gap fields). Objects of a hidden layer and
// objects that get nothing drawn in the current state are left out. Returns the rectangle drawn,
// empty when nothing was.
QRect ObjektZeichnen(Dokument& dok, const Szene& szene, Zeichenflaeche& ziel, int index,
                     const ObjektZeichenOptionen& optionen = {});
inline QRect ObjektZeichnen(Dokument& dok, const Szene& szene, QImage& ziel, int index,
                            const ObjektZeichenOptionen& optionen = {}) {
    RasterFlaeche flaeche(ziel);
    return ObjektZeichnen(dok, szene, flaeche, index, optionen);
}

// The placement a card gets when `KAusr` is "automatisch": on the far side of the anchor as
// seen from the line start, the vertical distance measured in page widths.
int AutomatischePlatzierung(const ObjDataTyp& obj, double seitenverhaeltnis);

// The text of a number badge: "?" below 1, letters A ... Z then with apostrophes for `NumArt` 1,
// else the decimal number.
QString NummerText(int nummer, int numArt);

// True when the object is drawn as a covered answer field in the current state.
bool WirdAbgedeckt(const Dokument& dok, const Szene& szene, const ObjDataTyp& obj);

// True when the object gets a card in the current state.
bool HatKarte(const Dokument& dok, const Szene& szene, const ObjDataTyp& obj);

} // namespace kreidolin
