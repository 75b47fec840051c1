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

// The fixed type sets that several parts of the program share.

// Query types drawn covered until uncovered.
constexpr bool istAbfrageTyp(int t) {
    switch (t) {
    case 0:
    case 3:
    case 6:
    case 32:
    case 34:
    case 41:
    case 43:
    case 51:
    case 53:
        return true;
    default:
        return false;
    }
}

// Static types drawn on the static layer.
constexpr bool istStatischerTyp(int t) {
    switch (t) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 7:
    case 8:
    case 31:
    case 33:
    case 40:
    case 42:
    case 50:
    case 52:
        return true;
    default:
        return false;
    }
}

// Types that carry `Bild`, stored or generated.
constexpr bool istBildTyp(int t) {
    switch (t) {
    case 6:
    case 7:
    case 8:
    case 21:
    case 23:
    case 24:
    case 27:
    case 31:
    case 32:
    case 33:
    case 42:
    case 43:
    case 52:
    case 53:
        return true;
    default:
        return false;
    }
}

// Types whose `Bild` is stored in the document file.
constexpr bool istGespeicherterBildTyp(int t) {
    return t == 6 || t == 7 || t == 8 || t == 21;
}

// Points and links that disappear during an exercise unless `PunktInUebung` is 1.
constexpr bool istUebungsPunktTyp(int t) {
    return t == 2 || t == 4 || t == 5 || t == 8 || t == 33;
}

// Points drawn as a circle with a title: info point, external and document link.
constexpr bool istPunktTyp(int t) {
    return t == 2 || t == 4 || t == 5;
}

// Types the writer leaves out: generated anew at every layout.
constexpr bool istNichtGespeicherterTyp(int t) {
    return t == 3 || (t >= 22 && t <= 27) || t == 31 || t == 32 || t == 34;
}

} // namespace kreidolin

namespace kreidolin::ansicht {
// `AnsichtModus` of the main window.
constexpr int Lernansicht = 2;
constexpr int UebungLaeuft = 3;
constexpr int Schiebepuzzle = 4;
} // namespace kreidolin::ansicht
