#pragma once

#include <QString>
#include <QStringList>

#include "exercise/Kennzahlen.h"
#include "exercise/UebDataTyp.h"

namespace kreidolin {

// One judged attempt, as the run hands it to its observers.
struct Versuchsbericht {
    int ziel = -1; // the object judged (`AktZiel`)
    bool richtig = false;
    QStringList aktion; // the participant's action record
};

// Watches a run without the run knowing who watches: the status panel, the results, a series,
// the network's pupil and teacher sides. Every call comes after the run's state changed.
class Uebungsbeobachter {
public:
    virtual ~Uebungsbeobachter() = default;
    // Before the positions are marked, after the options were copied in: a series or the
    // command line puts its own values over them.
    virtual void optionenErgaenzen(UebDataTyp&) {}
    virtual void gestartet(const UebDataTyp&) {}
    virtual void statusGeaendert(const UebDataTyp&, const Statuswerte&) {}
    virtual void uhrGeaendert(const QString& uhrtext) { (void)uhrtext; }
    virtual void versuch(const UebDataTyp&, const Versuchsbericht&) {}
    virtual void beendet(const UebDataTyp&) {}
    virtual void abgebrochen(const UebDataTyp&) {}
    // A line for the total protocol of a series.
    virtual void serienProtokoll(const QString& zeile) { (void)zeile; }
};

} // namespace kreidolin
