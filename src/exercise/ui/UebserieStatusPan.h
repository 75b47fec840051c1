#pragma once

#include <QFrame>

class QLabel;

namespace kreidolin {

// The series panel `UebserieStatusPan` beside the status panel: the current sub-exercise of all.
class UebserieStatusPan : public QFrame {
public:
    explicit UebserieStatusPan(QWidget* parent);

    // `teiluebung` 1-based.
    void setzen(int teiluebung, int anzahl);

    QLabel* TeiluebungLab = nullptr;
    QLabel* TeilUebungAnzLab = nullptr;
};

} // namespace kreidolin
