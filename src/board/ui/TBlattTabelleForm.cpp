/*
 * Asks for a table sheet: rows, columns, two colours and the margins around the table in percent.
 * The number fields accept far more than a table may have, and Fragen clamps their values when the
 * dialog is accepted, so the limits are kept there and not during entry. Fragen presets nothing;
 * entries and colours remain for the next call on the same dialog, also after a cancel.
 */
#include "board/ui/TBlattTabelleForm.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "board/ui/TBlattAnzahlForm.h"

namespace kreidolin {

namespace {

QSpinBox* zahlfeld(QWidget* eltern, const char* name, int wert) {
    auto* f = new QSpinBox(eltern);
    f->setObjectName(QString::fromLatin1(name));
    // The range must be set before the value, since a spin box cuts setValue to its current range.
    // Negative entries are possible here and are corrected in Fragen.
    f->setRange(-99999, 99999);
    f->setValue(wert);
    return f;
}

QPushButton* schritt(QWidget* eltern, const char* name, const QString& text, QSpinBox* feld,
                     int um) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedWidth(28);
    // um is 1 or -1 in this form. The spin box stops at its own range, not at the table's limit:
    // plus goes from 200 to 201, and Fragen still returns 200. With feld as context the connection
    // ends when the field is destroyed.
    QObject::connect(b, &QPushButton::clicked, feld,
                     [feld, um] { feld->setValue(feld->value() + um); });
    return b;
}

} // namespace

TBlattTabelleForm::TBlattTabelleForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TBlattTabelleForm"));
    setWindowTitle(BlattAnzahlTitel(Blattart::Tabelle));
    auto* spalte = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    spalte->addLayout(form);
    ZeilenEdit = zahlfeld(this, "ZeilenEdit", 6);
    SpaltenEdit = zahlfeld(this, "SpaltenEdit", 3);
    ZeilenPlusBtn = schritt(this, "ZeilenPlusBtn", QStringLiteral("+"), ZeilenEdit, 1);
    ZeilenMinusBtn = schritt(this, "ZeilenMinusBtn", QStringLiteral("-"), ZeilenEdit, -1);
    SpaltenPlusBtn = schritt(this, "SpaltenPlusBtn", QStringLiteral("+"), SpaltenEdit, 1);
    SpaltenMinus = schritt(this, "SpaltenMinus", QStringLiteral("-"), SpaltenEdit, -1);
    // Puts a field and its two step buttons into one widget, because a form row takes a single
    // one; the stretch of 1 gives the spare width to the field. The layout also makes the three
    // children of that widget.
    auto reihe = [this](QSpinBox* feld, QPushButton* plus, QPushButton* minus) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(feld, 1);
        h->addWidget(plus);
        h->addWidget(minus);
        return w;
    };
    form->addRow(QStringLiteral("&Zeilen:"), reihe(ZeilenEdit, ZeilenPlusBtn, ZeilenMinusBtn));
    form->addRow(QStringLiteral("&Spalten:"), reihe(SpaltenEdit, SpaltenPlusBtn, SpaltenMinus));
    StrichfarbeBtn = new QPushButton(this);
    StrichfarbeBtn->setObjectName(QStringLiteral("StrichfarbeBtn"));
    HintergrundfarbeBtn = new QPushButton(this);
    HintergrundfarbeBtn->setObjectName(QStringLiteral("HintergrundfarbeBtn"));
    form->addRow(QStringLiteral("&Linienfarbe:"), StrichfarbeBtn);
    form->addRow(QStringLiteral("&Hintergrundfarbe:"), HintergrundfarbeBtn);
    // Hands out references to this form's members, which is sound because the form is also the
    // connection's context and ends it.
    FarbknopfVerbinden(StrichfarbeBtn, linienfarbe_, this);
    FarbknopfVerbinden(HintergrundfarbeBtn, hintergrund_, this);
    FarbknopfZeigen(StrichfarbeBtn, linienfarbe_);
    FarbknopfZeigen(HintergrundfarbeBtn, hintergrund_);

    FreiraumCheck = new QCheckBox(QStringLiteral("&Freiraum um die Tabelle einstellen"), this);
    FreiraumCheck->setObjectName(QStringLiteral("FreiraumCheck"));
    spalte->addWidget(FreiraumCheck);
    raender_ = new QWidget(this);
    auto* rform = new QFormLayout(raender_);
    LinksEdit = zahlfeld(raender_, "LinksEdit", 5);
    RechtsEdit = zahlfeld(raender_, "RechtsEdit", 5);
    ObenEdit = zahlfeld(raender_, "ObenEdit", 5);
    UntenEdit = zahlfeld(raender_, "UntenEdit", 5);
    rform->addRow(QStringLiteral("Links (%):"), LinksEdit);
    rform->addRow(QStringLiteral("Rechts (%):"), RechtsEdit);
    rform->addRow(QStringLiteral("Oben (%):"), ObenEdit);
    rform->addRow(QStringLiteral("Unten (%):"), UntenEdit);
    // Hidden to match the unchecked box. The box only shows or hides the margins; Fragen reads the
    // fields in either case, so an untouched form gives 5 percent on each side.
    raender_->hide();
    spalte->addWidget(raender_);
    connect(FreiraumCheck, &QCheckBox::toggled, this, [this](bool an) {
        raender_->setVisible(an);
        // Makes the dialog grow for the margin fields and shrink again without them.
        adjustSize();
    });

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
}

std::optional<Blattwunsch> TBlattTabelleForm::Fragen() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    Blattwunsch w;
    w.art = Blattart::Tabelle;
    // At least one row and column, at most 200: an entry of -4 becomes 1 and 350 becomes 200.
    w.anzahl = std::clamp(ZeilenEdit->value(), 1, 200);
    w.spalten = std::clamp(SpaltenEdit->value(), 1, 200);
    w.linienfarbe = linienfarbe_;
    w.hintergrund = hintergrund_;
    const auto prozent = [](QSpinBox* f) { return std::clamp(f->value(), 0, 100); };
    // The values are assigned by position, so the order left, right, top, bottom must match the
    // fields of rand. Each is cut to 0 to 100 by itself, 130 becoming 100; the sum of opposite
    // sides is not limited here.
    w.rand = {prozent(LinksEdit), prozent(RechtsEdit), prozent(ObenEdit), prozent(UntenEdit)};
    return w;
}

} // namespace kreidolin
