#pragma once

#include <memory>
#include <random>

#include "core/modell/Dokument.h"
#include "core/zeichnen/Zeichnungsaufnahme.h"
#include "view/szene/Szene.h"
#include "view/szene/Szenenaufbau.h"
#include "worksheet/Arbeitsblatteinstellungen.h"
#include "worksheet/Arbeitsblattgenerator.h"
#include "worksheet/Druckfelder.h"

namespace kreidolin {

constexpr int kKreuzSeedMax = 10000;

// The worksheet window's working values for the run, apart from its widgets: the controls'
// settings, the cross-connection seed, orientation-changed and the drawing last rendered. The
// window and kreidolin-tool both work through it.
class Arbeitsblattsitzung {
public:
    Arbeitsblatteinstellungen einstellungen;
    unsigned kreuzSeed = 1;
    bool orientierungGeaendert = false;
    QString webadresse = kStandardWebadresse;

    // Opening the window: a new seed, the title and the task text from the document.
    void aktivieren(const Dokument& dok, std::mt19937& zufall);
    // `ResetBtn`: the document's stored settings (when it has any) and its task text.
    void zuruecksetzen(const Dokument& dok);
    // A click on `OrientRadio`.
    void orientierungWaehlen(bool querformat);
    // `TitelCheck`: checking copies the title; unchecking empties it when `entfernen` (the
    // answer to "Titelzeile ganz entfernen?").
    void titelCheckSetzen(bool an, const Dokument& dok, bool entfernen);
    // Closing the window: the task text goes back into the document.
    void schliessen(Dokument& dok);

    // Renders the sheet and holds it.
    const Zeichnungsaufnahme& rendern(Dokument& dok, const Szene& szene, std::mt19937& zufall,
                                      std::function<QImage()> seiteOhneLayouts = {});
    const Zeichnungsaufnahme* zeichnung() const { return zeichnung_.get(); }
    int breite() const { return einstellungen.querformat ? kBlattLang : kBlattKurz; }
    int hoehe() const { return einstellungen.querformat ? kBlattKurz : kBlattLang; }
    double verhaeltnis() const;

private:
    std::unique_ptr<Zeichnungsaufnahme> zeichnung_;
};

// The page of the learning view at the size of its page bitmap, without the generated texts.
std::function<QImage()> SeiteOhneLayouts(Szenenaufbau& aufbau, const Szene& szene);

inline const QString kTitelEntfernenFrage = QStringLiteral("Titelzeile ganz entfernen?");
inline const QString kArbeitsblattDruckenTitel = QStringLiteral("Arbeitsblatt drucken");
inline const QString kQuerText = QStringLiteral("Ausdruck erfolgt im Querformat");
inline const QString kHochText = QStringLiteral("Ausdruck erfolgt im Hochformat");

// The worksheet's print dialog as it first opens: 2,2 cm from the left, 1,4 cm from the top,
// 16,5 cm x 26,8 cm, one copy.
Druckfelder ArbeitsblattDruckVorgabe(const QLocale& locale);
// Landscape exchanges left and top margin and width and height while the dialog shows; the
// height keeps its text while the ratio switch is on (the width sets it).
void DruckfelderQuerTauschen(Druckfelder& felder);

} // namespace kreidolin
