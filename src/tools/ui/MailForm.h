#pragma once

#include <optional>

#include "core/ui/DialogAussehen.h"
#include "tools/Dokumentversand.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace kreidolin {

// "Dokument per E-Mail versenden": what goes with the document. Kept for the run, so that the
// option chosen last is offered again.
class MailForm : public KreidolinDialog {
    Q_OBJECT
public:
    explicit MailForm(QWidget* parent = nullptr);

    // Shows the dialog; the chosen option, or nullopt on "Abbrechen".
    std::optional<Versandoption> waehlen();

    int optionIndex() const;

    QGroupBox* MailGroup = nullptr;
    QRadioButton* Option[3] = {};
    QPushButton* OKBtn = nullptr;
    QPushButton* AbbrBtn = nullptr;
};

} // namespace kreidolin
