#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "core/modell/DRechteck.h"
#include "core/modell/Farbe.h"
#include "core/modell/Lueckentabelle.h"

namespace kreidolin {

inline const QString kStandardAufgabe = QStringLiteral("Aufgabe: Fülle die freien Felder aus!");

// The document header. The member initialisers are the values of a header reset, except those
// that depend on the document type or on the settings (set by KopfZuruecksetzen).
struct HeaderDataTyp {
    QString Dateiname;
    QString vers = QStringLiteral("1.00");
    QString titel;
    QString autor;
    QString bemerkung;
    QString lueckentext;
    QString fragentext;
    std::array<SpaltenHtgdTyp, kMaxTabellenSpalten> LueckentabelleSpaltenHtgd;
    LueckenTabelleTyp LueckenTabelle;
    int LueckenTabelleZeilen = 5;
    int LueckenTabelleSpalten = 2;
    int LueckenTabelleLinie = 0;
    Farbe LueckenTabelleLinieCol = 0xC0C0C0;
    int AnzFrageNummern = 0;
    int DokTyp = 0;
    int DokUnterTyp = 0;
    bool Geaendert = false;
    DRechteck RandErw;
    int NumArt = 0;
    int GeordnetArt = 0;
    int SeitenModus = 1;
    int SeitenBreite = 10;
    int SeitenHoehe = 7;
    double SeitenRandX = 0.0;
    double SeitenSkalierung = 100.0;
    double SeitenPosX = 50.0;
    double SeitenPosY = 50.0;
    DRechteck EinrueckRand;
    Farbe TextCol = 0x000000;
    Farbe HtgdCol = 0xFFFFFF;
    Farbe FragBtnHtgdCol = 0xFF0000;
    Farbe FragBtnTextCol = 0xFFFFFF;
    Farbe LueckentextCol = 0xFF0000;
    int MinLuecke = 3;
    int MinZIndex = 0;
    int MaxZIndex = 0;
    QString BilderPasswort;
    int LueckentextHoehe = 0;
    bool PasswortFrei = false;
    QString Arbeitsblatt;
    QString ABAufgabe = kStandardAufgabe;
    QImage ABLogo; // null = none
    double LogoGroesse = 0.2;
    int LogoAusricht = 2;
    QString Fusszeile;
    int FusszeileAusricht = 0;
    int BasisbildDeck = 100;

    HeaderDataTyp();

    // Rows and columns in use, kept inside the table whatever a damaged value says.
    int ZeilenInGebrauch() const {
        return LueckenTabelleZeilen < 1                    ? 1
               : LueckenTabelleZeilen > kMaxTabellenZeilen ? kMaxTabellenZeilen
                                                           : LueckenTabelleZeilen;
    }
    int SpaltenInGebrauch() const {
        return LueckenTabelleSpalten < 1                     ? 1
               : LueckenTabelleSpalten > kMaxTabellenSpalten ? kMaxTabellenSpalten
                                                             : LueckenTabelleSpalten;
    }

    lueckentabellearrtyp& zelle(int zeile, int spalte) { return LueckenTabelle[zeile][spalte]; }
    const lueckentabellearrtyp& zelle(int zeile, int spalte) const {
        return LueckenTabelle[zeile][spalte];
    }
};

// The inner margins of text layouts that a document type starts with.
DRechteck standardEinrueckRand(int dokTyp);

// Column colour i of a cluster table before the author chose one.
Farbe standardSpaltenfarbe(int spalte);

} // namespace kreidolin
