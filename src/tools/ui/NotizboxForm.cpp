#include "tools/ui/NotizboxForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/dienste/UiPort.h"
#include "core/modell/Dokument.h"
#include "core/ui/TextausgabeLeiste.h"
#include "tools/Notizbox.h"
#include "tools/Notizdatei.h"

namespace kreidolin {

namespace {

QComboBox* auswahl(const char* name, const QStringList& eintraege, int vorgabe) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(eintraege);
    box->setCurrentText(QString::number(vorgabe));
    return box;
}

} // namespace

NotizboxForm::NotizboxForm(const Dokument& dok, UiPort& ui, Druckplatz& druckplatz, QWidget* parent)
    : KreidolinDialog(parent), dok_(dok), ui_(ui) {
    // In the program's look, but a tool window beside the main window, never modal.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    setObjectName(QStringLiteral("NotizboxForm"));
    setWindowTitle(QStringLiteral("Notizbox"));

    RichEdit1 = new QTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setFrameShape(QFrame::NoFrame);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setAcceptRichText(true);
    QPalette weiss = RichEdit1->palette();
    weiss.setColor(QPalette::Base, Qt::white);
    weiss.setColor(QPalette::Text, Qt::black);
    RichEdit1->setPalette(weiss);
    RichEdit1->installEventFilter(this);

    FontComboBox = auswahl("FontComboBox", Notizboxauswahl::Schriftgroessen(),
                           Notizboxauswahl::kSchriftgroesse);
    FensterbreiteComboBox = auswahl("FensterbreiteComboBox", Notizboxauswahl::Fensterbreiten(),
                                    Notizboxauswahl::kBreite);
    FensterhoeheComboBox =
        auswahl("FensterhoeheComboBox", Notizboxauswahl::Fensterhoehen(), Notizboxauswahl::kHoehe);
    boxen_ = new QGridLayout;
    boxen_->setContentsMargins(0, 0, 0, 0);
    const std::pair<QString, QComboBox*> spalten[] = {
        {QStringLiteral("&Schriftgröße:"), FontComboBox},
        {QStringLiteral("Fenster&breite:"), FensterbreiteComboBox},
        {QStringLiteral("Fenster&höhe:"), FensterhoeheComboBox}};
    for (int i = 0; i < 3; ++i) {
        boxLabel_[i] = new QLabel(spalten[i].first);
        boxLabel_[i]->setBuddy(spalten[i].second);
    }
    connect(FontComboBox, &QComboBox::currentTextChanged, this,
            &NotizboxForm::schriftgroesseAnwenden);
    connect(FensterbreiteComboBox, &QComboBox::currentTextChanged, this,
            &NotizboxForm::fenstergroesseAnwenden);
    connect(FensterhoeheComboBox, &QComboBox::currentTextChanged, this,
            &NotizboxForm::fenstergroesseAnwenden);

    // Printing, saving and copying are those of every text window, on the note.
    leiste = new TextausgabeLeiste(
        ui, druckplatz,
        {QStringLiteral("Notiz"), QStringLiteral("Notiz in Datei speichern"),
         QStringLiteral("In Zwischenablage")},
        [this] { return AusgabeVonDokument(*RichEdit1->document()); }, this);
    DruckBtn = leiste->DruckBtn;
    SaveBtn = leiste->SaveBtn;
    InClipBtn = leiste->InClipBtn;
    OKBtn = leiste->SchliessenBtn;
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    disconnect(InClipBtn, nullptr, leiste, nullptr);
    connect(InClipBtn, &QPushButton::clicked, this, &NotizboxForm::InClipBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &QWidget::close);
    LoeschenBtn = DialogKnopf(QStringLiteral("LoeschenBtn"), QStringLiteral("Löschen"));
    EinfuegenLabel = new QLabel(QStringLiteral("Einfügen..."));
    EinfuegenLabel->setObjectName(QStringLiteral("EinfuegenLabel"));
    AusDateiBtn = DialogKnopf(QStringLiteral("AusDateiBtn"), QStringLiteral("aus Datei..."));
    AusClipBtn = DialogKnopf(QStringLiteral("AusClipBtn"), QStringLiteral("aus Zwischenablage"));
    connect(LoeschenBtn, &QPushButton::clicked, this, &NotizboxForm::LoeschenBtnClick);
    connect(AusDateiBtn, &QPushButton::clicked, this, &NotizboxForm::AusDateiBtnClick);
    connect(AusClipBtn, &QPushButton::clicked, this, &NotizboxForm::AusClipBtnClick);

    // The buttons in a column beside the note, so that they fit every size of the boxes.
    auto* knoepfe = new QVBoxLayout;
    knoepfe->setSpacing(4);
    for (QWidget* w : {static_cast<QWidget*>(DruckBtn), static_cast<QWidget*>(SaveBtn),
                       static_cast<QWidget*>(InClipBtn), static_cast<QWidget*>(LoeschenBtn)})
        knoepfe->addWidget(w);
    knoepfe->addSpacing(8);
    knoepfe->addWidget(EinfuegenLabel);
    knoepfe->addWidget(AusDateiBtn);
    knoepfe->addWidget(AusClipBtn);
    knoepfe->addStretch(1);
    knoepfe->addWidget(OKBtn);
    leiste->hide();

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(RichEdit1, 1);
    mitte->addLayout(knoepfe);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    boxenAnordnen(false);
    layout->addLayout(boxen_);
    layout->addLayout(mitte, 1);
    // The size is the boxes' alone.
    layout->setSizeConstraint(QLayout::SetNoConstraint);

    schriftgroesseAnwenden();
    fenstergroesseAnwenden();
}

void NotizboxForm::zeigen() {
    if (!gezeigt_) {
        gezeigt_ = true;
        fenstergroesseAnwenden();
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s) {
            QRect r = frameGeometry();
            r.moveCenter(s->availableGeometry().center());
            move(r.topLeft());
        }
    }
    show();
    raise();
    activateWindow();
    aktivieren();
}

bool NotizboxForm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) aktivieren();
    return KreidolinDialog::event(e);
}

void NotizboxForm::aktivieren() {
    QFont f = RichEdit1->document()->defaultFont();
    f.setFamilies({dok_.Schriftart});
    f.setPointSize(FontComboBox->currentText().toInt());
    RichEdit1->document()->setDefaultFont(f);
    fenstergroesseAnwenden();
    OKBtn->setFocus();
}

void NotizboxForm::schriftgroesseAnwenden() {
    const int punkte = FontComboBox->currentText().toInt();
    if (punkte <= 0) return;
    QFont f = RichEdit1->document()->defaultFont();
    f.setPointSize(punkte);
    RichEdit1->document()->setDefaultFont(f);
    // The whole note takes the size, text typed later too.
    QTextCharFormat groesse;
    groesse.setFontPointSize(punkte);
    QTextCursor alles(RichEdit1->document());
    alles.select(QTextCursor::Document);
    alles.mergeCharFormat(groesse);
    RichEdit1->mergeCurrentCharFormat(groesse);
}

void NotizboxForm::fenstergroesseAnwenden() {
    const int b = FensterbreiteComboBox->currentText().toInt();
    const int h = FensterhoeheComboBox->currentText().toInt();
    if (b <= 0 || h <= 0) return;
    boxenAnordnen(b < 350);
    setFixedSize(b, h);
}

void NotizboxForm::boxenAnordnen(bool schmal) {
    if (schmal == schmal_ && boxen_->count() > 0) return;
    schmal_ = schmal;
    QComboBox* boxen[3] = {FontComboBox, FensterbreiteComboBox, FensterhoeheComboBox};
    for (int i = 0; i < 3; ++i) {
        boxen_->removeWidget(boxLabel_[i]);
        boxen_->removeWidget(boxen[i]);
    }
    for (int i = 0; i < 3; ++i) {
        boxen_->addWidget(boxLabel_[i], schmal ? i : 0, schmal ? 0 : i);
        boxen_->addWidget(boxen[i], schmal ? i : 1, schmal ? 1 : i);
    }
}

bool NotizboxForm::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == RichEdit1 && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
        emit editorFokus(e->type() == QEvent::FocusIn);
    return KreidolinDialog::eventFilter(objekt, e);
}

void NotizboxForm::keyPressEvent(QKeyEvent* e) {
    // "Schließen" is the default and the cancel button.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && OKBtn->hasFocus()) {
        close();
        return;
    }
    KreidolinDialog::keyPressEvent(e);
}

void NotizboxForm::InClipBtnClick() {
    RichEdit1->selectAll();
    leiste->kopieren();
    QTextCursor c = RichEdit1->textCursor();
    c.clearSelection();
    RichEdit1->setTextCursor(c);
}

void NotizboxForm::LoeschenBtnClick() {
    if (!ui_.bestaetigung(TextNotizLoeschen())) return;
    RichEdit1->clear();
    schriftgroesseAnwenden();
}

void NotizboxForm::AusDateiBtnClick() {
    if (!RichEdit1->document()->isEmpty() && !ui_.bestaetigung(TextNotizErsetzen())) return;
    const std::optional<QString> pfad =
        ui_.dateiOeffnenWaehlen(TextNotizOeffnenTitel(), NotizOeffnenFilter(), QString());
    if (!pfad || pfad->isEmpty()) return;
    NotizAusDateiLesen(*pfad, *RichEdit1->document(), ui_);
}

void NotizboxForm::AusClipBtnClick() {
    RichEdit1->paste();
}

} // namespace kreidolin
