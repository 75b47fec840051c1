/*
 * Builds pairs from the first two columns of the table and shuffles the right-hand side. Creation
 * has to come first: it stores the own row of each right element in Sy, which the shuffle compares
 * with Ky, and the list position of each partner in UebWert3, which StelleKreuzverbindungHer
 * follows. Shuffling changes only Ky, so question number and partner stay with the element.
 */
#include "view/layout/Kreuzverbindung.h"

#include <algorithm>

#include "core/modell/ObjektTypen.h"
#include "core/modell/Runden.h"
#include "view/layout/GenerierteObjekte.h"
#include "view/layout/Koerbelayout.h"

namespace kreidolin {

namespace {

bool istKreuzTyp(int t) {
    return t >= typ::KreuzFixText && t <= typ::KreuzAbfrageBild;
}

bool istNummeriertesRechtesElement(const ObjDataTyp& o) {
    return (o.Typ == typ::KreuzAbfrageText || o.Typ == typ::KreuzAbfrageBild) && o.FrageNummer > 0;
}

// Returns a pointer into dok.Objekte, valid only until objects are added or removed; null when no
// element has this number.
ObjDataTyp* rechtesElement(Dokument& dok, int frageNummer) {
    for (ObjDataTyp& o : dok.Objekte)
        if (istNummeriertesRechtesElement(o) && o.FrageNummer == frageNummer) return &o;
    return nullptr;
}

} // namespace

void ErzeugeKreuzverbindung(Dokument& dok, QSize seite) {
    ObjekteDerTypenEntfernen(dok, typ::KreuzFixText, typ::KreuzAbfrageBild);
    const HeaderDataTyp kopf = dok.Header;
    // Pairs need two columns; a table of one column has nothing to connect.
    const int c = std::min(kopf.LueckenTabelleSpalten, kMaxTabellenSpalten);
    if (c < 2) return;
    const int r = kopf.ZeilenInGebrauch();
    const DRechteck& rand = kopf.EinrueckRand;
    const double W = std::max(1, seite.width()), H = std::max(1, seite.height());
    const int w = runden((1.0 - rand.rechts - rand.links) * W / c);
    const int d = runden(w / 4.0);
    const int rh = runden((1.0 - rand.oben - rand.unten) * H / r);
    // The boundary between the two columns. Elements are placed a quarter column to either side:
    // with W = 1000, margins of 0.1 and 2 columns, w is 400, d is 100 and x0 is 500, giving 0.4 on
    // the left and 0.6 on the right.
    const int x0 = runden(rand.links * W) + w;
    int frageNummer = 0;
    for (int j = 0; j < r; ++j) {
        const double y = ((j + 0.5) * rh + runden(rand.oben * H)) / H;
        // Blank cells get an element too, unlike in a cluster. Each row thus adds exactly two
        // neighbouring objects, and the partner links below depend on that.
        for (int seiteI = 0; seiteI < 2; ++seiteI) {
            const lueckentabellearrtyp& z = kopf.zelle(j, seiteI);
            const int art = KorbZellenart(z.Zellenart);
            const bool bild = art >= 2;
            const int t = typ::KreuzFixText + art;
            const bool rechts = seiteI == 1;
            const bool nummeriert =
                rechts && (t == typ::KreuzAbfrageText || t == typ::KreuzAbfrageBild);
            QString cap;
            // Pads short or blank texts with spaces to at least four characters; longer texts stay
            // whole.
            if (!bild) cap = z.Zellentext.leftJustified(4, u' ');
            const int idx = GeneriertesObjekt(
                dok, t, ebene::TexteBilder, cap, nummeriert ? ++frageNummer : -1,
                (rechts ? x0 + d : x0 - d) / W, y, rechts ? kausr::Rechts : kausr::Links,
                GenerierteKartenFsize(bild ? z.Zellengroesse : 0, 1.0));
            ObjDataTyp& o = dok.Objekte[std::size_t(idx)];
            o.TAusr = rechts ? tausr::Links : tausr::Rechts;
            if (bild) {
                o.Bild = z.Zellenbild;
                o.BildkarteAnpassen = z.ZellenKarteAnpassen;
            }
            o.ZielX = (w - d) / W;
            o.ZielY = 0.85 * rh / H;
            o.BildKenn = QStringLiteral("Paar#%1").arg(j + 1);
            if (rechts) {
                // The left element was appended just before, so it sits one position lower in
                // dok.Objekte. Creating the sides in another order would break both links.
                o.UebWert3 = idx - 1;
                o.Sline = 5;
                o.LinieDicke = 2;
                o.LinieFarbe = kopf.LueckenTabelleLinieCol;
                // Goes back across the gap of 2 * d to the partner's x, in the example above from
                // 0.6 to 0.4. Sy keeps the row the element was created in.
                o.Sx = o.Kx - 2.0 * d / W;
                o.Sy = o.Ky;
            } else {
                o.UebWert3 = idx + 1;
            }
        }
    }
}

void MischeRechteSpalte(Dokument& dok, int anzahl, unsigned seed, std::mt19937& zufall) {
    if (seed != 0) zufall.seed(seed);
    int vorhanden = 0;
    // Counts what is really there, because anzahl comes from the caller and may exceed the
    // existing elements.
    for (const ObjDataTyp& o : dok.Objekte)
        if (istNummeriertesRechtesElement(o) && o.FrageNummer <= anzahl) ++vorhanden;
    // Fewer than two elements cannot leave their rows; the loop would never end.
    if (anzahl > 1 && vorhanden > 1) {
        std::uniform_int_distribution<int> wahl(0, anzahl - 1);
        // Rows of equal height (a page a few pixels high) could never differ; give up then.
        for (int runde = 0; runde < 10000; ++runde) {
            // Swaps every row once with a randomly drawn one, possibly itself. Numbers without an
            // element are passed over, and a further round goes on from the order reached so far.
            for (int j = 1; j <= anzahl; ++j) {
                const int a = wahl(zufall);
                ObjDataTyp* x = rechtesElement(dok, j);
                ObjDataTyp* y = rechtesElement(dok, a + 1);
                if (x && y) std::swap(x->Ky, y->Ky);
            }
            // Comparing doubles exactly works here because swaps hand the Ky values on unchanged,
            // so an element back in its row has the very value stored in Sy.
            const bool einerDaheim =
                std::any_of(dok.Objekte.begin(), dok.Objekte.end(), [&](const ObjDataTyp& o) {
                    return istNummeriertesRechtesElement(o) && o.FrageNummer <= anzahl &&
                           o.Ky == o.Sy;
                });
            if (!einerDaheim) break;
        }
    }
    // Takes a fresh seed from std::random_device, so that later users of zufall do not continue
    // the reproducible sequence.
    if (seed != 0) zufall.seed(std::random_device{}());
}

void StelleKreuzverbindungHer(Dokument& dok) {
    const int n = int(dok.Objekte.size());
    for (ObjDataTyp& o : dok.Objekte) {
        if (!istNummeriertesRechtesElement(o)) continue;
        // UebWert3 is a plain list position, so it is checked against the list here and the type
        // of the object found there is checked below; an element failing either test keeps its Ky.
        if (o.UebWert3 < 0 || o.UebWert3 >= n) continue;
        const ObjDataTyp& partner = dok.Objekte[std::size_t(o.UebWert3)];
        if (istKreuzTyp(partner.Typ)) o.Ky = partner.Sy;
    }
}

} // namespace kreidolin
