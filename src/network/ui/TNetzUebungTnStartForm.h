#pragma once

#include <QTimer>
#include <optional>

#include "core/ui/DialogAussehen.h"
#include "network/Netzkanal.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kreidolin {

class UiPort;

// "An Netzwerk-Übung teilnehmen": waits until a teacher offers an exercise on the channel and
// takes the pupil's name.
class TNetzUebungTnStartForm : public KreidolinDialog {
    Q_OBJECT
public:
    TNetzUebungTnStartForm(UiPort& ui, QWidget* parent = nullptr);

    // Modal; the name on "Teilnehmen", nullopt on cancel. The name stays for joining again.
    std::optional<QString> abfragen(const Netzkanal& kanal);
    QString name() const;

    // One check of the channel, as the timer does it every 500 ms.
    void NetzCheckTimer1Timer();

    QLabel* StatusLab = nullptr;
    QLineEdit* TNameEdit = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* AbbrBtn = nullptr;
    QTimer* NetzCheckTimer1 = nullptr;

protected:
    void done(int r) override;

private:
    void OKBtnClick();
    void status(const QString& text, const QColor& farbe);

    UiPort& ui_;
    Netzkanal kanal_;
};

} // namespace kreidolin
