#pragma once

#include <QDialog>
#include <optional>

#include "board/Blattanlage.h"

class QPushButton;
class QSpinBox;

namespace kreidolin {

// Asks for the count of a ruled sheet and its two colours.
class TBlattAnzahlForm : public QDialog {
    Q_OBJECT
public:
    explicit TBlattAnzahlForm(QWidget* parent = nullptr);

    // The sheet to make, or nothing when cancelled; the count is clamped for the kind.
    std::optional<Blattwunsch> Fragen(Blattart art, int letzteAnzahl);

    QSpinBox* AnzEdit = nullptr;
    QPushButton* StrichfarbeBtn = nullptr;
    QPushButton* HintergrundfarbeBtn = nullptr;

private:
    Farbe linienfarbe_ = kLinienfarbe;
    Farbe hintergrund_ = 0xFFFFFF;
};

// Shows a colour on a colour button and lets the colour dialog change it.
void FarbknopfVerbinden(QPushButton* knopf, Farbe& farbe, QWidget* eltern);
void FarbknopfZeigen(QPushButton* knopf, Farbe farbe);

// Caption of the count dialog for a kind.
QString BlattAnzahlTitel(Blattart art);

} // namespace kreidolin
