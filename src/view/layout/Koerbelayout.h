#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>

#include "core/modell/Dokument.h"
#include "core/zeichnen/RasterFlaeche.h"

namespace kreidolin {

// `Fsize` of a generated cluster or cross-connection card: s is `Zellengroesse` for pictures,
// 0 for texts; k the scale of the document type.
int GenerierteKartenFsize(int s, double k);

// Cluster: deletes the objects of types 40 ... 43 and creates one card per non-empty cell of the
// table, centred in its basket row, for a page of `seite` pixels.
void ErzeugeKoerbe(Dokument& dok, QSize seite);

// Draws the basket columns onto `bild`, which shows the top-left part of a page of `seite` pixels
// (the whole page when they are equal); with `uebungLaeuft` each basket shows a "?" badge at
// its top.
void ZeichneKoerbe(const Dokument& dok, Zeichenflaeche& bild, QSize seite, bool uebungLaeuft);
inline void ZeichneKoerbe(const Dokument& dok, QImage& bild, QSize seite, bool uebungLaeuft) {
    RasterFlaeche flaeche(bild);
    ZeichneKoerbe(dok, flaeche, seite, uebungLaeuft);
}

// Basket number 1 .. columns under a point given in pixels of a page picture of size `bild`,
// or -1.
int KorbUnterPunkt(const Dokument& dok, QPointF punkt, QSize bild);

} // namespace kreidolin
