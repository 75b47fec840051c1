/*
 * Runs the modal dialog in which a pupil waits for a network exercise and enters a name.
 * abfragen() stores the channel, starts a 500 ms timer and blocks in exec(). Each tick tests that
 * channel and sets the status line and the "Teilnehmen" button together, so joining is possible
 * only after a tick that found an exercise. A click checks the name before the dialog closes, and
 * done() stops the timer on either result.
 */
#include "network/ui/TNetzUebungTnStartForm.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/datei/DokumentDatei.h"
#include "core/dienste/UiPort.h"
#include "network/Netzteilnahme.h"

namespace kreidolin {

TNetzUebungTnStartForm::TNetzUebungTnStartForm(UiPort& ui, QWidget* parent)
    : KreidolinDialog(parent), ui_(ui) {
    setObjectName(QStringLiteral("NetzUebungTnStartForm"));
    setWindowTitle(QStringLiteral("An Netzwerk-Übung teilnehmen"));
    auto* layout = new QVBoxLayout(this);
    auto* gruppe = new QGroupBox(QStringLiteral(" Status der Netzwerk-Übung "));
    auto* gl = new QVBoxLayout(gruppe);
    StatusLab = new QLabel(QStringLiteral("..."));
    StatusLab->setObjectName(QStringLiteral("StatusLab"));
    StatusLab->setWordWrap(true);
    QFont fett = StatusLab->font();
    fett.setBold(true);
    StatusLab->setFont(fett);
    gl->addWidget(StatusLab);
    layout->addWidget(gruppe);

    auto* memo = new QLabel(QStringLiteral(
        "Die Netzwerk-Übung muss zuerst am Lehrer-PC mit dem Menüpunkt \"Netzwerk-Übung "
        "initiieren...\" des Menüs \"Lehrersteuerung\" gestartet werden. Danach können Sie hier "
        "teilnehmen."));
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setWordWrap(true);
    layout->addWidget(memo);

    auto* nameZeile = new QHBoxLayout;
    TNameEdit = new QLineEdit;
    TNameEdit->setObjectName(QStringLiteral("TNameEdit"));
    // The hint to the right of the field states the limit as fixed text, so a new value of
    // kTeilnehmernameMax needs a new text there as well.
    TNameEdit->setMaxLength(kTeilnehmernameMax);
    auto* label = new QLabel(QStringLiteral("&Name oder Rechnernummer:"));
    label->setBuddy(TNameEdit);
    nameZeile->addWidget(label);
    nameZeile->addWidget(TNameEdit, 1);
    nameZeile->addWidget(new QLabel(QStringLiteral("(max. 20 Zeichen)")));
    layout->addLayout(nameZeile);
    auto* hinweis = new QLabel(QStringLiteral(
        "Bitte Name eingeben und auf \"Teilnehmen\" klicken, sobald im Status-Feld eine "
        "Netzwerk-Übung angezeigt wird."));
    hinweis->setObjectName(QStringLiteral("Label12"));
    hinweis->setWordWrap(true);
    layout->addWidget(hinweis);

    auto* knoepfe = new QHBoxLayout;
    OKBtn = DialogKnopf(QStringLiteral("OKBtn"), QStringLiteral("Teilnehmen"));
    AbbrBtn = DialogKnopf(QStringLiteral("AbbrBtn"), QStringLiteral("Abbrechen"));
    OKBtn->setDefault(true);
    knoepfe->addStretch();
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(AbbrBtn);
    layout->addLayout(knoepfe);

    // The timer is only prepared here. It starts in abfragen(), because kanal_ holds no channel
    // from the caller before that.
    NetzCheckTimer1 = new QTimer(this);
    NetzCheckTimer1->setInterval(500);
    connect(NetzCheckTimer1, &QTimer::timeout, this, &TNetzUebungTnStartForm::NetzCheckTimer1Timer);
    connect(OKBtn, &QPushButton::clicked, this, &TNetzUebungTnStartForm::OKBtnClick);
    connect(AbbrBtn, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, sizeHint().height());
}

QString TNetzUebungTnStartForm::name() const {
    return TNameEdit->text();
}

void TNetzUebungTnStartForm::status(const QString& text, const QColor& farbe) {
    StatusLab->setText(text);
    // Changing a copy of the label's own palette replaces the text colour alone and keeps its
    // other colours.
    QPalette p = StatusLab->palette();
    p.setColor(QPalette::WindowText, farbe);
    StatusLab->setPalette(p);
}

void TNetzUebungTnStartForm::NetzCheckTimer1Timer() {
    // kopf stays empty both when no exercise is offered and when its header cannot be read, so the
    // two cases share the red waiting text. An exercise that disappears again therefore disables
    // the button on the next tick.
    std::optional<DokumentKopf> kopf;
    if (UebungVerfuegbar(kanal_)) kopf = KopfLesen(kanal_.dokument());
    if (kopf) {
        const QString titel = kopf->titel.trimmed();
        status(QStringLiteral("Netzwerk-Übung verfügbar: ") +
                   (titel.isEmpty() ? QStringLiteral("(kein Titel)") : titel),
               QColor(0, 128, 0));
        OKBtn->setEnabled(true);
    } else {
        status(QStringLiteral("Netzwerk-Übung nicht initiiert. Bitte warten..."), Qt::red);
        OKBtn->setEnabled(false);
    }
}

void TNetzUebungTnStartForm::OKBtnClick() {
    // An empty string means that the name is accepted. Otherwise the dialog stays open with the
    // timer still running, so the status keeps following the channel while the pupil corrects the
    // name.
    const QString fehler = TeilnehmernameFehler(TNameEdit->text());
    if (!fehler.isEmpty()) {
        ui_.information(fehler);
        TNameEdit->setFocus();
        return;
    }
    NetzCheckTimer1->stop();
    accept();
}

// accept() and reject() both end here, so the timer is stopped on cancel too and does not go on
// polling the channel behind a hidden dialog.
void TNetzUebungTnStartForm::done(int r) {
    NetzCheckTimer1->stop();
    KreidolinDialog::done(r);
}

std::optional<QString> TNetzUebungTnStartForm::abfragen(const Netzkanal& kanal) {
    kanal_ = kanal;
    // A missing folder only brings a warning. The dialog opens all the same, and the ticks go on
    // testing the channel.
    if (!QFileInfo(kanal.ordner).isDir())
        ui_.warnung(QStringLiteral(
            "Der angegebene Kommunikationsordner ist nicht verfügbar. Wählen Sie zur Korrektur "
            "den Menüpunkt \"Optionen/Kommunikationsordner...\""));
    // Puts back what an earlier call left behind: the old status and an enabled button would
    // otherwise stay until the first tick, half a second after the start.
    status(QStringLiteral("Bitte warten..."), Qt::black);
    OKBtn->setEnabled(false);
    TNameEdit->setFocus();
    NetzCheckTimer1->start();
    if (exec() != QDialog::Accepted) return std::nullopt;
    // The name is returned exactly as typed, without trimming.
    return TNameEdit->text();
}

} // namespace kreidolin
