/*
 * Builds the key list stored in each document and answers whether a key occurs in such a list. The
 * writer stores the list whole, and the reader consults it before each optional field, so a new
 * field needs its key here, a write and a read at the same place in the order.
 */
#include "core/datei/DokumentSchluessel.h"

namespace kreidolin {

QByteArray DokumentSchluesselListe() {
    // In the order the keys were introduced; "HD-Einr\xFCckRand" is the 1252 spelling.
    static const char* const kTeile[] = {
        "|HD-vers|HD-titel|HD-autor|HD-bemerkung|HD-lueckentext|HD-fragentext|HD-AnzFrageNummern|"
        "HD-DokTyp|HD-RandErw|HD-NumArt|HD-GeordnetArt|HD-EinrueckRand|HD-Einr\xFC"
        "ckRand|OB-Sx|OB-Sy|OB-Kx|OB-Ky|OB-Cap|OB-KAusr|OB-TAusr|OB-Ebene|OB-Typ|OB-Sline|"
        "OB-Fsize|OB-KAusrAkt|OB-FrageNummer|OB-Stil|OB-Farbe|OB-Untertyp|OB-BildAntw|"
        "OB-AntwortAnz|OB-LinieFarbe|OB-LinieDicke|",
        "HD-HtgdCol|",
        "HD-MinLuecke|",
        "HD-LueckenTabelle|HD-LueckenTabelleZeilen|HD-LueckenTabelleSpalten|",
        "HD-LueckenTabelleLinie|HD-LueckenTabelleLinieCol|HD-DokUnterTyp|",
        "OB-ZIndex|",
        "OB-HFarbe|",
        "OB-HDeck|",
        "OB-PktCap|",
        "OB-BildKenn|",
        "OB-BildkarteAnpassen|",
        "OB-PunktInUebung|",
        "HD-BilderPasswort|",
        "HD-Schriftart|",
        "HD-LueckenTabelleBild|",
        "HD-Arbeitsblatt|",
        "HD-ABAufgabe|",
        "HD-TextCol|",
        "HD-FragBtnHtgdCol|",
        "HD-FragBtnTextCol|",
        "HD-LueckenTabelleBildLink|",
        "OB-PktHtgdDeck|",
        "HD-ABLogo|",
        "OB-PktCap2|",
        "HD-LueckentabelleSpaltenHtgd|",
        "HD-BasisbildDeck|",
        "OB-BildDeck|",
        "HD-CodePage|",
        "HD-LueckentextCol|",
    };
    QByteArray liste;
    for (const char* teil : kTeile)
        liste += teil;
    return liste;
}

// This is a search for a substring, with case respected. "OB-PktCap2" therefore also satisfies
// "OB-PktCap", whereas "HD-LueckentabelleSpaltenHtgd" does not satisfy "HD-LueckenTabelleSpalten".
bool SchluesselVorhanden(QByteArrayView liste, QByteArrayView schluessel) {
    return liste.indexOf(schluessel) >= 0;
}

} // namespace kreidolin
