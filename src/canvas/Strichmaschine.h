#pragma once

#include <QPoint>

namespace kreidolin {

// The pointer positions the canvas and the drawing tools share. `letzterPunkt` is in
// displayed-bitmap pixels (raw control pixels for the area tool), `ankerpunkt` the start of the
// current shape or the previous point of a freehand stroke.
struct Zeigerpunkte {
    QPoint letzterPunkt;
    QPoint ankerpunkt;
};

// What the canvas hands to the drawing tools' stroke engine.
struct Strichereignis {
    enum class Art {
        Verschieben,   // the view starts to pan
        Schnappschuss, // before a press of a drawing tool
        Druck,         // a press of the drawing tool at `punkt`
        Bewegung,      // a move to `punkt`; the pen starts at `punkte.letzterPunkt`
        Loslassen,     // the button went up: the stamp may be set again
    };
    Art art = Art::Bewegung;
    int werkzeug = 0;
    QPoint punkt;       // control pixels
    bool links = false; // the left button counts as held
    Zeigerpunkte& punkte;
    double druck = -1.0; // a stylus's pressure 0 .. 1; negative where the device reports none
};

// The stroke engine of the drawing tools, behind one call.
class Strichmaschine {
public:
    virtual ~Strichmaschine() = default;
    virtual void StrichVerarbeiten(const Strichereignis& ereignis) = 0;
};

} // namespace kreidolin
