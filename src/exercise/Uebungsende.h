#pragma once

#include <QDateTime>
#include <QString>

#include "exercise/Notenskala.h"
#include "exercise/Protokolltext.h"
#include "exercise/UebDataTyp.h"
#include "exercise/Uebungslauf.h"

namespace kreidolin {

class Serienlauf;
class UiPort;
class Uebungslauf;
class Uebungswirt;
struct Einstellungen;

// What the end window shows of a finished run.
struct Endfensterwerte {
    QString richtig; // "9  von  12"
    QString falsch, quote, gesamtleistung, uhr;
    QString zeitArt;          // "Verbliebene Zeit:" / "Benötigte Zeit:"
    QString offen;            // open positions
    QString bewertung;        // the verbal grade
    QString note;             // grade or points
    QString notenBezeichnung; // "Note:" / "Punkte:"
    double leistung = 0.0;
    Notenskala skala;
    bool wiederholenWaehlbar = false; // the repeat choice; else its first item
    bool eingetragen = false;         // "Das Ergebnis wurde in die Bestenliste eingetragen."
    bool eintragenAnbieten = false;   // the button "In Bestenliste eintragen"
};

Endfensterwerte EndfensterwerteBilden(const UebDataTyp& ueb, const QString& uhrtext);

// The windows the end of a run talks to.
class UebungsendeFenster {
public:
    virtual ~UebungsendeFenster() = default;
    // Renders protocol text into the protocol window.
    virtual void protokollZeigen(const QString& text, bool ersetzen) = 0;
    virtual void endfensterFuellen(const Endfensterwerte& werte) = 0;
    // Shows the end window modally; true on "Übung wiederholen", false on "Zur Lernansicht".
    virtual bool endfensterZeigen() = 0;
    // Item 1 of the repeat choice: repeat only what was not solved at once.
    virtual bool nurNichtGeloesteWiederholen() const = 0;
};

// The protocol head's surroundings of a run: its document, the communication folder and channel
// of a network run, in a series the sub-exercise's number and weight, and this computer and user.
ProtokollUmfeld ProtokollUmfeldDesLaufs(const Uebungslauf& lauf, const Einstellungen& einst,
                                        const Serienlauf* serie);

// Builds and shows the protocol of a graded run, saves it, enters the best list and runs the end
// window with its repeat, or hands a series its next step. The run's end, set by `Uebungsaufbau`;
// what lies outside (the end window, the folder dialog, the network) it asks the host.
class Uebungsende : public Laufende {
public:
    Uebungsende(const Einstellungen& einst, UiPort& ui, Uebungswirt& wirt);

    // The series whose sub-exercises end here, or none.
    void serieSetzen(Serienlauf* serie) { serie_ = serie; }

    void BeendeUebung(Uebungslauf& lauf) override;

    // "In Bestenliste eintragen" of the end window. True when entered.
    bool inBestenlisteEintragen(Uebungslauf& lauf);

    // The protocol of the last run as rendered (head, statistics and sequence).
    const QString& letztesProtokoll() const { return protokoll_; }
    const Endfensterwerte& werte() const { return werte_; }
    qint64 dauerMs() const { return dauerMs_; }

private:
    bool eintragen(Uebungslauf& lauf);
    UebungsendeFenster& fenster();

    const Einstellungen& einst_;
    UiPort& ui_;
    Uebungswirt& wirt_;
    Serienlauf* serie_ = nullptr;
    // Stands in where the host has no end window: shows nothing and never repeats.
    class OhneEndfenster : public UebungsendeFenster {
        void protokollZeigen(const QString&, bool) override {}
        void endfensterFuellen(const Endfensterwerte&) override {}
        bool endfensterZeigen() override { return false; }
        bool nurNichtGeloesteWiederholen() const override { return false; }
    } ohneFenster_;
    QString protokoll_;
    Endfensterwerte werte_;
    qint64 dauerMs_ = 0;
};

} // namespace kreidolin
