/*
 * Numbers the objects a document type asks about: the indices of the matching objects are
 * collected, sorted or shuffled for the mode, and the position in that order becomes the number of
 * a query field. Multiple-choice boxes are counted in a second pass, within their question. The
 * list holds indices into Objekte, so inserting or removing objects makes it stale until the
 * numbering runs again.
 */
#include "view/szene/Nummerierung.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "core/modell/DeckStatus.h"
#include "core/modell/ObjektTypen.h"
#include "view/szene/Zufall.h"

namespace kreidolin {

namespace {

bool wirdNummeriert(int dokTyp, int t) {
    if (dokTyp == dok::MultipleChoice) return t == typ::MCAntwortBox;
    if (dokTyp == dok::Einzelfragen) return t == typ::EinzelAntwort;
    // A type outside the known range numbers nothing, so its list stays empty.
    if (dokTyp < 0 || dokTyp > dok::Kreuzverbindung) return false;
    return istAbfrageTyp(t) || t == typ::MCFrage || t == typ::MCFrageBild;
}

} // namespace

std::vector<int> NummernlisteBilden(const Dokument& dok) {
    std::vector<int> liste;
    for (int i = 0; i < int(dok.Objekte.size()); ++i)
        if (wirdNummeriert(dok.Header.DokTyp, dok.Objekte[size_t(i)].Typ)) liste.push_back(i);
    return liste;
}

void NummerierungAnwenden(Dokument& dok, Szene& szene, int modus) {
    szene.NummerModus = modus;
    std::vector<int> liste = NummernlisteBilden(dok);
    auto& obj = dok.Objekte;

    if (modus == nummermodus::Geordnet) {
        // Equal keys keep their list order.
        if (dok.Header.GeordnetArt == 1) {
            std::stable_sort(liste.begin(), liste.end(), [&](int a, int b) {
                return obj[size_t(a)].Cap.compare(obj[size_t(b)].Cap, Qt::CaseInsensitive) < 0;
            });
        } else {
            std::stable_sort(liste.begin(), liste.end(), [&](int a, int b) {
                const auto& oa = obj[size_t(a)];
                const auto& ob = obj[size_t(b)];
                // Reading order, top to bottom and then left to right; two fields share a row here
                // only when their Ky are exactly equal.
                if (oa.Ky != ob.Ky) return oa.Ky < ob.Ky;
                return oa.Kx < ob.Kx;
            });
        }
    } else if (modus == nummermodus::Zufaellig) {
        // Swapping only permutes the list, so each index stays in it exactly once.
        for (size_t i = 0; i < liste.size(); ++i)
            std::swap(liste[i], liste[size_t(ZufallsIndex(szene.zufall, int(liste.size())))]);
    }

    // Multiple-choice answer boxes count per question.
    std::map<int, std::vector<int>> jeFrage;
    for (size_t pos = 0; pos < liste.size(); ++pos) {
        ObjDataTyp& o = obj[size_t(liste[pos])];
        if (istAbfrageTyp(o.Typ)) {
            o.Nummer = modus == nummermodus::Fragezeichen ? 0 : int(pos) + 1;
        } else if (o.Typ == typ::MCAntwortBox) {
            jeFrage[o.FrageNummer].push_back(liste[pos]);
        } else if (o.Typ == typ::EinzelAntwort) {
            // With 0 the cover shows its "?" without a number badge.
            o.Nummer = 0;
        } else {
            o.Nummer = -1;
            o.DeckStatus = DeckStatus::Sichtbar;
        }
    }
    // Three boxes in question 1 and two in question 2 get 1, 2, 3 and 1, 2, unless the mode
    // shuffles them or sets them to 0.
    for (auto& [frage, kaesten] : jeFrage) {
        std::vector<int> nummern(kaesten.size());
        std::iota(nummern.begin(), nummern.end(), 1);
        if (modus == nummermodus::Zufaellig)
            for (size_t i = 0; i < nummern.size(); ++i)
                std::swap(nummern[i],
                          nummern[size_t(ZufallsIndex(szene.zufall, int(nummern.size())))]);
        for (size_t i = 0; i < kaesten.size(); ++i)
            obj[size_t(kaesten[i])].Nummer = modus == nummermodus::Fragezeichen ? 0 : nummern[i];
    }
    szene.Nummernliste = std::move(liste);
}

} // namespace kreidolin
