#pragma once

#include <QObject>
#include <memory>

#include "worksheet/Druckfelder.h"

class QAction;
class QMenu;
class QWidget;

namespace kreidolin {

struct Dokument;
class Druckplatz;
class TDruckForm;
class UiPort;
class Zeigersteuerung;

// Wires printing the view into the main window: the File menu's "&Drucken..." and
// "D&ruckereinrichtung...", and the print dialog that the board's button opens too. Holds the
// dialog's values for the run.
class Druckverdrahtung : public QObject {
    Q_OBJECT
public:
    // The entries go into `datei` as a group of their own after the group of `nach` (the
    // saving entries).
    Druckverdrahtung(QWidget* hauptfenster, QMenu* datei, QAction* nach,
                     const Zeigersteuerung& steuerung, const Dokument& dok, Druckplatz& druckplatz,
                     UiPort& ui);
    ~Druckverdrahtung() override;

    void Drucken1Click();
    void Druckereinrichtung1Click();
    // Printing belongs to the learning view.
    void freigeben(bool an);

    QAction* Drucken1 = nullptr;
    QAction* Druckereinrichtung1 = nullptr;
    TDruckForm& druckForm();

private:
    QWidget* hauptfenster_;
    const Zeigersteuerung& steuerung_;
    const Dokument& dok_;
    Druckplatz& druckplatz_;
    UiPort& ui_;
    Druckfelder werte_;
    std::unique_ptr<TDruckForm> druckForm_;
};

} // namespace kreidolin
