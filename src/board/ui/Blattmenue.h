#pragma once

#include <QObject>
#include <memory>

#include "board/Blattanlage.h"

class QMenu;
class QToolButton;
class QWidget;

namespace kreidolin {

struct Dokument;
class TBlattAnzahlForm;
class TBlattTabelleForm;
class Zeigersteuerung;

// The button "Neues Blatt" with its menu of sheets: blank, lined, squared, music staves,
// tables and the school rulings, each fixed or with a count dialog.
class Blattmenue : public QObject {
    Q_OBJECT
public:
    Blattmenue(QToolButton* knopf, QWidget* hauptfenster, Dokument& dok, Zeigersteuerung& steuerung,
               BlattDienste dienste);
    ~Blattmenue() override;

    // A blank white sheet: the start page's first click and "Leeres Blatt - weiß".
    bool WeissesBlatt();
    bool BlattMachen(const Blattwunsch& wunsch);
    void FreiesBlatt(Blattart art);
    void FreieTabelle();
    void FreieFarbe();

    QToolButton* BlattBtn = nullptr;
    QMenu* BlattMenu = nullptr;

private:
    void menueErzeugen();

    QWidget* hauptfenster_;
    Dokument& dok_;
    Zeigersteuerung& steuerung_;
    BlattDienste dienste_;
    Blattanzahlen anzahlen_;
    std::unique_ptr<TBlattAnzahlForm> anzahlForm_;
    std::unique_ptr<TBlattTabelleForm> tabelleForm_;
};

} // namespace kreidolin
