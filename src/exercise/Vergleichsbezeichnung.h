#pragma once

#include <QString>
#include <random>

#include "core/modell/ObjDataTyp.h"

namespace kreidolin {

// A label as it is compared and named in the record of a run: words hyphenated at a line break
// joined, line breaks and doubled blanks made single blanks, trimmed.
QString NormalisierteBezeichnung(const QString& text);

// The label by which an object is judged: its normalized caption.
inline QString Vergleichsbezeichnung(const ObjDataTyp& obj) {
    return NormalisierteBezeichnung(obj.Cap);
}

// Picture cards are judged by their picture's identity instead of a caption.
bool IstBildkarte(int typ);

// The label a picture card gets at the start of a run: its `BildKenn`, or a random identity
// that no other card shares.
QString BildkartenBezeichnung(const ObjDataTyp& obj, std::mt19937& zufall);

} // namespace kreidolin
