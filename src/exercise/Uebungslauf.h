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
#include "exercise/Antwortbogen.h"
#include "exercise/Kennzahlen.h"
#include "exercise/UebDataTyp.h"
#include "exercise/UebungsStartDienste.h"
#include "exercise/Uebungsart.h"
#include "exercise/Uebungsbeobachter.h"
#include "exercise/Uebungswirt.h"
#include "view/szene/Ansichtsmodus.h"
#include "view/szene/Szene.h"

namespace kreidolin {

class UiPort;
class Uebungspanel;
class Uebungslauf;

// The end of a graded run: protocol, best list, end window and repeat (`Uebungsende`).
class Laufende {
public:
    virtual ~Laufende() = default;
    virtual void BeendeUebung(Uebungslauf& lauf) = 0;
};

// Where a run finds its files.
struct Uebungsordner {
    QString programm; // ends with '/'
    QString sound;    // ends with '/'
};

// One exercise run at a time: owns the run record and the query list, starts, ticks, judges
// through its kind, grades, aborts and ends. Talks to the person through the UI port, to the
// panel through its interface, to its host through `Uebungswirt` and to whoever watches through
// observers. `Uebungsaufbau` puts it together with its end, its series and its host.
class Uebungslauf {
public:
    Uebungslauf(Dokument& dok, Ansichtsmodus& ansicht, const Einstellungen& einst,
                Uebungsordner ordner, UiPort& ui, UebungsStartDienste& start,
                Uebungswirt* wirt = nullptr);
    ~Uebungslauf();

    UebDataTyp& daten() { return ueb_; }
    const UebDataTyp& daten() const { return ueb_; }
    AbfrageListe& liste() { return liste_; }
    const AbfrageListe& liste() const { return liste_; }
    Dokument& dokument() { return dok_; }
    const Dokument& dokument() const { return dok_; }
    Szene& szene() { return szene_; }
    const Einstellungen& einstellungen() const { return einst_; }
    UiPort& ui() { return ui_; }
    // What the participant answered at each position of this run.
    Antwortbogen& antwortbogen() { return antwortbogen_; }
    const Antwortbogen& antwortbogen() const { return antwortbogen_; }
    std::mt19937& zufall() { return zufall_; }
    Uebungspanel* panel() { return panel_; }
    Uebungsart* art() { return art_.get(); }
    Uebungswirt& wirt() { return *wirt_; }
    UebungsStartDienste& startDienste() { return start_; }
    Ansichtsmodus& ansicht() { return ansicht_; }
    int ansichtModus() const { return ansicht_.modus(); }
    bool laeuft() const {
        return ansicht_.ist(ansicht::UebungLaeuft) && ueb_.EndeGrund == EndeGruende::Laeuft;
    }

    void panelSetzen(Uebungspanel* panel) { panel_ = panel; }
    void beobachterAnmelden(Uebungsbeobachter* b);
    void beobachterAbmelden(Uebungsbeobachter* b);
    // The end of a finished run (grading is the run's own); without one the participant is told
    // the run has ended and the view goes back.
    void endeSetzen(Laufende* ende) { ende_ = ende; }
    // A run of kind 10 loads its document through this; without it such a run cannot start.
    void serienDokumentQuelleSetzen(std::function<bool()> laden) {
        serienDokumentLaden_ = std::move(laden);
    }

    // The run's interfaces.
    bool StartUebung(bool optionenZeigen, bool teilwiederholung, int laufart);
    void ZeitTimerTick();
    bool BestaetigeAbbruch();
    void BeendeUebungsansicht();
    // The picture's width on the panel as it is now: all but the band the cards took at the
    // start (the window may have been resized since).
    void bildBreiteAnpassen();
    // The window was resized during the run and the scene redrawn at the new size.
    void panelNeuAngeordnet();
    // Leaves the exercise view without asking (after the question was answered elsewhere).
    void uebungsansichtVerlassen();
    // The guard before the document is replaced or the program closes: the abort question, and
    // on "Ja" the run ends as aborted. False when the user chose to go on.
    bool abbruchVorDokumentwechsel();

    // A run or the sliding puzzle holds the view: the participant is told so and true comes
    // back, so that no second one starts.
    bool laeuftSchonMelden();

    // The grade (or points) of the run's performance on the scale the run started with.
    int note() const;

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
    // No position is open, or the kind ends the run: clock, grade, observers, then the end.
    void beenden();
    void objektNeuZeichnen(int objekt);
    void szeneNeuZeichnen();
    void objekteNeuZeichnen();
    void frageWechselZeichnen(int alteFrage);

    // The target highlighted under a dragged card, or -1 (-999 in text entry: "Weiter" armed).
    int AktZiel = -1;

private:
    bool starten(bool optionenZeigen, bool teilwiederholung, int laufart);
    // The steps of the start: no other run in the way, the options and the kind, the positions
    // asked (returns the number of query objects), their numbers, the figures back at zero.
    bool startErlaubt(int laufart);
    bool artWaehlen(bool optionenZeigen);
    int positionenMarkieren(bool teilwiederholung);
    void positionenNummerieren();
    void zahlenZuruecksetzen(int laufart);
    void schritt(const QString& marke);
    template <typename F> void anAlle(F&& f) {
        const auto kopie = beobachter_;
        for (Uebungsbeobachter* b : kopie)
            f(*b);
    }
    void standardEnde();
    void abbruchVermerken();

    Dokument& dok_;
    Ansichtsmodus& ansicht_;
    Szene& szene_;
    const Einstellungen& einst_;
    Uebungsordner ordner_;
    UiPort& ui_;
    UebungsStartDienste& start_;
    Uebungswirt ohneWirt_;
    Uebungswirt* wirt_;
    Laufende* ende_ = nullptr;
    Antwortbogen antwortbogen_;
    std::function<bool()> serienDokumentLaden_;
    Uebungspanel* panel_ = nullptr;
    int kartenband_ = kKartenBreite;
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
