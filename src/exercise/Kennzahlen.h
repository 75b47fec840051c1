#pragma once

#include <QString>

#include "exercise/UebDataTyp.h"

namespace kreidolin {

// Whole seconds as the clock shows them: minutes and seconds, two digits each ("03:05"); more
// minute digits above 99 minutes; never negative.
QString Uhrtext(qint64 sekunden);

// Seconds the clock shows `elapsedMs` after the start: the time left under a time limit (never
// below 0), otherwise the time taken. A negative elapsed time counts as 0.
int UhrSekunden(const UebDataTyp& ueb, qint64 elapsedMs);

// Recomputes the two quotes and the four figure texts of the run.
void KennzahlenBerechnen(UebDataTyp& ueb, bool multipleChoice);

// What the status panel shows.
struct Statuswerte {
    QString gesamtAnzahl;                           // "von  12"
    QString name;                                   // "-" when none
    QString richtig, falsch, quote, gesamtleistung; // "?" without feedback
    bool zeitSichtbar = true;
    QString zeitModus; // "Verbleibende Zeit:" / "Benötigte Zeit:"
};
Statuswerte StatuswerteBilden(const UebDataTyp& ueb);

// A number with "." as decimal point whatever the locale.
QString Dezimal(double wert, int stellen);

} // namespace kreidolin
