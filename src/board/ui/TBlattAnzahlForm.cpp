/*
 * Asks how many lines or squares a ruled sheet should have and in which colours, and returns the
 * answer as a Blattwunsch. Fragen presets the count and runs the dialog modally, while the colour
 * buttons write straight into the dialog's members. A colour picked once therefore stays for later
 * calls on the same dialog, even if that round was cancelled. The colour button helpers and the
 * title also serve the table dialog.
 */
#include "board/ui/TBlattAnzahlForm.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kreidolin {

void FarbknopfZeigen(QPushButton* knopf, Farbe farbe) {
    QPixmap bild(40, 16);
    bild.fill(zuQColor(farbe));
    knopf->setIcon(QIcon(bild));
    knopf->setIconSize(bild.size());
}

// The lambda keeps a reference to farbe, so the variable must live as long as the connection;
// eltern is the context object, and its destruction ends the connection. Both forms pass a member
// of their own together with themselves.
void FarbknopfVerbinden(QPushButton* knopf, Farbe& farbe, QWidget* eltern) {
    QObject::connect(knopf, &QPushButton::clicked, eltern, [knopf, &farbe, eltern] {
        const QColor c = QColorDialog::getColor(zuQColor(farbe), eltern);
        // Cancelling the colour dialog yields an invalid colour, and the old one stays.
        if (!c.isValid()) return;
        farbe = vonQColor(c);
        FarbknopfZeigen(knopf, farbe);
    });
}

QString BlattAnzahlTitel(Blattart art) {
    switch (art) {
    case Blattart::Linien:
        return QStringLiteral("Blatt mit Linien");
    case Blattart::Kariert:
        return QStringLiteral("Kariertes Blatt");
    case Blattart::Noten:
        return QStringLiteral("Blatt mit Notenlinien");
    case Blattart::Lineatur1:
        return QStringLiteral("Lineatur 1. Klasse");
    case Blattart::Lineatur2:
        return QStringLiteral("Lineatur 2. Klasse");
    case Blattart::Lineatur3:
        return QStringLiteral("Lineatur 3. Klasse");
    case Blattart::Lineatur4:
        return QStringLiteral("Lineatur 4. Klasse");
    case Blattart::Tabelle:
        return QStringLiteral("Blatt mit Tabelle");
    }
    // Reached only by a value outside the listed kinds, which gets an empty title.
    return {};
}

TBlattAnzahlForm::TBlattAnzahlForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TBlattAnzahlForm"));
    auto* spalte = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    spalte->addLayout(form);
    AnzEdit = new QSpinBox(this);
    AnzEdit->setObjectName(QStringLiteral("AnzEdit"));
    // Wide on purpose of the entry alone: the limit depends on the kind, which is known only in
    // Fragen, where BlattanzahlBegrenzen applies it.
    AnzEdit->setRange(0, 99999);
    StrichfarbeBtn = new QPushButton(this);
    StrichfarbeBtn->setObjectName(QStringLiteral("StrichfarbeBtn"));
    HintergrundfarbeBtn = new QPushButton(this);
    HintergrundfarbeBtn->setObjectName(QStringLiteral("HintergrundfarbeBtn"));
    auto zeile = [&](const QString& text, QWidget* feld) {
        auto* l = new QLabel(text, this);
        // addRow with a ready-made label sets no buddy, and without one the & shortcut would not
        // lead to the field.
        l->setBuddy(feld);
        form->addRow(l, feld);
    };
    zeile(QStringLiteral("&Anzahl:"), AnzEdit);
    zeile(QStringLiteral("&Linienfarbe:"), StrichfarbeBtn);
    zeile(QStringLiteral("&Hintergrundfarbe:"), HintergrundfarbeBtn);
    FarbknopfVerbinden(StrichfarbeBtn, linienfarbe_, this);
    FarbknopfVerbinden(HintergrundfarbeBtn, hintergrund_, this);
    FarbknopfZeigen(StrichfarbeBtn, linienfarbe_);
    FarbknopfZeigen(HintergrundfarbeBtn, hintergrund_);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
}

std::optional<Blattwunsch> TBlattAnzahlForm::Fragen(Blattart art, int letzteAnzahl) {
    setWindowTitle(BlattAnzahlTitel(art));
    AnzEdit->setValue(letzteAnzahl);
    // Typing a number then replaces the preset count at once.
    AnzEdit->selectAll();
    if (exec() != QDialog::Accepted) return std::nullopt;
    Blattwunsch w;
    w.art = art;
    w.anzahl = BlattanzahlBegrenzen(art, AnzEdit->value());
    w.linienfarbe = linienfarbe_;
    w.hintergrund = hintergrund_;
    return w;
}

} // namespace kreidolin
