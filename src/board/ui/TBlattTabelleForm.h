#pragma once

#include <QDialog>
#include <optional>

#include "board/Blattanlage.h"

class QCheckBox;
class QPushButton;
class QSpinBox;
class QWidget;

namespace kreidolin {

// Asks for the rows, columns, colours and margins of a table sheet.
class TBlattTabelleForm : public QDialog {
    Q_OBJECT
public:
    explicit TBlattTabelleForm(QWidget* parent = nullptr);

    // The table to make, or nothing when cancelled; counts and margins clamped.
    std::optional<Blattwunsch> Fragen();

    QSpinBox* ZeilenEdit = nullptr;
    QSpinBox* SpaltenEdit = nullptr;
    QPushButton* ZeilenPlusBtn = nullptr;
    QPushButton* ZeilenMinusBtn = nullptr;
    QPushButton* SpaltenPlusBtn = nullptr;
    QPushButton* SpaltenMinus = nullptr;
    QPushButton* StrichfarbeBtn = nullptr;
    QPushButton* HintergrundfarbeBtn = nullptr;
    QCheckBox* FreiraumCheck = nullptr;
    QSpinBox* LinksEdit = nullptr;
    QSpinBox* RechtsEdit = nullptr;
    QSpinBox* ObenEdit = nullptr;
    QSpinBox* UntenEdit = nullptr;

private:
    QWidget* raender_ = nullptr;
    Farbe linienfarbe_ = kLinienfarbe;
    Farbe hintergrund_ = 0xFFFFFF;
};

} // namespace kreidolin
