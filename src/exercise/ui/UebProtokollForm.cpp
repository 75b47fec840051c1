/*
 * Shows an exercise protocol in a tool window and lets the user comment on it, print, save, copy
 * or mail it. All text enters through ZeigeProtokoll into the document of RichEdit1, and mailing
 * writes that same document to a file and attaches it. The owner sets protokollOrdner, serie and
 * dokumentDatei. They are read only when a file name or mail is made, so they have to match the
 * protocol on show at that time.
 */
#include "exercise/ui/UebProtokollForm.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/dienste/Mailversand.h"
#include "core/ui/DialogAussehen.h"
#include "core/ui/RichTextAnsicht.h"
#include "core/ui/TextausgabeLeiste.h"
#include "exercise/Protokolldatei.h"
#include "exercise/Protokolltext.h"
#include "exercise/ui/ProtKomForm.h"

namespace kreidolin {

UebProtokollForm::UebProtokollForm(UiPort& ui, Druckplatz& druckplatz, Prozessstarter& starter,
                                   QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Tool), ui_(ui), starter_(starter) {
    setObjectName(QStringLiteral("UebProtokollForm"));
    setWindowTitle(QStringLiteral("Übungsprotokoll"));
    TextausgabeAngaben angaben;
    angaben.jobTitel = QStringLiteral("Übungsprotokoll");
    angaben.speichernTitel = QStringLiteral("Übungsprotokoll in Datei speichern");
    angaben.kopierenText = QStringLiteral("In Zwischenablage kopieren");
    // The lambda reads folder, document and date when it is called, because the owner sets them
    // only after construction. Without a protokollOrdner function the folder is empty.
    angaben.speichernVorschlag = [this] {
        return ProtokollVorschlag(protokollOrdner ? protokollOrdner() : QString(), dokumentDatei,
                                  serie, QDate::currentDate());
    };
    ansicht = new RichTextAnsicht(ui, druckplatz, angaben);
    // These members are shortcuts to controls that belong to ansicht and its button bar; this form
    // does not delete them.
    RichEdit1 = ansicht->RichEdit1;
    RichEdit1->setFont(QFont(QStringLiteral("Arial"), 12));
    QPalette weiss = RichEdit1->palette();
    weiss.setColor(QPalette::Base, Qt::white);
    RichEdit1->setPalette(weiss);

    TextausgabeLeiste* leiste = ansicht->leiste;
    DruckBtn = leiste->DruckBtn;
    SaveBtn = leiste->SaveBtn;
    InClipBtn = leiste->InClipBtn;
    OKBtn = leiste->SchliessenBtn;
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    KommBtn = DialogKnopf(QStringLiteral("KommBtn"), QStringLiteral("Kommentar hinzufügen..."));
    EmailBtn = DialogKnopf(QStringLiteral("EmailBtn"), QStringLiteral("Per E-Mail versenden"));
    // The position of InClipBtn is looked up after KommBtn has gone in at the front, which shifts
    // the others by one. If it stood at 2 it is now at 3, and EmailBtn goes to 4.
    if (auto* reihe = qobject_cast<QHBoxLayout*>(leiste->layout())) {
        reihe->insertWidget(0, KommBtn);
        reihe->insertWidget(reihe->indexOf(InClipBtn) + 1, EmailBtn);
    }
    connect(KommBtn, &QPushButton::clicked, this, &UebProtokollForm::KommBtnClick);
    connect(InClipBtn, &QPushButton::clicked, this, &UebProtokollForm::InClipBtnClick);
    connect(EmailBtn, &QPushButton::clicked, this, &UebProtokollForm::EmailBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(ansicht);

    // The dialog is created on the first comment and then reused. This window is its parent and
    // deletes it.
    kommentarAbfrage = [this]() -> std::optional<QString> {
        if (!komForm_) komForm_ = new ProtKomForm(this);
        return komForm_->abfragen();
    };
    // The dialogs' button look here too, so that the row keeps its size whichever window owns
    // this one; narrower than its buttons the window would cut their captions.
    KnoepfeEinfaerben(*this);
    // The 16 pixels are the left and right layout margins of 8 each. If the bar needs 780, the
    // minimum is 796 and the window opens at that width instead of 720.
    setMinimumWidth(leiste->sizeHint().width() + 16);
    resize(std::max(720, minimumWidth()), 560);
}

UebProtokollForm::~UebProtokollForm() = default;

void UebProtokollForm::ZeigeProtokoll(const QString& text, bool ersetzen) {
    // The qualified name reaches the free function of the namespace; without it the call would
    // find this method again.
    kreidolin::ZeigeProtokoll(*RichEdit1->document(), text, ersetzen);
    // Brings the view back to the top, also after a comment has been appended at the end.
    RichEdit1->moveCursor(QTextCursor::Start);
}

void UebProtokollForm::KommBtnClick() {
    const std::optional<QString> text = kommentarAbfrage();
    if (!text) return;
    // Nothing is added on cancel, nor when the entered text yields no comment lines.
    const QString zeilen = Kommentarzeilen(*text);
    if (!zeilen.isEmpty()) ZeigeProtokoll(zeilen, false);
}

void UebProtokollForm::InClipBtnClick() {
    // The copy is of the whole text; a selection made before is dropped.
    QTextCursor c = RichEdit1->textCursor();
    // textCursor() returns a copy, so clearing the selection takes effect only once the cursor is
    // set back.
    c.clearSelection();
    RichEdit1->setTextCursor(c);
}

void UebProtokollForm::EmailBtnClick() {
    const QString ordner = protokollOrdner ? protokollOrdner() : QString();
    const QString pfad = EmailProtokollPfad(ordner, QDateTime::currentDateTime());
    // The mail attaches a file by its path, so the protocol must be on disk first. If writing
    // fails, the user gets a message and no mail is started.
    const Schreibergebnis ergebnis = ProtokollSpeichern(pfad, *RichEdit1->document());
    if (ergebnis != Schreibergebnis::Geschrieben) {
        MeldeSchreibfehler(
            ui_, pfad, ergebnis,
            QStringLiteral("Das Übungsprotokoll konnte nicht für den E-Mail-Versand "
                           "zwischengespeichert werden. Überprüfen Sie die Einstellungen unter "
                           "\"Optionen | Ordner für Protokolle und Bestenlisten\"."));
        return;
    }
    Mailnachricht nachricht;
    nachricht.betreff = QStringLiteral("Kreidolin-Übungsprotokoll");
    // The whole concatenation belongs to the second branch. Only the file name goes into the mail,
    // so "/Daten/Zellen.txt" appears as "Zellen.txt".
    nachricht.text = serie ? QStringLiteral("Anbei Kreidolin-Übungsprotokoll zur Übungsserie\r\n")
                           : QStringLiteral("Anbei Kreidolin-Übungsprotokoll zu Themendokument: ") +
                                 QFileInfo(dokumentDatei).fileName() + QStringLiteral("\r\n");
    nachricht.anhaenge = {pfad};
    MailSenden(nachricht, ui_, starter_);
}

void UebProtokollForm::keyPressEvent(QKeyEvent* e) {
    // A plain QWidget does not close on Escape as a QDialog does, so the key is handled here and
    // all others are passed on.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace kreidolin
