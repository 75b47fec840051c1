#pragma once

#include "core/ui/DialogAussehen.h"
#include "network/Kommunikationstest.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kreidolin {

class UiPort;

// "Kommunikation für Netzwerk-Übungen": folder, method and channel of the network exercises,
// with the access test.
class TKommVerzForm : public KreidolinDialog {
    Q_OBJECT
public:
    TKommVerzForm(UiPort& ui, QWidget* parent = nullptr);

    // Modal with the current values; the values to take over, or nullopt on cancel.
    std::optional<Kommunikationswahl> bearbeiten(const Kommunikationswahl& jetzt);

    QLineEdit* VerzEdit1 = nullptr;
    QPushButton* VerzAuswBtn = nullptr;
    QRadioButton* KomRadioMailslot = nullptr;
    QRadioButton* KomRadioDatei = nullptr;
    QLineEdit* KanalEdit1 = nullptr;
    QPushButton* ZugriffTestBtn = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* AbbrechenBtn = nullptr;

private:
    Kommunikationswahl wahl() const;
    void OkBtnClick();

    UiPort& ui_;
    std::optional<Kommunikationswahl> ergebnis_;
};

} // namespace kreidolin
