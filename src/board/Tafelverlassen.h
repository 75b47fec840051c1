#pragma once

#include <QString>
#include <functional>

namespace kreidolin {

struct Dokument;
class UiPort;

inline const QString kChronikAblegenFrage =
    QStringLiteral("Soll das Bild in die Chronik abgelegt werden?");

// What leaving the whiteboard needs from the main window.
struct TafelverlassenDienste {
    std::function<bool()> startinfoSichtbar;
    std::function<bool()> inChronikAbgelegt;
    std::function<void()> chronikAblegen;
    // "Sch&ließen" with its save question; false when the teacher cancels it.
    std::function<bool()> schliessen;
    // "&Zuvor angzeigtes Dokument".
    std::function<void()> zuvorGezeigtOeffnen;
    // Shows the document's current question again.
    std::function<void()> frageZeigen;
};

// Leaves the board for the document shown before it: offers to keep an unstored board in the
// chronicle, closes the board and reopens the previous document at the question it showed.
// A cancelled save question keeps the board as it is.
void TafelVerlassen(Dokument& dok, UiPort& ui, const TafelverlassenDienste& dienste);

} // namespace kreidolin
