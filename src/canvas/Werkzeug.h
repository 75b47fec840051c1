#pragma once

#include <optional>

#include "core/zeichnen/Zeigerbilder.h"

namespace kreidolin {

// The tools of the canvas (`Werkzeug`).
namespace werkzeug {
constexpr int Zeiger = 1;
constexpr int Hand = 2;
constexpr int Stift = 3;
constexpr int GelberMarker = 4;
constexpr int GruenerMarker = 5;
constexpr int Radierer = 6;
constexpr int Symbol = 7;
constexpr int RotesKreuz = 8;
constexpr int Texteingabe = 9;
constexpr int Linie = 10;
constexpr int Pfeil = 11;
constexpr int Doppelpfeil = 12;
constexpr int Rechteck = 13;
constexpr int RechteckGefuellt = 14;
constexpr int Ellipse = 15;
constexpr int EllipseGefuellt = 16;
constexpr int Dreieck = 17;
constexpr int DreieckGefuellt = 18;
constexpr int Bereich = 19;
} // namespace werkzeug

// The value of an unset pointer coordinate.
inline constexpr int kKeinPunkt = -999999;

// Tools whose presses go to the stroke engine.
constexpr bool istZeichenwerkzeug(int w) {
    return w >= werkzeug::Stift && w <= werkzeug::DreieckGefuellt;
}

// Shape tools: their anchor lives from the press to the release.
constexpr bool istFormwerkzeug(int w) {
    return w >= werkzeug::Linie && w <= werkzeug::DreieckGefuellt;
}

// The program's pointer of a drawing tool.
Zeigerform ZeichenwerkzeugZeiger(int w);

// The tool buttons; which one shows a tool as checked.
enum class Werkzeugknopf { Zeiger, Hand, Stift, Radierer, Symbol, Texteingabe, Bereich };
std::optional<Werkzeugknopf> KnopfFuerWerkzeug(int w);

} // namespace kreidolin
