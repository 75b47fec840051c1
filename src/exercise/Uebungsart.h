#pragma once

#include <QPoint>
#include <QRect>

#include "core/modell/Dokument.h"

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

    // Judges an attempt with a known target, as a drop there would (the command-line tool
    // drives runs through this). -1 as target is a drop beside every position.
    virtual bool zuordnen(int karte, int ziel) = 0;
};

} // namespace kreidolin
