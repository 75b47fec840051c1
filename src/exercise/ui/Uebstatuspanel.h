#pragma once

#include <QFrame>
#include <utility>
#include <vector>

#include "exercise/Uebungsbeobachter.h"

class QGridLayout;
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

    // Caption and value share a line (the column is short), or stand one above the other.
    bool eng() const { return eng_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void anordnen(bool eng);
    void platzPruefen();

    QGridLayout* raster_ = nullptr;
    std::vector<std::pair<QWidget*, QWidget*>> paare_; // caption, value
    int gestapelt_ = 0; // the panel's height with captions above values
    bool eng_ = false;
};

// The explanation of the figures, as the "?" of the status panel shows it.
QString KennzahlenErklaerung();

} // namespace kreidolin
