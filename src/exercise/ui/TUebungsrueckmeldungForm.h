#pragma once

#include <array>

#include "core/ui/DialogAussehen.h"

class QLineEdit;
class QPushButton;

namespace kreidolin {

struct Einstellungen;
class UiPort;

// "Übungsrückmeldung": the sounds and texts of right and wrong answers and the labels of the
// multiple-choice check. It shows the current values; OK takes all seven.
class TUebungsrueckmeldungForm : public KreidolinDialog {
    Q_OBJECT
public:
    TUebungsrueckmeldungForm(Einstellungen& e, UiPort& ui, const QString& tonOrdner,
                             QWidget* parent = nullptr);

    // The edit of the value at `index` in the order of `RueckmeldungsFelder`.
    QLineEdit* feld(int index) const { return felder_.at(index); }
    // The browse button beside a sound edit; null beside a text.
    QPushButton* durchsuchenKnopf(int index) const { return durchsuchen_.at(index); }
    QPushButton* okKnopf() const { return ok_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void durchsuchen(int index);
    void uebernehmen();

    Einstellungen& e_;
    UiPort& ui_;
    QString tonOrdner_;
    std::array<QLineEdit*, 7> felder_{};
    std::array<QPushButton*, 7> durchsuchen_{};
    QPushButton* ok_;
};

} // namespace kreidolin
