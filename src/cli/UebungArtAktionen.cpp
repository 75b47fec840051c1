/*
 * Turns one JSON action into a call on the running exercise, or answers such an exercise by
 * itself, for four kinds of exercise told apart by dynamic_cast on the run's kind. Cards and
 * elements are named by label, which is searched among the candidates the exercise currently
 * offers and turned into an index into the document's Objekte. The action handlers return an error
 * text, empty on success, and nullopt leaves the action to the caller's own handling. Solving
 * bypasses the JSON and reads the right answers from the document's objects.
 */
#include "cli/UebungArtAktionen.h"

#include <QJsonArray>

#include "core/modell/ObjektTypen.h"
#include "exercise/Clusteruebung.h"
#include "exercise/Einzelfragenuebung.h"
#include "exercise/Kreuzverbindungsuebung.h"
#include "exercise/MultipleChoiceUebung.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Vergleichsbezeichnung.h"

namespace kreidolin {

namespace {

QString unbekannt() {
    return QStringLiteral("diese Übungsart kennt die Aktion nicht");
}

QString bezeichnung(Uebungslauf& lauf, int i) {
    return Vergleichsbezeichnung(lauf.dokument().Objekte[std::size_t(i)]);
}

// Returns the object index, not the position within kandidaten, or -1 when no label matches. With
// duplicate labels the first candidate wins, so the order of the list decides.
int mitBezeichnung(Uebungslauf& lauf, const std::vector<int>& kandidaten, const QString& text) {
    for (int k : kandidaten)
        if (bezeichnung(lauf, k) == text) return k;
    return -1;
}

QString einzelfrage(Uebungslauf& lauf, Einzelfragenuebung& art, const QJsonObject& a) {
    // Only a string is an answer here; a list under the same key is taken earlier by
    // Treiber::ausfuehren as queued "Ja"/"Nein" replies.
    if (!a.value(QStringLiteral("antworte")).isString()) return unbekannt();
    const QString text = a.value(QStringLiteral("antworte")).toString();
    const int k = mitBezeichnung(lauf, art.gezeigteKarten(), text);
    if (k < 0) return QStringLiteral("kein Antwortkärtchen \"%1\"").arg(text);
    art.zuordnen(k, -1);
    return {};
}

QString multipleChoice(MultipleChoiceUebung& art, const QJsonObject& a) {
    if (a.contains(QStringLiteral("kreuze"))) {
        const QJsonValue v = a.value(QStringLiteral("kreuze"));
        if (!v.isArray()) return QStringLiteral("\"kreuze\" braucht eine Liste von Nummern");
        const std::vector<int> boxen = art.antwortboxen();
        for (const QJsonValue& n : v.toArray()) {
            const double d = n.toDouble(-1.0);
            // A value that is not a number became -1 above, and a fraction such as 1.5 differs
            // from its int. With four boxes 0 to 3 pass and 4 is refused.
            if (!n.isDouble() || d != int(d) || d < 0 || d >= double(boxen.size()))
                return QStringLiteral("keine Antwort Nr. %1 (die Frage hat %2)")
                    .arg(n.toVariant().toString())
                    .arg(boxen.size());
            const int box = boxen[std::size_t(d)];
            // zuordnen also serves to remove a tick, as ArtLoesen uses it, so a box already ticked
            // is left alone and [1, 1] keeps answer 1 ticked.
            if (!art.angekreuzt(box)) art.zuordnen(box, -1);
        }
        return {};
    }
    if (a.contains(QStringLiteral("weiter"))) {
        art.weiter();
        return {};
    }
    return unbekannt();
}

QString cluster(Uebungslauf& lauf, Clusteruebung& art, const QJsonObject& a) {
    if (!a.contains(QStringLiteral("korb")) || !a.contains(QStringLiteral("karte")))
        return unbekannt();
    const double korb = a.value(QStringLiteral("korb")).toDouble(-1.0);
    const int koerbe = lauf.dokument().Header.SpaltenInGebrauch();
    // The upper bound is inclusive because baskets count from 1 and 0 means beside them: with
    // three columns in use 0 to 3 pass and 4 is refused. A missing number arrives as -1.
    if (korb != int(korb) || korb < 0 || korb > koerbe)
        return QStringLiteral("kein Korb %1 (das Dokument hat %2)")
            .arg(a.value(QStringLiteral("korb")).toVariant().toString())
            .arg(koerbe);
    const QString text = a.value(QStringLiteral("karte")).toString();
    const int k = mitBezeichnung(lauf, art.ziehbareKarten(), text);
    if (k < 0) return QStringLiteral("kein offenes Kärtchen \"%1\"").arg(text);
    art.zuordnen(k, int(korb));
    return {};
}

QString kreuzverbindung(Uebungslauf& lauf, Kreuzverbindungsuebung& art, const QJsonObject& a) {
    const QJsonArray paar = a.value(QStringLiteral("verbinde")).toArray();
    // toArray gives an empty list for a missing or wrongly typed value, so such an action ends
    // here too.
    if (paar.size() != 2) return QStringLiteral("\"verbinde\" braucht zwei Beschriftungen");
    const std::vector<int> offen = art.offeneElemente();
    const int erstes = mitBezeichnung(lauf, offen, paar[0].toString());
    if (erstes < 0) return QStringLiteral("kein offenes Element \"%1\"").arg(paar[0].toString());
    // The second element is looked for in the other column first.
    const auto& objekte = lauf.dokument().Objekte;
    // UebWert3 holds the partner's index, and the right element directly follows its left one. For
    // a pair at 4 and 5, object 5 holds 4 and counts as right, while object 4 holds 5 and does
    // not.
    const auto rechts = [&](int i) { return objekte[std::size_t(i)].UebWert3 == i - 1; };
    std::vector<int> andere, gleiche;
    for (int i : offen)
        (rechts(i) != rechts(erstes) ? andere : gleiche).push_back(i);
    // Both halves of a pair may carry the same label. The first element itself is in gleiche, so
    // searching andere first finds its partner instead of the same element again.
    int zweites = mitBezeichnung(lauf, andere, paar[1].toString());
    if (zweites < 0) zweites = mitBezeichnung(lauf, gleiche, paar[1].toString());
    if (zweites < 0) return QStringLiteral("kein offenes Element \"%1\"").arg(paar[1].toString());
    art.zuordnen(erstes, zweites);
    return {};
}

} // namespace

std::optional<QString> ArtAktionAusfuehren(Uebungslauf& lauf, const QJsonObject& a) {
    Uebungsart* art = lauf.art();
    if (auto* e = dynamic_cast<Einzelfragenuebung*>(art)) return einzelfrage(lauf, *e, a);
    if (auto* m = dynamic_cast<MultipleChoiceUebung*>(art)) return multipleChoice(*m, a);
    if (auto* c = dynamic_cast<Clusteruebung*>(art)) return cluster(lauf, *c, a);
    if (auto* k = dynamic_cast<Kreuzverbindungsuebung*>(art)) return kreuzverbindung(lauf, *k, a);
    return std::nullopt;
}

// True says that the kind was handled here, not that the run has ended: the loops also stop when
// nothing can be answered or the bound is reached.
bool ArtLoesen(Uebungslauf& lauf) {
    Uebungsart* art = lauf.art();
    const Dokument& dok = lauf.dokument();
    // Every attempt answers one position right; the bound only guards against a kind that
    // stopped counting.
    const std::size_t grenze = dok.Objekte.size() * 2 + 4;
    if (auto* e = dynamic_cast<Einzelfragenuebung*>(art)) {
        for (std::size_t i = 0; i < grenze && lauf.laeuft(); ++i) {
            const int q = e->aktuellesZiel();
            const int k =
                q >= 0 ? mitBezeichnung(lauf, e->gezeigteKarten(), bezeichnung(lauf, q)) : -1;
            if (k < 0) break;
            e->zuordnen(k, -1);
        }
        return true;
    }
    if (auto* m = dynamic_cast<MultipleChoiceUebung*>(art)) {
        for (std::size_t i = 0; i < grenze && lauf.laeuft(); ++i) {
            // A caption beginning with '+' marks a right answer. Only boxes whose tick disagrees
            // are switched: an unticked "+A" gets its tick, a ticked "B" loses it.
            for (int box : m->antwortboxen())
                if (dok.Objekte[std::size_t(box)].Cap.startsWith(u'+') != m->angekreuzt(box))
                    m->zuordnen(box, -1);
            m->weiter();
        }
        return true;
    }
    if (auto* c = dynamic_cast<Clusteruebung*>(art)) {
        for (std::size_t i = 0; i < grenze && lauf.laeuft(); ++i) {
            const std::vector<int> karten = c->ziehbareKarten();
            if (karten.empty()) break;
            // BildKenn names the card's basket: "Korb#12" without its first five characters gives
            // 12. Without a readable number toInt yields 0, the place beside every basket.
            const QString kennung = dok.Objekte[std::size_t(karten.front())].BildKenn;
            c->zuordnen(karten.front(), kennung.mid(5).toInt()); // "Korb#" + number
        }
        return true;
    }
    if (auto* k = dynamic_cast<Kreuzverbindungsuebung*>(art)) {
        for (std::size_t i = 0; i < grenze && lauf.laeuft(); ++i) {
            const std::vector<int> offen = k->offeneElemente();
            if (offen.empty()) break;
            k->zuordnen(offen.front(), dok.Objekte[std::size_t(offen.front())].UebWert3);
        }
        return true;
    }
    return false;
}

} // namespace kreidolin
