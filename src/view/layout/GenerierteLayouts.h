#pragma once

#include <QImage>
#include <QSize>

#include "core/zeichnen/RasterFlaeche.h"
#include "view/layout/Fragenlayout.h"
#include "view/layout/Koerbelayout.h"
#include "view/layout/Kreuzverbindung.h"
#include "view/layout/LayoutUmgebung.h"
#include "view/layout/Lueckentextlayout.h"
#include "view/layout/Tabellenlayout.h"

namespace kreidolin {

// The generated objects of the document type as the learning view needs them, one entry point
// per step of reading a document and of building the scene. `seite` is the page in pixels
// (the base picture widened by `RandErw`, at the size the scene renders it).

// Reading a document, after its fields are read; also after the page margins were recomputed.
// Deletes the generated objects of the document type and creates them anew for a page of
// `seite` pixels: gap fields and wrong words (type 1), table cells (type 1 / 1), single
// questions (type 2), multiple choice (type 3), clusters (type 4), cross connections (type 5).
// Query fields created here are renumbered through `nummerieren` (may be empty).
void GenerierteObjekteNeuErzeugen(Dokument& dok, QSize seite, LayoutZustand& zustand,
                                  const Nummerierung& nummerieren);

// Full rebuild, after the page was rendered and before anything is drawn on it: resets the gap
// text's shrink and lets the question layouts place their objects without drawing (only
// `AktFrageNummer` is forced into range).
void FragenlayoutsPlatzieren(Dokument& dok, LayoutZustand& zustand);

// Full rebuild, once on the page before the objects are drawn and once more on top of them:
// lays out and draws the gap text or the table into `szene`
// (whose size is the page in pixels), moving the existing gap fields and cells in list order.
// Clusters and cross connections keep their objects (a run may have moved them); their baskets
// belong to the page (SeiteGenerierteZeichnen), their lines to the objects.
void GenerierteLayoutsZeichnen(Dokument& dok, Zeichenflaeche& szene, const LayoutAnsicht& sicht,
                               LayoutZustand& zustand);
inline void GenerierteLayoutsZeichnen(Dokument& dok, QImage& szene, const LayoutAnsicht& sicht,
                                      LayoutZustand& zustand) {
    RasterFlaeche flaeche(szene);
    GenerierteLayoutsZeichnen(dok, flaeche, sicht, zustand);
}

// Rendering the page, after the base picture was drawn into `bild` (the top-left part of the
// page of `seite` pixels at the current zoom): the baskets of a cluster.
void SeiteGenerierteZeichnen(const Dokument& dok, Zeichenflaeche& bild, QSize seite,
                             const LayoutAnsicht& sicht);
inline void SeiteGenerierteZeichnen(const Dokument& dok, QImage& bild, QSize seite,
                                    const LayoutAnsicht& sicht) {
    RasterFlaeche flaeche(bild);
    SeiteGenerierteZeichnen(dok, flaeche, seite, sicht);
}

} // namespace kreidolin
