/*
 * Connects the two print actions of the File menu with the print dialog and the printer setup. The
 * dialog is built on first use and then kept, while ratio, title and picture come from the live
 * view and document through references, so both must outlive this object.
 */
#include "app/ui/Druckverdrahtung.h"

#include <QAction>
#include <QMenu>

#include "canvas/Zeigersteuerung.h"
#include "core/modell/Dokument.h"
#include "core/ui/Druckplatz.h"
#include "worksheet/Ansichtsdruck.h"
#include "worksheet/Seitendruck.h"
#include "worksheet/ui/TDruckForm.h"

namespace kreidolin {

Druckverdrahtung::Druckverdrahtung(QWidget* hauptfenster, QMenu* datei, QAction* nach,
                                   const Zeigersteuerung& steuerung, const Dokument& dok,
                                   Druckplatz& druckplatz, UiPort& ui)
    : QObject(hauptfenster), hauptfenster_(hauptfenster), steuerung_(steuerung), dok_(dok),
      druckplatz_(druckplatz), ui_(ui), werte_(AnsichtsdruckVorgabe(QLocale())) {
    Drucken1 = new QAction(QStringLiteral("&Drucken..."), this);
    Drucken1->setObjectName(QStringLiteral("Drucken1"));
    Drucken1->setShortcut(QKeySequence::Print);
    Druckereinrichtung1 = new QAction(QStringLiteral("D&ruckereinrichtung..."), this);
    Druckereinrichtung1->setObjectName(QStringLiteral("Druckereinrichtung1"));
    // Without a menu the actions still exist and stay connected, so the other methods need no null
    // check for them.
    if (datei) {
        // Before the separator that ends the group; at the end when there is none.
        QAction* vor = nullptr;
        const QList<QAction*> eintraege = datei->actions();
        // If `nach` is not in the menu, indexOf gives -1 and the search starts at entry 0, so the
        // group lands before the menu's first separator.
        for (qsizetype i = eintraege.indexOf(nach) + 1; i < eintraege.size() && !vor; ++i)
            if (eintraege[i]->isSeparator()) vor = eintraege[i];
        // A null `vor` makes Qt append. Inserting all three before the same entry keeps them in
        // the order of these calls.
        datei->insertSeparator(vor);
        datei->insertAction(vor, Drucken1);
        datei->insertAction(vor, Druckereinrichtung1);
    }
    connect(Drucken1, &QAction::triggered, this, &Druckverdrahtung::Drucken1Click);
    connect(Druckereinrichtung1, &QAction::triggered, this,
            &Druckverdrahtung::Druckereinrichtung1Click);
}

// Defined here, where TDruckForm is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
Druckverdrahtung::~Druckverdrahtung() = default;

TDruckForm& Druckverdrahtung::druckForm() {
    if (!druckForm_)
        druckForm_ = std::make_unique<TDruckForm>(kAnsichtDruckenTitel, werte_, druckplatz_, ui_,
                                                  hauptfenster_);
    return *druckForm_;
}

void Druckverdrahtung::Drucken1Click() {
    // The method is public and can be called without the action, so the disabled state has to be
    // checked here too.
    if (!Drucken1->isEnabled()) return;
    // Ratio and title are read when the dialog opens, but the picture is fetched only when the
    // callback runs.
    druckForm().Zeigen(steuerung_.Druckverhaeltnis(), AnsichtsdruckAuftrag(dok_.Header.titel),
                       [this](QPagedPaintDevice& geraet, const Druckmasse& masse, int seiten) {
                           return BildDrucken(geraet, steuerung_.Bereichsbild(), masse, seiten);
                       });
}

void Druckverdrahtung::Druckereinrichtung1Click() {
    druckplatz_.einrichten(hauptfenster_);
}

void Druckverdrahtung::freigeben(bool an) {
    Drucken1->setEnabled(an);
    Druckereinrichtung1->setEnabled(an);
}

} // namespace kreidolin
