/*
 * Declares a modal dialog that pairs a worksheet session with controls for its settings and an
 * image preview. ArbeitsblattAnwenden and AufgabeAnwenden bring in stored text, Zeigen opens the
 * dialog, and the click methods answer the buttons and radio groups. The session, the print values
 * and the last preview image live in the form itself, while document, scene, scene builder,
 * printing and messages are reached through references to objects owned elsewhere.
 */
#pragma once

#include <QCursor>
#include <QLocale>
#include <memory>
#include <random>

#include "core/ui/DialogAussehen.h"
#include "worksheet/Arbeitsblattsitzung.h"
#include "worksheet/Druckfelder.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;

namespace kreidolin {

class Druckplatz;
class Szenenaufbau;
class TArbblattDruckForm;
class UiPort;

// "Arbeitsblatt": the worksheet's settings on the left, the sheet's preview on the right. Made
// once for the run; every change of a control renders the sheet again.
class TArbeitsblattForm : public KreidolinDialog {
    Q_OBJECT
public:
    // Five of the arguments have matching reference members below, so the objects passed in must
    // outlive the form. The locale is held by value and may be a temporary, as its default
    // argument is.
    TArbeitsblattForm(Dokument& dok, const Szene& szene, Szenenaufbau& aufbau,
                      Druckplatz& druckplatz, UiPort& ui, QWidget* parent = nullptr,
                      const QLocale& locale = QLocale());
    // Declared here because druckForm_ is a unique_ptr to a class that is only forward-declared;
    // the body has to stand where TArbblattDruckForm is complete.
    ~TArbeitsblattForm() override;

    // Hands out the form's own session for changing; the accessor itself neither refreshes the
    // controls nor renders.
    Arbeitsblattsitzung& sitzung() { return sitzung_; }
    // The document reader's steps: stored settings and the task text.
    void ArbeitsblattAnwenden(const QString& text);
    void AufgabeAnwenden(const QString& aufgabe);

    // Opens modally (activation, rendering) and returns when it is closed.
    void Zeigen();
    void Rendern();

    void TitelCheckClick();
    void OrientRadioClick(int id);
    void ResetBtnClick();
    void DruckBtnClick();
    void SaveBtnClick();
    void InClipBtnClick();

    // These pointers start as null and own nothing themselves, so none may be used before the
    // control behind it exists.
    QCheckBox *ABNameBox = nullptr, *ABKlasseBox = nullptr, *ABDatumBox = nullptr,
              *ABFachBox = nullptr, *ABBlattNrBox = nullptr;
    QLineEdit* TitelEdit = nullptr;
    QCheckBox* TitelCheck = nullptr;
    QPlainTextEdit* AufgMemo = nullptr;
    QCheckBox* TextvorgabeCheck = nullptr;
    QWidget* KaestchengroessePan = nullptr;
    QComboBox* KaestchengroesseCombo = nullptr;
    QWidget* Typ2Pan = nullptr;
    QSpinBox* AbFrageEdit = nullptr;
    QWidget* Typ1Pan = nullptr;
    QWidget* Typ4Pan = nullptr;
    QCheckBox* RaenderCheck = nullptr;
    QSpinBox* MaxFontSize = nullptr;
    QPushButton *HoverPanel1 = nullptr, *HoverPanel2 = nullptr;
    QCheckBox* BasisbildCheck = nullptr;
    QCheckBox* ObjekteCheck = nullptr;
    QLineEdit *BasisbildX = nullptr, *BasisbildY = nullptr, *BasisbildGroesse = nullptr;
    QPushButton *BasisbildXMinusBtn = nullptr, *BasisbildXPlusBtn = nullptr,
                *BasisbildYMinusBtn = nullptr, *BasisbildYPlusBtn = nullptr,
                *BasisbildGroesseMinusBtn = nullptr, *BasisbildGroessePlusBtn = nullptr;
    QCheckBox* VollbreiteCheck = nullptr;
    QWidget* Typ0Pan = nullptr;
    QCheckBox* BasisbildCheck0 = nullptr;
    QCheckBox* ZeichnungenEinbindenCheck = nullptr;
    QComboBox* SpaltenComboBox = nullptr;
    QGroupBox* ModeRadio = nullptr;
    QButtonGroup* ModeGruppe = nullptr;
    QGroupBox* OrientRadio = nullptr;
    QButtonGroup* OrientGruppe = nullptr;
    QPushButton *AktBtn = nullptr, *ResetBtn = nullptr, *DruckBtn = nullptr, *SaveBtn = nullptr,
                *InClipBtn = nullptr, *OKBtn = nullptr;
    QScrollArea* ABScrollBox = nullptr;
    QWidget* ABPan = nullptr;
    QLabel* ABImg = nullptr;

    TArbblattDruckForm& druckForm();
    // Shown while the preview is dragged: the program's hand.
    QCursor handZeiger{Qt::ClosedHandCursor};
    // Returns a reference to the member, not a snapshot; a caller that needs the present picture
    // later should copy it, which is cheap because QImage shares its pixels.
    const QImage& vorschau() const { return vorschau_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    // Returning true from an event filter stops the event from reaching the watched object.
    bool eventFilter(QObject* objekt, QEvent* e) override;
    void done(int ergebnis) override;

private:
    void controlsZeigen();
    void controlsLesen();
    void panelsNachTyp();
    void vorschauLegen();
    void editVerlassen();
    void schritt(QLineEdit* edit, double d);
    void verbinden();

    // Members are initialised in this order, so sitzung_ may rely on the references and the locale
    // above it.
    Dokument& dok_;
    const Szene& szene_;
    Szenenaufbau& aufbau_;
    Druckplatz& druckplatz_;
    UiPort& ui_;
    QLocale locale_;
    Arbeitsblattsitzung sitzung_;
    std::mt19937 zufall_{std::random_device{}()};
    // Stands before druckForm_ and is therefore destroyed after it, so a print form that refers to
    // these values never outlives them.
    Druckfelder druckwerte_;
    std::unique_ptr<TArbblattDruckForm> druckForm_;
    QImage vorschau_;
    bool zeigt_ = false;
    bool setzt_ = false; // the controls are being filled from the settings
    int ziehY_ = -1;
};

} // namespace kreidolin
