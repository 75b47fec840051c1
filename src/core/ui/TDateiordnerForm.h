#pragma once

#include <array>

#include "core/einstellungen/Ordnerpruefung.h"
#include "core/ui/DialogAussehen.h"

class QLineEdit;
class QPushButton;

namespace kreidolin {

class UiPort;

// The folder dialog "Dateiordner": the five working folders with a browse button each. OK
// checks them in order and stays open at the first invalid one.
class TDateiordnerForm : public KreidolinDialog {
    Q_OBJECT
public:
    explicit TDateiordnerForm(UiPort& ui, QWidget* parent = nullptr);

    void setOrdner(const OrdnerFelder& ordner);
    // The checked folders after OK.
    OrdnerFelder ordner() const { return ordner_; }

    QLineEdit* feld(int i) const { return felder_[i]; }
    QPushButton* durchsuchenKnopf(int i) const { return durchsuchen_[i]; }
    QPushButton* okKnopf() const { return ok_; }

private:
    void durchsuchen(int i);
    void pruefen();

    UiPort& ui_;
    std::array<QLineEdit*, 5> felder_{};
    std::array<QPushButton*, 5> durchsuchen_{};
    QPushButton* ok_ = nullptr;
    OrdnerFelder ordner_;
};

} // namespace kreidolin
