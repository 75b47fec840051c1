#pragma once

#include <QObject>
#include <memory>

class QAction;

namespace kreidolin {

struct Einstellungen;
class UiPort;
class Puzzlelauf;
class Puzzleflaeche;
class Puzzlestatuspanel;
class TSPuzzleOptForm;
class Uebungsverdrahtung;

// Wires the sliding puzzle into the main window beside the exercises: the menu entry
// "&Schiebepuzzle", its board on the exercise panel, its status panel in the tool bar and the
// shared clock. Holds no rule of the puzzle; `Puzzlelauf` does.
class Puzzleverdrahtung : public QObject {
    Q_OBJECT
public:
    Puzzleverdrahtung(Uebungsverdrahtung& uebung, const Einstellungen& einst, UiPort& ui,
                      QObject* parent = nullptr);
    ~Puzzleverdrahtung() override;

    Puzzlelauf& puzzle() { return *puzzle_; }
    // The status switch changed: the panel follows at once.
    void statusSichtbarkeit();

private:
    Uebungsverdrahtung& uebung_;
    const Einstellungen& einst_;
    std::unique_ptr<TSPuzzleOptForm> optForm_;
    std::unique_ptr<Puzzlelauf> puzzle_;
    Puzzleflaeche* flaeche_ = nullptr;
    Puzzlestatuspanel* status_ = nullptr;
    QAction* Schiebepuzzle1 = nullptr;
};

} // namespace kreidolin
