#include "exercise/Tastenfuehrung.h"

#include <algorithm>

#include "exercise/Uebungsart.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Uebungspanel.h"

namespace kreidolin {

std::vector<int> Tastenfuehrung::ziele() const {
    Uebungsart* art = lauf_.art();
    if (!art || !lauf_.laeuft()) return {};
    std::vector<int> z = art->tastenziele();
    // Reading order as the pupil sees it: cards by their place on the panel, positions by
    // their place on the page.
    const auto ort = [&](int i) -> std::pair<double, double> {
        if (const auto u = art->tastenzielUmriss(i)) return {u->oben, u->links};
        if (Uebungspanel* p = lauf_.panel()) {
            const QRect r = p->karteLage(i);
            return {double(r.top()), double(r.left())};
        }
        return {0.0, 0.0};
    };
    std::stable_sort(z.begin(), z.end(), [&](int a, int b) { return ort(a) < ort(b); });
    return z;
}

void Tastenfuehrung::zeigen() {
    Uebungspanel* panel = lauf_.panel();
    Uebungsart* art = lauf_.art();
    if (!panel || !art) return;
    const auto umriss = fokus_ >= 0 ? art->tastenzielUmriss(fokus_) : std::nullopt;
    if (!umriss) hand_ = -1;
    // While a position is walked to, the card in hand keeps its frame.
    panel->karteFokussieren(umriss ? hand_ : fokus_);
    if (umriss) {
        panel->zielMarkieren(umriss);
        rahmen_ = true;
    } else if (rahmen_) {
        // Back to what the run marks itself: the position asked in single-position mode.
        const int m = art->markiertesZiel();
        const auto& o = lauf_.dokument().Objekte;
        panel->zielMarkieren(m >= 0 && std::size_t(m) < o.size()
                                 ? std::optional<DRechteck>(o[std::size_t(m)].Umriss)
                                 : std::nullopt);
        rahmen_ = false;
    }
}

bool Tastenfuehrung::taste(Taste t, int ziffer) {
    Uebungsart* art = lauf_.art();
    const std::vector<int> z = ziele();
    if (!art || !lauf_.laeuft()) return false;
    const auto stelle = std::find(z.begin(), z.end(), fokus_);
    const int i = stelle == z.end() ? -1 : int(stelle - z.begin());
    switch (t) {
    case Taste::Vor:
    case Taste::Zurueck: {
        if (z.empty()) return false;
        const int n = int(z.size());
        const int neu =
            i < 0 ? (t == Taste::Vor ? 0 : n - 1) : (i + (t == Taste::Vor ? 1 : n - 1)) % n;
        fokus_ = z[std::size_t(neu)];
        zeigen();
        return true;
    }
    case Taste::Ziffer:
        if (ziffer < 1 || ziffer > int(z.size())) return false;
        fokus_ = z[std::size_t(ziffer - 1)];
        [[fallthrough]];
    case Taste::Waehlen: {
        if (fokus_ < 0 || std::find(z.begin(), z.end(), fokus_) == z.end()) return false;
        const int gewaehlt = fokus_;
        const bool warKarte = !art->tastenzielUmriss(gewaehlt);
        art->tastenwahl(gewaehlt);
        // The choice may have changed what can be reached: stay on the target if it still is.
        const std::vector<int> danach = ziele();
        const bool genommen = warKarte && !danach.empty() && art->tastenzielUmriss(danach.front());
        hand_ = genommen ? gewaehlt : -1;
        // A card just taken starts at the first position: a label is card and position at
        // once, and staying on it would point at its own, right, position.
        if (genommen || std::find(danach.begin(), danach.end(), gewaehlt) == danach.end())
            fokus_ = danach.empty() ? -1 : danach.front();
        zeigen();
        return true;
    }
    case Taste::Bestaetigen:
        if (art->bestaetigen()) {
            fokus_ = -1;
            zeigen();
            return true;
        }
        return taste(Taste::Waehlen);
    }
    return false;
}

} // namespace kreidolin
