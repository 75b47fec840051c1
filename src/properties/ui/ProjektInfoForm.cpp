/*
 * Builds and fills the read-only window for a document's properties, with one page for general
 * data and one for the worksheet. The constructor creates the widgets once; fuellen() then
 * overwrites their contents from EigenschaftenErmitteln() and scales the logo. zeigen() fills
 * first and then runs the dialog modally, so one window can serve several documents in turn.
 * Nothing is written back to the document.
 */
#include "properties/ui/ProjektInfoForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/modell/Dokument.h"
#include "properties/Dokumenteigenschaften.h"

namespace kreidolin {

namespace {

// Returns the pointer with its own type, so that a widget can be created, named and assigned in
// one expression.
template <typename T> T* benannt(T* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLineEdit* nurLesen(const char* name) {
    auto* e = benannt(new QLineEdit, name);
    e->setReadOnly(true);
    return e;
}

// A combo box that shows its choice but cannot be changed.
QComboBox* festeAuswahl(const char* name, const QStringList& eintraege) {
    auto* b = benannt(new QComboBox, name);
    b->addItems(eintraege);
    b->setEnabled(false);
    return b;
}

QLabel* wert(const char* name) {
    auto* l = benannt(new QLabel, name);
    // The text can be marked with the mouse, for instance to copy a folder path out of the window.
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setWordWrap(true);
    l->setMinimumWidth(300);
    return l;
}

QLabel* beschriftung(const QString& text, QWidget* fuer = nullptr) {
    auto* l = new QLabel(text);
    // QLabel treats "&" as a shortcut mark only when it has a buddy; without one the character
    // would be shown. Captions containing "&" must therefore pass their field.
    if (fuer) l->setBuddy(fuer);
    return l;
}

} // namespace

ProjektInfoForm::ProjektInfoForm(QWidget* parent) : KreidolinDialog(parent) {
    setObjectName(QStringLiteral("ProjektInfoForm"));
    setWindowTitle(QStringLiteral("Dokumenteigenschaften"));

    // The widgets are created without a parent. They get one, and with it an owner, when the
    // layouts and the tab widget below take them in.
    DateiLabel = wert("DateiLabel");
    OrdnerLabel = wert("OrdnerLabel");
    GroesseLabel = wert("GroesseLabel");
    DatumLabel = wert("DatumLabel");
    DokTypLab = wert("DokTypLab");
    TitelEdit = nurLesen("TitelEdit");
    AutorEdit = nurLesen("AutorEdit");
    BemerkungMemo = benannt(new QPlainTextEdit, "BemerkungMemo");
    BemerkungMemo->setReadOnly(true);
    BemerkungMemo->setFixedHeight(90);
    // Sends the memo's events through eventFilter() first, which picks out the Escape key.
    BemerkungMemo->installEventFilter(this);
    NumArtBox = festeAuswahl("NumArtBox", NummerierungTexte());
    GeordnetArtBox = festeAuswahl("GeordnetArtBox", GeordnetTexte());
    pwbildlab = wert("pwbildlab");

    auto* allgemein = new QWidget;
    allgemein->setObjectName(QStringLiteral("AllgemeinSeite"));
    auto* f1 = new QFormLayout(allgemein);
    f1->addRow(beschriftung(QStringLiteral("Datei:")), DateiLabel);
    f1->addRow(beschriftung(QStringLiteral("Ordner:")), OrdnerLabel);
    f1->addRow(beschriftung(QStringLiteral("Größe:")), GroesseLabel);
    f1->addRow(beschriftung(QStringLiteral("Geändert am:")), DatumLabel);
    f1->addRow(beschriftung(QStringLiteral("&Dokumententyp:"), DokTypLab), DokTypLab);
    f1->addRow(beschriftung(QStringLiteral("&Titel:"), TitelEdit), TitelEdit);
    f1->addRow(beschriftung(QStringLiteral("&Autor:"), AutorEdit), AutorEdit);
    f1->addRow(beschriftung(QStringLiteral("&Bemerkung:"), BemerkungMemo), BemerkungMemo);
    f1->addRow(beschriftung(QStringLiteral("&Nummerierung:"), NumArtBox), NumArtBox);
    f1->addRow(beschriftung(QStringLiteral("&Geordnet:"), GeordnetArtBox), GeordnetArtBox);
    f1->addRow(beschriftung(QStringLiteral("Passwort für Bildexport:")), pwbildlab);

    LogoBild = benannt(new QLabel, "LogoBild");
    // The fixed size keeps the page layout the same whatever logo is shown. fuellen() derives its
    // scaling limit from the same LogoBox().
    LogoBild->setFixedSize(LogoBox());
    LogoBild->setAlignment(Qt::AlignCenter);
    LogoBild->setFrameShape(QFrame::StyledPanel);
    LogoGroesseEdit = nurLesen("LogoGroesseEdit");
    LogoGroesseEdit->setMaximumWidth(80);
    LogoAusrichtBox = festeAuswahl("LogoAusrichtBox", AusrichtungTexte());
    FusszeileAusrichtBox = festeAuswahl("FusszeileAusrichtBox", AusrichtungTexte());
    FusszeileEdit = nurLesen("FusszeileEdit");

    auto* arbeitsblatt = new QWidget;
    arbeitsblatt->setObjectName(QStringLiteral("ArbeitsblattSeite"));
    auto* f2 = new QFormLayout(arbeitsblatt);
    f2->addRow(beschriftung(QStringLiteral("Logo:")), LogoBild);
    auto* groesse = new QHBoxLayout;
    groesse->addWidget(LogoGroesseEdit);
    groesse->addWidget(
        new QLabel(QStringLiteral("Prozent der Seitenbreite des Arbeitsblattes bei Hochformat")));
    groesse->addStretch(1);
    // The row shows a layout holding the field and its unit text, so the caption's buddy is the
    // field itself and not the row's content.
    f2->addRow(beschriftung(QStringLiteral("Größe des Logos:"), LogoGroesseEdit), groesse);
    f2->addRow(beschriftung(QStringLiteral("Ausrichtung des Logos:"), LogoAusrichtBox),
               LogoAusrichtBox);
    f2->addRow(beschriftung(QStringLiteral("Fußzeile:"), FusszeileEdit), FusszeileEdit);
    f2->addRow(beschriftung(QStringLiteral("Ausrichtung der Fußzeile:"), FusszeileAusrichtBox),
               FusszeileAusrichtBox);

    Seiten = benannt(new QTabWidget, "PageControl1");
    Seiten->addTab(allgemein, QStringLiteral("  Allgemein  "));
    Seiten->addTab(arbeitsblatt, QStringLiteral("  Arbeitsblatt  "));

    // Both button members are still null before this call, and zeigen() relies on OKBtn pointing
    // to a button afterwards.
    QHBoxLayout* knoepfe = OkAbbrechenLeiste(*this, OKBtn, AbbrBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Seiten);
    layout->addLayout(knoepfe);
}

// Sets each field even when its value is empty, so nothing of a document shown earlier remains.
void ProjektInfoForm::fuellen(const Dokument& dok) {
    const Dokumenteigenschaften e = EigenschaftenErmitteln(dok);
    DateiLabel->setText(e.datei);
    OrdnerLabel->setText(e.ordner);
    GroesseLabel->setText(e.groesse);
    DatumLabel->setText(e.datum);
    DokTypLab->setText(e.dokTyp);
    TitelEdit->setText(e.titel);
    AutorEdit->setText(e.autor);
    BemerkungMemo->setPlainText(e.bemerkung);
    // The indexes are already limited to the length of the lists; one out of range would leave the
    // box without a visible choice.
    NumArtBox->setCurrentIndex(e.numArt);
    GeordnetArtBox->setCurrentIndex(e.geordnetArt);
    pwbildlab->setText(e.passwort);
    const QImage& logo = dok.Header.ABLogo;
    // Two pixels on each side are left for the frame, so the logo has 236 x 116 of the 240 x 120.
    // A logo of 472 x 116 is thus shown at 236 x 58.
    const QSize s = LogoAnzeigegroesse(logo.size(), LogoBox() - QSize(4, 4));
    // An empty size means that the document has no logo, and clear() removes the picture of the
    // previous one. A logo that fits is used as it is, which avoids a needless smoothing pass.
    if (s.isEmpty())
        LogoBild->clear();
    else
        LogoBild->setPixmap(QPixmap::fromImage(
            s == logo.size() ? logo
                             : logo.scaled(s, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    LogoGroesseEdit->setText(e.logoGroesse);
    LogoAusrichtBox->setCurrentIndex(e.logoAusricht);
    FusszeileAusrichtBox->setCurrentIndex(e.fusszeileAusricht);
    FusszeileEdit->setText(e.fusszeile);
}

bool ProjektInfoForm::zeigen(const Dokument& dok) {
    fuellen(dok);
    // Each call starts on the general page, whichever page was open when the window was last
    // closed.
    Seiten->setCurrentIndex(0);
    OKBtn->setFocus();
    return exec() == QDialog::Accepted;
}

bool ProjektInfoForm::eventFilter(QObject* objekt, QEvent* e) {
    // Escape in the memo closes the window like a cancel, and returning true keeps the key from
    // reaching the memo. The type is tested before the cast, because only key events may be read
    // as QKeyEvent. Everything else goes to the base class.
    if (objekt == BemerkungMemo && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return KreidolinDialog::eventFilter(objekt, e);
}

} // namespace kreidolin
