#include "tools/ui/MailForm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kreidolin {

namespace {

// A small picture with a word in it: the parts of a message with the installer.
QLabel* marke(const char* name, const QString& text, const QString& vorne, const QString& hinten) {
    auto* l = new QLabel(text);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; font-weight: bold; "
                                    "border: 1px solid #606060; padding: 1px 2px; }")
                         .arg(vorne, hinten));
    return l;
}

QWidget* bebildert(QRadioButton* knopf, const char* plusName, const char* name, const QString& wort,
                   const QString& vorne, const QString& hinten) {
    auto* zeile = new QWidget;
    auto* h = new QHBoxLayout(zeile);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(knopf);
    h->addStretch(1);
    h->addWidget(
        marke(plusName, QStringLiteral(" + "), QStringLiteral("black"), QStringLiteral("white")));
    h->addWidget(marke(name, wort, vorne, hinten));
    return zeile;
}

} // namespace

MailForm::MailForm(QWidget* parent) : KreidolinDialog(parent) {
    setObjectName(QStringLiteral("MailForm"));
    setWindowTitle(QStringLiteral("Dokument per E-Mail versenden"));

    MailGroup = new QGroupBox(QStringLiteral(" Versandoptionen "));
    MailGroup->setObjectName(QStringLiteral("MailGroup"));
    const QString texte[3] = {
        QStringLiteral(" nur &Dokument versenden "),
        QStringLiteral(" Dokument und Kreidolin-&Basissystem (exe) zusammen versenden "),
        QStringLiteral(" Dokument und Kreidolin-Basissystem (&zip) zusammen versenden ")};
    auto* gruppe = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        Option[i] = new QRadioButton(texte[i]);
        Option[i]->setObjectName(QStringLiteral("MailOption%1").arg(i));
        gruppe->addButton(Option[i], i);
    }
    Option[0]->setChecked(true);
    auto* hinweis = new QLabel(QStringLiteral(
        "(der Empfänger benötigt das Kreidolin-Basissystem oder das Autorensystem, um die Datei "
        "öffnen zu können)"));
    hinweis->setObjectName(QStringLiteral("HinweisLabel"));
    hinweis->setWordWrap(true);
    hinweis->setIndent(22);

    auto* v = new QVBoxLayout(MailGroup);
    v->addWidget(Option[0]);
    v->addWidget(hinweis);
    v->addSpacing(6);
    v->addWidget(bebildert(Option[1], "PlusBild1", "ExeBild", QStringLiteral(" EXE "),
                           QStringLiteral("white"), QStringLiteral("#d01010")));
    v->addWidget(bebildert(Option[2], "PlusBild2", "ZipBild", QStringLiteral(" ZIP "),
                           QStringLiteral("black"), QStringLiteral("#ffe000")));

    QHBoxLayout* knoepfe = OkAbbrechenLeiste(*this, OKBtn, AbbrBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MailGroup);
    layout->addLayout(knoepfe);
    setFixedSize(sizeHint().expandedTo(QSize(460, 0)));
}

int MailForm::optionIndex() const {
    for (int i = 0; i < 3; ++i)
        if (Option[i]->isChecked()) return i;
    return 0;
}

std::optional<Versandoption> MailForm::waehlen() {
    OKBtn->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Versandoption(optionIndex());
}

} // namespace kreidolin
