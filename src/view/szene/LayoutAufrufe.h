#pragma once

#include <QImage>
#include <QSize>

#include "core/modell/Dokument.h"
#include "view/szene/Szene.h"

namespace kreidolin {

// The one place where the scene hands over to the generated layouts of the document type.

// The page in pixels that the generated objects are laid out for: the page fitted into the
// canvas at the current zoom.
QSize LayoutSeite(const Dokument& dok, const Szene& szene);

// Reading a document: the generated objects are created anew; query fields they create are
// numbered in the scene's current mode.
void LayoutsNachLesen(Dokument& dok, Szene& szene);

// Full rebuild, step 6: the question layouts place their objects, the gap text's shrink starts
// again from 0.
void LayoutsPlatzieren(Dokument& dok, Szene& szene);

// Full rebuild, steps 7 and 10: gap texts and tables are laid out and drawn into the page.
void LayoutsZeichnen(Dokument& dok, Szene& szene, QImage& seite);

// Rendering the page: what the document type draws onto the page itself (baskets).
void SeitenLayoutsZeichnen(const Dokument& dok, const Szene& szene, QImage& bild, QSize seite);

} // namespace kreidolin
