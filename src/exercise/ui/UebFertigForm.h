#pragma once

#include <functional>

#include "core/ui/DialogAussehen.h"
#include "exercise/Uebungsende.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kreidolin {

// "Übung beendet": the figures of the finished run, its grade on the scale picture, the repeat
// choice and the ways on. Modal, on top; Escape is "Zur Lernansicht".
class UebFertigForm : public KreidolinDialog {
    Q_OBJECT
public:
    explicit UebFertigForm(QWidget* parent = nullptr);

    void werteSetzen(const Endfensterwerte& werte);
    // Item 1 of `WiederholenMode` is chosen.
    bool nurNichtGeloeste() const;

signals:
    // The buttons that open other windows or enter the result.
    void protokollZeigen();
    void bestenlisteZeigen();
    void inBestenlisteEintragen();
    void meineAntwortenZeigen();

public:
    QLabel* RichtigLab = nullptr;
    QLabel* FalschLab = nullptr;
    QLabel* QuoteLab = nullptr;
    QLabel* GesamtleistungLab = nullptr;
    QLabel* ZeitArtLab = nullptr;
    QLabel* UebZeitLab = nullptr;
    QLabel* UebNummernOffenLab = nullptr;
    QLabel* BewertLab = nullptr;
    QLabel* SchulnotelLab = nullptr;
    QLabel* NoteLab = nullptr;
    QLabel* BewertSkalaImg = nullptr;
    QLabel* BestenlisteLab = nullptr;
    QGroupBox* WiederholenMode = nullptr;
    QRadioButton* WiederholenKomplett = nullptr;
    QRadioButton* WiederholenFehler = nullptr;
    QPushButton* WiederholenBtn = nullptr;
    QPushButton* LernBtn = nullptr;
    QPushButton* ProtokollBtn = nullptr;
    QPushButton* BestListBtn = nullptr;
    QPushButton* InBestenlisteBtn = nullptr;
    QPushButton* AntwortenBtn = nullptr;
};

} // namespace kreidolin
