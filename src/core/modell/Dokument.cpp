/*
 * Implements the operations on a document's header and object list, plus defaults and display
 * rules chosen by document, cell or layer type. Constructing a header fills in column colours and
 * margins; a header reset builds on that and then lays the page settings over it. Objects are
 * addressed by list position, so an index goes stale once an earlier object is removed.
 */
#include "core/modell/Dokument.h"

#include "core/modell/DeckStatus.h"
#include "core/modell/ObjektTypen.h"

namespace kreidolin {

bool zellenartTraegtBild(int dokTyp, int zellenart) {
    // Kind 1 carries a picture everywhere except in these two document types.
    if (dokTyp == dok::Cluster || dokTyp == dok::Kreuzverbindung)
        return zellenart == 2 || zellenart == 3;
    return zellenart >= 1 && zellenart <= 3;
}

Farbe standardSpaltenfarbe(int spalte) {
    static constexpr Farbe kZyklus[5] = {0xBEFF7F, 0xBF7FFF, 0xFFC080, 0x7FBEFF, 0xFF7FBE};
    // Colours repeat every five columns, so column 7 gets entry 2. A negative column would index
    // before the array.
    return kZyklus[spalte % 5];
}

DRechteck standardEinrueckRand(int dokTyp) {
    switch (dokTyp) {
    case 1:
        return {0.035, 0.01, 0.035, 0.0};
    case 2:
        return {0.1, 0.165, 0.05, 0.195};
    case 3:
        return {0.05, 0.04, 0.05, 0.045};
    case 4:
    case 5:
        return {0.035, 0.03, 0.035, 0.03};
    default:
        return {};
    }
}

HeaderDataTyp::HeaderDataTyp() {
    for (int i = 0; i < kMaxTabellenSpalten; ++i)
        LueckentabelleSpaltenHtgd[i] = {standardSpaltenfarbe(i), 50};
    // DokTyp is still 0 here, which yields zero margins; code that sets another type later has to
    // set the margins too.
    EinrueckRand = standardEinrueckRand(DokTyp);
}

// UebWert3 and DeckStatusGemerkt are left as they are.
void ObjDataTyp::arbeitsfelderWieGeladen() {
    DeckStatus = DeckStatus::Verdeckt;
    Nummer = -1;
    UebWert1 = 0;
    UebWert2 = 0;
    Umriss = {-1.0, -1.0, -1.0, -1.0};
    KartenBreite = 0.0;
    KartenHoehe = 0.0;
    UmrissPixelX = -1;
    UmrissPixelY = -1;
    ZielX = -1.0;
    ZielY = -1.0;
}

void KopfZuruecksetzen(Dokument& dok) {
    // Has to come before the header is replaced, which empties Dateiname.
    dok.ZuvorGezeigt = dok.Header.Dateiname;
    // A fresh header frees every cell picture and the logo with the old one.
    dok.Header = HeaderDataTyp();
    dok.Header.SeitenModus = dok.Vorgaben.SeitenModus;
    dok.Header.SeitenBreite = dok.Vorgaben.SeitenBreite;
    dok.Header.SeitenHoehe = dok.Vorgaben.SeitenHoehe;
    dok.Listenposition = -1;
    dok.AktFrageNummer = 0;
}

int ObjektHinzufuegen(Dokument& dok, int typ, int ebene, const QString& cap, int frageNummer,
                      double kx, double ky, int kausr, int fsize) {
    ObjDataTyp o;
    o.Typ = typ;
    o.Ebene = ebene;
    o.Cap = cap;
    o.FrageNummer = frageNummer;
    o.Kx = kx;
    o.Ky = ky;
    o.Sx = kx;
    o.Sy = ky;
    o.KAusr = kausr;
    o.Fsize = fsize;
    // Copied once: a later change of the header's text colour does not reach this object.
    o.Farbe = dok.Header.TextCol;
    o.HDeck = istPunktTyp(typ) ? 100 : 0;
    dok.Objekte.push_back(std::move(o));
    // Appending may reallocate the list, so references to objects taken earlier can dangle.
    return int(dok.Objekte.size()) - 1;
}

void ObjekteLoeschen(Dokument& dok) {
    dok.Objekte.clear();
}

void ObjektEntfernen(Dokument& dok, int index) {
    if (index < 0 || index >= int(dok.Objekte.size())) return;
    dok.Objekte.erase(dok.Objekte.begin() + index);
}

QString DokTypName(int dokTyp, int dokUnterTyp) {
    switch (dokTyp) {
    case dok::Zuordnung:
        return QStringLiteral("Freie Text-Bild-/Bild-Text-Zuordnung");
    case dok::Lueckentext:
        switch (dokUnterTyp) {
        case dok::UnterTabelle:
            return QStringLiteral("Tabellarische Text-Bild-/Bild-Text-Zuordnung");
        case dok::UnterCTest:
            return QStringLiteral("C-Test");
        case dok::UnterLueckentextFalsch:
            return QStringLiteral("Lückentext mit Falschwörtern");
        case dok::UnterCTestFalsch:
            return QStringLiteral("C-Test mit Falschwörtern");
        default:
            return QStringLiteral("Lückentext");
        }
    case dok::Einzelfragen:
        return QStringLiteral("Einzelfragen");
    case dok::MultipleChoice:
        return QStringLiteral("Multiple-Choice-Fragen");
    case dok::Cluster:
        return QStringLiteral("Cluster-Übung");
    case dok::Kreuzverbindung:
        return QStringLiteral("Über-Kreuz-Zuordnung");
    default:
        return QString();
    }
}

bool EbeneSichtbar(const ObjDataTyp& obj, int ansichtModus, const EbenenSchalter& schalter) {
    // Checked first, so a running exercise ignores the layer switches.
    if (ansichtModus == ansicht::UebungLaeuft) return true;
    // A layer number outside the four (a damaged file) is shown rather than lost.
    if (obj.Ebene < 0 || obj.Ebene >= ebene::Anzahl) return true;
    // The index fits because ebene::Anzahl equals the four entries of EbenenSchalter; change both
    // together.
    return schalter[obj.Ebene];
}

} // namespace kreidolin
