#pragma once

#include "view/szene/LernansichtLeseschritte.h"
#include "worksheet/Arbeitsblattsitzung.h"

namespace kreidolin {

// Reading a document without the main window: the learning view's steps, and the stored
// worksheet settings and task text handed to the worksheet as the program hands them.
class ArbeitsblattLeseschritte final : public LernansichtLeseschritte {
public:
    ArbeitsblattLeseschritte(Szenenaufbau& aufbau, Arbeitsblattsitzung& sitzung)
        : LernansichtLeseschritte(aufbau), sitzung_(sitzung) {}
    void ArbeitsblattAnwenden(const QString& text) override {
        if (!text.isEmpty()) kreidolin::ArbeitsblattAnwenden(sitzung_.einstellungen, text);
    }
    void AufgabeAnwenden(const QString& aufgabe) override {
        sitzung_.einstellungen.aufgabe = aufgabe;
    }

private:
    Arbeitsblattsitzung& sitzung_;
};

} // namespace kreidolin
