#include "view/ui/TThemenlisteForm.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/datei/RtfSchreiber.h"
#include "core/dienste/DateiMeldungen.h"
#include "core/dienste/UiPort.h"
#include "core/ui/DialogAussehen.h"
#include "view/themen/ThemenlisteDokument.h"

namespace kreidolin {

namespace {

const QString kJobTitel = QStringLiteral("Themenliste");
const QString kRtfFilter =
    QStringLiteral("Rich Text Dokument (*.rtf)|*.rtf|Alle Dateien (*.*)|*.*");

} // namespace

TThemenlisteForm::TThemenlisteForm(UiPort& ui, QWidget* parent) : KreidolinDialog(parent), ui_(ui) {
    setObjectName(QStringLiteral("TThemenlisteForm"));
    setWindowTitle(QStringLiteral("Themenliste"));

    RichEdit1 = new QTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);

    DruckBtn = DialogKnopf(QStringLiteral("DruckBtn"), QStringLiteral("Drucken..."));
    SaveBtn = DialogKnopf(QStringLiteral("SaveBtn"), QStringLiteral("Speichern..."));
    InClipBtn =
        DialogKnopf(QStringLiteral("InClipBtn"), QStringLiteral("In Zwischenablage kopieren"));
    SchliessenBtn = DialogKnopf(QStringLiteral("SchliessenBtn"), QStringLiteral("Schließen"));
    connect(DruckBtn, &QPushButton::clicked, this, &TThemenlisteForm::DruckBtnClick);
    connect(SaveBtn, &QPushButton::clicked, this, &TThemenlisteForm::SaveBtnClick);
    connect(InClipBtn, &QPushButton::clicked, this, &TThemenlisteForm::InClipBtnClick);
    connect(SchliessenBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(6);
    knoepfe->addWidget(DruckBtn);
    knoepfe->addWidget(SaveBtn);
    knoepfe->addWidget(InClipBtn);
    knoepfe->addStretch(1);
    knoepfe->addWidget(SchliessenBtn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(knoepfe);
    resize(560, 620);
}

void TThemenlisteForm::TextSetzen(const QString& text) {
    // The view owns a copy; printing, saving and copying use the view's document.
    auto dok = ThemenlisteTextDokument(text);
    RichEdit1->setDocument(dok.release());
    RichEdit1->document()->setParent(RichEdit1);
}

void TThemenlisteForm::Zeigen(const QString& text) {
    TextSetzen(text);
    exec();
}

void TThemenlisteForm::DruckBtnClick() {
    QPrinter drucker;
    drucker.setDocName(kJobTitel);
    QPrintDialog dialog(&drucker, this);
    if (dialog.exec() != QDialog::Accepted) return;
    drucker.setDocName(kJobTitel);
    RichEdit1->document()->print(&drucker);
}

void TThemenlisteForm::SaveBtnClick() {
    const auto pfad =
        ui_.dateiSpeichernWaehlen(SpeichernTitel(), kRtfFilter, QStringLiteral("rtf"), QString());
    if (!pfad || pfad->isEmpty()) return;
    const QByteArray rtf = RtfAusTextDokument(*RichEdit1->document());
    QSaveFile datei(*pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(rtf) != rtf.size() || !datei.commit())
        MeldeNichtGeschrieben(ui_, *pfad);
}

void TThemenlisteForm::InClipBtnClick() {
    auto* daten = new QMimeData;
    const QTextDocument& dok = *RichEdit1->document();
    daten->setText(dok.toPlainText());
    daten->setHtml(dok.toHtml());
    const QByteArray rtf = RtfAusTextDokument(dok);
    daten->setData(QStringLiteral("text/rtf"), rtf);
    daten->setData(QStringLiteral("application/rtf"), rtf);
    QApplication::clipboard()->setMimeData(daten);
}

} // namespace kreidolin
