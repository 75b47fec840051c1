/*
 * Limits the numbers of a freshly read document to ranges that page calculations can bear.
 * DokumentWerteBegrenzen walks over the header, the column backgrounds, every table cell and every
 * object, and small helpers each apply one kind of range. Colours, texts and types are left alone.
 */
#include "core/datei/Dokumentgrenzen.h"

#include <algorithm>
#include <cmath>

namespace kreidolin {

namespace {

// The finite check must come first, because std::clamp would hand a NaN straight back. The
// replacement 0 lies inside every range used here.
double begrenzt(double wert, double unten, double oben) {
    return std::isfinite(wert) ? std::clamp(wert, unten, oben) : 0.0;
}

double seitenanteil(double wert) {
    return begrenzt(wert, -kMaxSeitenAbstand, kMaxSeitenAbstand);
}

DRechteck einrueckRand(const DRechteck& r) {
    // Inner margins beyond a whole page mean nothing.
    return {begrenzt(r.links, -1.0, 1.0), begrenzt(r.oben, -1.0, 1.0),
            begrenzt(r.rechts, -1.0, 1.0), begrenzt(r.unten, -1.0, 1.0)};
}

// The range is lopsided: -2.0 becomes -0.95, so cropping always leaves a part of the picture,
// while 3.0 stays as it is.
DRechteck randErw(const DRechteck& r) {
    return {begrenzt(r.links, kMinRandErw, kMaxRandErw), begrenzt(r.oben, kMinRandErw, kMaxRandErw),
            begrenzt(r.rechts, kMinRandErw, kMaxRandErw),
            begrenzt(r.unten, kMinRandErw, kMaxRandErw)};
}

int groessenStufe(int wert) {
    return std::clamp(wert, kMinGroessenStufe, kMaxGroessenStufe);
}

int prozent(int wert) {
    return std::clamp(wert, 0, 100);
}

} // namespace

void DokumentWerteBegrenzen(Dokument& dok) {
    HeaderDataTyp& k = dok.Header;
    k.RandErw = randErw(k.RandErw);
    k.EinrueckRand = einrueckRand(k.EinrueckRand);
    k.MinLuecke = std::clamp(k.MinLuecke, 0, kMaxMinLuecke);
    k.BasisbildDeck = prozent(k.BasisbildDeck);
    k.LogoGroesse = begrenzt(k.LogoGroesse, 0.0, kMaxLogoGroesse);
    for (SpaltenHtgdTyp& s : k.LueckentabelleSpaltenHtgd)
        s.Spaltendeckkraft = prozent(s.Spaltendeckkraft);
    for (auto& zeile : k.LueckenTabelle)
        for (lueckentabellearrtyp& z : zeile)
            z.Zellengroesse = groessenStufe(z.Zellengroesse);
    for (ObjDataTyp& o : dok.Objekte) {
        o.Sx = seitenanteil(o.Sx);
        o.Sy = seitenanteil(o.Sy);
        o.Kx = seitenanteil(o.Kx);
        o.Ky = seitenanteil(o.Ky);
        o.Fsize = groessenStufe(o.Fsize);
        o.LinieDicke = std::clamp(o.LinieDicke, 0, kMaxLinienDicke);
        o.HDeck = prozent(o.HDeck);
        o.BildDeck = prozent(o.BildDeck);
    }
}

} // namespace kreidolin
