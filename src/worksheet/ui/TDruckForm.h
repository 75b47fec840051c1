#pragma once

#include <QLocale>
#include <functional>

#include "core/ui/DialogAussehen.h"
#include "worksheet/Druckfelder.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QSpinBox;

namespace kreidolin {

class Druckplatz;
class UiPort;

// A print dialog that places a picture on the paper by margins and size in centimetres, with
// width and height kept in the picture's ratio while `SeitRatio` is checked. Its values live in
// `werte` for the whole run; the picture itself is painted by the caller.
class TDruckForm : public KreidolinDialog {
    Q_OBJECT
public:
    // Paints the job's page into the device at the measures, `seiten` times (the copies a
    // device does not make itself); false when it could not.
    using Seitenzeichnung =
        std::function<bool(QPagedPaintDevice& geraet, const Druckmasse&, int seiten)>;

    TDruckForm(const QString& titel, Druckfelder& werte, Druckplatz& druckplatz, UiPort& ui,
               QWidget* parent = nullptr, const QLocale& locale = QLocale());

    // Opens modally for a picture of the ratio width / height; "Drucken" prints it as a job of
    // the title. True when it was printed.
    bool Zeigen(double verhaeltnis, const QString& jobTitel, Seitenzeichnung zeichnen);

    void BreiteEditChange();
    void HoeheEditChange();
    void SeitRatioClick();
    void DrEinrBtnClick();
    void DruckBtnClick();

    QLineEdit* LiRandEdit = nullptr;
    QLineEdit* ObRandEdit = nullptr;
    QLineEdit* BreiteEdit = nullptr;
    QLineEdit* HoeheEdit = nullptr;
    QCheckBox* SeitRatio = nullptr;
    QSpinBox* KopienEdit = nullptr;
    QGroupBox* DruckerGroup = nullptr;
    QLabel* DruckerInfo = nullptr;
    QPushButton* DrEinrBtn = nullptr;
    QPushButton* DruckBtn = nullptr;
    QPushButton* AbbrBtn = nullptr;

protected:
    void done(int ergebnis) override;

private:
    void felderZeigen();
    Druckfelder felder() const;
    QLineEdit* edit(Druckfeld feld) const;
    // The height follows the width.
    void hoeheAnpassen();

    Druckfelder& werte_;
    Druckplatz& druckplatz_;
    UiPort& ui_;
    QLocale locale_;
    double verhaeltnis_ = 1.0;
    QString jobTitel_;
    Seitenzeichnung zeichnen_;
    bool gedruckt_ = false;
};

} // namespace kreidolin
