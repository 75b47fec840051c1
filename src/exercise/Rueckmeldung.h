#pragma once

#include <vector>

#include "core/modell/Farbe.h"

namespace kreidolin {

class Uebungslauf;

// Colours of the feedback of an attempt.
namespace rueckmeldefarbe {
constexpr Farbe RichtigText = 0x008000; // clGreen
constexpr Farbe FalschText = 0x0000FF;  // clRed
constexpr Farbe Neutral = 0x000000;
constexpr Farbe KarteRichtig = 0x8FFF9B;
constexpr Farbe KarteFalsch = 0x8F96FF;
} // namespace rueckmeldefarbe

// A right attempt: the right text in green, the cards light green, the right sound, the clock,
// then a pause of 750 ms.
void RichtigRueckmelden(Uebungslauf& lauf, const std::vector<int>& karten);

// A wrong attempt: the cards light red, the wrong text in red (unless the caller shows
// something else instead), the wrong sound, the clock, then a pause of 100 ms.
void FalschRueckmelden(Uebungslauf& lauf, const std::vector<int>& karten, bool mitText = true);

// The cards get their own colour back and the feedback text goes.
void RueckmeldungBeenden(Uebungslauf& lauf, const std::vector<int>& karten);

} // namespace kreidolin
