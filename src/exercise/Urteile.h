#pragma once

#include <QString>

#include "core/modell/ObjDataTyp.h"

namespace kreidolin {

// The rules that judge one attempt, one per kind of answer. The kinds call them and do the
// rest themselves: protocol lines, counts, feedback, sounds and pauses.

// A card dropped on a position of an assignment: right when it is no wrong word and names the
// position.
bool KarteGehoertAufZiel(const ObjDataTyp& karte, const ObjDataTyp& ziel);

// A text typed for a position.
enum class Eingabeurteil {
    Richtig,     // the position's label, compared as labels are
    Alternative, // one of the alternatives a gap lists in `BildKenn` ("|a|b|")
    Falsch,
};
Eingabeurteil EingabeBeurteilen(const QString& getippt, const ObjDataTyp& ziel);

// An answer card chosen for a single question: right when it names the question's answer.
bool AntwortBeantwortetFrage(const ObjDataTyp& antwort, const ObjDataTyp& frage);

// The identification of basket `korb` (1-based) that its cards carry in `BildKenn`.
QString Korbkennung(int korb);
// A card dropped into basket `korb` (0: beside every basket): right when it belongs there.
bool KarteGehoertInKorb(const ObjDataTyp& karte, int korb);

// Two elements of a cross connection: right when they carry the same pair identification.
bool ElementeBildenPaar(const ObjDataTyp& a, const ObjDataTyp& b);

} // namespace kreidolin
