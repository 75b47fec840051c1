#pragma once

#include <QString>

namespace kreidolin {

// The values of one option dialog as its controls stand (item indexes of its radio groups and
// the two time edits). A dialog that lacks a group leaves its field at the default.
struct UebOptWerte {
    int ZuordnungRichtig = 0;
    int ZuordnungFalsch = 0;
    int Zuordnungstexte = 0;
    int Zuordnungsziele = 0;
    int AbfrageModus = 0;
    int Zeitlimit = 0;
    int ZLimitMin = 3; // 0..59
    int ZLimitSek = 0; // 0..59
    bool AnzZeichenVorgabe = false;
};

// What the start of a run needs from the windows around it: the option dialogs and the name
// entry. The engine turns the values into the run record itself.
class UebungsStartDienste {
public:
    virtual ~UebungsStartDienste() = default;

    // Shows the option dialog of the document type modally; true on "Übung starten". A type
    // without a dialog (above 5) returns false.
    virtual bool optionenDialogZeigen(int dokTyp) = 0;
    // The current values of the dialog of the document type (0, 1: assignment; 2, 3: questions;
    // 4: cluster; 5: cross connection).
    virtual UebOptWerte optionenWerte(int dokTyp) const = 0;
    // The shared "show before each exercise" check.
    virtual bool optionenVorJederUebung() const = 0;
    // Asks the participant's name (at most 30 characters).
    virtual QString teilnehmerNameErfragen() = 0;
};

} // namespace kreidolin
