#pragma once

#include <QFrame>

#include "exercise/Uebungsbeobachter.h"

class QLabel;
class QPushButton;

namespace kreidolin {

// The status panel `UebStatusPan` of a run: right answers of all, failed attempts, the total
// score, the current success rate, the clock and the name, with "?" explaining the figures.
class Uebstatuspanel : public QFrame, public Uebungsbeobachter {
public:
    explicit Uebstatuspanel(QWidget* parent);

    void statusGeaendert(const UebDataTyp& ueb, const Statuswerte& s) override;
    void uhrGeaendert(const QString& uhrtext) override;

    // `KennzInfoBox`.
    void KennzInfoPanClick();

    QLabel* RichtigLab = nullptr;
    QLabel* GesAnzLab = nullptr;
    QLabel* FalschLab = nullptr;
    QLabel* GesamtleistungLab = nullptr;
    QLabel* QuoteLab = nullptr;
    QLabel* UebZeitModeLab = nullptr;
    QLabel* UebZeitLab = nullptr;
    QLabel* TNameLab = nullptr;
    QPushButton* KennzInfoPan = nullptr;
};

// The explanation of the figures, as the "?" of the status panel shows it.
QString KennzahlenErklaerung();

} // namespace kreidolin
