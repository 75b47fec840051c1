/*
 * Lets the user edit five folder paths; the row table, the fields, the browse buttons and
 * OrdnerFelder share the index 0 to 4. setOrdner fills the fields, and typing or browsing changes
 * nothing but their text. OK leads to pruefen, which takes the paths into ordner_ and closes the
 * dialog only when OrdnerPruefen reports no error. After Abbrechen, ordner() therefore still
 * returns what it held before the editing.
 */
#include "core/ui/TDateiordnerForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dienste/UiPort.h"

namespace kreidolin {

namespace {

struct Ordnerzeile {
    // Stem of the row's object names: "Prot" gives ProtOrdnerGroup, ProtOrdnerEdit and
    // ProtOrdnerBtn. Code that finds the widgets by name depends on it.
    const char* name;
    // The texts shown to the user contain umlauts and are read as UTF-8, unlike the plain ASCII
    // name.
    const char* gruppe;
    const char* erklaerung;
    const char* waehlTitel;
};

// In the order of the fields and of the check.
const Ordnerzeile kZeilen[5] = {
    {"Chronik", " Ordner für Chronik-Screenshots ",
     "Hier legt die Chronik die Bildschirmfotos des Tafelanschriebs ab.",
     "Ordner für Chronik-Screenshots festlegen"},
    {"Prot", " Ordner für Protokolle ",
     "Hier werden die Übungsprotokolle gespeichert; beim Speichern eines Protokolls öffnet "
     "sich dieser Ordner.",
     "Ordner für Protokolle festlegen"},
    {"BestList", " Ordner für Bestenlisten ",
     "Hier werden die Bestenlisten der Übungen gespeichert.", "Ordner für Bestenlisten festlegen"},
    {"Tauschboerse", " Ordner für Tauschbörse (nur im Autorensystem) ",
     "Ablage für Dokumente aus der Internet-Tauschbörse; wird nur im Autorensystem benutzt.",
     "Ordner für Tauschbörse festlegen"},
    {"BilderGalerie", " Ordner für Bildergalerie  (nur im Autorensystem) ",
     "Ablage der Bildergalerie; wird nur im Autorensystem benutzt.",
     "Ordner für Bildergalerie festlegen"},
};

} // namespace

TDateiordnerForm::TDateiordnerForm(UiPort& ui, QWidget* parent) : KreidolinDialog(parent), ui_(ui) {
    setObjectName(QStringLiteral("DateiordnerForm"));
    setWindowTitle(QStringLiteral("Dateiordner"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 18);
    layout->setSpacing(8);
    // The bound has to match kZeilen, both widget arrays and OrdnerFelder; a further folder means
    // changing them together, as well as the loops in setOrdner and pruefen.
    for (int i = 0; i < 5; ++i) {
        const Ordnerzeile& z = kZeilen[i];
        auto* gruppe = new QGroupBox(QString::fromUtf8(z.gruppe), this);
        gruppe->setObjectName(QString::fromLatin1(z.name) + QStringLiteral("OrdnerGroup"));
        auto* g = new QVBoxLayout(gruppe);
        auto* zeile = new QHBoxLayout;
        felder_[i] = new QLineEdit(gruppe);
        felder_[i]->setObjectName(QString::fromLatin1(z.name) + QStringLiteral("OrdnerEdit"));
        felder_[i]->setMinimumWidth(380);
        durchsuchen_[i] = new QPushButton(QStringLiteral("Durchsuchen..."), gruppe);
        durchsuchen_[i]->setObjectName(QString::fromLatin1(z.name) + QStringLiteral("OrdnerBtn"));
        // i is captured by value, so each button keeps the number of its own row after the loop
        // has ended.
        connect(durchsuchen_[i], &QPushButton::clicked, this, [this, i] { durchsuchen(i); });
        zeile->addWidget(felder_[i], 1);
        zeile->addWidget(durchsuchen_[i]);
        auto* erklaerung = new QLabel(QString::fromUtf8(z.erklaerung), gruppe);
        erklaerung->setWordWrap(true);
        QPalette pal = erklaerung->palette();
        pal.setColor(QPalette::WindowText, QColor(0x50, 0x55, 0x60));
        erklaerung->setPalette(pal);
        g->addLayout(zeile);
        g->addWidget(erklaerung);
        layout->addWidget(gruppe);
    }
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OkBtn"));
    ok_->setDefault(true);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("AbbrechenBtn"));
    // Connected to pruefen and not to accept, so an invalid folder keeps the dialog open.
    connect(ok_, &QPushButton::clicked, this, &TDateiordnerForm::pruefen);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    knoepfe->addWidget(ok_);
    knoepfe->addWidget(abbrechen);
    layout->addLayout(knoepfe);
}

void TDateiordnerForm::setOrdner(const OrdnerFelder& ordner) {
    // Kept besides the field texts, so that ordner() has an answer when the user cancels.
    ordner_ = ordner;
    for (int i = 0; i < 5; ++i)
        felder_[i]->setText(ordner[i]);
}

void TDateiordnerForm::durchsuchen(int i) {
    // The browser starts in the folder now in the field, even one just typed. A cancelled choice
    // leaves the text alone, and a chosen folder is checked only at OK.
    if (const auto gewaehlt =
            ui_.ordnerWaehlen(QString::fromUtf8(kZeilen[i].waehlTitel), felder_[i]->text()))
        felder_[i]->setText(*gewaehlt);
}

void TDateiordnerForm::pruefen() {
    OrdnerFelder f;
    for (int i = 0; i < 5; ++i)
        f[i] = felder_[i]->text();
    // The check works on f itself and may complete the paths. If it stops at field 2, the loop
    // below writes back fields 0 to 2, while 3 and 4 keep what the user typed.
    const auto fehler = OrdnerPruefen(f);
    // The slashes added so far stay in the fields, as the check went.
    for (int i = 0; i < 5; ++i)
        if (!fehler || i <= fehler->feld) felder_[i]->setText(f[i]);
    if (fehler) {
        ui_.fehler(fehler->text);
        // The focus goes to the faulty field so that it can be corrected at once; ordner_ is still
        // unchanged here.
        felder_[fehler->feld]->setFocus();
        return;
    }
    // Stored before accept, because the caller may read ordner() as soon as the dialog closes.
    ordner_ = f;
    accept();
}

} // namespace kreidolin
