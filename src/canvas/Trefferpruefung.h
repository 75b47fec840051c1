#pragma once

#include <QPointF>

#include "core/modell/Dokument.h"

namespace kreidolin {

// Objects the pointer reacts to: answer fields, points and links, navigation buttons; the
// single-question answers and multiple-choice boxes only for the question shown.
bool IstZeigerziel(const ObjDataTyp& obj, int aktFrageNummer);

// Answer fields that a click covers and uncovers.
bool IstAufdeckbar(int typ);

// Points and links that a click activates.
bool IstAktivierbar(int typ);

// The top-most object under a point in page fractions, or -1: z-index from the highest down,
// within one z-index the last object first; hidden layers skipped (all count in an exercise).
int Trefferpruefung(const Dokument& dok, QPointF punkt, int ansichtModus,
                    const EbenenSchalter& ebenen);

} // namespace kreidolin
