#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "exercise/Uebungswirt.h"
#include "network/Netzleitung.h"
#include "network/Netzteilnahme.h"

class QAction;
class QGridLayout;
class QMainWindow;
class QMenu;
class QPushButton;

namespace kreidolin {

struct Dokument;
struct Einstellungen;
struct Szene;
class DokumentDienste;
class Druckplatz;
class Ergebnisse;
class TKommVerzForm;
class TMasterProtForm;
class TNetzUebungTnStartForm;
class UiPort;
class Uebungsverdrahtung;

// What the network exercise needs of the main window.
struct NetzDienste {
    std::function<bool()> wechselErlaubt; // the save prompt before the channel's document opens
    std::function<void()> bestenlisteZeigen;
};

// Wires the network exercise into the main window: the menu "Lehrer&steuerung" and
// `NetzUebInitBtn` for the teacher, "An Netzwerk-Übung &teilnehmen..." and
// `NetzUebTeilnehmenBtn` for the pupil, "Netzwerk-&Kommunikation..." in the options. The
// pupil's run is the main window's run of kind 1; this is its network host.
class Netzverdrahtung : public QObject, public Uebungswirt {
    Q_OBJECT
public:
    Netzverdrahtung(QMainWindow* hauptfenster, Dokument& dok, Szene& szene, Einstellungen& einst,
                    UiPort& ui, Druckplatz& druckplatz, DokumentDienste& umgebung,
                    Uebungsverdrahtung& uebung, NetzDienste dienste);
    ~Netzverdrahtung() override;

    void Netzwerkuebunginitiieren1Click();
    void LehrerNetzwerkUebungbeenden1Click();
    void NetzwerkbungKontrollanzeige1Click();
    void Netzwerkuebung1Click();
    void NetzwerkKommunikation1Click();

    // The program closes: a pupil's run counts as aborted (reported once); a PC that initiated
    // during this run deletes its channel's files.
    void abbruchMelden() { teilnahme_.endeMelden(); }
    void aufraeumen();

    Netzleitung& leitung() { return leitung_; }
    Netzteilnahme& teilnahme() { return teilnahme_; }
    TMasterProtForm& kontrollanzeige();
    TNetzUebungTnStartForm& teilnahmeDialog();
    TKommVerzForm& kommunikationsDialog();

    // Uebungswirt: the network hooks of the main window's run.
    void netzEndeMelden() override;
    void startbildWiederherstellen() override;
    bool netzWiederholen() override;

    QMenu* Lehrersteuerung1 = nullptr;
    QAction* Netzwerkuebunginitiieren1 = nullptr;
    QAction* LehrerNetzwerkUebungbeenden1 = nullptr;
    QAction* NetzwerkbungKontrollanzeige1 = nullptr;
    QAction* Netzwerkuebung1 = nullptr;
    QAction* NetzwerkKommunikation1 = nullptr;
    QPushButton* NetzUebInitBtn = nullptr;
    QPushButton* NetzUebTeilnehmenBtn = nullptr;

private:
    Netzverbindung verbindung() const;
    bool beitreten(const QString& name);
    void menuesAuffrischen();
    void knoepfeAnordnen(int modus);

    QMainWindow* hauptfenster_;
    Dokument& dok_;
    Szene& szene_;
    Einstellungen& einst_;
    UiPort& ui_;
    Druckplatz& druckplatz_;
    DokumentDienste& umgebung_;
    Uebungsverdrahtung& uebung_;
    NetzDienste dienste_;
    Netzleitung leitung_;
    Netzteilnahme teilnahme_;
    std::unique_ptr<TMasterProtForm> kontrollanzeige_;
    std::unique_ptr<TNetzUebungTnStartForm> teilnahmeDialog_;
    std::unique_ptr<TKommVerzForm> kommunikation_;
    QGridLayout* raster_ = nullptr;
};

} // namespace kreidolin
