/*
 * Builds a modal password prompt and runs it synchronously: abfragen() blocks until the dialog
 * ends and hands back what was typed. The entry is not compared with anything here; that is left
 * to the caller. One dialog object can serve several questions.
 */
#include "core/ui/TPasswortForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kreidolin {

TPasswortForm::TPasswortForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TPasswortForm"));
    setWindowTitle(QStringLiteral("Bitte Passwort eingeben"));
    setModal(true);

    auto* hinweis = new QLabel(QStringLiteral(
        "Der aufgerufene Infotext ist passwort-geschützt. Um ihn anzusehen, wird das Passwort "
        "benötigt."));
    hinweis->setWordWrap(true);
    auto* beschriftung = new QLabel(QStringLiteral("&Passwort:"));
    PasswortEdit = new QLineEdit;
    PasswortEdit->setObjectName(QStringLiteral("PasswortEdit"));
    PasswortEdit->setEchoMode(QLineEdit::Password);
    // The buddy makes the shortcut in "&Passwort:" (Alt+P) move the focus into the field.
    beschriftung->setBuddy(PasswortEdit);

    OkBtn = new QPushButton(QStringLiteral("OK"));
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    AbbrechenBtn = new QPushButton(QStringLiteral("Abbrechen"));
    AbbrechenBtn->setObjectName(QStringLiteral("AbbrechenBtn"));
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbbrechenBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* feld = new QHBoxLayout;
    feld->addWidget(beschriftung);
    feld->addWidget(PasswortEdit, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(OkBtn);
    knoepfe->addWidget(AbbrechenBtn);
    // The widgets were created without a parent. Adding them to this layout makes the dialog their
    // parent and owner.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(12);
    layout->addWidget(hinweis);
    layout->addLayout(feld);
    layout->addLayout(knoepfe);
    setFixedWidth(380);
}

std::optional<QString> TPasswortForm::abfragen() {
    PasswortEdit->clear();
    PasswortEdit->setFocus();
    // Escape and closing the window count as cancelling too. OK on an empty field returns an empty
    // string, which stays distinct from nullopt.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return PasswortEdit->text();
}

} // namespace kreidolin
