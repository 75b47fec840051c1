#include "core/dienste/Herunterfahren.h"

#include "core/dienste/Dokumentwechsel.h"
#include "core/dienste/UiPort.h"
#include "core/modell/Dokument.h"

namespace kreidolin {

bool SpeichernNachfrage(Dokument& dok, UiPort& ui, const std::function<bool()>& speichern) {
    if (!dok.Header.Geaendert) return true;
    const QString frage =
        dok.Header.Dateiname.isEmpty()
            ? QStringLiteral("Aktuelles Dokument speichern?")
            : QStringLiteral("Änderungen im aktuellen Dokument unter \"%1\" speichern?")
                  .arg(dok.Header.Dateiname);
    switch (ui.frageJaNeinAbbrechen(frage)) {
    case Antwort::Ja:
        // Going on after a failed save would lose the changes the user asked to keep.
        return speichern();
    case Antwort::Nein:
        return true;
    case Antwort::Abbrechen:
        break;
    }
    return false;
}

bool ProgrammBeenden(Dokument& dok, UiPort& ui, BeendenDienste& schritte) {
    // A network pupil's run that gave way is reported as aborted before the save prompt.
    const WechselDienste wechsel{[&] { return schritte.laufendeUebungAbbrechen(); },
                                 [&] { return schritte.dokumentSpeichern(); }};
    if (!DokumentWechselErlaubt(dok, ui, wechsel, [&] { schritte.netzAbbruchMelden(); }))
        return false;
    if (!schritte.chronikFragen()) return false;
    if (!ui.frageMitKnoepfen(QStringLiteral("Beenden"), QStringLiteral("Programm beenden?"),
                             QStringLiteral("Ja, beenden"),
                             QStringLiteral("Nein, weiter arbeiten")))
        return false;
    schritte.freigeben();
    return true;
}

} // namespace kreidolin
