/*
 * Builds the dialog for folder, report method and channel and converts between its widgets and a
 * Kommunikationswahl. bearbeiten fills the fields, runs the dialog modally and returns ergebnis_,
 * which OkBtnClick sets when KommunikationOk lets the values be taken over. The access test works
 * on the same fields through wahl() but leaves the result alone.
 */
#include "network/ui/TKommVerzForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/dienste/UiPort.h"
#include "network/Netzkanal.h"

namespace kreidolin {

namespace {
// An explanatory text under a control, wrapped and set at nine tenths of the label's font size, so
// 10 points become 9. It has no parent yet; the layout it is added to provides one.
QLabel* memo(const QString& text) {
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * 0.9);
    l->setFont(f);
    return l;
}
} // namespace

// Widgets are created without a parent and get one when their layout takes them, which also makes
// Qt delete them with the dialog. The public pointers therefore own nothing.
TKommVerzForm::TKommVerzForm(UiPort& ui, QWidget* parent) : KreidolinDialog(parent), ui_(ui) {
    setObjectName(QStringLiteral("KommVerzForm"));
    setWindowTitle(QStringLiteral("Kommunikation für Netzwerk-Übungen"));
    auto* layout = new QVBoxLayout(this);

    auto* ordner = new QGroupBox(QStringLiteral(" Kommunikations&ordner "));
    auto* ol = new QVBoxLayout(ordner);
    auto* zeile = new QHBoxLayout;
    VerzEdit1 = new QLineEdit;
    VerzEdit1->setObjectName(QStringLiteral("VerzEdit1"));
    VerzAuswBtn = DialogKnopf(QStringLiteral("VerzAuswBtn"), QStringLiteral("&Durchsuchen..."));
    zeile->addWidget(VerzEdit1, 1);
    zeile->addWidget(VerzAuswBtn);
    ol->addLayout(zeile);
    ol->addWidget(memo(QStringLiteral(
        "Der Kommunikationsordner ist ein Netzwerkordner, auf den alle beteiligten Rechner "
        "Lesezugriff und mindestens der Lehrer-PC Schreibzugriff haben. Alle Rechner müssen "
        "denselben Ordner angeben.")));
    layout->addWidget(ordner);

    auto* weg =
        new QGroupBox(QStringLiteral(" Kommunikation vom Übungs-&Teilnehmer zum Lehrer-PC "));
    auto* wl = new QVBoxLayout(weg);
    // Both radio buttons end up in the same group box, and that alone makes them exclusive. Moving
    // one to another parent would allow both to be checked, while wahl() looks at the mailslot
    // button only.
    KomRadioMailslot = new QRadioButton(QStringLiteral(
        " Kombiniert: Kommunikationsordner und über Mailslots (virtuelle Dateien)  -  empfohlen "));
    KomRadioMailslot->setObjectName(QStringLiteral("KomRadioMailslot"));
    wl->addWidget(KomRadioMailslot);
    wl->addWidget(memo(QStringLiteral(
        "Die Teilnehmer-PCs benötigen dann nur Lesezugriff auf den Kommunikationsordner; die "
        "Dateien des Lehrer-PCs können sie nicht ändern. Eine Firewall muss den UDP-Port der "
        "Rückmeldungen (Einstellung \"NetzKomPort\", vorgegeben 41583) zum Lehrer-PC "
        "durchlassen.")));
    KomRadioDatei = new QRadioButton(
        QStringLiteral(" Kommunikation erfolgt über den oben angegebenen Kommunikationsordner. "));
    KomRadioDatei->setObjectName(QStringLiteral("KomRadioDatei"));
    wl->addWidget(KomRadioDatei);
    wl->addWidget(memo(QStringLiteral(
        "Dann benötigen alle Teilnehmer-PCs Schreibzugriff auf den Kommunikationsordner.")));
    layout->addWidget(weg);

    auto* kanal = new QGroupBox(QStringLiteral(" Kommunikations&kanal "));
    auto* kl = new QVBoxLayout(kanal);
    auto* kz = new QHBoxLayout;
    KanalEdit1 = new QLineEdit;
    KanalEdit1->setObjectName(QStringLiteral("KanalEdit1"));
    // The pattern below and the label beside the field carry the limit of 8 themselves, so a
    // change of kKanalMaxZeichen has to be repeated there.
    KanalEdit1->setMaxLength(kKanalMaxZeichen);
    // Characters a file name cannot hold or that act as patterns cannot be typed.
    KanalEdit1->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(R"([^/\\:*?"<>|\x00-\x1F\x7F]{0,8})")), KanalEdit1));
    kz->addWidget(KanalEdit1);
    kz->addWidget(new QLabel(QStringLiteral("(max. 8 Zeichen)")));
    kz->addStretch();
    kl->addLayout(kz);
    kl->addWidget(memo(QStringLiteral(
        "Alle beteiligten Rechner müssen denselben Kanal verwenden, zum Beispiel \"MASTER-1\". "
        "Mehrere Lehrer im selben Netz wählen verschiedene Kanäle.")));
    layout->addWidget(kanal);

    auto* knoepfe = new QHBoxLayout;
    ZugriffTestBtn = DialogKnopf(QStringLiteral("ZugriffTestBtn"), QStringLiteral("&Zugriffstest"));
    OkBtn = DialogKnopf(QStringLiteral("OkBtn"), QStringLiteral("OK"));
    AbbrechenBtn = DialogKnopf(QStringLiteral("AbbrechenBtn"), QStringLiteral("Abbrechen"));
    OkBtn->setDefault(true);
    knoepfe->addWidget(ZugriffTestBtn);
    knoepfe->addStretch();
    knoepfe->addWidget(OkBtn);
    knoepfe->addWidget(AbbrechenBtn);
    layout->addLayout(knoepfe);

    // The search starts from the folder now in the field; cancelling it leaves the field
    // untouched.
    connect(VerzAuswBtn, &QPushButton::clicked, this, [this] {
        if (const auto o = ui_.ordnerWaehlen(QStringLiteral("Kommunikationsordner festlegen"),
                                             VerzEdit1->text()))
            VerzEdit1->setText(OrdnerMitTrenner(*o));
    });
    // Tests what the fields hold at this moment, before anything has been accepted.
    connect(ZugriffTestBtn, &QPushButton::clicked, this,
            [this] { Zugriffstest(wahl(), true, ui_); });
    connect(OkBtn, &QPushButton::clicked, this, &TKommVerzForm::OkBtnClick);
    connect(AbbrechenBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because the size hint depends on the finished layouts.
    resize(560, sizeHint().height());
}

// Spaces around the folder are dropped, but the channel is passed on exactly as typed. Method 1 is
// the mailslot way, 0 the folder way.
Kommunikationswahl TKommVerzForm::wahl() const {
    return {VerzEdit1->text().trimmed(), KanalEdit1->text(), KomRadioMailslot->isChecked() ? 1 : 0};
}

// Taking the values over and closing the dialog are two separate answers of KommunikationOk, so
// each is handled by itself. The folder is written back because the check works on w and may have
// changed it.
void TKommVerzForm::OkBtnClick() {
    Kommunikationswahl w = wahl();
    bool uebernehmen = false;
    const bool schliessen = KommunikationOk(w, ui_, uebernehmen);
    VerzEdit1->setText(w.ordner);
    if (uebernehmen) ergebnis_ = w;
    if (schliessen) accept();
}

std::optional<Kommunikationswahl> TKommVerzForm::bearbeiten(const Kommunikationswahl& jetzt) {
    // Without the reset, cancelling a reused dialog would return the values of its previous use.
    ergebnis_.reset();
    VerzEdit1->setText(jetzt.ordner);
    KanalEdit1->setText(jetzt.kanal);
    (jetzt.verfahren == 1 ? KomRadioMailslot : KomRadioDatei)->setChecked(true);
    // The return code is not needed: whether ergebnis_ is filled decides what the caller gets.
    exec();
    return ergebnis_;
}

} // namespace kreidolin
