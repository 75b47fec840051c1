#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "core/einstellungen/Arbeitsordner.h"
#include "exercise/Uebungswirt.h"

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
class Ansichtsmodus;
class Szenenaufbau;
class UiPort;
class Uebungsaufbau;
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
    std::function<void()> ordnerDialog; // "&Dateiordner..."
};

// Wires the exercise engine into the main window, as the host of its runs: the menu "&Übung",
// the tool buttons `UebungenBtn` and `LernKartBtn`, the clock `ZeitTimer`, the exercise panel
// over the canvas and the status panel. Holds no rule of a run; the engine does.
class Uebungsverdrahtung : public QObject, public Uebungswirt {
    Q_OBJECT
public:
    Uebungsverdrahtung(Uebungsfenster fenster, Dokument& dok, Ansichtsmodus& ansicht,
                       Szenenaufbau& aufbau, Einstellungen& einst, const Arbeitsordner& ordner,
                       UiPort& ui, UebungsfensterDienste dienste, QObject* parent = nullptr);
    ~Uebungsverdrahtung() override;

    Uebungsaufbau& aufbau() { return *aufbau_; }
    Uebungslauf& lauf();
    Uebungsflaechenpanel& panel() { return *panel_; }
    Uebstatuspanel& status() { return *status_; }
    UebungsStartFenster& startFenster() { return *start_; }
    QMenu* menue() const { return menue_; }
    QPushButton* uebungenBtn() const { return UebungenBtn; }
    QPushButton* lernKartBtn() const { return LernKartBtn; }
    QTimer* zeitTimer() const { return ZeitTimer; }

    // The status switch changed: the panel follows at once.
    void statusSichtbarkeit();

    // The end window of the runs (the results' window), once it exists.
    void endfensterSetzen(UebungsendeFenster* fenster) { endfenster_ = fenster; }

    // Uebungswirt
    void uebungsansichtZeigen() override;
    void lernansichtZeigen() override;
    void uebungenKnopfSetzen(bool gedrueckt) override;
    void uhrLaufen(bool an) override;
    void szeneNeuZeichnen() override;
    void objekteNeuZeichnen() override;
    void frageWechselZeichnen(int alteFrage) override;
    void objektNeuZeichnen(int objekt) override;
    UebungsendeFenster* endfenster() override { return endfenster_; }
    void ordnerDialog() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void panelPlatzieren();
    void knoepfeErzeugen();
    void leistenknoepfeSperren(bool sperren);
    void menueErzeugen();

    Uebungsfenster fenster_;
    Dokument& dok_;
    Szene& szene_;
    Szenenaufbau& szenenaufbau_;
    Einstellungen& einst_;
    UebungsfensterDienste dienste_;
    std::unique_ptr<UebungsStartFenster> start_;
    std::unique_ptr<Uebungsaufbau> aufbau_;
    Uebungslauf* lauf_ = nullptr;
    UebungsendeFenster* endfenster_ = nullptr;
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
