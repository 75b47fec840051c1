/*
 * Asks the user for a comment text in a modal dialog: the constructor builds the memo and its two
 * buttons once, and each abfragen() call empties the memo, blocks in exec() and hands back what
 * was typed.
 */
#include "exercise/ui/ProtKomForm.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kreidolin {

ProtKomForm::ProtKomForm(QWidget* parent) : KreidolinDialog(parent) {
    setObjectName(QStringLiteral("ProtKomForm"));
    setWindowTitle(QStringLiteral("Kommentar zum Übungsprotokoll hinzufügen"));
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Tab goes on to the buttons, so that the comment is written and confirmed without a mouse.
    Memo1->setTabChangesFocus(true);
    OKBtn = DialogKnopf(QStringLiteral("OKBtn"), QStringLiteral("OK"));
    AbbrechenBtn = DialogKnopf(QStringLiteral("AbbrechenBtn"), QStringLiteral("Abbrechen"));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbbrechenBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(AbbrechenBtn);
    // Installed on the dialog, the layout makes the widgets created above without a parent its
    // children, so they are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1, 1);
    layout->addLayout(knoepfe);
    resize(420, 240);
}

// Cancel, Escape or closing the window gives nullopt; OK on an empty memo gives an empty string,
// so callers can tell the two apart.
std::optional<QString> ProtKomForm::abfragen() {
    Memo1->clear();
    Memo1->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Memo1->toPlainText();
}

} // namespace kreidolin
