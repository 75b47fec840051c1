/*
 * Places a two-way query mode beside the inherited time-limit group and adds that mode to the
 * values the base class reads and writes. Item 0 is free assignment, item 1 the single query.
 */
#include "exercise/ui/TUebOptKorbForm.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "exercise/ui/Radiogruppe.h"

namespace kreidolin {

TUebOptKorbForm::TUebOptKorbForm(QWidget* parent)
    : UebOptDialog(QStringLiteral("UebOptKorbForm"),
                   QStringLiteral("Übungseinstellungen für Cluster-Übung"),
                   QStringLiteral(" Mit Zeitlimit: "), parent),
      abfrageModus_(new Radiogruppe(
          QStringLiteral("AbfrageModus"), QStringLiteral(" Abfragemodus "),
          {QStringLiteral(" Freie Zuordnung "), QStringLiteral(" Einzelabfrage Texte/Bilder ")})) {
    auto* oben = new QHBoxLayout;
    oben->setSpacing(10);
    oben->addWidget(abfrageModus_, 1);
    // The base class creates this group but puts it in no layout, so each dialog has to place it.
    oben->addWidget(zeitlimit(), 1);
    gruppen()->addLayout(oben);
    resize(700, sizeHint().height());
}

UebOptWerte TUebOptKorbForm::werte() const {
    UebOptWerte w = UebOptDialog::werte();
    w.AbfrageModus = abfrageModus_->itemIndex();
    return w;
}

void TUebOptKorbForm::setWerte(const UebOptWerte& w) {
    UebOptDialog::setWerte(w);
    abfrageModus_->setItemIndex(w.AbfrageModus);
}

} // namespace kreidolin
