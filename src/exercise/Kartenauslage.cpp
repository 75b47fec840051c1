#include "exercise/Kartenauslage.h"

#include <algorithm>

#include "exercise/Kartenspalte.h"
#include "view/szene/Seitenbild.h"

namespace kreidolin {

namespace {

constexpr int kOberkante = 100; // the instruction and the feedback lie above
constexpr int kBahnabstand = 5; // between two columns of the band
constexpr int kSchmalsteKarte = 60;

int Bandbreite(int bahnen, int kartenbreite) {
    return bahnen * kartenbreite + (bahnen - 1) * kBahnabstand;
}

// How many columns the cards fill when each column takes as many as its height holds.
int BahnenNoetig(int hoehe, const std::vector<Auslagekarte>& karten) {
    int bahnen = 1;
    int oben = hoehe + 2;
    int inBahn = 0;
    for (std::size_t j = karten.size(); j-- > 0;) {
        const int h = karten[j].hoehe + 2;
        if (inBahn > 0 && oben - h < kOberkante) {
            ++bahnen;
            oben = hoehe + 2;
            inBahn = 0;
        }
        oben -= h;
        ++inBahn;
    }
    return bahnen;
}

// Places the cards in `bahnen` columns of `breite` pixels, from the last card to the first.
// With `gleichmaessig` each column takes its share of the cards left, else as many as fit.
// Cards beyond the last column stack as the single column always did.
Kartenauslage Legen(QSize panel, const std::vector<Auslagekarte>& karten, int bahnen, int breite,
                    bool gleichmaessig) {
    Kartenauslage a;
    a.bahnen = bahnen;
    a.lagen.resize(karten.size());
    const int w = panel.width();
    const int h = panel.height();
    int bahn = 0;
    int links = w - breite;
    int oben = h + 2;
    int inBahn = 0;
    int stapel = 0;
    const auto anteil = [&](std::size_t uebrig) {
        const int offen = bahnen - bahn;
        return gleichmaessig ? int((uebrig + std::size_t(offen) - 1) / std::size_t(offen))
                             : int(uebrig);
    };
    int quote = anteil(karten.size());
    for (std::size_t j = karten.size(); j-- > 0;) {
        const int kh = karten[j].hoehe;
        if (stapel > 0 || bahn + 1 == bahnen) {
            // The last column continues as overlapping stacks.
            oben -= kh + 2;
            if (oben < kOberkante && (inBahn > 0 || stapel > 0)) {
                ++stapel;
                oben = h - 7 * stapel - kh;
            }
        } else if (inBahn > 0 && (oben - (kh + 2) < kOberkante || inBahn >= quote)) {
            ++bahn;
            links -= breite + kBahnabstand;
            oben = h - kh;
            inBahn = 0;
            quote = anteil(j + 1);
        } else {
            oben -= kh + 2;
        }
        ++inBahn;
        a.lagen[j] = QRect(links - 12 * stapel, oben, breite, kh);
    }
    a.band = Bandbreite(bahnen, breite) + 12 * stapel;
    return a;
}

Kartenauslage Verteilen(QSize panel, const std::vector<Auslagekarte>& karten, int bahnen,
                        int breite) {
    Kartenauslage a = Legen(panel, karten, bahnen, breite, true);
    // Tall picture cards may not share evenly; then each column takes what it holds.
    if (bahnen > 1 && a.band > Bandbreite(bahnen, breite))
        a = Legen(panel, karten, bahnen, breite, false);
    return a;
}

} // namespace

Kartenauslage KartenStapelAuslegen(QSize panel, const std::vector<Auslagekarte>& karten) {
    return Legen(panel, karten, 1, kKartenBreite, false);
}

Kartenauslage KartenAuslegen(QSize panel, const std::vector<Auslagekarte>& karten, QSize seite) {
    const int noetig = BahnenNoetig(panel.height(), karten);
    if (noetig <= 1) return KartenStapelAuslegen(panel, karten);

    int schmal = kSchmalsteKarte;
    for (const Auslagekarte& k : karten)
        schmal = std::max(schmal, k.mindestbreite);
    schmal = std::min(schmal, kKartenBreite);

    // The page's width when the picture gets `bildBreite` pixels.
    const auto seitenbreite = [&](int bildBreite) {
        if (seite.isEmpty()) return 0;
        Seitenmass mass;
        mass.seite = seite;
        return SeiteEingepasst(mass, bildBreite, panel.height(), 1.0).width();
    };
    const int bild = panel.width() - kKartenspalteBreite;
    const int seiteVoll = seitenbreite(bild);
    const int frei = kKartenBreite + std::max(0, bild - seiteVoll);
    const auto seitenanteil = [&](int band) {
        if (seiteVoll <= 0) return 1.0;
        return double(seitenbreite(panel.width() - band - 5)) / seiteVoll;
    };

    if (Bandbreite(noetig, kKartenBreite) <= frei)
        return Verteilen(panel, karten, noetig, kKartenBreite);
    const int breiteImFreien =
        std::min(kKartenBreite, (frei - (noetig - 1) * kBahnabstand) / noetig);
    if (breiteImFreien >= schmal) return Verteilen(panel, karten, noetig, breiteImFreien);
    if (seitenanteil(Bandbreite(noetig, schmal)) >= kMindestSeitenanteil)
        return Verteilen(panel, karten, noetig, schmal);
    for (int bahnen = noetig - 1; bahnen >= 2; --bahnen)
        if (seitenanteil(Bandbreite(bahnen, schmal)) >= kMindestSeitenanteil)
            return Legen(panel, karten, bahnen, schmal, false);
    return KartenStapelAuslegen(panel, karten);
}

} // namespace kreidolin
