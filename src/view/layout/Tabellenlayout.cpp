/*
 * Lays out a table assignment cell by cell, each row starting where the tallest cell of the row
 * above ended. The page geometry is computed first; then the same pass object runs repeatedly
 * without placing, at falling text heights, until the last row ends inside the page. A final run
 * places the objects and draws the text cells. The passes share the cell objects and gap fields of
 * the document by list order, so moving relies on the order in which creating appended them.
 * Separator lines are drawn after that run, which supplies the row bottoms.
 */
#include "view/layout/Tabellenlayout.h"

#include <algorithm>

#include "core/modell/Runden.h"
#include "core/zeichnen/Bildoperationen.h"
#include "core/zeichnen/Textfluss.h"
#include "view/layout/GenerierteObjekte.h"

namespace kreidolin {

namespace {

// Works as a range check because the cell object types have consecutive numbers, 31 to 34.
bool istZellenobjekt(int t) {
    return t >= typ::TabelleFixesBild && t <= typ::TabelleAbfrageText;
}

// One pass over the table at one text height. When placing, the gap fields of the text cells
// are created in a scratch document and then appended to, or moved into, the real one, because
// every cell runs its own text flow.
class Tabellenpass {
public:
    // View and geometry are kept as references, so both must outlive the pass.
    Tabellenpass(Dokument& dok, Zeichenflaeche* ziel, QSize seite, const LayoutAnsicht& sicht,
                 const TabellenGeometrie& g)
        : dok_(dok), ziel_(ziel), seite_(seite), sicht_(sicht), g_(g) {}

    // Returns the bottom of the last row.
    int ausfuehren(int schrifthoehe, bool platzieren, bool neuErzeugen) {
        platzieren_ = platzieren;
        neuErzeugen_ = neuErzeugen;
        // The pass object is run several times, so both cursors and the row bottoms start afresh;
        // otherwise a placing run would continue behind the objects of an earlier one.
        naechstesLueckenfeld_ = 0;
        naechsteZelle_ = 0;
        zeilenUnten_.clear();
        const HeaderDataTyp& kopf = dok_.Header;
        const int r = kopf.ZeilenInGebrauch(), c = kopf.SpaltenInGebrauch();
        int y = g_.oben;
        for (int j = 0; j < r; ++j) {
            // The row's bottom is the lowest cell bottom and never lies above its top. With y =
            // 100 and cells ending at 120, 150 and 135, the next row starts at 150.
            int unten = y;
            for (int i = 0; i < c; ++i)
                unten = std::max(unten, zelle(kopf.zelle(j, i), g_.spaltenX(i), y, schrifthoehe));
            y = unten;
            zeilenUnten_.push_back(y);
        }
        return y;
    }

    const std::vector<int>& zeilenUnten() const { return zeilenUnten_; }

private:
    Dokument& dok_;
    Zeichenflaeche* ziel_;
    QSize seite_;
    const LayoutAnsicht& sicht_;
    const TabellenGeometrie& g_;
    bool platzieren_ = false;
    bool neuErzeugen_ = false;
    std::size_t naechstesLueckenfeld_ = 0;
    std::size_t naechsteZelle_ = 0;
    std::vector<int> zeilenUnten_;

    // Pixels to page fractions, the unit in which objects store their positions and target sizes.
    double fx(double px) const { return px / std::max(1, seite_.width()); }
    double fy(double px) const { return px / std::max(1, seite_.height()); }

    int zelle(const lueckentabellearrtyp& z, int x, int oben, int schrifthoehe) {
        const int W = seite_.width(), H = seite_.height();
        switch (z.Zellenart) {
        case 4:
            // The card hangs below an anchor set 0.015 of the page height under the cell's top.
            // Its fixed height is three quarters of the nominal row less 0.03 of the page. For
            // rows of 4 % of the page or less this is not above 0, and ObjektZeichnen then takes
            // the height from the caption instead.
            if (platzieren_) {
                ObjDataTyp& o =
                    zellenobjekt(typ::TabelleAbfrageText, z.Zellentext,
                                 fx(x + g_.spaltenBreite / 2.0), fy(oben) + 0.015, kausr::Unten, 0);
                o.TAusr = tausr::Zentriert;
                o.ZielX = 0.95 * g_.spaltenBreite / std::max(1, W);
                o.ZielY = 0.75 * g_.zeilenHoehe / std::max(1, H) - 0.03;
            }
            return oben + runden(0.75 * g_.zeilenHoehe);
        case 1:
        case 2:
        case 3:
            if (platzieren_) {
                // Cell kinds 1, 2 and 3 map to the types 31, 32 and 33 in that order, so the two
                // numberings must keep step.
                const int t = typ::TabelleFixesBild + z.Zellenart - 1;
                ObjDataTyp& o =
                    zellenobjekt(t, t == typ::TabelleBildLink ? z.Zellenlink : QString(),
                                 fx(x + g_.spaltenBreite / 2.0), fy(oben) + 0.0035, kausr::Unten,
                                 z.Zellengroesse);
                o.ZielX = 0.95 * g_.spaltenBreite / std::max(1, W);
                // When moving, the existing object keeps its picture and link settings; only its
                // position and target width are refreshed.
                if (neuErzeugen_) {
                    o.Bild = z.Zellenbild;
                    o.BildKenn = z.Zellenkennung;
                    o.BildkarteAnpassen = z.ZellenKarteAnpassen;
                    if (t == typ::TabelleBildLink) o.PunktInUebung = z.ZellenLinkInUebung;
                }
            }
            // The picture height uses the same size formula as ObjektZeichnen, plus 11.5 % and a
            // share of the page height as spacing. Size 0 on a page of 870 x 1000 gives 22 x 1.115
            // + 28 = 52.53, so 53 pixels.
            return oben + runden((z.Zellengroesse * 2 + 22) * 1.115 * W / 870.0 + 0.028 * H);
        default:
            return text(z.Zellentext, x, oben, schrifthoehe);
        }
    }

    // The object of the next cell: appended when creating, else the next existing cell object.
    // Without one (the table changed since the objects were made) a scratch object takes the
    // values, so that nothing else moves.
    ObjDataTyp& zellenobjekt(int t, const QString& cap, double kx, double ky, int kausr,
                             int fsize) {
        ObjDataTyp* o = nullptr;
        if (neuErzeugen_) {
            // The reference points into the object list, so callers fill in the object at once,
            // before another one is appended.
            o = &dok_.Objekte[std::size_t(
                GeneriertesObjekt(dok_, t, ebene::TexteBilder, cap, -1, kx, ky, kausr, fsize))];
        } else {
            // Skips objects of other types, then hands out the next cell object in list order.
            // Type, caption, card side and font size passed in are not applied to an existing
            // object.
            while (naechsteZelle_ < dok_.Objekte.size() &&
                   !istZellenobjekt(dok_.Objekte[naechsteZelle_].Typ))
                ++naechsteZelle_;
            if (naechsteZelle_ < dok_.Objekte.size()) {
                o = &dok_.Objekte[naechsteZelle_++];
            } else {
                ersatz_ = ObjDataTyp{};
                o = &ersatz_;
            }
            // Anchor and starting point move together, so the two stay on the same spot.
            o->Kx = o->Sx = kx;
            o->Ky = o->Sy = ky;
        }
        return *o;
    }
    ObjDataTyp ersatz_;

    int text(const QString& zellentext, int x, int oben, int schrifthoehe) {
        const HeaderDataTyp& kopf = dok_.Header;
        // The flow writes its gap fields into this draft. A measuring run simply drops it, which
        // is why measuring leaves the real document's objects unchanged.
        Dokument entwurf;
        entwurf.Header.TextCol = kopf.TextCol;
        TextflussEinstellungen e;
        e.leinwand = platzieren_ ? ziel_ : nullptr;
        e.rechterRand = x + g_.spaltenBreite;
        e.randRechts = 0;
        e.linksX = x;
        e.nurMessen = !platzieren_;
        e.farbe = kopf.TextCol;
        e.lueckenErzeugen = true;
        e.lueckenModus = lueckenmodus::Lernansicht;
        e.schrifthoehe = schrifthoehe;
        e.seitenHoehe = std::max(1, seite_.height());
        e.schriftart = dok_.Schriftart;
        e.minLuecke = kopf.MinLuecke;
        e.texteBilderSichtbar = sicht_.texteBilderSichtbar();
        e.ansichtModus = sicht_.ansichtModus();
        e.dokument = &entwurf;
        Textfluss fluss(e);
        const int unten = fluss.text(zellentext, oben);
        // With a cell ending at x = 400 on a page 870 wide the factor is 400 / 870; a gap at 0.5
        // of the cell's right edge lies at 200 pixels, which is 0.23 of the page. The y value
        // needs no conversion, since the flow was given the page height.
        if (platzieren_) lueckenfelderUebernehmen(entwurf, double(e.rechterRand) / seite_.width());
        return unten;
    }

    // The flow divides x by its right edge, the cell's; `umrechnung` makes it a page fraction.
    void lueckenfelderUebernehmen(const Dokument& entwurf, double umrechnung) {
        for (const ObjDataTyp& neu : entwurf.Objekte) {
            const double kx = neu.Kx * umrechnung;
            if (neuErzeugen_) {
                const int i = GeneriertesObjekt(dok_, typ::Lueckenfeld, ebene::TexteBilder, neu.Cap,
                                                -1, kx, neu.Ky, kausr::Oben, 0);
                ObjDataTyp& o = dok_.Objekte[std::size_t(i)];
                o.BildKenn = neu.BildKenn;
                o.TAusr = neu.TAusr;
            } else {
                while (naechstesLueckenfeld_ < dok_.Objekte.size() &&
                       dok_.Objekte[naechstesLueckenfeld_].Typ != typ::Lueckenfeld)
                    ++naechstesLueckenfeld_;
                // If the text has more gaps than the document has gap fields, the remaining gaps
                // get no object.
                if (naechstesLueckenfeld_ >= dok_.Objekte.size()) return;
                ObjDataTyp& o = dok_.Objekte[naechstesLueckenfeld_++];
                o.Kx = o.Sx = kx;
                o.Ky = o.Sy = neu.Ky;
            }
        }
    }
};

} // namespace

TabellenGeometrie TabellenGeometrieBerechnen(const HeaderDataTyp& kopf, QSize seite) {
    const DRechteck& rand = kopf.EinrueckRand;
    const int W = seite.width(), H = seite.height();
    const int c = kopf.SpaltenInGebrauch(), r = kopf.ZeilenInGebrauch();
    TabellenGeometrie g;
    // For W = 1000, side margins of 0.1 and 3 columns: 800 usable pixels, a spacing of 24 and a
    // column width of (800 - 48) / 3, rounded to 251. The columns start at 100, 375 and 650.
    // Rounding can carry the last edge a pixel past the margin, here to 901.
    const double uw = (1.0 - rand.rechts - rand.links) * W;
    g.spaltenAbstand = runden(0.03 * uw);
    g.spaltenBreite = runden((uw - (c - 1) * g.spaltenAbstand) / c);
    g.zeilenHoehe = runden((1.0 - rand.oben - rand.unten) * H / r);
    g.links = runden(rand.links * W);
    g.oben = runden(rand.oben * H);
    g.unten = runden((1.0 - rand.unten) * H);
    return g;
}

TabellenErgebnis TabelleAnordnen(Dokument& dok, Zeichenflaeche* ziel, QSize seite,
                                 const LayoutAnsicht& sicht, LayoutZustand& zustand,
                                 bool neuErzeugen, const Nummerierung& nummerieren) {
    // At least one pixel each way keeps the later divisions by the page size defined.
    seite = QSize(std::max(1, seite.width()), std::max(1, seite.height()));
    const TabellenGeometrie g = TabellenGeometrieBerechnen(dok.Header, seite);
    Tabellenpass pass(dok, ziel, seite, sicht, g);

    const int grund = runden(seite.width() / 870.0 * 22);
    int hoehe = std::max(1, grund);
    // Starts from the full height on each call, unlike the gap text. On a page 870 wide the
    // heights run 22, 20, 18, 16, 14, 13 down to 9; a step to 8 or less is refused, so a very long
    // table is placed at the last height even if it overruns the page.
    while (pass.ausfuehren(hoehe, false, false) > g.unten) {
        const int kleiner = hoehe - std::max(1, runden(0.1 * hoehe));
        if (kleiner <= 8) break;
        hoehe = kleiner;
    }

    // Has to happen before the placing run, which appends the new objects and would otherwise
    // leave the old ones beside them.
    if (neuErzeugen) {
        ObjekteDerTypenEntfernen(dok, typ::Lueckenfeld, typ::Lueckenfeld);
        ObjekteDerTypenEntfernen(dok, typ::TabelleFixesBild, typ::TabelleAbfrageText);
    }
    TabellenErgebnis ergebnis;
    ergebnis.schrifthoehe = hoehe;
    ergebnis.unten = pass.ausfuehren(hoehe, true, neuErzeugen);
    dok.Header.LueckentextHoehe = -hoehe;
    zustand.lueckentextSchrumpfung = std::max(0, grund - hoehe);

    const HeaderDataTyp& kopf = dok.Header;
    if (ziel && kopf.LueckenTabelleLinie == 1 &&
        (sicht.texteBilderSichtbar() || sicht.uebungLaeuft)) {
        const int c = kopf.SpaltenInGebrauch();
        const int rechts = g.spaltenX(c - 1) + g.spaltenBreite;
        const std::vector<int>& unten = pass.zeilenUnten();
        // The last row gets no line below it, so a table of one row has no horizontal line.
        // Vertical lines run in the middle of the spacing between two columns.
        for (std::size_t j = 0; j + 1 < unten.size(); ++j)
            ziel->linie({g.links, unten[j]}, {rechts, unten[j]}, kopf.LueckenTabelleLinieCol);
        for (int i = 1; i < c; ++i) {
            const int x = g.spaltenX(i) - g.spaltenAbstand / 2;
            ziel->linie({x, g.oben}, {x, ergebnis.unten}, kopf.LueckenTabelleLinieCol);
        }
    }
    if (neuErzeugen && nummerieren) nummerieren(dok);
    return ergebnis;
}

} // namespace kreidolin
