#pragma once

namespace kreidolin {

// Values of an object's `DeckStatus`: covered or shown in the learning view, and the states a
// run gives its answer fields.
namespace DeckStatus {
constexpr int Verdeckt = -1;          // covered in the learning view; no answer field of the run
constexpr int Offen = -5;             // still to be answered
constexpr int Sichtbar = 0;           // label shown: solved, or not asked
constexpr int GruenesHaekchen = -2;   // solved, green check
constexpr int RotesKreuz = -3;        // closed after a failed attempt
constexpr int OhneRueckmeldung = -4;  // closed without feedback
constexpr int FalschBeantwortet = -6; // question answered wrongly, not asked again
constexpr int VerbindungOffen = 5;    // cross connection: element open for connecting
} // namespace DeckStatus

// States that draw an answer field covered: the learning view's cover and every closed or open
// state of a run.
constexpr bool IstVerdeckterZustand(int deckStatus) {
    return deckStatus == DeckStatus::Verdeckt || (deckStatus <= DeckStatus::GruenesHaekchen &&
                                                  deckStatus >= DeckStatus::FalschBeantwortet);
}

} // namespace kreidolin
