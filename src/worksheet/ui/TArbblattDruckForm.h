#pragma once

#include "worksheet/Arbeitsblattsitzung.h"
#include "worksheet/ui/TDruckForm.h"

class QLabel;

namespace kreidolin {

// "Arbeitsblatt drucken": the view's print dialog with the worksheet's measures and the line
// that says in which orientation the sheet comes out. Landscape exchanges margins and size
// while the dialog is shown.
class TArbblattDruckForm : public TDruckForm {
    Q_OBJECT
public:
    TArbblattDruckForm(Druckfelder& werte, Druckplatz& druckplatz, UiPort& ui,
                       QWidget* parent = nullptr, const QLocale& locale = QLocale());

    // Opens modally for the held drawing; true when it was printed.
    bool ArbeitsblattZeigen(const Zeichnungsaufnahme& zeichnung, double verhaeltnis,
                            bool querformat);

    QLabel* OrientLab = nullptr;

private:
    Druckfelder& werte_;
};

} // namespace kreidolin
