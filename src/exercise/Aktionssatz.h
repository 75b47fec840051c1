#pragma once

#include <QStringList>

#include "core/modell/Dokument.h"
#include "exercise/UebDataTyp.h"

namespace kreidolin {

// The fifteen lines a participant of a network exercise sends after each attempt: who, which
// object with its state, and the run's figures as the status panel shows them.
QStringList Aktionssatz(const UebDataTyp& ueb, const Dokument& dok, int objekt,
                        const QString& uhrtext, int note, bool multipleChoice);

} // namespace kreidolin
