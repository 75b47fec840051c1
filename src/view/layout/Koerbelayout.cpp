/*
 * Treats each column of a cluster table as a basket: creates the cards, draws the columns and
 * finds the basket under a point. All three derive the columns from the same header margins and
 * column count, so a change to the geometry in one has to be made in the others. Cards are stored
 * in fractions of the page, while drawing works in pixels.
 */
#include "view/layout/Koerbelayout.h"

#include <algorithm>
#include <array>

#include "core/modell/ObjektTypen.h"
#include "core/modell/Runden.h"
#include "core/zeichnen/Bildoperationen.h"
#include "core/zeichnen/Textzeichnen.h"
#include "view/layout/GenerierteObjekte.h"

namespace kreidolin {

namespace {

bool istBildzelle(int zellenart) {
    return zellenart == 2 || zellenart == 3;
}

} // namespace

// With k = 1 the result is s itself. A text card (s = 0) at k = 0.9 gives (22 * 0.9 - 22) / 2 =
// -1.1 before rounding, so negative sizes are normal here.
int GenerierteKartenFsize(int s, double k) {
    return runden(((s * 2 + 22) * k - 22) / 2);
}

void ErzeugeKoerbe(Dokument& dok, QSize seite) {
    ObjekteDerTypenEntfernen(dok, typ::ClusterFixText, typ::ClusterAbfrageBild);
    // A copy of the header, so that the cells read in the loop do not depend on what adding
    // objects does to dok.
    const HeaderDataTyp kopf = dok.Header;
    const DRechteck& rand = kopf.EinrueckRand;
    const double W = std::max(1, seite.width()), H = std::max(1, seite.height());
    const int c = kopf.SpaltenInGebrauch(), r = kopf.ZeilenInGebrauch();
    const int w = runden((1.0 - rand.rechts - rand.links) * W / c);
    // Keeps a strip of 5 % of the page height free above the first row. With H = 1000, margins of
    // 0.1 and 3 rows, h0 is 50 and rh is 250, which puts the centre of row 0 at (125 + 100 + 50) /
    // 1000 = 0.275.
    const int h0 = runden(0.05 * H);
    const int rh = runden(((1.0 - rand.oben - rand.unten) * H - h0) / r);
    // Each further column makes the cards smaller: 2 columns give 1.0, 4 columns give 0.8.
    const double skala = 1.0 - (c - 2) * 0.1;
    int frageNummer = 0;
    for (int j = 0; j < r; ++j) {
        for (int i = 0; i < c; ++i) {
            const lueckentabellearrtyp& z = kopf.zelle(j, i);
            const int art = KorbZellenart(z.Zellenart);
            const bool bild = istBildzelle(art);
            // Blank text cells get no card and use up no question number. Picture cells always get
            // one, even when their text is empty.
            if (!bild && z.Zellentext.trimmed().isEmpty()) continue;
            // Relies on the four cluster types following each other in the same order as the cell
            // kinds 0 to 3.
            const int t = typ::ClusterFixText + art;
            const bool abfrage = t == typ::ClusterAbfrageText || t == typ::ClusterAbfrageBild;
            const double kx = (runden(rand.links * W) + i * w + w / 2.0) / W;
            const double ky = ((j + 0.5) * rh + runden(rand.oben * H) + h0) / H;
            const int idx =
                GeneriertesObjekt(dok, t, ebene::TexteBilder, bild ? QString() : z.Zellentext,
                                  abfrage ? ++frageNummer : -1, kx, ky, kausr::Mittig,
                                  GenerierteKartenFsize(bild ? z.Zellengroesse : 0, skala));
            ObjDataTyp& o = dok.Objekte[std::size_t(idx)];
            if (bild) {
                o.Bild = z.Zellenbild;
                o.BildkarteAnpassen = z.ZellenKarteAnpassen;
            } else {
                o.TAusr = tausr::Zentriert;
            }
            // Names the basket a query card belongs to, counted from 1 like the result of
            // KorbUnterPunkt.
            if (abfrage) o.BildKenn = QStringLiteral("Korb#%1").arg(i + 1);
            // The target size leaves a gap around the card: 95 % of the basket width and 85 % of
            // the row height, as fractions of the page.
            o.ZielX = 0.95 * w / W;
            o.ZielY = 0.85 * rh / H;
        }
    }
}

void ZeichneKoerbe(const Dokument& dok, Zeichenflaeche& bild, QSize seite, bool uebungLaeuft) {
    if (bild.leer()) return;
    const HeaderDataTyp& kopf = dok.Header;
    const DRechteck& rand = kopf.EinrueckRand;
    // Measures come from the whole page and not from bild, which may show only its top-left part;
    // otherwise the baskets would not match the cards.
    const int W = std::max(1, seite.width()), H = std::max(1, seite.height());
    const int c = kopf.SpaltenInGebrauch(), r = kopf.ZeilenInGebrauch();
    const int w = runden((1.0 - rand.rechts - rand.links) * W / c);
    const int links = runden(rand.links * W);
    const int oben = runden(rand.oben * H);
    // One past the last row of pixels, which is why the dividing lines end at unten - 1.
    const int unten = runden((1.0 - rand.unten) * H) + 1;
    for (int i = 0; i < c; ++i) {
        const SpaltenHtgdTyp& farbe = kopf.LueckentabelleSpaltenHtgd[std::size_t(i)];
        // Converts the opacity from percent to 0 ... 255 in whole numbers, so 50 becomes 127; the
        // clamp keeps values out of range from leaving that scale.
        bild.rechteckGefuellt(QRect(links + i * w, oben, w, unten - oben), farbe.Spaltenfarbe,
                              std::clamp(farbe.Spaltendeckkraft, 0, 100) * 255 / 100);
    }
    if (kopf.LueckenTabelleLinie == 1)
        for (int i = 1; i < c; ++i)
            bild.linie({links + i * w, oben}, {links + i * w, unten - 1},
                       kopf.LueckenTabelleLinieCol);
    if (!uebungLaeuft) return;

    const double s = W / 870.0;
    // The badge grows with the page width and shrinks with the number of rows: at 870 pixels and 5
    // rows it is 18 * 0.9 = 16.2, rounded to 16. From 50 rows on the factor is zero or less, and
    // the lower limit of 1 takes over.
    const int radius = std::max(1, runden(s * 18 * (1.0 - r / 50.0)));
    const double my = oben + 1.4 * radius;
    const Schriftwahl schrift{QStringLiteral("Arial"), std::max(1, runden(s * 20)), stil::Fett,
                              0xFFFFFF};
    for (int i = 0; i < c; ++i) {
        const double mx = links + i * w + w / 2.0;
        bild.ellipseFuellen(QPointF(mx, my), radius, radius, 0x606060);
        const QSize t = TextMessen(schrift, QStringLiteral("?"));
        bild.text(schrift, QPoint(runden(mx), runden(my - t.height() / 2.0)), QStringLiteral("?"),
                  Textausrichtung::Zentriert);
    }
}

int KorbUnterPunkt(const Dokument& dok, QPointF punkt, QSize bild) {
    if (bild.width() <= 0 || bild.height() <= 0) return -1;
    const HeaderDataTyp& kopf = dok.Header;
    const DRechteck& rand = kopf.EinrueckRand;
    const int c = kopf.SpaltenInGebrauch();
    const double x = punkt.x() / bild.width(), y = punkt.y() / bild.height();
    if (y < rand.oben || y > 1.0 - rand.unten) return -1;
    const double breite = (1.0 - rand.links - rand.rechts) / c;
    // Both edges count as inside, so a point exactly on a shared edge goes to the left basket,
    // which is tested first.
    for (int n = 1; n <= c; ++n)
        if (x >= rand.links + (n - 1) * breite && x <= rand.links + n * breite) return n;
    return -1;
}

} // namespace kreidolin
