#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "canvas/Punktaktivierung.h"
#include "canvas/Zeigersteuerung.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QToolButton;
class QTabletEvent;
class QTouchEvent;
class QWheelEvent;

namespace kreidolin {

class Abdeckpanel;
class Druckplatz;
class Leinwandbild;
class TInfoBoxForm;
class Zeigerformen;

// The main window's controls the canvas works with.
struct LeinwandFenster {
    QWidget* hauptfenster = nullptr;
    Leinwandbild* bild = nullptr;      // `LernKartPicImg`, the displayed bitmap centred in it
    QWidget* startInfo = nullptr;      // `StartInfoPan`
    QWidget* werkzeugleiste = nullptr; // `WerkzeugPan`: the tool buttons go here
    QMenuBar* menues = nullptr;        // the menu "&Werkzeuge" goes here
};

// What the canvas asks of the main window.
struct LeinwandDienste {
    std::function<void()> weissesBlatt;   // a white whiteboard sheet; may be empty
    std::function<bool()> wechselErlaubt; // before a document link replaces the document
    std::function<void(const QString& pfad)> dokumentOeffnen;
    std::function<void(const QString& ordner)> ordnerOeffnen;
    std::function<QString()> aktuellerOrdner;
    std::function<QString()> themenordner;
    std::function<void(bool hinein)> zoomen; // Ctrl with the mouse wheel
    QString programmordner;
    // Every change of the tool, after the canvas's own buttons show it; may be empty.
    std::function<void(int werkzeug)> werkzeugGewaehlt;
};

// Hands the drawing tools' events to the stroke engine the main window plugs in later; without
// one they end here.
class Strichweiterleitung : public Strichmaschine {
public:
    void StrichVerarbeiten(const Strichereignis& e) override {
        if (ziel) ziel->StrichVerarbeiten(e);
    }
    Strichmaschine* ziel = nullptr;
};

// The canvas's controls and their wiring: the tool buttons and menu entries, the area frame
// with its info panel and crosshair, the cover sheet, the info box. Pointer events of the
// picture control go to the pointer logic, which calls back here to show the result.
class Leinwandbedienung : public QObject, public LeinwandOberflaeche {
    Q_OBJECT
public:
    Leinwandbedienung(LeinwandFenster fenster, Dokument& dok, Szene& szene, Szenenaufbau& aufbau,
                      UiPort& ui, Druckplatz& druckplatz, const Zeigerformen& zeiger,
                      LeinwandDienste dienste);
    ~Leinwandbedienung() override;

    Zeigersteuerung& steuerung() { return *steuerung_; }
    // The drawing tools' events go to this engine from now on.
    void strichmaschineSetzen(Strichmaschine* s) { strich_.ziel = s; }
    void werkzeugGewaehltSetzen(std::function<void(int)> f) {
        dienste_.werkzeugGewaehlt = std::move(f);
    }
    QMenu* werkzeugMenue() const { return werkzeugMenue_; }

    // Whether a press on the start information starts a white whiteboard sheet.
    bool weissesBlattMoeglich() const { return bool(dienste_.weissesBlatt); }

    // Another document was opened or the document was closed.
    void DokumentGewechselt();

    void AbdeckerBtnMouseDown();
    void Abdeckblatteinblenden1Click();
    void Abdeckblattausblenden1Click();

    // LeinwandOberflaeche
    bool startInfoSichtbar() const override;
    void startInfoVerbergenUndWeissesBlatt() override;
    void zeigerSetzen(const Leinwandzeiger& zeiger) override;
    void fadenkreuzZeigen(QPoint punkt) override;
    void fadenkreuzVerbergen() override;
    void bereichZeigen(const Bereich& bereich, bool sichtbar, const QString& info) override;
    void werkzeugAnzeigen(int werkzeug) override;
    void punktAktivieren(int index) override;

    QToolButton* ZeigerBtn = nullptr;
    QToolButton* HandBtn = nullptr;
    QToolButton* BereichBtn = nullptr;
    QToolButton* AbdeckerBtn = nullptr;
    QAction* WerkZeiger1 = nullptr;
    QAction* WerkVerschiebehand1 = nullptr;
    QAction* Abdeckblatteinblenden1 = nullptr;
    QAction* Abdeckblattausblenden1 = nullptr;
    QWidget* BereichX1Pan = nullptr;
    QWidget* BereichY1Pan = nullptr;
    QWidget* BereichX2Pan = nullptr;
    QWidget* BereichY2Pan = nullptr;
    QLabel* BereichInfoPan = nullptr;
    QWidget* ZFadenX = nullptr;
    QWidget* ZFadenY = nullptr;
    Abdeckpanel* AbdeckPan = nullptr;
    std::unique_ptr<TInfoBoxForm> infoBox;

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void knoepfeErzeugen();
    void radDrehen(const QWheelEvent& e);
    void stiftBewegen(QTabletEvent& e);
    bool beruehren(QTouchEvent& e);
    void abdeckerZeigen();
    void menueErzeugen();
    void bereichErzeugen();

    LeinwandFenster fenster_;
    Dokument& dok_;
    Szene& szene_;
    UiPort& ui_;
    const Zeigerformen& zeiger_;
    LeinwandDienste dienste_;
    Strichweiterleitung strich_;
    QMenu* werkzeugMenue_ = nullptr;
    std::unique_ptr<Zeigersteuerung> steuerung_;
    int werkzeugVorRadierer_ = 0; // while the stylus's eraser end touches
    enum class Finger { Keiner, Einer, Zwei };
    Finger finger_ = Finger::Keiner;
    QPoint fingerMitte_;
};

} // namespace kreidolin
