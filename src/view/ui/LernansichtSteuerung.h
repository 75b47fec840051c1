#pragma once

#include <QObject>
#include <array>

#include "view/szene/Szene.h"
#include "view/szene/Szenenaufbau.h"

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QWidget;

namespace kreidolin {

// The learning view's controls in the tool bar and their menu entries: zoom, layers, numbering,
// cover all and uncover all. Buttons and menu entries show the same state; every change goes
// to the scene.
class LernansichtSteuerung : public QObject {
    Q_OBJECT
public:
    // Puts the controls at the top of `leiste` and the entries at the top of `menue`.
    LernansichtSteuerung(Szene& szene, Szenenaufbau& aufbau, QWidget* leiste, QMenu* menue,
                         QObject* parent = nullptr);

    // Shows the scene's zoom level, layer switches and numbering mode.
    void zustandZeigen();

    void ZoomSetzen(int stufe);
    void ZoomRein();
    void ZoomRaus();
    void NummerModusSetzen(int modus);
    // Moves the visible window by the given fractions of its own width and height.
    void AusschnittScrollen(double dx, double dy);
    void EbeneUmschalten(int ebene);
    void AlleAbdeckenBtnClick();
    void AlleAufdeckenBtnClick();

    std::array<QPushButton*, 3> ZoomPan{};    // ZoomPan0, ZoomPan2, ZoomPan4
    std::array<QAction*, 3> ZoomEintrag{};    // "&100 %", "1&50 %", "&200 % "
    std::array<QCheckBox*, 4> EbeneCheck{};   // Ebene0Check ... Ebene3Check
    std::array<QAction*, 4> EbeneEintrag{};   // "&Basisbild" ... "&Layout"
    std::array<QPushButton*, 3> NummerMode{}; // NummerModeFragez, NummerModeSort, NummerModeZufall
    std::array<QAction*, 3> NummerEintrag{};  // "&Fragezeichen", "&Geordnet", "&Zufällig"
    QPushButton* AlleAbdeckenBtn = nullptr;
    QPushButton* AlleAufdeckenBtn = nullptr;

signals:
    // A control changed the scene.
    void geaendert();

private:
    void ebeneGeaendert(int ebene, bool an);

    Szene& szene_;
    Szenenaufbau& aufbau_;
};

} // namespace kreidolin
