#pragma once

#include <QDialog>
#include <array>

#include "board/Programmverknuepfung.h"

class QLineEdit;
class QPushButton;

namespace kreidolin {

class UiPort;

// The link dialog: path, caption and hint of V1 .. V3 and path and hint of the on-screen
// keyboard. OK is refused while a path names no file.
class TVerknuepfungenForm : public QDialog {
    Q_OBJECT
public:
    TVerknuepfungenForm(UiPort& ui, QWidget* eltern);

    // The edited links when confirmed.
    std::optional<Verknuepfungsangaben> Bearbeiten(const Verknuepfungsangaben& a);

    void OkBtnClick();
    void DurchsuchenClick(int feld);
    void LoeschenClick(int feld);

    std::array<QLineEdit*, kVerknuepfungsfelder> VerknuepfungEdit{}; // last: VerknuepfungEditT
    std::array<QLineEdit*, 3> VerknuepfungName{};
    std::array<QLineEdit*, kVerknuepfungsfelder> VerknuepfungHint{}; // last: VerknuepfungHintT
    QPushButton* OkBtn = nullptr;

private:
    void zeigen(const Verknuepfungsangaben& a);
    Verknuepfungsangaben lesen() const;

    UiPort& ui_;
};

} // namespace kreidolin
