#pragma once

#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>

#include "board/Blattanlage.h"
#include "board/Tafelverlassen.h"
#include "board/Tafelwerkzeuge.h"

class QToolButton;
class QWidget;

namespace kreidolin {

struct Einstellungen;
struct Szene;
struct Dokument;
class Ansichtsknoepfe;
class Bildblattknoepfe;
class Blattmenue;
class Chronikmenue;
class UiPort;
class Leinwandbedienung;
class Szenenaufbau;
class Tafelstrich;
class Tafelwerkzeugleiste;
class Verknuepfungsknoepfe;

// Wires the whiteboard's drawing tools into the main window: the stroke engine behind the
// canvas, the tool buttons and menus, the repaint of what a stroke changed.
class Tafelverdrahtung : public QObject {
    Q_OBJECT
public:
    Tafelverdrahtung(QWidget* hauptfenster, QWidget* bild, QWidget* werkzeugleiste,
                     Leinwandbedienung& leinwand, Dokument& dok, Szene& szene, Szenenaufbau& aufbau,
                     Einstellungen& einst, UiPort& ui,
                     std::function<void(const QRect&)> neuZeichnen, BlattDienste blatt);
    ~Tafelverdrahtung() override;

    Tafelstrich& strich() { return *strich_; }
    Tafelwerkzeugleiste& leiste() { return *leiste_; }
    Blattmenue& blatt() { return *blatt_; }
    Chronikmenue& chronik() { return *chronik_; }
    Ansichtsknoepfe& ansicht() { return *ansicht_; }
    Bildblattknoepfe& bildblatt() { return *bildblatt_; }
    Verknuepfungsknoepfe& verknuepfungen() { return *verknuepfungen_; }
    Tafelwerkzeuge& werkzeuge() { return werkzeuge_; }
    // "Tafelanschrieb verlassen" with what it needs beyond the chronicle.
    void verlassenEinrichten(Dokument& dok, UiPort& ui, TafelverlassenDienste dienste);
    QToolButton* BlattVerlassenPan = nullptr;
    // Whether the board as shown is the one last stored in the chronicle.
    bool inChronikAbgelegt() const { return inChronikAbgelegt_; }

private:
    Tafelwerkzeuge werkzeuge_;
    bool inChronikAbgelegt_ = false;
    std::unique_ptr<Tafelstrich> strich_;
    Tafelwerkzeugleiste* leiste_ = nullptr;
    Blattmenue* blatt_ = nullptr;
    Chronikmenue* chronik_ = nullptr;
    Ansichtsknoepfe* ansicht_ = nullptr;
    Bildblattknoepfe* bildblatt_ = nullptr;
    Verknuepfungsknoepfe* verknuepfungen_ = nullptr;
    Leinwandbedienung& leinwand_;
    Szenenaufbau& aufbau_;
};

} // namespace kreidolin
