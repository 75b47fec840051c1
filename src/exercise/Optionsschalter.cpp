/*
 * Ties the name and German label of a menu entry to a bool member of the settings, so that a
 * caller can read or change a setting through its member pointer without handling each switch by
 * name.
 */
#include "exercise/Optionsschalter.h"

#include "core/einstellungen/Einstellungen.h"

namespace kreidolin {

const std::array<Optionsschalter, 6>& OptionsschalterTabelle() {
    // Built on the first call; later calls return the same array.
    static const std::array<Optionsschalter, 6> tabelle = {{
        {"OptNameEingabe1", "&Namenseingabe bei Übungen", &Einstellungen::OptUebNameEingabe},
        {kStatusSchalter, "&Statusinformation bei Übungen anzeigen",
         &Einstellungen::OptUebStatusInfo},
        {"UebErgebAnzeigen", "Übungs&ergebnisfenster anzeigen",
         &Einstellungen::OptUebErgebAnzeigen},
        {"AutoProtSpeichern1", "Übungs&protokolle automatisch speichern",
         &Einstellungen::OptAutoProtSpeichern},
        {"ErgebBestListEintragen1",
         "Ergebnisse Individual-Übung automatisch in &Bestenliste eintragen",
         &Einstellungen::OptErgebBestListEintragen},
        {"Sound1", "&Tonausgabe", &Einstellungen::OptSound},
    }};
    return tabelle;
}

} // namespace kreidolin
