/*
 * Builds the modal dialog shown at the end of an exercise series and fills it with the final
 * figures. The constructor lays out empty labels, and werteSetzen() then writes the texts and
 * draws the scale picture, so it has to run before the dialog is shown. The protocol button merely
 * emits protokollZeigen() and leaves the dialog open; the other button accepts and closes it.
 */
#include "exercise/ui/UebSerieFertigForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "exercise/Serienlauf.h"
#include "exercise/Skalenbild.h"
#include "exercise/ui/Statuszeilen.h"

namespace kreidolin {

namespace {

// `groesser` is added to the label's point size: 6.0 turns 9 pt into 15 pt, while 0 leaves the
// font alone. The label starts without a parent.
QLabel* fett(const char* name, double groesser = 0.0) {
    QLabel* l = StatusWert(nullptr, name);
    if (groesser > 0.0) {
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() + groesser);
        l->setFont(f);
    }
    return l;
}

} // namespace

UebSerieFertigForm::UebSerieFertigForm(QWidget* parent) : KreidolinDialog(parent) {
    setObjectName(QStringLiteral("UebSerieFertigForm"));
    setWindowTitle(QStringLiteral("Übungsserie beendet"));
    // Modal over its parent, never over the windows it opens (best list, protocol).
    setModal(true);

    GesamtleistungLab = fett("GesamtleistungLab", 2.0);
    BewertLab = fett("BewertLab", 6.0);
    SchulnotelLab = new QLabel;
    SchulnotelLab->setObjectName(QStringLiteral("SchulnotelLab"));
    NoteLab = fett("NoteLab", 6.0);

    auto* zahlen = new QGridLayout;
    zahlen->setHorizontalSpacing(14);
    zahlen->addWidget(new QLabel(QStringLiteral("Gesamtleistung:")), 0, 0);
    zahlen->addWidget(GesamtleistungLab, 0, 1);
    // Row 1 holds no widget and is just a 12 pixel gap; the stretch on row 4 takes up spare
    // height, so the figures stay at the top.
    zahlen->setRowMinimumHeight(1, 12);
    zahlen->addWidget(new QLabel(QStringLiteral("Bewertung:")), 2, 0);
    zahlen->addWidget(BewertLab, 2, 1);
    zahlen->addWidget(SchulnotelLab, 3, 0);
    zahlen->addWidget(NoteLab, 3, 1);
    zahlen->setRowStretch(4, 1);

    BewertSkalaImg = new QLabel;
    BewertSkalaImg->setObjectName(QStringLiteral("BewertSkalaImg"));
    BewertSkalaImg->setFixedSize(kSkalenbildBreite, kSkalenbildHoehe);

    auto* oben = new QHBoxLayout;
    oben->addLayout(zahlen, 1);
    oben->addWidget(BewertSkalaImg);

    auto* ProtokollBtn = new QPushButton(QStringLiteral("Übungsprotokoll..."));
    ProtokollBtn->setObjectName(QStringLiteral("ProtokollBtn"));
    auto* OKBtn = new QPushButton(QStringLiteral("Schließen"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ProtokollBtn);
    knoepfe->addStretch(1);
    knoepfe->addWidget(OKBtn);

    // Installing this layout on the dialog and adding the nested ones gives the parentless labels
    // and buttons above their owner.
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(oben, 1);
    spalte->addSpacing(8);
    spalte->addLayout(knoepfe);

    connect(ProtokollBtn, &QPushButton::clicked, this, [this] { emit protokollZeigen(); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

// The picture is drawn against the window colour of this moment, so a later palette change shows
// after the next call.
void UebSerieFertigForm::werteSetzen(const SerienEndwerte& w) {
    GesamtleistungLab->setText(w.gesamtleistung);
    BewertLab->setText(w.bewertung);
    SchulnotelLab->setText(w.notenBezeichnung);
    NoteLab->setText(w.note);
    BewertSkalaImg->setPixmap(
        QPixmap::fromImage(Skalenbild(w.leistung, w.skala, palette().color(QPalette::Window))));
}

} // namespace kreidolin
