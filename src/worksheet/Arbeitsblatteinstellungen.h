#pragma once

#include <QLocale>
#include <QString>

namespace kreidolin {

// The four kinds of sheet of `ModeRadio`.
namespace blattart {
constexpr int Arbeitsblatt = 0;
constexpr int Loesung = 1;      // complete solution sheet
constexpr int Auflegefolie = 2; // the solutions alone, where the worksheet has its fields
constexpr int Ausschneiden = 3; // the answer cards in frames
} // namespace blattart

constexpr int kKaestchenStufen = 16; // "50 %" ... "200 %"
constexpr int kKaestchenVorgabe = 6; // "110 %"
constexpr int kMaxFontSizeGrenze = 10;
constexpr int kMaxSpalten = 20;
constexpr int kMaxAbFrage = 99999;

// What the worksheet window's controls hold. The first block is what documents store in
// `Arbeitsblatt`; the second lives in the window for the run.
struct Arbeitsblatteinstellungen {
    int kaestchen = kKaestchenVorgabe; // item index of `KaestchengroesseCombo`, -1 none
    bool raender = true;
    int maxFontSize = 0;
    bool basisbild = true;
    bool objekte = true;
    double basisbildX = 0.0;         // cm
    double basisbildY = 0.0;         // cm
    double basisbildGroesse = 100.0; // percent of the page width
    bool vollbreite = false;
    bool querformat = false;

    bool name = true, klasse = true, datum = true, fach = false, blattNr = false;
    bool titelCheck = true;
    QString titel;
    QString aufgabe;
    bool textvorgabe = false;
    bool zeichnungenEinbinden = false;
    int modus = blattart::Arbeitsblatt;
    int spalten = 1;
    int abFrage = 1;
};

// The item text of the box size: "50 %" ... "200 %"; empty for none.
QString KaestchenText(int index);
// The item of exactly that text, -1 when none has it.
int KaestchenIndex(const QString& text);

// `Blattmodus` of a sheet kind: 1 content, + 2 solutions; the cut-out sheet draws neither.
int Blattmodus(int modus);

// The settings string: ten fields, each ended by "|", numbers with "." and one decimal.
QString ArbeitsblattText(const Arbeitsblatteinstellungen& e);
// Applies the string field by field; a field cut off by a missing "|" reads as empty.
void ArbeitsblattAnwenden(Arbeitsblatteinstellungen& e, const QString& text);

// The corrections of the three picture edits when they are left.
double BasisbildXBegrenzt(double cm);
double BasisbildYBegrenzt(double cm);
double BasisbildGroesseBegrenzt(double prozent);
void BasisbildBegrenzen(Arbeitsblatteinstellungen& e);

// A number as the edits show it: one decimal in the user's format ("0,0").
QString EinstellungszahlText(double wert, const QLocale& locale);
// A number typed with "." or ","; nothing when it is none.
bool EinstellungszahlLesen(const QString& text, double& wert);

} // namespace kreidolin
