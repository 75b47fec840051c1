#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QWidget;
class QWidgetAction;

namespace kreidolin {

class Themennavigation;
class TThemenlisteForm;
class Druckplatz;
class UiPort;

// The menu "&Themenauswahl": its fixed entries, the paging entries and one radio entry per
// document of the shown page. A page of 26 or more documents is laid out in two columns: the
// page's entries sit side by side in one widget of the menu, the second column starting at the
// entry the paging names; the digits 1 … 9 open the first nine documents as their accelerators
// do in a plain menu, and the arrow keys and Enter move through and open the page's entries.
// Two-column pages show the fixed entries at the head of the first column, as a menu broken
// into columns does; their letters still choose them.
class ThemenMenue : public QObject {
    Q_OBJECT
public:
    ThemenMenue(Themennavigation& navigation, UiPort& ui, Druckplatz& druckplatz, QWidget* fenster);
    ~ThemenMenue() override;

    QMenu* menue() const { return menue_; }
    // Opens the menu again from the menu bar after paging.
    void WiederOeffnen(QMenuBar* leiste);
    // Shows the navigation's list and page: entries made anew when the list changed.
    void Auffrischen();

    // The document entries, in list order; the visible ones are on the shown page.
    const std::vector<QAction*>& dokumentEintraege() const { return eintraege_; }
    // The widget of a two-column page, null while the page has one column.
    QWidget* spaltenWidget() const;
    // The entry of a two-column page that the keyboard has reached: its document position
    // (−1 for a fixed entry or none) and its action (null for none).
    int tastaturPosition() const;
    QAction* tastaturEintrag() const;

    QAction* Startseite1 = nullptr;
    QAction* ZuvorGezeigt1 = nullptr;
    QAction* VorherigesDokument1 = nullptr;
    QAction* NaechstesDokument1 = nullptr;
    QAction* OrdnerNeuEinlesen1 = nullptr;
    QAction* OrdnerWaehlen1 = nullptr;
    QAction* ThemenlisteDrucken1 = nullptr;
    QAction* Vorherige60 = nullptr;
    QAction* Naechste60 = nullptr;

    TThemenlisteForm& themenlisteForm();
    void ThemenlisteDrucken1Click();

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void eintraegeErzeugen();
    void seiteAuslegen();
    void spaltenAuslegen(int anfang, int ende, int umbruch);
    bool spaltenTaste(int taste);
    void kursorSetzen(int zelle);
    int ersteZelle() const;

    Themennavigation& nav_;
    UiPort& ui_;
    Druckplatz& druckplatz_;
    QWidget* fenster_;
    QMenu* menue_ = nullptr;
    QActionGroup* gruppe_ = nullptr;
    std::vector<QAction*> eintraege_;
    QWidgetAction* spalten_ = nullptr;
    // One button of a two-column page.
    struct Zelle {
        QWidget* knopf;
        QAction* aktion;
        int spalte;
        int position; // of the document, −1 for a fixed entry
    };
    std::vector<Zelle> zellen_;
    QList<QAction*> feste_;      // the fixed entries with their separators
    int kursor_ = -1;            // the highlighted cell
    std::vector<QString> pfade_; // the list the entries were made for
    std::unique_ptr<TThemenlisteForm> listeForm_;
};

} // namespace kreidolin
