#pragma once

#include <QFrame>

#include "exercise/Uebungspanel.h"

class QLabel;

namespace kreidolin {

// The check panel `RiFaPan3` of a multiple-choice answer that was partly right: under the title
// "Antwort-Häkchen" the right answers ticked, the wrong ones ticked and the right ones missing,
// each with its configured caption.
class Haekchenbilanzpanel : public QFrame {
public:
    explicit Haekchenbilanzpanel(QWidget* parent);

    void zeigen(const Haekchenbilanz& bilanz);
    // The height the panel needs for its width.
    int hoehe() const;

private:
    QLabel* TitelLab = nullptr;
    QLabel* RichtigCapLab = nullptr;
    QLabel* FalschCapLab = nullptr;
    QLabel* FehlendCapLab = nullptr;
    QLabel* RichtigAnzLab = nullptr;
    QLabel* FalschAnzLab = nullptr;
    QLabel* FehlendAnzLab = nullptr;
};

} // namespace kreidolin
