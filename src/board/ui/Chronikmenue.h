#pragma once

#include <QObject>
#include <functional>

#include "board/Blattanlage.h"
#include "board/Chronik.h"

class QMenu;
class QToolButton;
class QWidget;

namespace kreidolin {

struct Dokument;
struct Einstellungen;
struct Szene;
class UiPort;
class Zeigersteuerung;

// The chronicle's two buttons: "In Chronik ablegen" stores the view, "Aus Chronik abrufen"
// opens the menu of stored pictures, newest first, each with its thumbnail.
class Chronikmenue : public QObject {
    Q_OBJECT
public:
    Chronikmenue(QToolButton* zu, QToolButton* von, QWidget* hauptfenster, Dokument& dok,
                 Zeigersteuerung& steuerung, const Szene& szene, const Einstellungen& einst,
                 UiPort& ui, BlattDienste dienste, std::function<void()> titelZeigen,
                 bool& inChronikAbgelegt);

    void ZuChronikBtnClick();
    // Recalls the list entry `tag` as the board.
    void EintragAbrufen(int tag);
    // At program exit; false when the teacher cancels.
    bool Beenden();

    Chronik& chronik() { return chronik_; }
    QMenu* ChronikMenu = nullptr;

private:
    void ersterEintrag();

    QToolButton* zu_;
    QToolButton* von_;
    QWidget* hauptfenster_;
    Dokument& dok_;
    Zeigersteuerung& steuerung_;
    const Szene& szene_;
    const Einstellungen& einst_;
    UiPort& ui_;
    BlattDienste dienste_;
    std::function<void()> titelZeigen_;
    bool& inChronikAbgelegt_;
    Chronik chronik_;
};

} // namespace kreidolin
