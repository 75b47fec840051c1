/*
 * Lets the user choose the document font from the installed families with a live preview. The
 * constructor fills the list once; each show then selects the entry that fits the document's
 * current font. A change of selection refreshes the preview, and OK or a double click writes the
 * choice back to the document. The document is held by reference, so it has to outlive the dialog;
 * cancelling leaves it untouched.
 */
#include "core/ui/TSchriftartForm.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/modell/Dokument.h"

namespace kreidolin {

TSchriftartForm::TSchriftartForm(Dokument& dok, QWidget* parent)
    : KreidolinDialog(parent), dok_(dok), liste_(new QListWidget), beispiel_(new QLabel),
      ok_(new QPushButton(QStringLiteral("OK"))) {
    setObjectName(QStringLiteral("SchriftartForm"));
    setWindowTitle(QStringLiteral("Schriftart"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 18);

    auto* gruppe = new QGroupBox(QStringLiteral(" Schriftart für Dokumentendarstellung "), this);
    gruppe->setObjectName(QStringLiteral("SchriftartGroup"));
    auto* g = new QHBoxLayout(gruppe);
    liste_->setObjectName(QStringLiteral("SchriftartList"));
    liste_->addItems(QFontDatabase::families());
    liste_->setMinimumSize(230, 260);
    g->addWidget(liste_);

    auto* beispielPan = new QWidget(gruppe);
    beispielPan->setObjectName(QStringLiteral("BeispielPan"));
    auto* b = new QVBoxLayout(beispielPan);
    beispiel_->setObjectName(QStringLiteral("BeispielLab"));
    beispiel_->setText(QStringLiteral("Beispiel"));
    beispiel_->setAlignment(Qt::AlignCenter);
    beispiel_->setMinimumSize(220, 120);
    b->addWidget(beispiel_);
    g->addWidget(beispielPan, 1);
    layout->addWidget(gruppe);

    auto* hinweis = new QLabel(
        QStringLiteral("Die eingestellte Schriftart wird im Dokument gespeichert (nur "
                       "Autorensystem) und beim Öffnen des Dokuments entsprechend gesetzt."),
        this);
    hinweis->setObjectName(QStringLiteral("HinweisLab"));
    hinweis->setWordWrap(true);
    layout->addWidget(hinweis);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    ok_->setObjectName(QStringLiteral("OkBtn"));
    ok_->setDefault(true);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("AbbrechenBtn"));
    knoepfe->addWidget(ok_);
    knoepfe->addWidget(abbrechen);
    layout->addLayout(knoepfe);

    // vorschau() ignores the text this signal carries and reads the list's current item, so
    // showEvent() can call it directly as well.
    connect(liste_, &QListWidget::currentTextChanged, this, &TSchriftartForm::vorschau);
    connect(liste_, &QListWidget::itemDoubleClicked, this, &TSchriftartForm::uebernehmen);
    connect(ok_, &QPushButton::clicked, this, &TSchriftartForm::uebernehmen);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TSchriftartForm::showEvent(QShowEvent* e) {
    // The current document font, or its installed stand-in when the name itself is not listed.
    QList<QListWidgetItem*> treffer = liste_->findItems(dok_.Schriftart, Qt::MatchFixedString);
    standIn_ = nullptr;
    if (treffer.isEmpty()) {
        // QFontInfo reports the family Qt really uses for the requested name, which is the one to
        // look for in the list.
        treffer =
            liste_->findItems(QFontInfo(QFont(dok_.Schriftart)).family(), Qt::MatchFixedString);
        if (!treffer.isEmpty()) standIn_ = treffer.first();
    }
    if (!treffer.isEmpty()) {
        liste_->setCurrentItem(treffer.first());
        liste_->scrollToItem(treffer.first(), QAbstractItemView::PositionAtCenter);
    }
    // Called explicitly because selecting an item that is already current emits no signal, and
    // without a match nothing is selected at all.
    vorschau();
    KreidolinDialog::showEvent(e);
}

void TSchriftartForm::vorschau() {
    // With no current item the preview falls back to the document's font name, and Qt substitutes
    // a font if needed.
    QFont f(liste_->currentItem() ? liste_->currentItem()->text() : dok_.Schriftart);
    f.setPixelSize(40);
    beispiel_->setFont(f);
}

void TSchriftartForm::uebernehmen() {
    // Without a selection there is nothing to take over, so the dialog stays open.
    if (!liste_->currentItem()) return;
    // Left on the stand-in of a font this machine lacks ("Arial" shown as its metric twin),
    // the document keeps the name it has, so that it reads the same on other machines.
    if (liste_->currentItem() != standIn_) dok_.Schriftart = liste_->currentItem()->text();
    dok_.Header.Geaendert = true;
    accept();
}

} // namespace kreidolin
