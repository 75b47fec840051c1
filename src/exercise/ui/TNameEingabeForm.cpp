/*
 * Asks for a participant's name in a modal dialog with a single button. erfragen runs the dialog
 * and returns the field's text, and showEvent selects what is left from the last time, so the same
 * dialog object can serve one pupil after another.
 */
#include "exercise/ui/TNameEingabeForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kreidolin {

TNameEingabeForm::TNameEingabeForm(QWidget* parent)
    : KreidolinDialog(parent), name_(new QLineEdit), ok_(new QPushButton(QStringLiteral("OK"))) {
    setObjectName(QStringLiteral("NameEingabeForm"));
    setWindowTitle(QStringLiteral("Teilnehmername eingeben"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 18);
    layout->setSpacing(10);
    auto* text =
        new QLabel(QStringLiteral("Bitte Name für Protokoll und Bestenliste eingeben."), this);
    text->setObjectName(QStringLiteral("TNameLab"));
    layout->addWidget(text);
    name_->setObjectName(QStringLiteral("TNameEdit"));
    // The field itself enforces the limit, so typed or pasted text never exceeds kMaxLaenge
    // characters.
    name_->setMaxLength(kMaxLaenge);
    name_->setMinimumWidth(320);
    layout->addWidget(name_);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    ok_->setObjectName(QStringLiteral("OkBtn"));
    ok_->setDefault(true);
    ok_->setMinimumWidth(100);
    knoepfe->addWidget(ok_);
    layout->addLayout(knoepfe);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // Return in the field is the natural end of typing a name.
    connect(name_, &QLineEdit::returnPressed, this, &QDialog::accept);
}

QString TNameEingabeForm::erfragen() {
    // The result of exec() is ignored on purpose: however the dialog ends, the text in the field
    // is the answer, and it may be empty.
    exec();
    return name_->text();
}

void TNameEingabeForm::showEvent(QShowEvent* e) {
    KreidolinDialog::showEvent(e);
    // The next pupil types over the last name.
    name_->selectAll();
    name_->setFocus();
}

} // namespace kreidolin
