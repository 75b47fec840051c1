#pragma once

#include <QLocale>
#include <QString>

#include "worksheet/Druckfelder.h"

namespace kreidolin {

inline const QString kAnsichtDruckenTitel = QStringLiteral("Ansicht drucken");

// The view's print dialog as it first opens: 2 cm from the left and top edges, 17 cm wide and
// high until the picture's ratio sets the height, one copy.
Druckfelder AnsichtsdruckVorgabe(const QLocale& locale);

// The job's name, which is also the suggested PDF file name: the document's title, "Ansicht"
// when it has none.
QString AnsichtsdruckAuftrag(const QString& dokumentTitel);

} // namespace kreidolin
