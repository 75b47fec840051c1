// The kinds of exercise as the command-line tool's participant drives them: each answers its
// positions right by itself, and carries out the scripted actions it knows.
#include <QJsonArray>
#include <QSet>

#include "core/modell/ObjektTypen.h"
#include "exercise/Clusteruebung.h"
#include "exercise/Einzelfragenuebung.h"
#include "exercise/Kreuzverbindungsuebung.h"
#include "exercise/MultipleChoiceUebung.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Urteile.h"
#include "exercise/Vergleichsbezeichnung.h"
#include "exercise/Zuordnungsuebung.h"

namespace kreidolin {

namespace {

// The actions report failure by returning a message like this one; an empty string means the
// action was carried out.
QString unbekannt() {
    return QStringLiteral("diese Übungsart kennt die Aktion nicht");
}

// The index is not checked here, so callers must rule out -1 first.
QString bezeichnung(const Dokument& dok, int i) {
    return Vergleichsbezeichnung(dok.Objekte[std::size_t(i)]);
}

// The comparison is exact, and among equal labels the first candidate wins. The result is an
// object index, or -1 when no candidate matches.
int mitBezeichnung(const Dokument& dok, const std::vector<int>& kandidaten, const QString& text) {
    for (int k : kandidaten)
        if (bezeichnung(dok, k) == text) return k;
    return -1;
}

// Every attempt answers one position right; the bound only guards against a kind that stopped
// counting.
std::size_t versuchsgrenze(const Dokument& dok) {
    // A document of 10 objects allows 24 attempts; the added 4 keeps the bound above zero for an
    // empty document.
    return dok.Objekte.size() * 2 + 4;
}

} // namespace

// Assignment: cards on positions, or typed texts.

namespace {

// Positions that are no longer open are passed over, so of several with the same label the first
// one still open is found.
int offenesZielMit(const Zuordnungsuebung& art, const Dokument& dok, const QString& text) {
    for (std::size_t i = 0; i < dok.Objekte.size(); ++i) {
        const ObjDataTyp& o = dok.Objekte[i];
        if (art.istAbfrageobjekt(o) && o.DeckStatus == DeckStatus::Offen &&
            Vergleichsbezeichnung(o) == text)
            return int(i);
    }
    return -1;
}

// Returns the place in the query list, not an object index, because eingabeSetzen addresses its
// fields that way.
int feldMit(const Zuordnungsuebung& art, const Dokument& dok, const AbfrageListe& liste,
            const QString& text) {
    for (std::size_t j = 0; j < liste.size(); ++j)
        if (art.feldSichtbar(int(j)) && bezeichnung(dok, liste[j].ziel) == text) return int(j);
    return -1;
}

} // namespace

QStringList Zuordnungsuebung::unbeantwortbarePositionen() const {
    // Typed answers need no card, so no position can lack one.
    if (modus() == abfragemodus::Texteingabe) return {};
    const Dokument& dok = lauf_.dokument();
    const AbfrageListe& liste = lauf_.liste();
    // Labels are compared rather than entries, because a position may be answered by the card of
    // another entry with the same label. The set covers the cards of all entries, whether or not
    // they can still be dragged.
    QSet<QString> kartentexte;
    for (const AbfrageEintrag& k : liste)
        kartentexte.insert(bezeichnung(dok, k.karte));
    QStringList offen;
    for (const AbfrageEintrag& e : liste)
        if (e.ziel >= 0 && !kartentexte.contains(bezeichnung(dok, e.ziel)))
            offen << bezeichnung(dok, e.ziel);
    return offen;
}

// Returns true when the run is still going because positions were left that no card answers. With
// typed texts it fills each visible field, has them checked once and returns false.
bool Zuordnungsuebung::selbstLoesen() {
    const Dokument& dok = lauf_.dokument();
    // A copy, so the loops below keep their entries whatever an assignment does to the run's list.
    // The document is a reference, so the status of each object is read as it stands now.
    const AbfrageListe liste = lauf_.liste();
    const int m = modus();
    if (m == abfragemodus::Texteingabe) {
        for (std::size_t j = 0; j < liste.size(); ++j)
            if (feldSichtbar(int(j))) eingabeSetzen(int(j), bezeichnung(dok, liste[j].ziel));
        if (lauf_.laeuft()) PruefeTexteingaben();
        return false;
    }
    // Asks for the draggable cards at each call, so every round sees the state the last assignment
    // left.
    const auto karteMit = [&](const QString& text) {
        return mitBezeichnung(dok, ziehbareKarten(), text);
    };
    // One assignment per round. The bound, 24 rounds for a list of 5, ends the loop even if
    // assignments stop changing anything.
    for (std::size_t runde = 0; runde < 4 * liste.size() + 4 && lauf_.laeuft(); ++runde) {
        int karte = -1, ziel = -1;
        if (m == abfragemodus::EinzelPosition) {
            // The run dictates the position here and only the card is looked for. Without a
            // matching card the loop ends.
            ziel = markiertesZiel();
            if (ziel >= 0) karte = karteMit(bezeichnung(dok, ziel));
        } else if (m == abfragemodus::EinzelKarte) {
            // The reverse case: the first draggable card is given and an open position with its
            // label is looked for.
            const auto karten = ziehbareKarten();
            if (!karten.empty()) {
                karte = karten.front();
                ziel = offenesZielMit(*this, dok, bezeichnung(dok, karte));
            }
        } else {
            // With a free choice, takes the first open position that has a matching card. A
            // position without one is skipped, so it does not hold up those after it.
            for (const AbfrageEintrag& e : liste) {
                if (e.ziel < 0 || dok.Objekte[std::size_t(e.ziel)].DeckStatus != DeckStatus::Offen)
                    continue;
                karte = karteMit(bezeichnung(dok, e.ziel));
                if (karte >= 0) {
                    ziel = e.ziel;
                    break;
                }
            }
        }
        if (karte < 0 || ziel < 0) break;
        zuordnen(karte, ziel);
    }
    // What no card answers stays open.
    return lauf_.laeuft();
}

// The first key present decides, in the order "ziehe", "tippe", "weiter"; the others are then
// ignored. Dragging looks for the card first and for the place to drop it second.
std::optional<QString> Zuordnungsuebung::aktionAusfuehren(const QJsonObject& a) {
    const Dokument& dok = lauf_.dokument();
    if (a.contains(QStringLiteral("ziehe"))) {
        const QString karte = a.value(QStringLiteral("ziehe")).toString();
        const int k = mitBezeichnung(dok, ziehbareKarten(), karte);
        if (k < 0) return QStringLiteral("kein offenes Kärtchen \"%1\"").arg(karte);
        // A target of -1 stands for a drop on no position. This is settled before "bei" and "auf"
        // are read.
        if (a.value(QStringLiteral("daneben")).toBool()) {
            zuordnen(k, -1);
            return QString();
        }
        if (a.contains(QStringLiteral("bei"))) {
            const QJsonArray bei = a.value(QStringLiteral("bei")).toArray();
            // Anything but a list of two numbers becomes -1 and so fails the range check below:
            // [0.5, 0.25] passes, [0.5] does not.
            const double kx = bei.size() == 2 ? bei[0].toDouble(-1.0) : -1.0;
            const double ky = bei.size() == 2 ? bei[1].toDouble(-1.0) : -1.0;
            if (!(kx >= 0.0 && kx <= 1.0 && ky >= 0.0 && ky <= 1.0))
                return QStringLiteral("\"bei\" braucht zwei Seitenanteile zwischen 0 und 1");
            if (!abwerfen(k, kx, ky)) return QStringLiteral("die Seite ist nicht aufgebaut");
            return QString();
        }
        const QString ziel = a.value(QStringLiteral("auf")).toString();
        const int t = offenesZielMit(*this, dok, ziel);
        if (t < 0) return QStringLiteral("keine offene Position \"%1\"").arg(ziel);
        zuordnen(k, t);
        return QString();
    }
    if (a.contains(QStringLiteral("tippe"))) {
        const QString ziel = a.value(QStringLiteral("tippe")).toString();
        // Only visible fields are searched, so a position without one is refused even if its label
        // fits.
        const int j = feldMit(*this, dok, lauf_.liste(), ziel);
        if (j < 0) return QStringLiteral("kein Eingabefeld \"%1\"").arg(ziel);
        eingabeSetzen(j, a.value(QStringLiteral("text")).toString());
        return QString();
    }
    if (a.contains(QStringLiteral("weiter"))) {
        // Without a "Weiter" card a participant could not submit the texts, so the script may not
        // either.
        if (weiterObjekt() < 0) return QStringLiteral("kein \"Weiter\"-Kärtchen");
        PruefeTexteingaben();
        return QString();
    }
    return QStringLiteral("unbekannte Aktion");
}

// Cluster: cards into baskets.

bool Clusteruebung::selbstLoesen() {
    const Dokument& dok = lauf_.dokument();
    for (std::size_t i = 0; i < versuchsgrenze(dok) && lauf_.laeuft(); ++i) {
        // Fetched again on each pass, since the previous assignment may have changed which cards
        // can be dragged.
        const std::vector<int> karten = ziehbareKarten();
        if (karten.empty()) break;
        // The card names its own basket: "Korb#3" without its first five characters leaves "3",
        // which gives basket 3.
        const QString kennung = dok.Objekte[std::size_t(karten.front())].BildKenn;
        zuordnen(karten.front(), kennung.mid(5).toInt()); // "Korb#" + number
    }
    return false;
}

std::optional<QString> Clusteruebung::aktionAusfuehren(const QJsonObject& a) {
    // Both keys are needed; with only one of them the action counts as unknown.
    if (!a.contains(QStringLiteral("korb")) || !a.contains(QStringLiteral("karte")))
        return unbekannt();
    const Dokument& dok = lauf_.dokument();
    // A missing or non-numeric value becomes -1 and is refused below, as is a fraction such as
    // 2.5, which differs from its integer part. The message quotes the value as it was written.
    const double korb = a.value(QStringLiteral("korb")).toDouble(-1.0);
    const int koerbe = dok.Header.SpaltenInGebrauch();
    if (korb != int(korb) || korb < 0 || korb > koerbe)
        return QStringLiteral("kein Korb %1 (das Dokument hat %2)")
            .arg(a.value(QStringLiteral("korb")).toVariant().toString())
            .arg(koerbe);
    const QString text = a.value(QStringLiteral("karte")).toString();
    const int k = mitBezeichnung(dok, ziehbareKarten(), text);
    if (k < 0) return QStringLiteral("kein offenes Kärtchen \"%1\"").arg(text);
    zuordnen(k, int(korb));
    return QString();
}

// Single questions: the answer card of each question.

bool Einzelfragenuebung::selbstLoesen() {
    const Dokument& dok = lauf_.dokument();
    for (std::size_t i = 0; i < versuchsgrenze(dok) && lauf_.laeuft(); ++i) {
        const int q = aktuellesZiel();
        // The right card is the shown one that carries the same label as the current question's
        // object. With no current question or no such card the loop stops and leaves the run as it
        // is.
        const int k = q >= 0 ? mitBezeichnung(dok, gezeigteKarten(), bezeichnung(dok, q)) : -1;
        if (k < 0) break;
        zuordnen(k, -1);
    }
    return false;
}

std::optional<QString> Einzelfragenuebung::aktionAusfuehren(const QJsonObject& a) {
    // A missing key and a value that is not text are both treated as an unknown action.
    if (!a.value(QStringLiteral("antworte")).isString()) return unbekannt();
    const QString text = a.value(QStringLiteral("antworte")).toString();
    const int k = mitBezeichnung(lauf_.dokument(), gezeigteKarten(), text);
    if (k < 0) return QStringLiteral("kein Antwortkärtchen \"%1\"").arg(text);
    zuordnen(k, -1);
    return QString();
}

// Multiple choice: the answers marked "+" ticked, then "Weiter".

bool MultipleChoiceUebung::selbstLoesen() {
    const Dokument& dok = lauf_.dokument();
    for (std::size_t i = 0; i < versuchsgrenze(dok) && lauf_.laeuft(); ++i) {
        // Only boxes whose tick differs from their mark are switched. An unticked "+Rom" gets its
        // tick, a ticked "Paris" loses it, and an unticked "Paris" stays as it is.
        for (int box : antwortboxen())
            if (dok.Objekte[std::size_t(box)].Cap.startsWith(u'+') != angekreuzt(box))
                zuordnen(box, -1);
        weiter();
    }
    return false;
}

std::optional<QString> MultipleChoiceUebung::aktionAusfuehren(const QJsonObject& a) {
    // Ticks boxes but does not submit them; that takes a separate "weiter" action. Boxes are only
    // ever added, so ticks already set stay.
    if (a.contains(QStringLiteral("kreuze"))) {
        const QJsonValue v = a.value(QStringLiteral("kreuze"));
        if (!v.isArray()) return QStringLiteral("\"kreuze\" braucht eine Liste von Nummern");
        // The numbers count from 0 within the boxes of the current question: with four answers, 0
        // to 3 are accepted.
        const std::vector<int> boxen = antwortboxen();
        for (const QJsonValue& n : v.toArray()) {
            // Each number is checked just before it is used, so the ones ahead of a refused number
            // are already ticked.
            const double d = n.toDouble(-1.0);
            if (!n.isDouble() || d != int(d) || d < 0 || d >= double(boxen.size()))
                return QStringLiteral("keine Antwort Nr. %1 (die Frage hat %2)")
                    .arg(n.toVariant().toString())
                    .arg(boxen.size());
            const int box = boxen[std::size_t(d)];
            // zuordnen switches a box, so without this test a number given twice would take its
            // tick away again.
            if (!angekreuzt(box)) zuordnen(box, -1);
        }
        return QString();
    }
    if (a.contains(QStringLiteral("weiter"))) {
        weiter();
        return QString();
    }
    return unbekannt();
}

// Cross connection: the two elements of each pair.

bool Kreuzverbindungsuebung::selbstLoesen() {
    const Dokument& dok = lauf_.dokument();
    for (std::size_t i = 0; i < versuchsgrenze(dok) && lauf_.laeuft(); ++i) {
        const std::vector<int> offen = offeneElemente();
        if (offen.empty()) break;
        // UebWert3 holds the object index of the partner, so the first open element leads straight
        // to its pair.
        zuordnen(offen.front(), dok.Objekte[std::size_t(offen.front())].UebWert3);
    }
    return false;
}

std::optional<QString> Kreuzverbindungsuebung::aktionAusfuehren(const QJsonObject& a) {
    const Dokument& dok = lauf_.dokument();
    // A missing key or a value that is no list yields an empty array, which the size check
    // refuses.
    const QJsonArray paar = a.value(QStringLiteral("verbinde")).toArray();
    if (paar.size() != 2) return QStringLiteral("\"verbinde\" braucht zwei Beschriftungen");
    const std::vector<int> offen = offeneElemente();
    const int erstes = mitBezeichnung(dok, offen, paar[0].toString());
    if (erstes < 0) return QStringLiteral("kein offenes Element \"%1\"").arg(paar[0].toString());
    // The second element is looked for in the other column first.
    const auto rechts = [&](int i) { return dok.Objekte[std::size_t(i)].UebWert3 == i - 1; };
    std::vector<int> andere, gleiche;
    for (int i : offen)
        (rechts(i) != rechts(erstes) ? andere : gleiche).push_back(i);
    // When both columns hold the same label, this order picks the element opposite the first one.
    // The fallback to the same column still lets a script try a connection within one column.
    int zweites = mitBezeichnung(dok, andere, paar[1].toString());
    if (zweites < 0) zweites = mitBezeichnung(dok, gleiche, paar[1].toString());
    if (zweites < 0) return QStringLiteral("kein offenes Element \"%1\"").arg(paar[1].toString());
    zuordnen(erstes, zweites);
    return QString();
}

} // namespace kreidolin
