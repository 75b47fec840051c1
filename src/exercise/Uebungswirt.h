#pragma once

#include <QDateTime>
#include <QString>

namespace kreidolin {

class Serienlauf;
class UebungsendeFenster;

// What differs between the hosts of a run: the main window, the command-line tool, and a
// network pupil's PC. The assembly of a run (`Uebungsaufbau`) does everything else itself; a
// host overrides only what it has.
class Uebungswirt {
public:
    virtual ~Uebungswirt() = default;

    // The trace of the start's checkpoints.
    virtual void startschritt(const QString& marke) { (void)marke; }

    // The window follows the run: the exercise view (tool-bar flap hidden, panel over the
    // canvas, status panel) or the learning view again, which rebuilds the scene.
    virtual void uebungsansichtZeigen() {}
    virtual void lernansichtZeigen() {}
    virtual void uebungenKnopfSetzen(bool gedrueckt) { (void)gedrueckt; }
    virtual void uhrLaufen(bool an) { (void)an; }
    // The scene at the panel's size, all objects over the page as it is, one object.
    virtual void szeneNeuZeichnen() {}
    virtual void objekteNeuZeichnen() { szeneNeuZeichnen(); }
    virtual void objektNeuZeichnen(int objekt) { (void)objekt; }
    // Another question shown, the one before given: only what the two questions touch is drawn
    // again.
    virtual void frageWechselZeichnen(int alteFrage) {
        (void)alteFrage;
        objekteNeuZeichnen();
    }

    // The end window; none: the end is told by a message and nothing is shown.
    virtual UebungsendeFenster* endfenster() { return nullptr; }
    // The folder dialog, after a best-list entry failed.
    virtual void ordnerDialog() {}
    // A sub-exercise of a series was graded: the series goes on at once, or when the host says.
    virtual void serieFortsetzen(Serienlauf& serie);
    // The clock of the automatic protocol file's name.
    virtual QDateTime jetzt() const { return QDateTime::currentDateTime(); }

    // Network participation: the initiating PC hears of the end, the start picture comes back,
    // and the participant may ask to join again (true when allowed and started).
    virtual void netzEndeMelden() {}
    virtual void startbildWiederherstellen() {}
    virtual bool netzWiederholen() { return false; }
};

} // namespace kreidolin
