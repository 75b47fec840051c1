/*
 * Shows the inherited time-limit group alone, so the base versions of werte and setWerte are
 * enough and nothing is overridden here.
 */
#include "exercise/ui/TUebOptKreuzverbindungForm.h"

#include <QVBoxLayout>

#include "exercise/ui/Radiogruppe.h"

namespace kreidolin {

TUebOptKreuzverbindungForm::TUebOptKreuzverbindungForm(QWidget* parent)
    : UebOptDialog(QStringLiteral("UebOptKreuzverbindungForm"),
                   QStringLiteral("Übungseinstellungen für Über-Kreuz-Zuordnung"),
                   QStringLiteral(" Mit Zeitlimit: "), parent) {
    gruppen()->addWidget(zeitlimit());
    resize(560, sizeHint().height());
}

} // namespace kreidolin
