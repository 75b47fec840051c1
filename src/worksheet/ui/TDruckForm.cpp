/*
 * Runs a modal print dialog: margins, size and copies are edited as text, checked, and turned into
 * one print job. Zeigen takes the aspect ratio, job title and drawing callback for a single
 * opening, fills the controls from werte_ and blocks until the dialog closes. DruckBtnClick then
 * reads the controls, begins a job at druckplatz_, lets the callback draw and ends the job; the
 * dialog closes as printed only if every step succeeds. Closing by either button passes through
 * done, which stores the fields in werte_ for the next opening.
 */
#include "worksheet/ui/TDruckForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/dienste/UiPort.h"
#include "core/ui/Druckplatz.h"

namespace kreidolin {

namespace {

// Sets a length limit but no validator, so any text of up to 12 characters can be typed; it is
// checked only when DruckmasseLesen reads it for printing.
QLineEdit* zentimeterEdit(const char* name, QWidget* eltern) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(QString::fromLatin1(name));
    e->setAlignment(Qt::AlignRight);
    e->setMaxLength(12);
    e->setFixedWidth(70);
    return e;
}

} // namespace

// Builds and connects the controls only. They hold no stored values until Zeigen calls
// felderZeigen.
TDruckForm::TDruckForm(const QString& titel, Druckfelder& werte, Druckplatz& druckplatz, UiPort& ui,
                       QWidget* parent, const QLocale& locale)
    : KreidolinDialog(parent), werte_(werte), druckplatz_(druckplatz), ui_(ui), locale_(locale) {
    setObjectName(QStringLiteral("DruckForm"));
    setWindowTitle(titel);

    LiRandEdit = zentimeterEdit("LiRandEdit", this);
    ObRandEdit = zentimeterEdit("ObRandEdit", this);
    BreiteEdit = zentimeterEdit("BreiteEdit", this);
    HoeheEdit = zentimeterEdit("HoeheEdit", this);
    SeitRatio = new QCheckBox(QStringLiteral("Korrektes &Seitenverhältnis"), this);
    SeitRatio->setObjectName(QStringLiteral("SeitRatio"));
    KopienEdit = new QSpinBox(this);
    KopienEdit->setObjectName(QStringLiteral("KopienEdit"));
    KopienEdit->setRange(kKopienMin, kKopienMax);
    KopienEdit->setAlignment(Qt::AlignRight);
    KopienEdit->setFixedWidth(70);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(10);
    auto* masse = new QGridLayout;
    masse->setHorizontalSpacing(8);
    masse->setVerticalSpacing(8);
    // Each call fills up to three neighbouring grid columns: label, field and unit. Starting at 0
    // it takes columns 0 to 2, starting at 4 it takes 4 to 6, which leaves column 3 as the gap
    // between the blocks. The buddy lets the label's Alt shortcut move the focus to its field.
    auto zeile = [&](int reihe, int spalte, const QString& text, QWidget* feld, bool cm) {
        auto* l = new QLabel(text, this);
        l->setBuddy(feld);
        masse->addWidget(l, reihe, spalte);
        masse->addWidget(feld, reihe, spalte + 1);
        if (cm) masse->addWidget(new QLabel(QStringLiteral("cm"), this), reihe, spalte + 2);
    };
    zeile(0, 0, QStringLiteral("&Linker Rand:"), LiRandEdit, true);
    zeile(1, 0, QStringLiteral("&Oberer Rand:"), ObRandEdit, true);
    zeile(0, 4, QStringLiteral("&Breite:"), BreiteEdit, true);
    zeile(1, 4, QStringLiteral("&Höhe:"), HoeheEdit, true);
    masse->setColumnMinimumWidth(3, 24);
    masse->addWidget(SeitRatio, 2, 4, 1, 3);
    zeile(2, 0, QStringLiteral("&Kopien:"), KopienEdit, false);
    layout->addLayout(masse);

    DruckerGroup = new QGroupBox(QStringLiteral(" Drucker "), this);
    DruckerGroup->setObjectName(QStringLiteral("DruckerGroup"));
    auto* drucker = new QHBoxLayout(DruckerGroup);
    DruckerInfo = new QLabel(DruckerGroup);
    DruckerInfo->setObjectName(QStringLiteral("DruckerInfo"));
    DruckerInfo->setMinimumWidth(260);
    DrEinrBtn = DialogKnopf(QStringLiteral("DrEinrBtn"), QStringLiteral("Einrichten..."));
    drucker->addWidget(DruckerInfo, 1);
    drucker->addWidget(DrEinrBtn);
    layout->addWidget(DruckerGroup);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    DruckBtn = new QPushButton(QStringLiteral("Drucken"), this);
    DruckBtn->setObjectName(QStringLiteral("DruckBtn"));
    DruckBtn->setDefault(true);
    AbbrBtn = DialogKnopf(QStringLiteral("AbbrBtn"), QStringLiteral("Abbrechen"));
    for (QPushButton* b : {DruckBtn, AbbrBtn}) {
        b->setMinimumWidth(100);
        knoepfe->addWidget(b);
    }
    layout->addLayout(knoepfe);
    // The dialog follows its size hint and cannot be resized by hand, so it adapts when a longer
    // printer description is set.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Only what the user types couples the two sizes; a size set from here does not.
    connect(BreiteEdit, &QLineEdit::textEdited, this, &TDruckForm::BreiteEditChange);
    connect(HoeheEdit, &QLineEdit::textEdited, this, &TDruckForm::HoeheEditChange);
    // clicked is sent for user actions only, so the setChecked in felderZeigen does not trigger a
    // recalculation.
    connect(SeitRatio, &QCheckBox::clicked, this, &TDruckForm::SeitRatioClick);
    connect(DrEinrBtn, &QPushButton::clicked, this, &TDruckForm::DrEinrBtnClick);
    connect(DruckBtn, &QPushButton::clicked, this, &TDruckForm::DruckBtnClick);
    // QDialog::reject calls the virtual done, so cancelling stores the fields too.
    connect(AbbrBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns true only if a job was completed during this opening. The form can be opened repeatedly,
// so the flag and the three job values are set anew each time.
bool TDruckForm::Zeigen(double verhaeltnis, const QString& jobTitel, Seitenzeichnung zeichnen) {
    verhaeltnis_ = DruckverhaeltnisBegrenzt(verhaeltnis);
    jobTitel_ = jobTitel;
    zeichnen_ = std::move(zeichnen);
    gedruckt_ = false;
    felderZeigen();
    // The ratio may differ from the one the stored size was made for; the width is kept and the
    // height follows it.
    if (SeitRatio->isChecked()) hoeheAnpassen();
    DruckerInfo->setText(druckplatz_.druckerInfo());
    DruckBtn->setFocus();
    exec();
    // Releases the callback and whatever it captured, since those may be valid only for the
    // duration of this call.
    zeichnen_ = nullptr;
    return gedruckt_;
}

void TDruckForm::felderZeigen() {
    LiRandEdit->setText(werte_.LiRand);
    ObRandEdit->setText(werte_.ObRand);
    BreiteEdit->setText(werte_.Breite);
    HoeheEdit->setText(werte_.Hoehe);
    SeitRatio->setChecked(werte_.SeitRatio);
    KopienEdit->setValue(std::clamp(werte_.Kopien, kKopienMin, kKopienMax));
}

// Takes the texts as typed, without parsing, so unreadable input is preserved as well.
Druckfelder TDruckForm::felder() const {
    Druckfelder f;
    f.LiRand = LiRandEdit->text();
    f.ObRand = ObRandEdit->text();
    f.Breite = BreiteEdit->text();
    f.Hoehe = HoeheEdit->text();
    f.SeitRatio = SeitRatio->isChecked();
    f.Kopien = KopienEdit->value();
    return f;
}

QLineEdit* TDruckForm::edit(Druckfeld feld) const {
    switch (feld) {
    case Druckfeld::LiRand:
        return LiRandEdit;
    case Druckfeld::ObRand:
        return ObRandEdit;
    case Druckfeld::Breite:
        return BreiteEdit;
    case Druckfeld::Hoehe:
        return HoeheEdit;
    }
    // Reached only if feld holds none of the four enumerators.
    return LiRandEdit;
}

// If the width gives no result, for instance while it is half typed, the height stays as it is.
// setText does not send textEdited, so HoeheEditChange is not called in return and the two fields
// cannot chase each other.
void TDruckForm::hoeheAnpassen() {
    if (const auto hoehe = HoeheZurBreite(BreiteEdit->text(), verhaeltnis_, locale_))
        HoeheEdit->setText(*hoehe);
}

void TDruckForm::BreiteEditChange() {
    if (SeitRatio->isChecked()) hoeheAnpassen();
}

void TDruckForm::HoeheEditChange() {
    if (!SeitRatio->isChecked()) return;
    if (const auto breite = BreiteZurHoehe(HoeheEdit->text(), verhaeltnis_, locale_))
        BreiteEdit->setText(*breite);
}

// Switching the coupling on lets the width lead; switching it off leaves both sizes alone.
void TDruckForm::SeitRatioClick() {
    if (SeitRatio->isChecked()) hoeheAnpassen();
}

void TDruckForm::DrEinrBtnClick() {
    druckplatz_.einrichten(this);
    // Read again after every setup, whatever its outcome, because the chosen printer may have
    // changed.
    DruckerInfo->setText(druckplatz_.druckerInfo());
}

// Each early return leaves the dialog open with the input intact, so the user can correct it and
// try again.
void TDruckForm::DruckBtnClick() {
    const Druckfelder f = felder();
    const auto gelesen = DruckmasseLesen(f, locale_);
    if (const auto* fehler = std::get_if<Druckfeldfehler>(&gelesen)) {
        ui_.fehler(fehler->meldung);
        QLineEdit* e = edit(fehler->feld);
        e->setFocus();
        // With the text selected, the next keystroke replaces the rejected value.
        e->selectAll();
        return;
    }
    const Druckmasse& masse = std::get<Druckmasse>(gelesen);
    QPrinter* drucker = druckplatz_.auftragBeginnen(jobTitel_, this, false);
    // No job was begun, so there is nothing to cancel here.
    if (!drucker) return;
    // A printer makes the copies itself: the page is drawn and spooled once, whatever their
    // number, under the busy cursor. A PDF file gets one page per copy.
    const bool druckerKopiert = drucker->supportsMultipleCopies();
    // For 3 copies, a printer that can copy gets a count of 3 and the callback is asked for 1;
    // otherwise the count is 1 and the callback is asked for 3. Passing 3 to both would multiply
    // them to 9.
    drucker->setCopyCount(druckerKopiert ? f.Kopien : 1);
    bool gezeichnet = false;
    {
        // The inner block ends the life of warten before a message appears or the dialog closes.
        WarteCursor warten(ui_);
        // An empty callback counts as a failed drawing and takes the same cancel path.
        gezeichnet = zeichnen_ && zeichnen_(*drucker, masse, druckerKopiert ? 1 : f.Kopien);
    }
    // The printer serves the whole run: later jobs start from one copy again.
    drucker->setCopyCount(1);
    if (!gezeichnet) {
        // The begun job is cancelled before the message, so it is not still open while the user
        // reads it.
        druckplatz_.auftragAbbrechen();
        ui_.fehler(QStringLiteral("Der Druckauftrag konnte nicht gestartet werden.\r\n"
                                  "Bitte prüfen Sie den Drucker und seine Einrichtung."));
        return;
    }
    if (!druckplatz_.auftragBeenden()) return;
    // Zeigen returns this flag once accept has ended exec; no other path sets it to true.
    gedruckt_ = true;
    accept();
}

// Both accept and reject arrive here. A failed print attempt does not, so werte_ changes only when
// the dialog closes.
void TDruckForm::done(int ergebnis) {
    // Whatever was typed stays for the next opening, also after "Abbrechen".
    werte_ = felder();
    KreidolinDialog::done(ergebnis);
}

} // namespace kreidolin
