#pragma once

#include <QString>
#include <optional>

#include "core/ui/DialogAussehen.h"

class QPlainTextEdit;
class QPushButton;

namespace kreidolin {

// "Kommentar zum Übungsprotokoll hinzufügen": a memo with "OK" and "Abbrechen".
class ProtKomForm : public KreidolinDialog {
    Q_OBJECT
public:
    explicit ProtKomForm(QWidget* parent = nullptr);

    // Opens with an empty memo; the text on "OK", nullopt on cancel.
    std::optional<QString> abfragen();

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* AbbrechenBtn = nullptr;
};

} // namespace kreidolin
