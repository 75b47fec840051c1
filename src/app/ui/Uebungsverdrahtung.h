#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "core/einstellungen/Arbeitsordner.h"

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;

namespace kreidolin {

struct Dokument;
struct Einstellungen;
struct Szene;
class Szenenaufbau;
class UiPort;
class Uebungslauf;
class Uebungsflaechenpanel;
class Uebstatuspanel;
class UebungsStartFenster;

// The controls of the main window that a run uses.
struct Uebungsfenster {
    QMainWindow* hauptfenster = nullptr;
    QWidget* bildPanel = nullptr;    // `LernKartPan`
    QWidget* leinwandbild = nullptr; // `LernKartPicImg`
    QWidget* werkzeugleiste = nullptr;
    QWidget* klappKnopf = nullptr; // `KlappPan`
};

// What the run needs of the main window.
struct UebungsfensterDienste {
    std::function<void()> lernansichtZeigen;
    std::function<void()> aufteilen; // the window follows the view mode
    std::function<void(int objekt)> punktAktivieren;
};

// Wires the exercise engine into the main window: the menu "&Übung", the tool buttons
// `UebungenBtn` and `LernKartBtn`, the clock `ZeitTimer`, the exercise panel over the canvas
// and the status panel. Holds no rule of a run; the engine does.
class Uebungsverdrahtung : public QObject {
    Q_OBJECT
public:
    Uebungsverdrahtung(Uebungsfenster fenster, Dokument& dok, Szene& szene, Szenenaufbau& aufbau,
                       Einstellungen& einst, const Arbeitsordner& ordner, UiPort& ui,
                       UebungsfensterDienste dienste, QObject* parent = nullptr);
    ~Uebungsverdrahtung() override;

    Uebungslauf& lauf() { return *lauf_; }
    Uebungsflaechenpanel& panel() { return *panel_; }
    Uebstatuspanel& status() { return *status_; }
    UebungsStartFenster& startFenster() { return *start_; }
    QMenu* menue() const { return menue_; }
    QPushButton* uebungenBtn() const { return UebungenBtn; }
    QPushButton* lernKartBtn() const { return LernKartBtn; }
    QTimer* zeitTimer() const { return ZeitTimer; }

    // The status switch changed: the panel follows at once.
    void statusSichtbarkeit();

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void uebungsansichtZeigen();
    void lernansichtZeigen();
    void panelPlatzieren();
    void szeneNeuZeichnen();
    void knoepfeErzeugen();
    void leistenknoepfeSperren(bool sperren);
    void menueErzeugen();

    Uebungsfenster fenster_;
    Dokument& dok_;
    Szene& szene_;
    Szenenaufbau& aufbau_;
    Einstellungen& einst_;
    UebungsfensterDienste dienste_;
    std::unique_ptr<UebungsStartFenster> start_;
    std::unique_ptr<Uebungslauf> lauf_;
    Uebungsflaechenpanel* panel_ = nullptr;
    Uebstatuspanel* status_ = nullptr;
    QTimer* ZeitTimer = nullptr;
    QMenu* menue_ = nullptr;
    QAction* UebungStart1 = nullptr;
    QAction* UebOpt1 = nullptr;
    QAction* Lernkarte1 = nullptr;
    QPushButton* UebungenBtn = nullptr;
    QPushButton* LernKartBtn = nullptr;
    std::vector<QPointer<QWidget>> gesperrt_;
    std::vector<QPointer<QAction>> gesperrteEintraege_;
};

} // namespace kreidolin
