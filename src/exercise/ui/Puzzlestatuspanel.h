#pragma once

#include <QFrame>

#include "exercise/Puzzlelauf.h"

class QLabel;

namespace kreidolin {

// `SPuzzleStatusPan`: tiles in all, right and wrong positions, the quote, the moves and the time
// taken, while the puzzle runs.
class Puzzlestatuspanel : public QFrame {
    Q_OBJECT
public:
    explicit Puzzlestatuspanel(QWidget* eltern = nullptr);
    void zeigen(const PuzzleStatuswerte& werte);

private:
    QLabel* ges_;
    QLabel* richtig_;
    QLabel* falsch_;
    QLabel* quote_;
    QLabel* zuege_;
    QLabel* zeit_;
};

} // namespace kreidolin
