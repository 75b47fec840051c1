/*
 * Wraps a rich-text view and its button bar in a modal dialog, and lets callers reach the view's
 * widgets and trigger its printing, saving and copying directly.
 */
#include "view/ui/TThemenlisteForm.h"

#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include "core/ui/RichTextAnsicht.h"
#include "view/themen/ThemenlisteDokument.h"

namespace kreidolin {

TThemenlisteForm::TThemenlisteForm(UiPort& ui, Druckplatz& druckplatz, QWidget* parent)
    : KreidolinDialog(parent) {
    setObjectName(QStringLiteral("TThemenlisteForm"));
    setWindowTitle(QStringLiteral("Themenliste"));

    ansicht = new RichTextAnsicht(ui, druckplatz,
                                  {QStringLiteral("Themenliste"), SpeichernTitel(),
                                   QStringLiteral("In Zwischenablage kopieren")});
    // Shortcuts to widgets that `ansicht` created, so they can be set only once it exists.
    RichEdit1 = ansicht->RichEdit1;
    DruckBtn = ansicht->leiste->DruckBtn;
    SaveBtn = ansicht->leiste->SaveBtn;
    InClipBtn = ansicht->leiste->InClipBtn;
    SchliessenBtn = ansicht->leiste->SchliessenBtn;
    connect(SchliessenBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    // The view was made without a parent; adding it to the layout makes the dialog its owner.
    layout->addWidget(ansicht, 1);
    resize(560, 620);
}

void TThemenlisteForm::TextSetzen(const QString& text) {
    ansicht->dokumentSetzen(ThemenlisteTextDokument(text));
}

// The text is set first, because `exec` does not return until the dialog is closed.
void TThemenlisteForm::Zeigen(const QString& text) {
    TextSetzen(text);
    exec();
}

void TThemenlisteForm::DruckBtnClick() {
    ansicht->leiste->drucken();
}

void TThemenlisteForm::SaveBtnClick() {
    ansicht->leiste->speichern();
}

void TThemenlisteForm::InClipBtnClick() {
    ansicht->leiste->kopieren();
}

} // namespace kreidolin
