#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "core/einstellungen/Arbeitsordner.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/modell/Dokument.h"
#include "core/modell/Farbe.h"
#include "exercise/Kennzahlen.h"
#include "exercise/UebDataTyp.h"
#include "exercise/UebungsStartDienste.h"
#include "exercise/Uebungsart.h"
#include "exercise/Uebungsbeobachter.h"
#include "view/szene/Szene.h"

namespace kreidolin {

class UiPort;
class Uebungspanel;
class Uebungslauf;

// What a run needs from the main window around it. Each may be empty.
struct UebungslaufDienste {
    // The trace hook of the start's checkpoints.
    std::function<void(const QString& schritt)> Protokollschritt;
    // The window follows the view mode: exercise view (tool-bar flap hidden, panel placed over
    // the canvas, status panel), or back to the learning view (which rebuilds the scene).
    std::function<void()> uebungsansichtZeigen;
    std::function<void()> lernansichtZeigen;
    std::function<void(bool gedrueckt)> uebungenBtnSetzen;
    std::function<void(bool an)> uhrLaufen;
    // The scene at 100 % for the panel's picture, and one object drawn again.
    std::function<void()> szeneNeuZeichnen;
    // The objects drawn again over the page as it is (another question shown); without it the
    // whole scene is built.
    std::function<void()> objekteNeuZeichnen;
    // Another question shown, the one before given: only what the two questions touch is drawn
    // again; without it the objects are.
    std::function<void(int alteFrage)> frageWechselZeichnen;
    std::function<void(int objekt)> objektNeuZeichnen;
    // Grading, protocol, end window and best list of a finished run; without it the run tells
    // the participant it has ended and returns to the learning view.
    std::function<void(Uebungslauf& lauf)> BeendeUebung;
    // Grade or points for a total score.
    std::function<int(double gesamtleistung)> BerechneNote;
    // After the options were copied in: the overrides of a series, or of the command line.
    std::function<void(UebDataTyp& ueb)> nachOptionen;
    // A series loads its current document (kind 10); false when that failed.
    std::function<bool()> serienDokumentLaden;
    // Network participation: the start picture comes back, the initiator hears of the end.
    std::function<void()> startbildWiederherstellen;
    std::function<void()> netzEndeMelden;
    // The sliding puzzle gives way to the learning view (solved or aborted).
    std::function<void()> puzzleVerlassen;
    // An info point or link on the exercise panel was clicked (page fractions).
    std::function<void(int objekt)> punktAktivieren;
};

// Where a run finds its files.
struct Uebungsordner {
    QString programm; // ends with '/'
    QString sound;    // ends with '/'
};

// One exercise run at a time: owns the run record and the query list, starts, ticks, judges
// through its kind, aborts and ends. Talks to the person through the UI port, to the panel
// through its interface, and to whoever watches through observers.
class Uebungslauf {
public:
    Uebungslauf(Dokument& dok, Szene& szene, const Einstellungen& einst, Uebungsordner ordner,
                UiPort& ui, UebungsStartDienste& start, UebungslaufDienste dienste = {});
    ~Uebungslauf();

    UebDataTyp& daten() { return ueb_; }
    const UebDataTyp& daten() const { return ueb_; }
    AbfrageListe& liste() { return liste_; }
    const AbfrageListe& liste() const { return liste_; }
    Dokument& dokument() { return dok_; }
    Szene& szene() { return szene_; }
    const Einstellungen& einstellungen() const { return einst_; }
    UiPort& ui() { return ui_; }
    std::mt19937& zufall() { return zufall_; }
    Uebungspanel* panel() { return panel_; }
    Uebungsart* art() { return art_.get(); }
    UebungslaufDienste& dienste() { return dienste_; }
    int ansichtModus() const { return szene_.AnsichtModus; }
    bool laeuft() const {
        return szene_.AnsichtModus == ansicht::UebungLaeuft &&
               ueb_.EndeGrund == EndeGruende::Laeuft;
    }

    void panelSetzen(Uebungspanel* panel) { panel_ = panel; }
    void beobachterAnmelden(Uebungsbeobachter* b);
    void beobachterAbmelden(Uebungsbeobachter* b);

    // The run's interfaces.
    bool StartUebung(bool showOptions, bool partialRepeat, int kind);
    void ZeitTimerTick();
    bool BestaetigeAbbruch();
    void BeendeUebungsansicht();
    // The window was resized during the run and the scene redrawn at the new size.
    void panelNeuAngeordnet();
    // Leaves the exercise view without asking (after the question was answered elsewhere).
    void UebungsansichtVerlassen();
    // The guard before the document is replaced or the program closes: the abort question, and
    // on "Ja" the run ends as aborted. False when the user chose to go on.
    bool AbbruchVorDokumentwechsel();

    // A run or the sliding puzzle holds the view: the participant is told so and true comes
    // back, so that no second one starts.
    bool LaeuftSchonMelden();

    // Menu entries and tool buttons.
    void UebungStart1Click();
    void UebOpt1Click();
    void Lernkarte1Click();

    // Used by the kinds of exercise.
    void ProtokolliereSchritt(int ziel, const QString& text, bool mitZeit);
    void AktualisiereStatus();
    void ZeigeRueckmeldung(const QString& text, Farbe farbe);
    void SpieleTon(const QString& name);
    void Warte(int millisekunden);
    void uhrAktualisieren();
    const QString& uhrtext() const { return uhrtext_; }
    qint64 vergangeneMs();
    // The common steps after every attempt: counts, status, observers, next query or the end.
    void nachVersuch(int ziel, bool richtig);
    void Beenden();
    void objektNeuZeichnen(int objekt);
    void szeneNeuZeichnen();
    void objekteNeuZeichnen();
    void frageWechselZeichnen(int alteFrage);

    // The target highlighted under a dragged card, or -1 (-999 in text entry: "Weiter" armed).
    int AktZiel = -1;

private:
    bool starten(bool showOptions, bool partialRepeat, int kind);
    void schritt(const QString& marke);
    template <typename F> void anAlle(F&& f) {
        const auto kopie = beobachter_;
        for (Uebungsbeobachter* b : kopie)
            f(*b);
    }
    void standardEnde();
    void abbruchVermerken();

    Dokument& dok_;
    Szene& szene_;
    const Einstellungen& einst_;
    Uebungsordner ordner_;
    UiPort& ui_;
    UebungsStartDienste& start_;
    UebungslaufDienste dienste_;
    Uebungspanel* panel_ = nullptr;
    std::vector<Uebungsbeobachter*> beobachter_;

    UebDataTyp ueb_;
    AbfrageListe liste_;
    std::unique_ptr<Uebungsart> art_;
    std::mt19937 zufall_{std::random_device{}()};
    QString uhrtext_ = QStringLiteral("00:00");
    // The start on the full clock: `StartTick` holds 32 bits as the record stores it.
    qint64 startTick_ = 0;
    bool wartet_ = false; // inside a feedback pause: the attempt is not judged to its end yet
};

// The kind of exercise for a document type, or none where none exists.
std::unique_ptr<Uebungsart> UebungsartFuer(int dokTyp, Uebungslauf& lauf);

} // namespace kreidolin
