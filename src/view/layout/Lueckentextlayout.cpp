/*
 * Lays out a gap text as one running flow of lines. The lines first go through flows that only
 * measure, at falling font heights, and then once more through a fresh flow that draws and creates
 * or moves the gap fields. The shrink found on the way stays in the layout state, where the next
 * call starts and where the covers of gap fields read it. The height finally used goes into the
 * document header. Wrong words and numbering follow last, because they depend on the finished set
 * of objects.
 */
#include "view/layout/Lueckentextlayout.h"

#include <algorithm>
#include <limits>

#include "core/modell/Runden.h"
#include "core/zeichnen/Textfluss.h"
#include "view/layout/GenerierteObjekte.h"

namespace kreidolin {

QStringList LueckentextZeilen(const QString& lueckentext) {
    QStringList zeilen = TextZeilen(lueckentext);
    for (QString& z : zeilen) {
        // A line of nothing but white space becomes empty yet stays in the list, so it still goes
        // through the flow as a line of its own.
        qsizetype ende = z.size();
        while (ende > 0 && z.at(ende - 1).isSpace())
            --ende;
        z.truncate(ende);
    }
    return zeilen;
}

int LueckentextGrundhoehe(int seitenBreite) {
    return runden(22.0 * seitenBreite / 870.0);
}

void FalschwoerterErzeugen(Dokument& dok) {
    ObjekteDerTypenEntfernen(dok, typ::Falschwort, typ::Falschwort);
    for (const QString& zeile : TextZeilen(dok.Header.fragentext)) {
        // Equal words on two lines give two objects. Numbering is left to the caller.
        const QString wort = zeile.trimmed();
        if (wort.isEmpty()) continue;
        GeneriertesObjekt(dok, typ::Falschwort, ebene::Basisbild, wort, -1, 0.0, 0.0, kausr::Rechts,
                          0);
    }
}

namespace {

bool mitFalschwoertern(const HeaderDataTyp& kopf) {
    return kopf.DokUnterTyp == dok::UnterLueckentextFalsch ||
           kopf.DokUnterTyp == dok::UnterCTestFalsch;
}

// Stops once y has passed `bis`: a measurement needs to know only that the text does not fit,
// and a damaged file's text may be megabytes long.
int zeilenSetzen(Textfluss& fluss, const QStringList& zeilen, int y,
                 double bis = std::numeric_limits<double>::infinity()) {
    for (const QString& z : zeilen) {
        y = fluss.zeile(z, y);
        if (y > bis) break;
    }
    return y;
}

} // namespace

int LueckentextAnordnen(Dokument& dok, Zeichenflaeche* ziel, QSize seite,
                        const LayoutAnsicht& sicht, LayoutZustand& zustand, bool erzeugen,
                        const Nummerierung& nummerieren) {
    const HeaderDataTyp& kopf = dok.Header;
    const int b = std::max(1, seite.width());
    const int h = std::max(1, seite.height());
    const DRechteck& rand = kopf.EinrueckRand;
    const QStringList zeilen = LueckentextZeilen(kopf.lueckentext);

    TextflussEinstellungen e;
    e.leinwand = ziel;
    e.rechterRand = b;
    e.randRechts = runden(b * rand.rechts);
    e.linksX = runden(b * rand.links);
    e.seitenHoehe = h;
    e.farbe = kopf.TextCol;
    e.lueckenModus = lueckenmodus::Lernansicht;
    e.schriftart = dok.Schriftart;
    e.minLuecke = kopf.MinLuecke;
    e.texteBilderSichtbar = sicht.texteBilderSichtbar();
    e.ansichtModus = sicht.ansichtModus();
    e.dokument = &dok;
    const int startY = runden(h * rand.oben);
    const double grenze = h * (1.0 - rand.unten);
    const int grund = LueckentextGrundhoehe(b);

    // A shrink left over from a larger page must not leave the text without a font.
    zustand.lueckentextSchrumpfung = std::clamp(zustand.lueckentextSchrumpfung, 0, grund - 1);
    int hoehe = std::max(1, grund - zustand.lueckentextSchrumpfung);
    // Each round takes a tenth of the current height off, at least 1 pixel, and measures again
    // with a new flow. On a page 870 wide this gives 22, 20, 18, 16, 14, 13, 12 and so on; at 8
    // the loop ends even if the text still runs past the limit.
    for (;;) {
        e.schrifthoehe = hoehe;
        e.nurMessen = true;
        Textfluss messung(e);
        if (zeilenSetzen(messung, zeilen, startY, grenze) <= grenze || hoehe < 9) break;
        zustand.lueckentextSchrumpfung += std::max(1, runden(0.1 * hoehe));
        hoehe = std::max(1, grund - zustand.lueckentextSchrumpfung);
        if (hoehe == 1) break;
    }

    // Must come before the drawing flow, which puts the new gap fields into this same document.
    if (erzeugen) ObjekteDerTypenEntfernen(dok, typ::Lueckenfeld, typ::Lueckenfeld);
    e.schrifthoehe = hoehe;
    e.nurMessen = false;
    e.lueckenErzeugen = erzeugen;
    // No limit is passed this time, so every line is set, including lines below the bottom margin.
    Textfluss fluss(e);
    zeilenSetzen(fluss, zeilen, startY);

    dok.Header.LueckentextHoehe = -hoehe;
    if (erzeugen) {
        if (mitFalschwoertern(kopf))
            FalschwoerterErzeugen(dok);
        else
            ObjekteDerTypenEntfernen(dok, typ::Falschwort, typ::Falschwort);
        // Numbering works on the object list as it stands, so it has to wait until gap fields and
        // wrong words are in place.
        if (nummerieren) nummerieren(dok);
    }
    return hoehe;
}

} // namespace kreidolin
