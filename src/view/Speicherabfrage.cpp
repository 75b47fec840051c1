/*
 * Words the save question, with the file name if there is one, and turns the answer into go on or
 * stop.
 */
#include "view/Speicherabfrage.h"

namespace kreidolin {

QString TextSpeicherabfrage(const QString& dateiname) {
    if (dateiname.isEmpty()) return QStringLiteral("Aktuelles Dokument speichern?");
    return QStringLiteral("Änderungen im aktuellen Dokument unter \"%1\" speichern?")
        .arg(dateiname);
}

bool Speicherabfrage(const HeaderDataTyp& kopf, UiPort& ui,
                     const std::function<bool()>& speichern) {
    if (!kopf.Geaendert) return true;
    switch (ui.frageJaNeinAbbrechen(TextSpeicherabfrage(kopf.Dateiname))) {
    case Antwort::Ja:
        return speichern();
    case Antwort::Nein:
        return true;
    case Antwort::Abbrechen:
        break;
    }
    // Placed after the switch, so an answer outside the three cases stops the caller too.
    return false;
}

} // namespace kreidolin
