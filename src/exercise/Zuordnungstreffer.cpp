#include "exercise/Zuordnungstreffer.h"

#include "core/modell/ObjektTypen.h"
#include "exercise/UebDataTyp.h"

#include <algorithm>

namespace kreidolin {

namespace {

// Half-open test: left and top edges belong to the field, right and bottom do not, so a point on
// the shared edge of two adjoining fields hits just one.
bool enthaelt(const DRechteck& r, double x, double y) {
    return r.links <= x && x < r.rechts && r.oben <= y && y < r.unten;
}

bool eckeInnen(const DRechteck& a, const DRechteck& b) {
    return enthaelt(b, a.links, a.oben) || enthaelt(b, a.rechts, a.oben) ||
           enthaelt(b, a.links, a.unten) || enthaelt(b, a.rechts, a.unten);
}

double ueberlappung(const DRechteck& a, const DRechteck& b) {
    const double w = std::min(a.rechts, b.rechts) - std::max(a.links, b.links);
    const double h = std::min(a.unten, b.unten) - std::max(a.oben, b.oben);
    return w > 0.0 && h > 0.0 ? w * h : 0.0;
}

// A position the run has already filled: a card put there lies on no open position.
bool gefuellt(const ObjDataTyp& o, int aktFrageNummer) {
    if (o.Nummer < 0 || o.DeckStatus == DeckStatus::Offen) return false;
    const Objekttypmerkmale& m = Typmerkmale(o.Typ);
    return m.zuordnungsziel || (m.antwortziel && o.FrageNummer == aktFrageNummer);
}

} // namespace

bool IstZuordnungsKandidat(const ObjDataTyp& o, int aktFrageNummer) {
    if (o.Nummer < 0 || o.DeckStatus != DeckStatus::Offen) return false;
    const Objekttypmerkmale& m = Typmerkmale(o.Typ);
    if (m.zuordnungsziel || m.korbziel) return true;
    return m.antwortziel && o.FrageNummer == aktFrageNummer;
}

int ZuordnungsTreffer(const Dokument& dok, const DRechteck& karte, int nurZiel,
                      std::optional<DPunkt> zeiger) {
    const auto kandidat = [&](std::size_t i) {
        if (nurZiel >= 0 && int(i) != nurZiel) return false;
        return IstZuordnungsKandidat(dok.Objekte[i], dok.AktFrageNummer);
    };
    const double x = karte.links;
    const double y = (karte.oben + karte.unten) / 2.0;
    const std::size_t n = dok.Objekte.size();
    const auto groessteUeberlappung = [&](DPunkt p) {
        int bester = -1;
        double besteFlaeche = -1.0;
        for (std::size_t i = 0; i < n; ++i) {
            if (!kandidat(i)) continue;
            const DRechteck& u = dok.Objekte[i].Umriss;
            if (!enthaelt(u, p.x, p.y)) continue;
            const double f = ueberlappung(u, karte);
            if (f > besteFlaeche) {
                bester = int(i);
                besteFlaeche = f;
            }
        }
        return bester;
    };
    // Where the card's centre lies is where the pupil put it: a card much wider than small
    // fields side by side reaches the left neighbour with its left edge.
    const DPunkt mitte{(karte.links + karte.rechts) / 2.0, y};
    if (const int t = groessteUeberlappung(mitte); t >= 0) return t;
    // Centred on a field already filled, the card counts nowhere, not in a neighbour it reaches.
    for (std::size_t i = 0; i < n; ++i)
        if (gefuellt(dok.Objekte[i], dok.AktFrageNummer) &&
            enthaelt(dok.Objekte[i].Umriss, mitte.x, mitte.y))
            return -1;
    for (std::size_t i = 0; i < n; ++i)
        if (kandidat(i) && enthaelt(dok.Objekte[i].Umriss, x, y)) return int(i);
    for (std::size_t i = 0; i < n; ++i) {
        if (!kandidat(i)) continue;
        const DRechteck& u = dok.Objekte[i].Umriss;
        if (eckeInnen(karte, u) || eckeInnen(u, karte)) return int(i);
    }
    return zeiger ? groessteUeberlappung(*zeiger) : -1;
}

} // namespace kreidolin
