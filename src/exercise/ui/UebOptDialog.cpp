/*
 * Provides the frame for the options dialogs: the time-limit controls, the check for showing the
 * dialog, the network panel and the two closing buttons. A derived dialog fills the column from
 * gruppen() and places the time-limit group itself, because the constructor here creates that
 * group without putting it in a layout. The calls fit together as setWerte, ausfuehren, then
 * werte, as the controls keep their state after closing. Edits of the time fields pass through
 * zeitGeaendert, which may move the time-limit selection.
 */
#include "exercise/ui/UebOptDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "exercise/Uebungsoptionen.h"
#include "exercise/ui/Radiogruppe.h"

namespace kreidolin {

namespace {

// Builds one two-digit field. "7", "07" and "59" fit the pattern, "60" does not. The validator
// belongs to the edit and is deleted with it.
QLineEdit* zeitEdit(const QString& name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    // Minutes and seconds 0..59: a key that would leave that range is not taken.
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-5]?[0-9]")), e));
    e->setMaxLength(2);
    e->setFixedWidth(36);
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

// Members are initialised in the order the class declares them. zeitlimit_ has to stay declared
// before min_ and sek_, which take it as their parent.
UebOptDialog::UebOptDialog(const QString& name, const QString& titel,
                           const QString& mitZeitlimitText, QWidget* parent)
    : KreidolinDialog(parent), titel_(titel), gruppen_(new QVBoxLayout), knoepfe_(new QVBoxLayout),
      zeitlimit_(new Radiogruppe(QStringLiteral("Zeitlimit"), QStringLiteral(" Zeitlimit "),
                                 {QStringLiteral(" Ohne Zeitlimit, mit Uhr "), mitZeitlimitText,
                                  QStringLiteral(" Ohne Zeitlimit, ohne Uhr ")})),
      min_(zeitEdit(QStringLiteral("ZLimitMin"), zeitlimit_)),
      sek_(zeitEdit(QStringLiteral("ZLimitSek"), zeitlimit_)),
      zeigen_(new QCheckBox(QStringLiteral(" Dieses Dialogfenster vor jeder Übung anzeigen "))),
      netzPan_(new QWidget),
      ok_(DialogKnopf(QStringLiteral("OkBtn"), QStringLiteral("Übung starten"))),
      schliessen_(DialogKnopf(QStringLiteral("SchliessenBtn"), QStringLiteral("Schließen"))) {
    setObjectName(name);
    setWindowTitle(titel);

    QHBoxLayout* zeile = zeitlimit_->zeile(ZeitLimitArten::MitZeitlimit);
    // Index of the last item in the row. With two items it is 1, so the new widgets take places 1
    // to 4 and the old last item moves to 5.
    const int vorStretch = zeile->count() - 1;
    zeile->insertWidget(vorStretch, min_);
    zeile->insertWidget(vorStretch + 1, new QLabel(QStringLiteral("Min."), zeitlimit_));
    zeile->insertWidget(vorStretch + 2, sek_);
    zeile->insertWidget(vorStretch + 3, new QLabel(QStringLiteral("Sek."), zeitlimit_));
    // textEdited fires on input by the user, not on setText, so setWerte can fill the fields
    // without changing the time-limit selection.
    connect(min_, &QLineEdit::textEdited, this, &UebOptDialog::zeitGeaendert);
    connect(sek_, &QLineEdit::textEdited, this, &UebOptDialog::zeitGeaendert);

    zeigen_->setObjectName(QStringLiteral("UebOptZeigenCheck"));
    zeigen_->setChecked(true);

    netzPan_->setObjectName(QStringLiteral("NetzUebInitPan"));
    auto* netz = new QVBoxLayout(netzPan_);
    netz->setContentsMargins(8, 8, 8, 8);
    auto* netzText =
        new QLabel(QStringLiteral("Netzwerk-Übung: Mit \"Übung starten\" wird die Übung mit diesen "
                                  "Einstellungen für die Teilnehmer-PCs freigegeben."),
                   netzPan_);
    netzText->setObjectName(QStringLiteral("NetzUebInitLab"));
    netzText->setWordWrap(true);
    netz->addWidget(netzText);
    netzPan_->setFixedWidth(150);
    // Stays hidden until ausfuehren is called for a network exercise.
    netzPan_->hide();

    auto* haupt = new QHBoxLayout(this);
    // Keeps the layout from imposing its minimum size, so a derived dialog can set a height
    // smaller than its full content needs.
    haupt->setSizeConstraint(QLayout::SetNoConstraint);
    haupt->setContentsMargins(24, 20, 24, 18);
    haupt->setSpacing(14);
    auto* links = new QVBoxLayout;
    gruppen_->setSpacing(8);
    links->addLayout(gruppen_);
    links->addStretch(1);
    links->addWidget(zeigen_);
    haupt->addLayout(links, 1);

    // As the default button, it also answers Enter pressed in a time field, which starts the
    // exercise.
    ok_->setDefault(true);
    ok_->setMinimumWidth(150);
    schliessen_->setMinimumWidth(150);
    knoepfe_->setSpacing(8);
    knoepfe_->addWidget(ok_);
    knoepfe_->addWidget(schliessen_);
    auto* rechts = new QVBoxLayout;
    rechts->addLayout(knoepfe_);
    rechts->addStretch(1);
    rechts->addWidget(netzPan_);
    haupt->addLayout(rechts);

    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(schliessen_, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills in just the three time-limit values; the rest keep what a new UebOptWerte holds until an
// override sets them.
UebOptWerte UebOptDialog::werte() const {
    UebOptWerte w;
    w.Zeitlimit = zeitlimit_->itemIndex();
    w.ZLimitMin = ZeitfeldWert(min_->text());
    w.ZLimitSek = ZeitfeldWert(sek_->text());
    return w;
}

void UebOptDialog::setWerte(const UebOptWerte& w) {
    zeitlimit_->setItemIndex(w.Zeitlimit);
    min_->setText(QString::number(w.ZLimitMin));
    sek_->setText(QString::number(w.ZLimitSek));
}

bool UebOptDialog::zeigenVorJederUebung() const {
    return zeigen_->isChecked();
}

void UebOptDialog::setZeigenVorJederUebung(bool an) {
    zeigen_->setChecked(an);
}

bool UebOptDialog::ausfuehren(bool netzwerk) {
    // The caption is built from titel_ each time, not from the current window title, so the prefix
    // cannot pile up over repeated runs.
    setWindowTitle(netzwerk ? QStringLiteral("Netzwerk-") + titel_ : titel_);
    netzPan_->setVisible(netzwerk);
    // exec() blocks until the dialog closes. The result is kept while caption and panel are put
    // back for the next run.
    const bool ok = exec() == QDialog::Accepted;
    setWindowTitle(titel_);
    netzPan_->hide();
    return ok;
}

// Lets ZeitGeaendert work on a copy of the current values and takes over the time-limit item from
// it. The edits are not rewritten, which leaves the cursor where the user is typing.
void UebOptDialog::zeitGeaendert() {
    UebOptWerte w = werte();
    ZeitGeaendert(w);
    zeitlimit_->setItemIndex(w.Zeitlimit);
}

} // namespace kreidolin
