/*
 * Edits the feedback entries of the settings through a form built from the table
 * RueckmeldungsFelder. One index links a table entry, its grid row, its edit and its browse
 * button. Showing the dialog copies the settings into the edits, and OK copies the edits back;
 * until then the settings stay unchanged, so cancelling needs no undo.
 */
#include "exercise/ui/TUebungsrueckmeldungForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dienste/UiPort.h"
#include "core/einstellungen/Einstellungen.h"
#include "exercise/Uebungsrueckmeldung.h"

namespace kreidolin {

TUebungsrueckmeldungForm::TUebungsrueckmeldungForm(Einstellungen& e, UiPort& ui,
                                                   const QString& tonOrdner, QWidget* parent)
    : KreidolinDialog(parent), e_(e), ui_(ui), tonOrdner_(tonOrdner),
      ok_(DialogKnopf(QStringLiteral("OkBtn"), QStringLiteral("OK"))) {
    setObjectName(QStringLiteral("UebungsrueckmeldungForm"));
    setWindowTitle(QStringLiteral("Übungsrückmeldung"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 18);
    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(10);
    raster->setVerticalSpacing(8);
    const auto& tabelle = RueckmeldungsFelder();
    // felder_ and durchsuchen_ hold seven entries each, and i indexes them unchecked, so the table
    // must not grow past seven rows without enlarging both arrays.
    for (int i = 0; i < static_cast<int>(tabelle.size()); ++i) {
        const RueckmeldungsFeld& f = tabelle[i];
        auto* beschriftung = new QLabel(QString::fromUtf8(f.beschriftung), this);
        felder_[i] = new QLineEdit(this);
        felder_[i]->setObjectName(QString::fromLatin1(f.name));
        felder_[i]->setMinimumWidth(260);
        beschriftung->setBuddy(felder_[i]);
        raster->addWidget(beschriftung, i, 0);
        raster->addWidget(felder_[i], i, 1);
        if (f.tonDatei) {
            // The button's object name comes from the edit's: a name ending in "Edit" ends in
            // "Btn" instead. Rows without a sound file keep the null pointer from the array's
            // initialiser.
            durchsuchen_[i] = DialogKnopf(
                QString::fromLatin1(f.name).replace(QStringLiteral("Edit"), QStringLiteral("Btn")),
                QStringLiteral("Durchsuchen..."));
            raster->addWidget(durchsuchen_[i], i, 2);
            // i is captured by value, since the loop variable is gone by the time of a click.
            connect(durchsuchen_[i], &QPushButton::clicked, this, [this, i] { durchsuchen(i); });
        }
    }
    layout->addLayout(raster);
    layout->addSpacing(8);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    ok_->setDefault(true);
    auto* abbrechen = DialogKnopf(QStringLiteral("AbbrechenBtn"), QStringLiteral("Abbrechen"));
    for (QPushButton* k : {ok_, abbrechen}) {
        k->setMinimumWidth(100);
        knoepfe->addWidget(k);
    }
    layout->addLayout(knoepfe);
    connect(ok_, &QPushButton::clicked, this, &TUebungsrueckmeldungForm::uebernehmen);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

// Reloads the edits at each show, so text left over from a cancelled round does not reappear when
// the dialog is reused.
void TUebungsrueckmeldungForm::showEvent(QShowEvent* ev) {
    const auto& tabelle = RueckmeldungsFelder();
    for (std::size_t i = 0; i < tabelle.size(); ++i)
        felder_[i]->setText(e_.*tabelle[i].wert);
    KreidolinDialog::showEvent(ev);
}

void TUebungsrueckmeldungForm::durchsuchen(int index) {
    const std::optional<QString> datei = ui_.dateiOeffnenWaehlen(
        QStringLiteral("Ton-Datei auswählen"),
        QStringLiteral("Sounddateien (*.wav)|*.wav|Alle Dateien (*.*)|*.*"), tonOrdner_);
    // Without a chosen file the edit keeps its text. A chosen one is first turned into an entry by
    // TonDateiEintrag, and reaches the settings on OK.
    if (datei) felder_[index]->setText(TonDateiEintrag(*datei, tonOrdner_));
}

void TUebungsrueckmeldungForm::uebernehmen() {
    const auto& tabelle = RueckmeldungsFelder();
    for (std::size_t i = 0; i < tabelle.size(); ++i)
        e_.*tabelle[i].wert = felder_[i]->text();
    // Closes after the settings are written, so code that runs on acceptance already sees the new
    // values.
    accept();
}

} // namespace kreidolin
