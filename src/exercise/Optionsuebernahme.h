#pragma once

#include "core/einstellungen/Einstellungen.h"
#include "exercise/UebDataTyp.h"
#include "exercise/UebungsStartDienste.h"

namespace kreidolin {

// Copies the values of the option dialog of the document type into the run record, with the
// fixed values of the types that lack a group, and the grading bounds and scale from the
// settings.
void OptionenUebernehmen(UebDataTyp& ueb, int dokTyp, const UebOptWerte& werte,
                         const Einstellungen& einst);

// A series sub-exercise takes the series' time; below document type 4 it also overrides the
// dialogs: free assignment, cards in order, targets numbered at random, the series' feedback.
void SerienOptionenAnwenden(UebDataTyp& ueb, int dokTyp, int serienRichtig, int serienFalsch,
                            int serienMinuten);

// The values the dialogs start with: the presets stored in the settings.
UebOptWerte GespeicherteOptionen(const Einstellungen& einst, int dokTyp);

// The option fields by their names, for setting them from outside (the command-line tool).
// False for an unknown name.
bool OptionSetzen(UebDataTyp& ueb, const QString& name, int wert);

} // namespace kreidolin
