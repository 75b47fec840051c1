/*
 * Supplies the starting measures as text in the given number format and a job name with its
 * whitespace collapsed.
 */
#include "worksheet/Ansichtsdruck.h"

namespace kreidolin {

Druckfelder AnsichtsdruckVorgabe(const QLocale& locale) {
    return DruckfelderVorgabe(Druckmasse{2.0, 2.0, 17.0, 17.0}, locale);
}

QString AnsichtsdruckAuftrag(const QString& dokumentTitel) {
    const QString titel = dokumentTitel.simplified();
    return titel.isEmpty() ? QStringLiteral("Ansicht") : titel;
}

} // namespace kreidolin
