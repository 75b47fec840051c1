#pragma once

#include <optional>

#include "core/ui/DialogAussehen.h"
#include "exercise/Puzzlelauf.h"

namespace kreidolin {

class Radiogruppe;

// "Einstellungen zum Schiebepuzzle": the board size and which tiles may be clicked. Created on
// first use and kept, so that its choices stay between openings.
class TSPuzzleOptForm : public KreidolinDialog {
    Q_OBJECT
public:
    explicit TSPuzzleOptForm(QWidget* parent = nullptr);

    // Shows the dialog; the choices on "Schiebepuzzle starten", nothing on "Schließen".
    std::optional<PuzzleOptionen> erfragen();

private:
    Radiogruppe* teile_;
    Radiogruppe* anklickbarkeit_;
};

} // namespace kreidolin
