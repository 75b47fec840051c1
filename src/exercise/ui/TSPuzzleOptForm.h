#pragma once

#include <optional>

#include "core/ui/DialogAussehen.h"
#include "exercise/Puzzlelauf.h"

class QButtonGroup;

namespace kreidolin {

// "Einstellungen zum Schiebepuzzle": the board size and which tiles may be clicked. Created on
// first use and kept, so that its choices stay between openings.
class TSPuzzleOptForm : public KreidolinDialog {
    Q_OBJECT
public:
    explicit TSPuzzleOptForm(QWidget* parent = nullptr);

    // Shows the dialog; the choices on "Schiebepuzzle starten", nothing on "Schließen".
    std::optional<PuzzleOptionen> erfragen();

private:
    QButtonGroup* teile_;
    QButtonGroup* anklickbarkeit_;
};

} // namespace kreidolin
