#pragma once

#include <functional>

namespace kreidolin {

struct Dokument;
class UiPort;

// The steps of closing the program that belong to other parts of it. The main window implements
// them; each question step returns false to keep the program running.
class BeendenDienste {
public:
    virtual ~BeendenDienste() = default;

    // A running exercise or sliding puzzle: ask whether to abort it.
    virtual bool laufendeUebungAbbrechen() = 0;
    // A network participant reports the abort to the teacher.
    virtual void netzAbbruchMelden() = 0;
    // "&Speichern" for the save prompt; false when the document was not saved.
    virtual bool dokumentSpeichern() = 0;
    // Screenshots stored in the chronicle during this run: ask whether to delete them.
    virtual bool chronikFragen() = 0;
    // Bitmaps, mailslots, network timer and files, settings, sliding puzzle.
    virtual void freigeben() = 0;
};

// The save prompt: without changes it continues at once; "Ja" saves (and stops when saving
// failed), "Nein" continues, "Abbrechen" stops. True to continue.
bool SpeichernNachfrage(Dokument& dok, UiPort& ui, const std::function<bool()>& speichern);

// Closing the program, in order; each question can keep it running. True when everything was
// released and the window may close.
bool ProgrammBeenden(Dokument& dok, UiPort& ui, BeendenDienste& schritte);

} // namespace kreidolin
