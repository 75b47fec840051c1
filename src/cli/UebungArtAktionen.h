#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace kreidolin {

class Uebungslauf;

// Script actions of `kreidolin-tool uebung` for single questions, multiple choice, cluster and
// cross connection:
//   {"antworte": LABEL}          single question: press and release the card of that label
//   {"kreuze": [INDEX, ...]}     multiple choice: tick those answers of the question shown
//                                (0-based in document order); {"weiter": true} judges them
//   {"korb": N, "karte": LABEL}  cluster: drop the card into basket N (0: beside every basket)
//   {"verbinde": [LABEL, LABEL]} cross connection: click the two elements
// None when the run's kind is none of these; otherwise an error text, empty when done.
std::optional<QString> ArtAktionAusfuehren(Uebungslauf& lauf, const QJsonObject& aktion);

// Answers every question, basket and pair of such a run right, as a participant who knows
// them; false when the run's kind is none of these.
bool ArtLoesen(Uebungslauf& lauf);

} // namespace kreidolin
