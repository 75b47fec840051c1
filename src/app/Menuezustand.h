#pragma once

namespace kreidolin {

// What the main window offers in a view mode (`AnsichtModus`, see `ansicht::`): the menu
// entries and panels that only the learning view has.
struct Menuezustand {
    bool lernansicht = false;       // the learning view is shown; layout changes rebuild it
    bool titelleiste = false;       // the title bar with the document's title
    bool oeffnen = false;           // "Ö&ffnen..."
    bool schliessen = false;        // "Sch&ließen"
    bool themenauswahl = false;     // "&Themenauswahl", next / previous and the previous document
    bool schriftart = false;        // "Schrift&art..."
    bool fragetasten = false;       // Home, End, Left and Right page through the questions
    bool ansichtssteuerung = false; // zoom, layers, numbering, covers and pointer tools
    bool leinwandbild = false;      // a build shows the canvas picture; a running exercise decides
};

Menuezustand MenuezustandIn(int ansichtModus);

} // namespace kreidolin
