#pragma once

namespace kreidolin {

// Document types (`DokTyp`) and the sub-types of type 1 (`DokUnterTyp`).
namespace dok {
constexpr int Zuordnung = 0;
constexpr int Lueckentext = 1;
constexpr int Einzelfragen = 2;
constexpr int MultipleChoice = 3;
constexpr int Cluster = 4;
constexpr int Kreuzverbindung = 5;

constexpr int UnterLueckentext = 0;
constexpr int UnterTabelle = 1;
constexpr int UnterCTest = 2;
constexpr int UnterLueckentextFalsch = 3;
constexpr int UnterCTestFalsch = 4;
} // namespace dok

// Layers (`Ebene`).
namespace ebene {
constexpr int Basisbild = 0;
constexpr int TexteBilder = 1;
constexpr int Infopunkte = 2;
constexpr int Layout = 3;
constexpr int Anzahl = 4;
} // namespace ebene

// Card placement relative to its anchor (`KAusr`, `KAusrAkt`).
namespace kausr {
constexpr int Automatisch = 0;
constexpr int Rechts = 1;
constexpr int Oben = 2;
constexpr int Links = 3;
constexpr int Unten = 4;
constexpr int Mittig = 5;
} // namespace kausr

// Text alignment inside a card (`TAusr`).
namespace tausr {
constexpr int Links = 0;
constexpr int Zentriert = 1;
constexpr int Rechts = 2;
} // namespace tausr

// Font style bits (`Stil`); only the low four count.
namespace stil {
constexpr int Fett = 1;
constexpr int Kursiv = 2;
constexpr int Unterstrichen = 4;
constexpr int Durchgestrichen = 8;
constexpr int Maske = 15;
} // namespace stil

// Object types (`Typ`).
namespace typ {
constexpr int AbfrageBeschriftung = 0;
constexpr int FixeBeschriftung = 1;
constexpr int Infopunkt = 2;
constexpr int Lueckenfeld = 3;
constexpr int ExternerLink = 4;
constexpr int DokumentLink = 5;
constexpr int AbfrageBild = 6;
constexpr int FixesBild = 7;
constexpr int BildLink = 8;
constexpr int EinzelAntwort = 10;
constexpr int EinzelFrage = 11;
constexpr int NaviZurueck = 12;
constexpr int NaviVor = 13;
constexpr int NaviErste = 14;
constexpr int NaviLetzte = 15;
constexpr int NaviZufall = 16;
constexpr int FrageBeschriftung = 17;
constexpr int MCFrage = 20;
constexpr int MCFrageBild = 21;
constexpr int MCFrageText = 22;
constexpr int MCFragebild = 23;
constexpr int MCAntwortBox = 24;
constexpr int MCAntwortText = 25;
constexpr int MCOkKnopf = 26;
constexpr int MCAntwortBild = 27;
constexpr int TabelleFixesBild = 31;
constexpr int TabelleAbfrageBild = 32;
constexpr int TabelleBildLink = 33;
constexpr int TabelleAbfrageText = 34;
constexpr int ClusterFixText = 40;
constexpr int ClusterAbfrageText = 41;
constexpr int ClusterFixBild = 42;
constexpr int ClusterAbfrageBild = 43;
constexpr int KreuzFixText = 50;
constexpr int KreuzAbfrageText = 51;
constexpr int KreuzFixBild = 52;
constexpr int KreuzAbfrageBild = 53;
constexpr int Falschwort = 90;
} // namespace typ

// When an object is drawn as a card (with its caption or picture) in the view.
namespace kartenart {
constexpr int Keine = 0;
constexpr int Immer = 1;
constexpr int Frage = 2;             // only with the current question
constexpr int FrageAusserImLauf = 3; // with the current question, and not while a run asks it
} // namespace kartenart

// What each object type is: one row per type, so that the fixed type sets the program shares
// are read from one place.
struct Objekttypmerkmale {
    bool abfrage = false;           // a query field, drawn covered until uncovered
    bool statisch = false;          // drawn on the static layer
    bool bild = false;              // carries `Bild`, stored or generated
    bool gespeichertesBild = false; // its `Bild` is stored in the document file
    bool uebungsPunkt = false;      // a point or link hidden during a run unless `PunktInUebung`
    bool punkt = false;             // drawn as a circle with a title
    bool generiert = false;         // left out by the writer: laid out anew every time
    bool zuordnungsziel = false;    // a position of an assignment exercise
    bool korbziel = false;          // a card of a cluster, dropped into a basket
    bool antwortziel = false;       // an answer of the current question, dropped on or ticked
    int karte = 0;                  // drawn as a card: `kartenart`
};

namespace detail {

constexpr int kHoechsterTyp = typ::Falschwort;

struct Typzeile {
    int typ;
    Objekttypmerkmale m;
};

// One row per type the program knows; every other type has no trait.
// clang-format off
constexpr Typzeile kTypzeilen[] = {
    //                          abfr stat bild gesp uebP punk gene zuor korb antw karte
    {typ::AbfrageBeschriftung,  {  1,    0,    0,    0,    0,    0,    0,    1,    0,    0,    1}},
    {typ::FixeBeschriftung,     {  0,    1,    0,    0,    0,    0,    0,    0,    0,    0,    1}},
    {typ::Infopunkt,            {  0,    1,    0,    0,    1,    1,    0,    0,    0,    0,    0}},
    {typ::Lueckenfeld,          {  1,    0,    0,    0,    0,    0,    1,    1,    0,    0,    1}},
    {typ::ExternerLink,         {  0,    1,    0,    0,    1,    1,    0,    0,    0,    0,    0}},
    {typ::DokumentLink,         {  0,    1,    0,    0,    1,    1,    0,    0,    0,    0,    0}},
    {typ::AbfrageBild,          {  1,    0,    1,    1,    0,    0,    0,    1,    0,    0,    1}},
    {typ::FixesBild,            {  0,    1,    1,    1,    0,    0,    0,    0,    0,    0,    1}},
    {typ::BildLink,             {  0,    1,    1,    1,    1,    0,    0,    0,    0,    0,    1}},
    {typ::EinzelAntwort,        {  0,    0,    0,    0,    0,    0,    0,    0,    0,    1,    3}},
    {typ::EinzelFrage,          {  0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    2}},
    {typ::FrageBeschriftung,    {  0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    3}},
    {typ::MCFrageBild,          {  0,    0,    1,    1,    0,    0,    0,    0,    0,    0,    0}},
    {typ::MCFrageText,          {  0,    0,    0,    0,    0,    0,    1,    0,    0,    0,    2}},
    {typ::MCFragebild,          {  0,    0,    1,    0,    0,    0,    1,    0,    0,    0,    2}},
    {typ::MCAntwortBox,         {  0,    0,    1,    0,    0,    0,    1,    0,    0,    1,    3}},
    {typ::MCAntwortText,        {  0,    0,    0,    0,    0,    0,    1,    0,    0,    0,    2}},
    {typ::MCOkKnopf,            {  0,    0,    0,    0,    0,    0,    1,    0,    0,    0,    0}},
    {typ::MCAntwortBild,        {  0,    0,    1,    0,    0,    0,    1,    0,    0,    0,    2}},
    {typ::TabelleFixesBild,     {  0,    1,    1,    0,    0,    0,    1,    0,    0,    0,    1}},
    {typ::TabelleAbfrageBild,   {  1,    0,    1,    0,    0,    0,    1,    1,    0,    0,    1}},
    {typ::TabelleBildLink,      {  0,    1,    1,    0,    1,    0,    0,    0,    0,    0,    1}},
    {typ::TabelleAbfrageText,   {  1,    0,    0,    0,    0,    0,    1,    1,    0,    0,    1}},
    {typ::ClusterFixText,       {  0,    1,    0,    0,    0,    0,    0,    0,    0,    0,    1}},
    {typ::ClusterAbfrageText,   {  1,    0,    0,    0,    0,    0,    0,    0,    1,    0,    1}},
    {typ::ClusterFixBild,       {  0,    1,    1,    0,    0,    0,    0,    0,    0,    0,    1}},
    {typ::ClusterAbfrageBild,   {  1,    0,    1,    0,    0,    0,    0,    0,    1,    0,    1}},
    {typ::KreuzFixText,         {  0,    1,    0,    0,    0,    0,    0,    0,    0,    0,    1}},
    {typ::KreuzAbfrageText,     {  1,    0,    0,    0,    0,    0,    0,    0,    0,    0,    1}},
    {typ::KreuzFixBild,         {  0,    1,    1,    0,    0,    0,    0,    0,    0,    0,    1}},
    {typ::KreuzAbfrageBild,     {  1,    0,    1,    0,    0,    0,    0,    0,    0,    0,    1}},
};
// clang-format on

// One row per type number, and a last row of no traits for every number outside.
struct Typtabelle {
    Objekttypmerkmale zeilen[kHoechsterTyp + 2] = {};
};

constexpr Typtabelle TypentabelleBauen() {
    Typtabelle t;
    for (const Typzeile& z : kTypzeilen)
        t.zeilen[z.typ] = z.m;
    return t;
}

inline constexpr Typtabelle kTyptabelle = TypentabelleBauen();

} // namespace detail

// The traits of a type; a type the program does not know has none.
constexpr const Objekttypmerkmale& Typmerkmale(int t) {
    const unsigned zeile = unsigned(t) <= unsigned(detail::kHoechsterTyp)
                               ? unsigned(t)
                               : unsigned(detail::kHoechsterTyp) + 1;
    return detail::kTyptabelle.zeilen[zeile];
}

constexpr bool istAbfrageTyp(int t) {
    return Typmerkmale(t).abfrage;
}
constexpr bool istStatischerTyp(int t) {
    return Typmerkmale(t).statisch;
}
constexpr bool istBildTyp(int t) {
    return Typmerkmale(t).bild;
}
constexpr bool istGespeicherterBildTyp(int t) {
    return Typmerkmale(t).gespeichertesBild;
}
constexpr bool istUebungsPunktTyp(int t) {
    return Typmerkmale(t).uebungsPunkt;
}
constexpr bool istPunktTyp(int t) {
    return Typmerkmale(t).punkt;
}
constexpr bool istNichtGespeicherterTyp(int t) {
    return Typmerkmale(t).generiert;
}
// The positions an assignment exercise asks (free and tabular, gap texts).
constexpr bool istZuordnungszielTyp(int t) {
    return Typmerkmale(t).zuordnungsziel;
}

} // namespace kreidolin

namespace kreidolin::ansicht {
// `AnsichtModus` of the main window.
constexpr int Lernansicht = 2;
constexpr int UebungLaeuft = 3;
constexpr int Schiebepuzzle = 4;
} // namespace kreidolin::ansicht
