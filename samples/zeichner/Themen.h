#pragma once

#include <QDir>

namespace zeichner {

// Each writes the pictures of one topic folder into ziel.
void zeichneSachunterricht(const QDir& ziel);
void zeichneDeutsch(const QDir& ziel);
void zeichneMathematik(const QDir& ziel);
void zeichneErdkunde(const QDir& ziel);
void zeichneEnglisch(const QDir& ziel);
// The water-cycle picture, also for the Sachunterricht folder.
void zeichneWasserkreislauf(const QDir& ziel);

} // namespace zeichner
