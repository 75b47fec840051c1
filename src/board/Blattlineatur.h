#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <optional>
#include <vector>

#include "core/modell/Farbe.h"

namespace kreidolin {

// The kinds of ruled sheet the whiteboard makes.
enum class Blattart { Linien, Kariert, Noten, Lineatur1, Lineatur2, Lineatur3, Lineatur4, Tabelle };

// A one-pixel line of a ruling, both end points included.
struct Blattlinie {
    QPoint a, b;
    bool operator==(const Blattlinie&) const = default;
};

// Table margins in percent of the sheet.
struct Tabellenrand {
    int links = 5, rechts = 5, oben = 5, unten = 5;
};

// The count a kind accepts (for the table: rows and columns alike).
int BlattanzahlBegrenzen(Blattart art, int anzahl);
// The count the "frei..." entry offers before the first change.
int BlattanzahlStart(Blattart art);

// The lines of a ruling on a sheet of the size; `anzahl` is clamped first. For the table the
// rows are `anzahl`, the columns `spalten`.
std::vector<Blattlinie> Lineatur(Blattart art, QSize blatt, int anzahl, int spalten = 1,
                                 const Tabellenrand& rand = {});

inline constexpr Farbe kLinienfarbe = 0xB8B8B8;

// A new sheet: the background, then the ruling in the line colour.
QImage BlattZeichnen(std::optional<Blattart> art, QSize blatt, int anzahl, int spalten,
                     Farbe linienfarbe = kLinienfarbe, Farbe hintergrund = 0xFFFFFF,
                     const Tabellenrand& rand = {});

// The name kreidolin-tool and the menus use for a kind ("linien", "kariert", "noten",
// "lineatur1" .. "lineatur4", "tabelle").
std::optional<Blattart> BlattartAusName(const QString& name);

} // namespace kreidolin
