#pragma once

#include <QObject>
#include <array>
#include <initializer_list>
#include <memory>

class QAction;
class QGridLayout;
class QLineEdit;
class QMenu;
class QToolButton;
class QWidget;

namespace kreidolin {

struct Einstellungen;
struct Szene;
struct Tafelwerkzeuge;
class Tafelstrich;
class TStempelForm;
class Zeigersteuerung;

// The controls the drawing tools live in.
struct Tafelfenster {
    QWidget* hauptfenster = nullptr;
    QWidget* bild = nullptr;           // `LernKartPicImg`: the text box sits on it
    QWidget* werkzeugleiste = nullptr; // `WerkzeugPan`
    QMenu* werkzeugMenue = nullptr;    // "&Werkzeuge"
};

// The drawing tools' buttons, their popup menus (pen kinds, widths, colours, stamps), the
// entries of the tools menu and the text input box. The handlers set the tool settings and
// choose the tool; drawing is the stroke engine's.
class Tafelwerkzeugleiste : public QObject {
    Q_OBJECT
public:
    Tafelwerkzeugleiste(Tafelfenster fenster, Zeigersteuerung& steuerung, Tafelstrich& strich,
                        Tafelwerkzeuge& werkzeuge, Einstellungen& einst, Szene& szene);
    ~Tafelwerkzeugleiste() override;

    // After every change of the tool: the checked buttons and menu entries, the text box.
    void werkzeugAnzeigen(int werkzeug);
    // The text tool was pressed at a point of `LernKartPicImg`.
    void texteingabeZeigen(QPoint punkt);

    void StiftBtnMouseDown();
    void StiftClick(int stiftart);
    void StrichdickeClick(int dicke);
    void FarbeClick(int index);
    void SymbolBtnMouseDown();
    void SymbolClick(int nummer);
    void StempelKonfig1Click();
    void TexteingabeBtnMouseDown();
    void MarkEntfBtnMouseDown();
    void RueckgaengigBtnMouseDown();
    // Font size and colour follow the width and colour; the box stays at its left and bottom.
    void texteingabeAktualisieren();
    // More buttons of the board's group, after those there.
    void knoepfeAnfuegen(std::initializer_list<QToolButton*> knoepfe);

    QToolButton* BlattBtn = nullptr;       // its menu is the sheets'
    QToolButton* BildOeffnenBtn = nullptr; // the picture sheets'
    QToolButton* AusClipboardBtn = nullptr;
    QToolButton* StiftBtn = nullptr;
    QToolButton* StrichdickeBtn = nullptr;
    QToolButton* FarbeBtn = nullptr;
    QToolButton* SymbolBtn = nullptr;
    QToolButton* RadierBtn = nullptr;
    QToolButton* TexteingabeBtn = nullptr;
    QToolButton* MarkEntfBtn = nullptr;
    QToolButton* RueckgaengigBtn = nullptr;
    QToolButton* ZuChronikBtn = nullptr; // the chronicle's
    QToolButton* VonChronikBtn = nullptr;
    QMenu* StiftMenu = nullptr;
    QMenu* StrichdickeMenu = nullptr;
    QMenu* FarbeMenu = nullptr;
    QMenu* SymbolMenu = nullptr;
    std::array<QAction*, 10> Stift{};
    std::array<QAction*, 4> Strichdicke{};
    std::array<QAction*, 31> Farbe{}; // by colour index; 15..20 stay empty
    std::array<QAction*, 10> Symbol{};
    QAction* StempelKonfig1 = nullptr;
    QAction* WerkRoterStiftdeckend1 = nullptr;
    QAction* WerkGelberMarkerteiltransparent1 = nullptr;
    QAction* WerkGruenerMarkerteiltransparent1 = nullptr;
    QAction* WerkRadierwerkzeug1 = nullptr;
    QAction* WerkGruenesHaekchen1 = nullptr;
    QAction* WerkRotesKreuz1 = nullptr;
    QAction* WerkSchlagwoertereinsetzen1 = nullptr;
    QAction* AlleZeichnungenentfernen1 = nullptr;
    QAction* Rueckgaengig1 = nullptr; // Ctrl+Z
    QAction* Wiederholen1 = nullptr;  // Ctrl+Y, Ctrl+Shift+Z
    QLineEdit* TexteingabeEdit = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void knoepfeErzeugen();
    void menuesErzeugen();
    void werkzeugMenueErzeugen();
    void texteingabeErzeugen();
    void stempelbilderErneuern();
    void popup(QMenu* menue, QToolButton* knopf, QPoint versatz);
    void texteingabePlatzieren(QPoint linksUnten);
    void texteingabeUebernehmen();
    void werkzeug(int code);

    Tafelfenster fenster_;
    Zeigersteuerung& steuerung_;
    Tafelstrich& strich_;
    Tafelwerkzeuge& werkzeuge_;
    Einstellungen& einst_;
    Szene& szene_;
    std::unique_ptr<TStempelForm> stempelForm_;
    QGridLayout* gitter_ = nullptr;
};

} // namespace kreidolin
