#pragma once

#include <QJsonObject>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/modell/Dokument.h"
#include "exercise/Antwortbogen.h"
#include "exercise/Kartenspalte.h"

namespace kreidolin {

class Uebungslauf;

// One kind of exercise on the run frame: which objects it asks, how it lists and presents them,
// how it judges an attempt and what counts as open. The run calls these in the order of its
// start and hands every pointer event of the panel through.
class Uebungsart {
public:
    virtual ~Uebungsart() = default;

    // The objects of the document this kind asks, under the run's options.
    virtual bool istAbfrageobjekt(const ObjDataTyp& obj) const = 0;
    // Before the positions are marked (adds objects the kind needs).
    virtual void vorbereiten() {}
    // After the marking: positions this kind's mode does not ask are shown instead.
    virtual void markierungAnpassen() {}
    // Builds and orders the run's query list.
    virtual void abfrageListeBauen() = 0;
    // Before the picture is drawn: how wide a band the kind's cards take at the panel's
    // right; the picture gets the rest.
    virtual int kartenbandWaehlen() { return kKartenBreite; }
    // Cards, fields and controls on the panel.
    virtual void panelAufbauen() = 0;
    // The instruction shown above the cards.
    virtual QString anweisung() const = 0;
    // The first query after the start.
    virtual void ersteAbfrage() = 0;
    // The next query after an attempt that left positions open.
    virtual void naechsteAbfrage() = 0;
    // Positions still open.
    virtual int offeneZaehlen() const = 0;
    // The positions of the whole document, given its number of query objects (a kind whose
    // positions join several objects counts them itself).
    virtual int positionenGesamt(int abfrageobjekte) const { return abfrageobjekte; }
    // Right and failed attempts count in fractions (multiple choice): the figures show two
    // decimals.
    virtual bool anteiligeWertung() const { return false; }
    // At the end: the positions still open join the answers, each with its right answer.
    virtual void offeneVermerken(Antwortbogen& bogen) const { (void)bogen; }
    // The time limit ran out; the kind ends the run.
    virtual void zeitlimitErreicht() = 0;
    // The target that is marked between drags, or -1.
    virtual int markiertesZiel() const { return -1; }
    // The exercise view is left after a run: the kind puts back what it moved.
    virtual void ansichtVerlassen() {}
    // The panel changed its size and the scene was drawn anew: what lies over the picture
    // follows its positions.
    virtual void panelAnpassen() {}

    // Pointer events of the panel. `lage` is the card's rectangle on the panel.
    virtual void karteGreifen(int karte) = 0;
    virtual void karteZiehen(int karte, QPoint verschiebung) = 0;
    virtual void karteLoslassen(int karte) = 0;
    virtual void textGeaendert(int listenIndex) { (void)listenIndex; }

    // The keyboard (`Tastenfuehrung`): what Tab and the arrow keys walk now, cards by their
    // object; empty where the keyboard does what the fields do (text entry).
    virtual std::vector<int> tastenziele() const { return {}; }
    // Space on a target, or its number key: what a click on it does.
    virtual void tastenwahl(int ziel) {
        karteGreifen(ziel);
        karteLoslassen(ziel);
    }
    // A press on the page at (x, y), page fractions: the card it stands for (the answer's text
    // or picture beside its box, a cross-connection element beside its square), or -1.
    virtual int karteAnStelle(double x, double y) const {
        (void)x;
        (void)y;
        return -1;
    }
    // Enter: the kind's own finishing step ("Weiter"); false when it has none.
    virtual bool bestaetigen() { return false; }
    // A target that is no card is shown by a frame around this outline (page fractions).
    virtual std::optional<DRechteck> tastenzielUmriss(int ziel) const {
        (void)ziel;
        return std::nullopt;
    }

    // Judges an attempt with a known target, as a drop there would (the command-line tool
    // drives runs through this). -1 as target is a drop beside every position.
    virtual bool zuordnen(int karte, int ziel) = 0;

    // A participant who knows every answer (`kreidolin-tool uebung --solve`): first the
    // positions no card answers, by label, told before any attempt ...
    virtual QStringList unbeantwortbarePositionen() const { return {}; }
    // ... then every open position this kind can answer, answered right in the order the run
    // asks. True when positions stay open that no answer fits, so that the participant gives up.
    virtual bool selbstLoesen() = 0;
    // One scripted action (`--script`): nullopt when this kind knows no such action, else an
    // error text, empty when done.
    virtual std::optional<QString> aktionAusfuehren(const QJsonObject& aktion) {
        (void)aktion;
        return std::nullopt;
    }
};

// Labels and pictures of an assignment that a document of another kind holds are no positions
// there: they are shown from the start.
void ZuordnungsfelderAufdecken(Dokument& dok);

} // namespace kreidolin
