#pragma once

#include <QString>
#include <functional>

#include "exercise/Notenskala.h"
#include "exercise/Uebungsbeobachter.h"
#include "exercise/Uebungsserie.h"

namespace kreidolin {

class UiPort;
class Uebungslauf;
struct Einstellungen;
struct ProtokollUmfeld;
struct Serienpaket;

// What the end window of a series shows.
struct SerienEndwerte {
    QString gesamtleistung;   // "62.5 %"
    QString bewertung;        // the verbal grade
    QString note;             // grade or points
    QString notenBezeichnung; // "Note:" / "Punkte:"
    double leistung = 0.0;
    Notenskala skala;
};

// What a series needs of the host around it: the window, or the command-line tool. A host
// overrides what it has.
class Serienwirt {
public:
    virtual ~Serienwirt() = default;
    // Reads the document at `offset` of `pfad` (0 for a document file) as the open document,
    // laid out; false when that failed (the reader has told why).
    virtual bool dokumentLaden(const QString& pfad, qint64 offset) {
        (void)pfad;
        (void)offset;
        return false;
    }
    // Hides the exercise panel between question sub-exercises.
    virtual void uebungspanelVerbergen() {}
    // The total protocol into the protocol window, replacing its content.
    virtual void serienprotokollZeigen(const QString& text) { (void)text; }
    // Fills and shows "Übungsserie beendet" modally.
    virtual void serienEndfensterZeigen(const SerienEndwerte& werte) { (void)werte; }
    // The status panels are hidden at the end.
    virtual void statusVerbergen() {}
    // The series status panel: number of the sub-exercise (1-based) and the count.
    virtual void serienStatus(int teiluebung, int anzahl) {
        (void)teiluebung;
        (void)anzahl;
    }
    // After a package run the start page comes back.
    virtual void startseiteZeigen() {}
};

// Runs a series: one sub-exercise after the other on the one run (kind 10), adds up their
// weighted results and builds the total result and protocol. Watches the run for its options,
// sub-protocol lines and an abort; the run loads a sub-exercise's document through it.
class Serienlauf : public Uebungsbeobachter {
public:
    Serienlauf(Uebungslauf& lauf, const Einstellungen& einst, UiPort& ui,
               std::function<QString()> teilnehmerNameErfragen);
    ~Serienlauf() override;

    Uebungslauf& lauf() { return lauf_; }
    UebungsserieDataTyp& daten() { return serie_; }
    const UebungsserieDataTyp& daten() const { return serie_; }
    // The host of the series; none: nothing is loaded or shown.
    void wirtSetzen(Serienwirt* wirt) { wirt_ = wirt ? wirt : &ohneWirt_; }
    bool aktiv() const { return aktiv_; }
    const SerienEndwerte& endwerte() const { return endwerte_; }

    // Starts the series as it stands in `daten()`; true when its first sub-exercise runs (or
    // the whole series already ran through).
    bool StarteSerie(bool nameErzwingen);
    // After a sub-exercise was graded and its protocol built: count it, tell the participant,
    // start the next or finish.
    void SetzeSerieFort();

    // Takes a package into the series and asks whether to start; true when it was started.
    bool paketStarten(const QString& pfad, const Serienpaket& paket);

    // The document of the sub-exercise the series is starting; outside a series' start a run of
    // kind 10 works on the open document.
    bool dokumentLaden();

    // The sub-exercise's number and weight for its protocol.
    void umfeldErgaenzen(ProtokollUmfeld& umfeld) const;

    // Observer of the run.
    void optionenErgaenzen(UebDataTyp& ueb) override;
    void serienProtokoll(const QString& zeile) override;
    void abgebrochen(const UebDataTyp& ueb) override;

private:
    bool teilStarten();
    void beenden();

    Uebungslauf& lauf_;
    const Einstellungen& einst_;
    UiPort& ui_;
    std::function<QString()> nameErfragen_;
    Serienwirt ohneWirt_;
    Serienwirt* wirt_ = &ohneWirt_;
    UebungsserieDataTyp serie_;
    SerienEndwerte endwerte_;
    bool aktiv_ = false;
    bool startet_ = false;
};

// "Teilübung Nr. 2 von 3 ist beendet." with the note on the next one where one remains.
QString TeiluebungBeendetText(int beendet, int anzahl);

// The head of the total protocol, up to the collected sub-protocols.
QString Gesamtprotokollkopf(const UebungsserieDataTyp& serie, const QString& teilnehmer,
                            const SerienEndwerte& werte);

// The question before a package run.
QString PaketStartFrage(const QString& titel, const QString& info);

// The total performance: weighted mean of the sub-exercises, 0 when no weight counts.
double SerienLeistungBerechnen(double summeLeistung, double summeGewichtung);

} // namespace kreidolin
