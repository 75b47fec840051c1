/*
 * Fits a caption by measuring it again after each reduction of the font, then shifts the rectangle
 * once for the vertical mode. Drawing and measuring share these steps and differ only in what they
 * do with the result.
 */
#include "core/zeichnen/Beschriftung.h"

#include <algorithm>

#include "core/modell/ObjektTypen.h"
#include "core/modell/Runden.h"

namespace kreidolin {

BeschriftungsErgebnis BeschriftungEinpassen(Zeichenflaeche* flaeche, const Schriftwahl& schrift,
                                            const QString& text, const QRect& rechteck, int tausr,
                                            int vertikalModus, int maxHoehe, bool zeichnen) {
    const Textausrichtung ausrichtung = AusrichtungAusTAusr(tausr);
    Schriftwahl wahl = schrift;
    // At least 1, because the overhang below divides by it.
    const int startHoehe = std::max(1, wahl.zeichenhoehe);
    QSize gemessen = TextUmbrochenMessen(wahl, text, rechteck.width(), ausrichtung);
    // Shrinking ends at height 3, so the caption can still be taller than maxHoehe afterwards.
    while (gemessen.height() > maxHoehe && wahl.zeichenhoehe > 3) {
        // Goes down by a tenth but by at least 1: 20 gives 18, while 4 would round back to 4 and
        // never end.
        wahl.zeichenhoehe = std::min(wahl.zeichenhoehe - 1, runden(wahl.zeichenhoehe * 0.9));
        gemessen = TextUmbrochenMessen(wahl, text, rechteck.width(), ausrichtung);
    }

    QRect r = rechteck;
    switch (vertikalModus) {
    case vertikal::Mitte:
        // A caption taller than the rectangle gives a negative shift and overhangs equally: 60 in
        // 40 moves up by 10.
        r.moveTop(r.top() + runden((rechteck.height() - gemessen.height()) / 2.0));
        break;
    case vertikal::Unten:
        r.moveTop(r.top() + rechteck.height() - gemessen.height());
        break;
    case vertikal::UeberstandOben:
        // Start height 20, fitted at 16, rectangle 50 high: the top moves up by 16 * 50 / 20 *
        // 0.25 = 10.
        if (gemessen.height() > rechteck.height())
            r.moveTop(r.top() -
                      runden(wahl.zeichenhoehe * rechteck.height() / double(startHoehe) * 0.25));
        break;
    default:
        break;
    }

    if (zeichnen) {
        if (flaeche) flaeche->textUmbrochen(wahl, r, text, ausrichtung);
    } else {
        const int differenz = rechteck.width() - gemessen.width();
        int links = r.left();
        if (tausr == tausr::Zentriert)
            links += differenz / 2;
        else if (tausr == tausr::Rechts)
            links += differenz;
        r = QRect(links, r.top(), gemessen.width(), gemessen.height());
    }
    return {r, wahl.zeichenhoehe};
}

} // namespace kreidolin
