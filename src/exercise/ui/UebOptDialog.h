#pragma once

#include "core/ui/DialogAussehen.h"
#include "exercise/UebungsStartDienste.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace kreidolin {

class Radiogruppe;

// What the four options dialogs share: the time-limit group with its two edits, the check
// " Dieses Dialogfenster vor jeder Übung anzeigen ", the network panel and the buttons
// "Übung starten" / "Schließen". Each dialog adds its own groups.
class UebOptDialog : public KreidolinDialog {
    Q_OBJECT
public:
    // `mitZeitlimitText` is the caption of the time-limit item.
    UebOptDialog(const QString& name, const QString& titel, const QString& mitZeitlimitText,
                 QWidget* parent = nullptr);

    // The controls as the options stand, and back.
    virtual UebOptWerte werte() const;
    virtual void setWerte(const UebOptWerte& werte);

    bool zeigenVorJederUebung() const;
    void setZeigenVorJederUebung(bool an);

    // Modal; true on "Übung starten". For a network exercise the caption gets "Netzwerk-" in
    // front and the network panel shows; both are undone when the dialog closes.
    bool ausfuehren(bool netzwerk);

    Radiogruppe* zeitlimit() const { return zeitlimit_; }
    QLineEdit* minEdit() const { return min_; }
    QLineEdit* sekEdit() const { return sek_; }
    QCheckBox* zeigenCheck() const { return zeigen_; }
    QWidget* netzPanel() const { return netzPan_; }
    QPushButton* okKnopf() const { return ok_; }
    QPushButton* schliessenKnopf() const { return schliessen_; }

protected:
    // The column of option groups, filled by each dialog with its own groups and the
    // time-limit group where it wants it.
    QVBoxLayout* gruppen() const { return gruppen_; }
    // The column of buttons on the right, for a dialog's own buttons.
    QVBoxLayout* knoepfe() const { return knoepfe_; }

private:
    void zeitGeaendert();

    QString titel_;
    QVBoxLayout* gruppen_;
    QVBoxLayout* knoepfe_;
    Radiogruppe* zeitlimit_;
    QLineEdit* min_;
    QLineEdit* sek_;
    QCheckBox* zeigen_;
    QWidget* netzPan_;
    QPushButton* ok_;
    QPushButton* schliessen_;
};

} // namespace kreidolin
