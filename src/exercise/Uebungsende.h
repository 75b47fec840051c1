#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "exercise/Notenskala.h"
#include "exercise/Protokolltext.h"
#include "exercise/UebDataTyp.h"

namespace kreidolin {

class UiPort;
class Uebungslauf;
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

// Where the end finds what lies outside the run.
struct UebungsendeDienste {
    std::function<QString()> dokumentDatei;
    std::function<ProtokollUmfeld()> protokollUmfeld;
    std::function<QDateTime()> jetzt = [] { return QDateTime::currentDateTime(); };
    // The shared "show the options before each exercise" check.
    std::function<bool()> optionenVorJederUebung;
    // A series goes on with its next sub-exercise.
    std::function<void()> serieFortsetzen;
    // A network participant asks to join again; true when allowed and started.
    std::function<bool()> netzWiederholen;
    // The folder dialog of the menu "Dateiordner...".
    std::function<void()> ordnerDialog;
};

// Grades a finished run, builds and shows its protocol, saves it, enters the best list and runs
// the end window with its repeat. Plugged into the run as its end hook.
class Uebungsende {
public:
    Uebungsende(const Einstellungen& einst, UiPort& ui, UebungsendeFenster& fenster,
                UebungsendeDienste dienste);

    void BeendeUebung(Uebungslauf& lauf);

    // "In Bestenliste eintragen" of the end window. True when entered.
    bool InBestenlisteEintragen(Uebungslauf& lauf);

    // The protocol of the last run as rendered (head, statistics and sequence).
    const QString& letztesProtokoll() const { return protokoll_; }
    const Endfensterwerte& werte() const { return werte_; }
    qint64 dauerMs() const { return dauerMs_; }

private:
    bool eintragen(UebDataTyp& ueb);

    const Einstellungen& einst_;
    UiPort& ui_;
    UebungsendeFenster& fenster_;
    UebungsendeDienste dienste_;
    QString protokoll_;
    Endfensterwerte werte_;
    qint64 dauerMs_ = 0;
};

} // namespace kreidolin
