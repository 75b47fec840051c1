#pragma once

#include <QString>
#include <array>
#include <vector>

#include "core/modell/Farbe.h"
#include "exercise/UebDataTyp.h"

namespace kreidolin {

struct Einstellungen;

// The grading scales, by their item index in the scale choice.
namespace BewertSkalen {
constexpr int Noten1bis6 = 0;
constexpr int Noten1bis5 = 1;
constexpr int Punkte0bis15 = 2;
constexpr int Noten5bis1 = 3; // 5 is the best grade
constexpr int Punkte0bis12 = 4;
constexpr int Anzahl = 5;
} // namespace BewertSkalen

// The item texts of the scale choice, in item order.
const std::array<QString, BewertSkalen::Anzahl>& BewertSkalaTexte();

// A grading scale with its bounds. `NoteMinQuote`[i] is the lower bound of grade i (index 0 holds
// 1.0), `PunkteMinQuote`[p] the lower bound of p points (index 16 holds 1.0); both as fractions.
struct Notenskala {
    int BewertSkala = BewertSkalen::Noten1bis6;
    std::array<double, kNotenStufen> NoteMinQuote = {1.0, 0.85, 0.70, 0.55, 0.40, 0.25, 0.0};
    std::array<double, kPunkteStufen> PunkteMinQuote = {0.0,  0.25, 0.30, 0.35, 0.40, 0.45,
                                                        0.50, 0.55, 0.60, 0.65, 0.70, 0.75,
                                                        0.80, 0.85, 0.90, 0.95, 1.0};
};

// The scale as the settings hold it; the fixed entries keep their values and an unknown scale
// index becomes the first scale.
Notenskala NotenskalaAusEinstellungen(const Einstellungen& e);
// Stores the adjustable bounds and the scale into the settings.
void NotenskalaInEinstellungen(const Notenskala& skala, Einstellungen& e);
// The scale a run copied at its start, and the copy itself.
Notenskala NotenskalaDerUebung(const UebDataTyp& ueb);
void NotenskalaUebernehmen(UebDataTyp& ueb, const Notenskala& skala);

bool IstPunkteskala(int skala);
// The best and the worst result of a scale.
int BesteNote(int skala);
int SchlechtesteNote(int skala);

// The grade or points a performance (a fraction) reaches on the scale.
int BerechneNote(double leistung, const Notenskala& skala);
// The verbal grade of a grade or points value on the scale; empty for a value off the scale.
QString Notenwort(int note, int skala);
// "Note" or "Punkte".
QString NotenBezeichnung(int skala);
// The school grade 1 (best) .. 6 whose word and colour a result carries.
int Schulnote(int note, int skala);
// The colour of a school grade 1..6 (bands of the scale picture).
Farbe Notenfarbe(int schulnote);

// One band of the scale picture, from `oben` down to `unten` (fractions).
struct Notenband {
    int wert = 0; // grade or points as shown
    double oben = 1.0;
    double unten = 0.0;
    Farbe farbe = 0;
};
// The bands from the best result downwards.
std::vector<Notenband> Notenbaender(const Notenskala& skala);

// Checks bounds as the grade-scale dialog holds them, in percent: `noten`[i] for grade i + 1
// (the sixth is 0), `punkte`[p] for p points (0 points is 0). The first violation as its message,
// or empty when all bounds are in order.
QString NotengrenzenFehler(const std::array<double, 6>& noten, const std::array<double, 16>& punkte,
                           int skala);

// The line of the protocol head with the bounds of the scale, "Notengrenzen bzgl.
// Gesamtleistung:\t85.0% / 70.0% / ...".
QString GrenzenZeile(const Notenskala& skala);

} // namespace kreidolin
