#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <random>
#include <vector>

#include "core/modell/DRechteck.h"
#include "core/modell/Dokument.h"
#include "core/modell/ObjektTypen.h"
#include "view/layout/LayoutUmgebung.h"
#include "view/szene/Seitenbild.h"

namespace kreidolin {

// How the answer fields are numbered.
namespace nummermodus {
constexpr int Fragezeichen = 0;
constexpr int Geordnet = 1;
constexpr int Zufaellig = 2;
} // namespace nummermodus

// The learning view's state: the scene bitmaps, the visible window, zoom, numbering and the
// layer switches. The main window owns one for the whole run and hands it down.
//
// Bitmaps with the same pixels share them (QImage's implicit sharing): SzenenbildRein is
// Szenenbild until a drawing goes into it, Anzeigebild is Szenenbild while the window shows the
// whole page, AusschnittRein is Anzeigebild until something is drawn on the displayed bitmap
// (and SzenenbildRein while the window is the whole page).
// Whoever writes into one of them gets its own pixels by Qt's copy on write; the build keeps
// every bitmap's memory for the next build. The background with the static objects, which
// uncovering a field restores, is made for the field's rectangle when it is needed.
struct Szene {
    QImage Hintergrundbild; // page with base picture, margin, background and table drawings
    QImage Szenenbild;      // the whole scene at the current zoom
    QImage SzenenbildRein;  // Szenenbild after the last build or object redraw, without drawings
    QImage Anzeigebild;     // the bitmap of `LernKartPicImg`: the visible window of Szenenbild
    QImage AusschnittRein;  // the visible window of SzenenbildRein
    QImage Markerebene;     // transparent overlay for marker strokes; null until first needed

    DRechteck Ausschnitt{0.0, 0.0, 1.0, 1.0}; // visible part, page fractions
    QPoint Ausschnittursprung;                // its top left in Szenenbild pixels
    // While the view is dragged, Anzeigebild and AusschnittRein are not cut for each move: the
    // canvas paints the window straight from Szenenbild, which then holds every drawing, and
    // the two are cut once something else needs them (Szenenaufbau::FensterNachholen).
    bool FensterAufgeschoben = false;

    int ZoomStufe = 0;
    int NummerModus = nummermodus::Geordnet;
    std::vector<int> Nummernliste; // object indices in number order
    EbenenSchalter Ebenen{true, true, true, true};

    QSize Leinwand{1280, 800};      // size of `LernKartPicImg`
    double Seitenverhaeltnis = 1.0; // width / height of the displayed page, for hit tests
    int AnsichtModus = ansicht::Lernansicht;

    LayoutZustand Layout; // carried between the steps of a build
    BasisbildVorrat Basisbildvorrat;

    std::mt19937 zufall{std::random_device{}()};

    bool uebungLaeuft() const { return AnsichtModus == ansicht::UebungLaeuft; }
    // At the end of the program: every bitmap of the scene is given back.
    void BilderFreigeben() {
        for (QImage* bild : {&Hintergrundbild, &Szenenbild, &SzenenbildRein, &Anzeigebild,
                             &AusschnittRein, &Markerebene})
            *bild = QImage();
    }
    LayoutAnsicht layoutAnsicht() const { return {Ebenen, uebungLaeuft()}; }
    // The marker layer at the size of the displayed bitmap, clear after each build.
    QImage& MarkerebeneBereit();
};

} // namespace kreidolin
