#pragma once

#include "core/ui/DialogAussehen.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kreidolin {

struct Dokument;

// The font dialog "Schriftart": every installed font with a preview; OK makes the chosen one
// the document font and marks the document as changed.
class TSchriftartForm : public KreidolinDialog {
    Q_OBJECT
public:
    explicit TSchriftartForm(Dokument& dok, QWidget* parent = nullptr);

    QListWidget* liste() const { return liste_; }
    QLabel* beispiel() const { return beispiel_; }
    QPushButton* okKnopf() const { return ok_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void vorschau();
    void uebernehmen();

    Dokument& dok_;
    QListWidget* liste_;
    QLabel* beispiel_;
    QPushButton* ok_;
    QListWidgetItem* standIn_ = nullptr;
};

} // namespace kreidolin
