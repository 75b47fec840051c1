#pragma once

#include <functional>

#include "core/ui/DialogAussehen.h"

class QLabel;

namespace kreidolin {

struct SerienEndwerte;

// "Übungsserie beendet": the total performance, the verbal grade, the grade and the scale
// picture with the total marked.
class UebSerieFertigForm : public KreidolinDialog {
    Q_OBJECT
public:
    explicit UebSerieFertigForm(QWidget* parent = nullptr);

    void werteSetzen(const SerienEndwerte& werte);

signals:
    // "Übungsprotokoll..." opens the protocol window.
    void protokollZeigen();

public:
    QLabel* GesamtleistungLab = nullptr;
    QLabel* BewertLab = nullptr;
    QLabel* SchulnotelLab = nullptr;
    QLabel* NoteLab = nullptr;
    QLabel* BewertSkalaImg = nullptr;
};

} // namespace kreidolin
