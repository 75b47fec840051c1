#pragma once

#include "core/ui/DialogAussehen.h"

class QLineEdit;
class QPushButton;

namespace kreidolin {

// "Teilnehmername eingeben": the participant's name for the protocol and the best list. It has
// no way to cancel; the name typed last stays in the field for the next run.
class TNameEingabeForm : public KreidolinDialog {
    Q_OBJECT
public:
    static constexpr int kMaxLaenge = 30;

    explicit TNameEingabeForm(QWidget* parent = nullptr);

    // Modal; the name as typed.
    QString erfragen();

    QLineEdit* nameEdit() const { return name_; }
    QPushButton* okKnopf() const { return ok_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLineEdit* name_;
    QPushButton* ok_;
};

} // namespace kreidolin
