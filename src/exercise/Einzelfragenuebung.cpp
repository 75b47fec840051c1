/*
 * Runs a quiz that asks one question at a time and offers its right answer among up to five others
 * on clickable cards. abfrageListeBauen settles the pool and order of the cards in antworten_,
 * panelAufbauen sizes the per-object state and creates the cards, and frageZeigen picks and places
 * a selection for the current question. A click or zuordnen leads to beantworten, which records
 * the verdict, updates status and counters and passes the result to nachVersuch. sichtbar_ and
 * platz_ are indexed by object, so panelAufbauen has to run before a question is shown.
 */
#include "exercise/Einzelfragenuebung.h"

#include <algorithm>

#include "core/modell/ObjektTypen.h"
#include "exercise/Rueckmeldung.h"
#include "exercise/Spaltenordnung.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Uebungspanel.h"
#include "exercise/Urteile.h"
#include "exercise/Vergleichsbezeichnung.h"

namespace kreidolin {

namespace {

// With the right answer this makes at most six cards, as many as kPlaetze; the two have to change
// together.
constexpr int kAblenker = 5;
// Draws per wrong choice before giving up. A pool with few different texts then yields fewer cards
// instead of an endless search.
constexpr int kVersuche = 100;
constexpr int kPlaetze = 6;

} // namespace

Einzelfragenuebung::Einzelfragenuebung(Uebungslauf& lauf) : Fragenuebung(lauf) {}

bool Einzelfragenuebung::istAbfrageobjekt(const ObjDataTyp& o) const {
    return o.Typ == typ::EinzelAntwort;
}

// Only the card side of the base class's pairs is reordered, so the order of asking stays as the
// base set it. The karte and ziel of one entry therefore need not belong together.
void Einzelfragenuebung::abfrageListeBauen() {
    Fragenuebung::abfrageListeBauen();
    AbfrageListe& liste = lauf_.liste();
    std::vector<int> karten;
    for (const AbfrageEintrag& e : liste)
        karten.push_back(e.karte);
    if (lauf_.daten().ZuordnungstexteItemIndex == 1)
        SpalteMischen(karten, lauf_.zufall());
    else
        SpalteAlphabetisch(karten, lauf_.dokument());
    for (std::size_t j = 0; j < liste.size(); ++j)
        liste[j].karte = karten[j];

    // A partial repeat of three questions offering only their three answers could be solved by
    // elimination: the others' answers stay choices, as in the full run.
    const Dokument& dok = lauf_.dokument();
    std::vector<char> gefragt(dok.Objekte.size(), 0);
    for (int k : karten)
        gefragt[std::size_t(k)] = 1;
    // With three of ten questions asked, karten holds those three and this takes the other seven,
    // whatever their status. The flags keep an answer from entering the pool twice.
    std::vector<int> uebrige;
    for (std::size_t i = 0; i < dok.Objekte.size(); ++i)
        if (istAbfrageobjekt(dok.Objekte[i]) && !gefragt[i]) uebrige.push_back(int(i));
    if (lauf_.daten().ZuordnungstexteItemIndex == 1)
        SpalteMischen(uebrige, lauf_.zufall());
    else
        SpalteAlphabetisch(uebrige, dok);
    antworten_ = std::move(karten);
    antworten_.insert(antworten_.end(), uebrige.begin(), uebrige.end());
}

void Einzelfragenuebung::panelAufbauen() {
    const std::size_t n = lauf_.dokument().Objekte.size();
    // Reset before the check for a panel, so that a run without one can still choose and judge
    // answers.
    sichtbar_.assign(n, 0);
    platz_.assign(n, 0);
    gedrueckt_ = -1;
    Uebungspanel* panel = lauf_.panel();
    if (!panel) return;
    raster_ = FragenrasterBerechnen(lauf_.dokument().Header.EinrueckRand, panel->bildLage());
    for (int k : antworten_) {
        // Place 1 is only a starting position: the cards stay hidden until frageZeigen has moved
        // the chosen ones.
        panel->karteAnlegen(k, QRect(raster_.platz(1), raster_.karte));
        panel->karteAnklickbar(k);
        panel->karteZeigen(k, false);
    }
}

QString Einzelfragenuebung::anweisung() const {
    return QStringLiteral("Klicke auf die richtige Antwort!");
}

void Einzelfragenuebung::alleVerbergen() {
    Uebungspanel* panel = lauf_.panel();
    for (int k : antworten_) {
        sichtbar_[std::size_t(k)] = 0;
        platz_[std::size_t(k)] = 0;
        if (panel) panel->karteZeigen(k, false);
    }
}

void Einzelfragenuebung::frageZeigen() {
    const int q = aktuellesZiel();
    if (q < 0) return;
    alleVerbergen();

    // The right answer and up to five answers of other questions, all with different texts.
    sichtbar_[std::size_t(q)] = 1;
    QStringList texte{Vergleichsbezeichnung(obj(q))};
    // The current target comes from the query list and so is in antworten_ too, which keeps the
    // upper bound from falling below zero.
    std::uniform_int_distribution<int> eintrag(0, int(antworten_.size()) - 1);
    for (int a = 0; a < kAblenker; ++a) {
        for (int versuch = 0; versuch < kVersuche; ++versuch) {
            const int k = antworten_[std::size_t(eintrag(lauf_.zufall()))];
            const QString text = Vergleichsbezeichnung(obj(k));
            // Comparing texts as well as cards keeps out a second card that reads the same as the
            // right answer or as another choice.
            if (sichtbar_[std::size_t(k)] || texte.contains(text)) continue;
            sichtbar_[std::size_t(k)] = 1;
            texte << text;
            break;
        }
    }

    // These come back in the order of antworten_, not in the order drawn, so the right answer is
    // not simply the first.
    const std::vector<int> karten = gezeigteKarten();
    QStringList moeglichkeiten;
    for (int k : karten) {
        QString m = InAnfuehrung(Vergleichsbezeichnung(obj(k)));
        if (k == q) m += QStringLiteral(" (Lösung)");
        moeglichkeiten << m;
    }
    frageProtokollieren(obj(q).FrageNummer, fragetext(obj(q).FrageNummer, typ::EinzelFrage),
                        moeglichkeiten);

    const int plaetze = std::min(int(karten.size()), kPlaetze);
    // Holds the places not yet given out. With three cards it starts as 1, 2, 3; a random pick of
    // index 1 gives place 2 and leaves 1 and 3. Without shuffling, index 0 is taken each time, so
    // the cards fill the places in card order.
    std::vector<int> frei;
    for (int p = 1; p <= plaetze; ++p)
        frei.push_back(p);
    const bool zufaellig = lauf_.daten().ZuordnungstexteItemIndex == 1;
    for (int k : karten) {
        if (frei.empty()) break;
        std::size_t wahl = 0;
        if (zufaellig)
            wahl = std::size_t(
                std::uniform_int_distribution<int>(0, int(frei.size()) - 1)(lauf_.zufall()));
        platz_[std::size_t(k)] = frei[wahl];
        frei.erase(frei.begin() + std::ptrdiff_t(wahl));
    }
    if (Uebungspanel* panel = lauf_.panel())
        for (int k : karten) {
            panel->karteBewegen(k, raster_.platz(platz_[std::size_t(k)]));
            panel->karteZeigen(k, true);
        }
}

std::vector<int> Einzelfragenuebung::gezeigteKarten() const {
    std::vector<int> karten;
    for (int k : antworten_)
        if (std::size_t(k) < sichtbar_.size() && sichtbar_[std::size_t(k)]) karten.push_back(k);
    return karten;
}

// Returns 0 for a hidden card as well as for an index out of range, since real places start at 1.
int Einzelfragenuebung::platz(int karte) const {
    return karte >= 0 && std::size_t(karte) < platz_.size() ? platz_[std::size_t(karte)] : 0;
}

void Einzelfragenuebung::karteGreifen(int karte) {
    if (!lauf_.laeuft() || karte < 0 || std::size_t(karte) >= sichtbar_.size() ||
        !sichtbar_[std::size_t(karte)])
        return;
    gedrueckt_ = karte;
    // Remembers which question was showing at the press, for the comparison in karteLoslassen.
    lauf_.AktZiel = aktuellesZiel();
}

void Einzelfragenuebung::karteLoslassen(int karte) {
    if (!lauf_.laeuft() || karte != gedrueckt_) return;
    gedrueckt_ = -1;
    // If the question has changed between press and release, the click must not count as an answer
    // to the new one.
    if (lauf_.AktZiel < 0 || lauf_.AktZiel != aktuellesZiel()) return;
    beantworten(karte);
}

// Does press and release in one step. A card that is not shown is refused with false, and no
// attempt is recorded.
bool Einzelfragenuebung::zuordnen(int karte, int) {
    if (!lauf_.laeuft() || karte < 0 || std::size_t(karte) >= sichtbar_.size() ||
        !sichtbar_[std::size_t(karte)])
        return false;
    lauf_.AktZiel = aktuellesZiel();
    beantworten(karte);
    return true;
}

void Einzelfragenuebung::offeneVermerken(Antwortbogen& bogen) const {
    const Dokument& dok = lauf_.dokument();
    for (std::size_t i = 0; i < dok.Objekte.size(); ++i) {
        const ObjDataTyp& f = dok.Objekte[i];
        if (!istAbfrageobjekt(f) || f.DeckStatus != DeckStatus::Offen) continue;
        // The key is the object index, the same one beantworten uses for this question.
        bogen.ergaenzen({.schluessel = int(i),
                         .position = fragetext(f.FrageNummer, typ::EinzelFrage),
                         .gegeben = kKeineAntwort,
                         .richtig = Antworttext(f),
                         .richtigObjekt = int(i)});
    }
}

// Takes the target once at the start, so the answer sheet, the status, the redraw and nachVersuch
// all refer to the same question.
void Einzelfragenuebung::beantworten(int karte) {
    const int q = aktuellesZiel();
    if (q < 0) return;
    UebDataTyp& ueb = lauf_.daten();
    ObjDataTyp& frage = obj(q);
    const QString text = Vergleichsbezeichnung(obj(karte));
    // The verdict comes from this comparison, not from karte being equal to q.
    const bool richtig = AntwortBeantwortetFrage(obj(karte), frage);
    // The value 2 suppresses the feedback on the card for right and wrong answers alike. The
    // pauses below depend on a different setting, through mitFalschRueckmeldung.
    const bool rueckmeldung = ueb.ZuordnungRichtigItemIndex != 2;
    lauf_.antwortbogen().vermerken({.schluessel = q,
                                    .position = fragetext(frage.FrageNummer, typ::EinzelFrage),
                                    .gegeben = Antworttext(obj(karte)),
                                    .richtig = Antworttext(frage),
                                    .stimmt = richtig,
                                    .gegebenObjekt = karte,
                                    .richtigObjekt = q});
    if (richtig) {
        lauf_.ProtokolliereSchritt(
            1, QStringLiteral("RICHTIG - Gewählte Antwort: ") + InAnfuehrung(text), true);
        if (rueckmeldung) RichtigRueckmelden(lauf_, {karte});
        if (mitFalschRueckmeldung()) lauf_.Warte(500);
        frage.DeckStatus = richtigStatus();
        ueb.Richtig += 1.0;
    } else {
        lauf_.ProtokolliereSchritt(
            1, QStringLiteral("FALSCH - Gewählte Antwort: ") + InAnfuehrung(text), true);
        if (rueckmeldung) FalschRueckmelden(lauf_, {karte});
        // May leave the question open, in which case it comes round again; the failed attempt is
        // counted either way.
        falschSchliessen(frage);
        if (mitFalschRueckmeldung()) lauf_.Warte(900);
        frage.UebWert1 += 1;
        ueb.Fehlversuche += 1.0;
    }
    RueckmeldungBeenden(lauf_, {karte});
    // Comes after the feedback has ended, because that still works on the chosen card.
    alleVerbergen();
    lauf_.objektNeuZeichnen(q);
    lauf_.nachVersuch(q, richtig);
}

} // namespace kreidolin
