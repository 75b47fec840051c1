#pragma once

#include <array>

#include "core/ui/DialogAussehen.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kreidolin {

struct Einstellungen;
class UiPort;

// "Noten-/Punkteskala zur Bewertung der Übungsergebnisse": the bounds of grades and points in
// percent and the choice of the scale.
class NotenskalaForm : public KreidolinDialog {
    Q_OBJECT
public:
    NotenskalaForm(UiPort& ui, QWidget* parent = nullptr);

    // Shows the values of the settings; on a valid "OK" they go back into them. True on OK.
    bool bearbeiten(Einstellungen& einst);

    // Sets the edits and the scale from the settings, and the settings from valid edits.
    void laden(const Einstellungen& einst);
    bool uebernehmen(Einstellungen& einst);

    void skalaGewaehlt(int skala);

    std::array<QLineEdit*, 6> QuoteEdit{};   // grades 1..6
    std::array<QLineEdit*, 16> QuoteEditP{}; // points 0..15
    std::array<QLabel*, 6> NotenLab{};
    std::array<QLabel*, 16> PunkteLab{};
    QGroupBox* BewertSkalaGroup = nullptr;
    QButtonGroup* skalen = nullptr;
    QLabel* HinweisLab = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* AbbrechenBtn = nullptr;

private:
    int skala() const;
    void okClick();

    UiPort& ui_;
    Einstellungen* ziel_ = nullptr;
    std::array<QWidget*, 16> punkteReihe_{};
};

} // namespace kreidolin
