#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

#include "core/zeichnen/Zeichenflaeche.h"
#include "view/layout/LayoutUmgebung.h"

namespace kreidolin {

// The gap text's lines as the learning view lays them out: split at line breaks, each trimmed
// at the right.
QStringList LueckentextZeilen(const QString& lueckentext);

// Character height in pixels of the gap text before any shrink: round(22 x width / 870).
int LueckentextGrundhoehe(int seitenBreite);

// Lays out the gap text inside the page less `EinrueckRand`. Measures first and shrinks the
// font (starting from `zustand.lueckentextSchrumpfung`) until the text fits or the height is
// below 9 pixels, then draws into `ziel` (null: only places) and creates (`erzeugen`: the old
// gap fields and wrong words are deleted first, query fields renumbered afterwards) or moves
// the gap fields. Stores the height used as `LueckentextHoehe` (negative); returns it (positive).
int LueckentextAnordnen(Dokument& dok, Zeichenflaeche* ziel, QSize seite,
                        const LayoutAnsicht& sicht, LayoutZustand& zustand, bool erzeugen,
                        const Nummerierung& nummerieren);

// Deletes the wrong words (type 90) and creates one for every non-blank line of `fragentext`.
void FalschwoerterErzeugen(Dokument& dok);

} // namespace kreidolin
