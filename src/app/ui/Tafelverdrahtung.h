#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "board/Tafelwerkzeuge.h"

class QLabel;
class QWidget;

namespace kreidolin {

struct Einstellungen;
struct Szene;
class Leinwandbedienung;
class Szenenaufbau;
class Tafelstrich;
class Tafelwerkzeugleiste;

// Wires the whiteboard's drawing tools into the main window: the stroke engine behind the
// canvas, the tool buttons and menus, the repaint of what a stroke changed.
class Tafelverdrahtung : public QObject {
    Q_OBJECT
public:
    Tafelverdrahtung(QWidget* hauptfenster, QLabel* bild, QWidget* werkzeugleiste,
                     Leinwandbedienung& leinwand, Szene& szene, Szenenaufbau& aufbau,
                     Einstellungen& einst, std::function<void(const QRect&)> neuZeichnen);
    ~Tafelverdrahtung() override;

    Tafelstrich& strich() { return *strich_; }
    Tafelwerkzeugleiste& leiste() { return *leiste_; }
    Tafelwerkzeuge& werkzeuge() { return werkzeuge_; }
    // Whether the board as shown is the one last stored in the chronicle.
    bool inChronikAbgelegt() const { return inChronikAbgelegt_; }

private:
    Tafelwerkzeuge werkzeuge_;
    bool inChronikAbgelegt_ = false;
    std::unique_ptr<Tafelstrich> strich_;
    Tafelwerkzeugleiste* leiste_ = nullptr;
    Leinwandbedienung& leinwand_;
};

} // namespace kreidolin
