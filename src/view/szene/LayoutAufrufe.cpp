/*
 * Passes the scene's canvas, zoom, view flags and layout state on to the generated layouts, so
 * that those need not know the scene itself.
 */
#include "view/szene/LayoutAufrufe.h"

#include "view/layout/GenerierteLayouts.h"
#include "view/szene/Nummerierung.h"
#include "view/szene/Seitenbild.h"
#include "view/szene/Zoom.h"

namespace kreidolin {

QSize LayoutSeite(const Dokument& dok, const Szene& szene) {
    return SeiteEingepasst(SeitenmassBerechnen(dok), szene.Leinwand.width(),
                           szene.Leinwand.height(), ZoomFaktor(szene.ZoomStufe));
}

void LayoutsNachLesen(Dokument& dok, Szene& szene) {
    // The callback holds the scene by reference and uses its mode at the moment of the call, so
    // numbering after reading keeps the mode that is already set.
    GenerierteObjekteNeuErzeugen(dok, LayoutSeite(dok, szene), szene.Layout, [&szene](Dokument& d) {
        NummerierungAnwenden(d, szene, szene.NummerModus);
    });
}

void LayoutsPlatzieren(Dokument& dok, Szene& szene) {
    FragenlayoutsPlatzieren(dok, szene.Layout);
}

void LayoutsZeichnen(Dokument& dok, Szene& szene, QImage& seite) {
    GenerierteLayoutsZeichnen(dok, seite, szene.layoutAnsicht(), szene.Layout);
}

void SeitenLayoutsZeichnen(const Dokument& dok, const Szene& szene, QImage& bild, QSize seite) {
    SeiteGenerierteZeichnen(dok, bild, seite, szene.layoutAnsicht());
}

} // namespace kreidolin
