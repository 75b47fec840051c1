/*
 * Runs the inherited print dialog for a worksheet drawing and shows the sheet's orientation above
 * its fields.
 */
#include "worksheet/ui/TArbblattDruckForm.h"

#include <QLabel>
#include <QLayout>
#include <QPagedPaintDevice>

#include "worksheet/Seitendruck.h"

namespace kreidolin {

TArbblattDruckForm::TArbblattDruckForm(Druckfelder& werte, Druckplatz& druckplatz, UiPort& ui,
                                       QWidget* parent, const QLocale& locale)
    : TDruckForm(kArbeitsblattDruckenTitel, werte, druckplatz, ui, parent, locale), werte_(werte) {
    setObjectName(QStringLiteral("ArbblattDruckForm"));
    OrientLab = new QLabel(kHochText, this);
    OrientLab->setObjectName(QStringLiteral("OrientLab"));
    if (auto* l = qobject_cast<QBoxLayout*>(layout())) l->insertWidget(0, OrientLab);
}

bool TArbblattDruckForm::ArbeitsblattZeigen(const Zeichnungsaufnahme& zeichnung, double verhaeltnis,
                                            bool querformat) {
    // werte_ is the same object the base form works on, so the exchange must come before Zeigen.
    // The second one below runs whether or not printing took place, so the caller's values keep
    // their portrait meaning.
    if (querformat) DruckfelderQuerTauschen(werte_);
    OrientLab->setText(querformat ? kQuerText : kHochText);
    const bool gedruckt = Zeigen(
        verhaeltnis, QStringLiteral("Arbeitsblatt"),
        [&zeichnung, querformat](QPagedPaintDevice& geraet, const Druckmasse& masse, int seiten) {
            // Set before ZeichnungDrucken begins painting, as the first page takes its layout
            // then.
            geraet.setPageOrientation(querformat ? QPageLayout::Landscape : QPageLayout::Portrait);
            return ZeichnungDrucken(geraet, zeichnung, masse, seiten);
        });
    if (querformat) DruckfelderQuerTauschen(werte_);
    return gedruckt;
}

} // namespace kreidolin
