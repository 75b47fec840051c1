#pragma once

#include <QImage>
#include <QMetaObject>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <random>

#include "exercise/Schiebepuzzle.h"

namespace kreidolin {

class UiPort;
class Uebungslauf;
struct Szene;

// The choices of the puzzle's options dialog.
struct PuzzleOptionen {
    int teileIndex = 0;      // 0 .. 3: 3 x 3 .. 6 x 6
    bool nurNachbarn = true; // " Nur Nachbarteile anklickbar "
};

// What the status panel of the puzzle shows.
struct PuzzleStatuswerte {
    QString gesamt; // "von  9"
    QString richtig, falsch, quote, zuege, zeit;
};
PuzzleStatuswerte PuzzleStatuswerteBilden(const Schiebepuzzle& p, qint64 vergangeneMs);

// The tiles on the exercise panel as the puzzle sees them.
class Puzzlepanel {
public:
    virtual ~Puzzlepanel() = default;
    virtual QSize groesse() const = 0;
    // Creates every tile with its part of `quelle`, the missing one hidden, and the board's
    // background and frame.
    virtual void teileAnlegen(const QImage& quelle, const Schiebepuzzle& p,
                              const PuzzleMasse& m) = 0;
    // Places every tile where the board has it, with the hand cursor on the movable ones.
    virtual void teileLegen(const Schiebepuzzle& p, const PuzzleMasse& m) = 0;
    virtual void teilZeigen(int teil) = 0;
    // Paints now: the solved picture must be seen before the message comes.
    virtual void sofortZeichnen() = 0;
    virtual void leeren() = 0;
};

// What the puzzle needs from the window around it; each may be empty.
struct PuzzleDienste {
    std::function<std::optional<PuzzleOptionen>()> optionenDialog;
    // The view for the puzzle: picture, info column and tool-bar flap hidden, the panel shown
    // over the canvas.
    std::function<void()> puzzleansichtZeigen;
    std::function<void(const PuzzleStatuswerte&)> statusZeigen;
};

// One sliding puzzle at a time, on the exercise run's panel, clock, view mode and abort
// question. When the view leaves the puzzle (solved or aborted), its tiles go.
class Puzzlelauf {
public:
    Puzzlelauf(Uebungslauf& lauf, UiPort& ui, PuzzleDienste dienste = {});
    ~Puzzlelauf();
    Puzzlelauf(const Puzzlelauf&) = delete;
    Puzzlelauf& operator=(const Puzzlelauf&) = delete;

    void panelSetzen(Puzzlepanel* panel) { panel_ = panel; }
    // Seeds the shuffle; by default it is seeded from the clock at every start.
    void zufallSetzen(unsigned seed) { seed_ = seed; }

    // The menu entry: options, the board and the clock. False when nothing started.
    bool Schiebepuzzle1Click();
    void Klick(int teil);
    // The 100 ms clock: the time is written again only when its text changes.
    void ZeitTimerTick();
    // The panel changed its size: the same board at the new size.
    void NeuAnordnen();

    bool laeuft() const;
    const Schiebepuzzle& brett() const { return puzzle_; }
    const PuzzleMasse& masse() const { return masse_; }

private:
    void statusAktualisieren();
    void verlassen();

    Uebungslauf& lauf_;
    Szene& szene_;
    QMetaObject::Connection ansichtVerbindung_;
    UiPort& ui_;
    PuzzleDienste dienste_;
    Puzzlepanel* panel_ = nullptr;
    Schiebepuzzle puzzle_;
    PuzzleMasse masse_;
    QImage quelle_;
    qint64 startTick_ = 0;
    QString zeittext_;
    std::optional<unsigned> seed_;
};

} // namespace kreidolin
