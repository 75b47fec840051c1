#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "board/Blattlineatur.h"

namespace kreidolin {

struct Dokument;
class Zeigersteuerung;

inline const QString kNeuerTafelanschrieb = QStringLiteral("Neuer Tafelanschrieb");

// What making a sheet needs from the main window.
struct BlattDienste {
    std::function<bool()> wechselErlaubt; // the exercise's and the save question; false stops
    std::function<void()> dokumentLeeren; // an empty document, without questions
    std::function<void()> startinfoVerbergen;
    std::function<QSize()> bildgroesse;  // of `LernKartPicImg`
    std::function<void()> szeneAufbauen; // and show the title
    std::function<void()> titelZeigen;
};

// One sheet as the menus ask for it.
struct Blattwunsch {
    std::optional<Blattart> art; // none: a blank sheet
    int anzahl = 1;
    int spalten = 1;
    Farbe linienfarbe = kLinienfarbe;
    Farbe hintergrund = 0xFFFFFF;
    Tabellenrand rand;
};

// Replaces the open document by a new whiteboard sheet of the canvas's size: asks about unsaved
// changes first (false when the user cancels), then the empty document with the sheet as its
// base picture and the title "Neuer Tafelanschrieb"; the pointer and the hand give way to the
// pen.
bool NeuesBlatt(Dokument& dok, Zeigersteuerung& steuerung, const Blattwunsch& wunsch,
                const BlattDienste& dienste);
// The sheet once the question has been answered: the empty document with the picture (made for
// the canvas's size), the title, not modified, the pen for the pointer and the hand, the scene
// built. Picture sheets and chronicle pictures load their picture first and come here.
void BlattUebernehmen(Dokument& dok, Zeigersteuerung& steuerung,
                      const std::function<QImage(QSize)>& bild, const QString& titel,
                      const BlattDienste& dienste);

// The last counts of the "frei..." entries, kept for the run.
struct Blattanzahlen {
    int linien = 25, kariert = 50, noten = 8, tabelle = 6;
    std::array<int, 4> lineatur{8, 8, 8, 8};
    int& fuer(Blattart art);
};

} // namespace kreidolin
