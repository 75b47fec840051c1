/*
 * Puts three radio groups and the inherited time-limit group into the option column of the shared
 * dialog. Values run both ways by item index: setWerte selects the stored items and werte reads
 * them back, each after the base class has handled the time limit. setDokTyp changes a caption and
 * leaves the selection alone.
 */
#include "exercise/ui/TUebOptFragenForm.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "exercise/ui/Radiogruppe.h"

namespace kreidolin {

TUebOptFragenForm::TUebOptFragenForm(QWidget* parent)
    : UebOptDialog(QStringLiteral("UebOptFragenForm"),
                   QStringLiteral("Übungseinstellungen für Einzelfragen und "
                                  "Multiple-Choice-Fragen"),
                   QStringLiteral(" Zeitlimit von: "), parent),
      zuordnungFalsch_(new Radiogruppe(
          QStringLiteral("ZuordnungFalsch"), QStringLiteral(" Abfragemodus "),
          {QStringLiteral(" Solange wiederholen, bis jede Frage richtig beantwortet wurde "),
           QStringLiteral(" Jede Frage nur einmal stellen ")})),
      zuordnungstexte_(new Radiogruppe(
          QStringLiteral("Zuordnungstexte"), QStringLiteral(" Reihenfolge der Antwortvorgaben "),
          {QStringLiteral(" Alphabetisch geordnet "), QStringLiteral(" Zufällig gemischt ")})),
      zuordnungsziele_(new Radiogruppe(
          QStringLiteral("Zuordnungsziele"), QStringLiteral(" Reihenfolge der Fragen "),
          {QStringLiteral(" Wie vorgegeben geordnet "), QStringLiteral(" Zufällig gemischt ")})) {
    // The groups get no parent here. gruppen() already belongs to the dialog's layout, so adding
    // them makes them children of the dialog, which then deletes them.
    gruppen()->addWidget(zuordnungFalsch_);
    auto* reihe = new QHBoxLayout;
    reihe->setSpacing(10);
    reihe->addWidget(zuordnungstexte_, 1);
    reihe->addWidget(zuordnungsziele_, 1);
    gruppen()->addLayout(reihe);
    auto* zeit = new QHBoxLayout;
    // Equal stretch on both sides keeps the time-limit group to about half the width, in line with
    // the left group above.
    zeit->addWidget(zeitlimit(), 1);
    zeit->addStretch(1);
    gruppen()->addLayout(zeit);
    // Must come last, because sizeHint() covers just the groups added so far.
    resize(760, sizeHint().height());
}

UebOptWerte TUebOptFragenForm::werte() const {
    // Starting from the base result keeps the time limit; a fresh UebOptWerte would lose it.
    UebOptWerte w = UebOptDialog::werte();
    w.ZuordnungFalsch = zuordnungFalsch_->itemIndex();
    w.Zuordnungstexte = zuordnungstexte_->itemIndex();
    w.Zuordnungsziele = zuordnungsziele_->itemIndex();
    return w;
}

void TUebOptFragenForm::setWerte(const UebOptWerte& w) {
    UebOptDialog::setWerte(w);
    zuordnungFalsch_->setItemIndex(w.ZuordnungFalsch);
    zuordnungstexte_->setItemIndex(w.Zuordnungstexte);
    zuordnungsziele_->setItemIndex(w.Zuordnungsziele);
}

void TUebOptFragenForm::setDokTyp(int dokTyp) {
    // Item 0 keeps its index under either caption, so stored values stay valid: 3 shows the given
    // order, 2 the alphabetical one.
    zuordnungstexte_->item(0)->setText(dokTyp == 3 ? QStringLiteral(" Wie vorgegeben geordnet ")
                                                   : QStringLiteral(" Alphabetisch geordnet "));
}

} // namespace kreidolin
