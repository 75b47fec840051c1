#pragma once

#include <QImage>
#include <QSize>

#include "core/zeichnen/Zeichenflaeche.h"
#include "view/layout/LayoutUmgebung.h"

namespace kreidolin {

// Geometry of a tabular assignment on a page, in pixels.
struct TabellenGeometrie {
    int spaltenBreite = 0;  // cw
    int spaltenAbstand = 0; // g
    int zeilenHoehe = 0;    // nominal rh
    int links = 0;          // x of column 0
    int oben = 0;           // y of row 0
    int unten = 0;          // the table must end above this y
    int spaltenX(int spalte) const { return links + spalte * (spaltenBreite + spaltenAbstand); }
};

TabellenGeometrie TabellenGeometrieBerechnen(const HeaderDataTyp& kopf, QSize seite);

// Result of one table layout.
struct TabellenErgebnis {
    int schrifthoehe = 0; // character height of the text cells
    int unten = 0;        // bottom of the last row, pixels
};

// Lays out the table of a tabular assignment: shrinks the text font until the table fits the
// page, then places the cells. With `neuErzeugen` the objects of types 3 and 31 ... 34 are
// deleted and created anew (query fields renumbered afterwards), otherwise the existing ones are
// moved in list order. Draws the text cells and separator lines into `ziel` (null: only places).
// The text height used becomes `LueckentextHoehe` (negative) and the shrink of `zustand`, so
// that the gap fields of the cells are drawn at the cells' size.
TabellenErgebnis TabelleAnordnen(Dokument& dok, Zeichenflaeche* ziel, QSize seite,
                                 const LayoutAnsicht& sicht, LayoutZustand& zustand,
                                 bool neuErzeugen, const Nummerierung& nummerieren);

} // namespace kreidolin
