/*
 * Runs an exercise in which two clicks join an element of one column to an element of the other.
 * The open elements become list entries, and panelAufbauen turns each entry into a card beside its
 * element. A press goes through klicken, which keeps the first element in AktAuswahl and the
 * second in the run's AktZiel; the release, or zuordnen, then has verbinden judge the two.
 * karteDa_, indexed like the document's objects, says which elements can still be clicked, so
 * clicks have no effect until panelAufbauen has filled it.
 */
#include "exercise/Kreuzverbindungsuebung.h"

#include <algorithm>

#include "core/modell/ObjektTypen.h"
#include "core/modell/Runden.h"
#include "exercise/Rueckmeldung.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Uebungspanel.h"
#include "exercise/Urteile.h"
#include "exercise/Vergleichsbezeichnung.h"
#include "view/layout/Kreuzverbindung.h"
#include "view/szene/LayoutAufrufe.h"

namespace kreidolin {

namespace {

constexpr int kMarkenSeite = 40;
constexpr Farbe kMarkenFarbe = 0x00C0FF;

QString q(const QString& s) {
    return QStringLiteral("\"") + s + QStringLiteral("\"");
}

// This is a range test, so every type value between the two constants counts as an element of this
// exercise.
bool istKreuzTyp(int t) {
    return t >= typ::KreuzFixText && t <= typ::KreuzAbfrageBild;
}

// The element that pairs with element `i`, or -1.
int Partner(const Dokument& dok, int i) {
    // The search returns the first match in document order; the pair test decides, not the stored
    // partner index.
    const ObjDataTyp& e = dok.Objekte[std::size_t(i)];
    for (std::size_t j = 0; j < dok.Objekte.size(); ++j) {
        const ObjDataTyp& o = dok.Objekte[j];
        if (int(j) != i && istKreuzTyp(o.Typ) && ElementeBildenPaar(o, e)) return int(j);
    }
    return -1;
}

} // namespace

Kreuzverbindungsuebung::Kreuzverbindungsuebung(Uebungslauf& lauf) : lauf_(lauf) {}

ObjDataTyp& Kreuzverbindungsuebung::obj(int i) {
    return lauf_.dokument().Objekte[std::size_t(i)];
}

const ObjDataTyp& Kreuzverbindungsuebung::obj(int i) const {
    return const_cast<Uebungslauf&>(lauf_).dokument().Objekte[std::size_t(i)];
}

bool Kreuzverbindungsuebung::istAbfrageobjekt(const ObjDataTyp& o) const {
    return o.Typ == typ::KreuzAbfrageText || o.Typ == typ::KreuzAbfrageBild;
}

bool Kreuzverbindungsuebung::istElement(int i) const {
    return i >= 0 && std::size_t(i) < lauf_.dokument().Objekte.size() && istKreuzTyp(obj(i).Typ);
}

bool Kreuzverbindungsuebung::istRechts(int i) const {
    // UebWert3 holds the index of the partner, and the right element directly follows its left
    // one. With a pair at 4 and 5, element 5 stores 4 and is on the right; element 4 stores 5,
    // which is not 3, and is on the left. The index i must be valid.
    return obj(i).UebWert3 == i - 1;
}

void Kreuzverbindungsuebung::markierungAnpassen() {
    const int n = int(lauf_.dokument().Objekte.size());
    for (int i = 0; i < n; ++i) {
        const ObjDataTyp& o = obj(i);
        if (!istAbfrageobjekt(o) || o.DeckStatus != DeckStatus::Offen || !istElement(o.UebWert3))
            continue;
        ObjDataTyp& partner = obj(o.UebWert3);
        partner.DeckStatus = DeckStatus::Offen;
        // verbinden counts wrong attempts on both elements, so a fixed partner carries counts too
        // and has them cleared here. A partner that is itself an object to ask keeps its own.
        if (!istAbfrageobjekt(partner)) partner.UebWert1 = partner.UebWert2 = 0;
    }
    ZuordnungsfelderAufdecken(lauf_.dokument());
}

void Kreuzverbindungsuebung::abfrageListeBauen() {
    Dokument& dok = lauf_.dokument();
    AbfrageListe& liste = lauf_.liste();
    liste.clear();
    int rechte = 0;
    for (std::size_t i = 0; i < dok.Objekte.size(); ++i) {
        ObjDataTyp& o = dok.Objekte[i];
        // Counted before the filter below, so numbered objects that are not open are included in
        // the number handed to the shuffle.
        if (istAbfrageobjekt(o) && o.FrageNummer > 0) ++rechte;
        if (!istKreuzTyp(o.Typ) || o.DeckStatus != DeckStatus::Offen) continue;
        // Card and target are the same object here, because every element is both clicked and
        // connected.
        liste.push_back({int(i), int(i)});
        if (o.Typ == typ::KreuzAbfrageBild || o.Typ == typ::KreuzFixBild)
            o.Cap = BildkartenBezeichnung(o, lauf_.zufall());
    }
    MischeRechteSpalte(dok, rechte, 0, lauf_.zufall());
}

void Kreuzverbindungsuebung::panelAufbauen() {
    const std::size_t n = lauf_.dokument().Objekte.size();
    // One slot per object, not per card, so an object index can be used directly as the card
    // number.
    karteDa_.assign(n, 0);
    gedrueckt_ = -1;
    AktAuswahl = -1;
    for (const AbfrageEintrag& e : lauf_.liste()) {
        ObjDataTyp& o = obj(e.ziel);
        o.DeckStatus = DeckStatus::VerbindungOffen;
        // verbinden gives the right element its line back once the pair is found.
        if (istRechts(e.ziel)) o.Sline = 0;
        karteDa_[std::size_t(e.ziel)] = 1;
    }
    // The elements show their labels and no line until they are connected.
    lauf_.szeneNeuZeichnen();
    Uebungspanel* panel = lauf_.panel();
    // The selection state is complete by now, so a run without a panel can still be played through
    // zuordnen.
    if (!panel) return;
    const QRect bild = panel->bildLage();
    for (const AbfrageEintrag& e : lauf_.liste()) {
        const ObjDataTyp& o = obj(e.ziel);
        const QPoint anker =
            bild.topLeft() + QPoint(runden(o.Kx * bild.width()), runden(o.Ky * bild.height()));
        // The card is 40 pixels wide and centred on the anchor's height. With the anchor at x =
        // 400, a right element's card covers 350 to 389 and a left element's card starts at 409,
        // so neither covers its anchor.
        const QPoint lage = anker + QPoint(istRechts(e.ziel) ? -50 : 9, -20);
        panel->karteAnlegen(e.ziel, QRect(lage, QSize(kMarkenSeite, kMarkenSeite)));
        panel->karteGestalten(e.ziel, Kartenbild{});
        panel->karteAnklickbar(e.ziel);
        panel->karteZeigen(e.ziel, true);
    }
}

QString Kreuzverbindungsuebung::anweisung() const {
    return QStringLiteral("Klicke zusammengehörige Elemente nacheinander an, um diese mit einer "
                          "Linie zu verbinden!");
}

int Kreuzverbindungsuebung::offeneZaehlen() const {
    const auto& o = lauf_.dokument().Objekte;
    // Both states count as open: elements are Offen before panelAufbauen and VerbindungOffen after
    // it. Each pair contributes two elements, hence the halving.
    const auto offen = std::count_if(o.begin(), o.end(), [](const ObjDataTyp& x) {
        return istKreuzTyp(x.Typ) &&
               (x.DeckStatus == DeckStatus::Offen || x.DeckStatus == DeckStatus::VerbindungOffen);
    });
    return int(offen / 2);
}

void Kreuzverbindungsuebung::offeneVermerken(Antwortbogen& bogen) const {
    const Dokument& dok = lauf_.dokument();
    for (int i = 0; i < int(dok.Objekte.size()); ++i) {
        const ObjDataTyp& e = obj(i);
        if (!istKreuzTyp(e.Typ) ||
            (e.DeckStatus != DeckStatus::Offen && e.DeckStatus != DeckStatus::VerbindungOffen))
            continue;
        const int p = Partner(dok, i);
        // A pair is listed once, by its element on the left.
        if (p < 0 || obj(p).Kx < e.Kx) continue;
        // The key is the index of the left element, the same one verbinden uses, so an attempted
        // pair and an open one are filed under matching keys.
        bogen.ergaenzen({.schluessel = i,
                         .position = Antworttext(e),
                         .gegeben = kKeineAntwort,
                         .richtig = Antworttext(obj(p)),
                         .positionObjekt = i,
                         .richtigObjekt = p});
    }
}

int Kreuzverbindungsuebung::positionenGesamt(int) const {
    // Counting starts from the right element, so a pair counts once. The check of i - 1 also
    // covers i = 0, which has no predecessor, and a pair of two fixed elements is left out.
    const int n = int(lauf_.dokument().Objekte.size());
    int paare = 0;
    for (int i = 0; i < n; ++i)
        if (istRechts(i) && istElement(i) && istElement(i - 1) &&
            (istAbfrageobjekt(obj(i)) || istAbfrageobjekt(obj(i - 1))))
            ++paare;
    return paare;
}

void Kreuzverbindungsuebung::zeitlimitErreicht() {
    lauf_.beenden();
}

void Kreuzverbindungsuebung::ansichtVerlassen() {
    // The right column goes back into its rows and the lines of the solution come back.
    Dokument& dok = lauf_.dokument();
    ErzeugeKreuzverbindung(dok, LayoutSeite(dok, lauf_.szene()));
    for (ObjDataTyp& o : dok.Objekte)
        if (istAbfrageobjekt(o)) o.DeckStatus = DeckStatus::Sichtbar;
    // With the vector empty, the bounds checks in karteGreifen and zuordnen turn every card away
    // until panelAufbauen runs again.
    karteDa_.clear();
    AktAuswahl = -1;
}

std::vector<int> Kreuzverbindungsuebung::offeneElemente() const {
    std::vector<int> e;
    for (std::size_t i = 0; i < karteDa_.size(); ++i)
        if (karteDa_[i]) e.push_back(int(i));
    return e;
}

int Kreuzverbindungsuebung::karteAnStelle(double x, double y) const {
    if (!lauf_.laeuft()) return -1;
    const auto& o = lauf_.dokument().Objekte;
    for (int e : offeneElemente()) {
        const DRechteck& r = o[std::size_t(e)].Umriss;
        // The outline of the element itself is tested, not its card. Right and bottom edges are
        // excluded, so a point on the border between two touching outlines belongs to just one of
        // them.
        if (r.links <= x && x < r.rechts && r.oben <= y && y < r.unten) return e;
    }
    return -1;
}

void Kreuzverbindungsuebung::markieren(int karte, bool an) {
    if (Uebungspanel* panel = lauf_.panel()) {
        panel->karteGestalten(karte, Kartenbild{an ? QStringLiteral("X") : QString(), QImage()});
        panel->karteFaerben(karte, an ? std::optional<Farbe>(kMarkenFarbe) : std::nullopt);
    }
}

void Kreuzverbindungsuebung::markenLoeschen() {
    for (std::size_t i = 0; i < karteDa_.size(); ++i)
        if (karteDa_[i]) markieren(int(i), false);
}

void Kreuzverbindungsuebung::klicken(int karte) {
    // Only a card from the other column completes a pair. With 4 and 6 on the left and 5 on the
    // right, clicking 4, 6, 5 first selects 4, then moves the selection to 6, then makes 5 the
    // target.
    if (AktAuswahl >= 0 && karte != AktAuswahl && istRechts(karte) != istRechts(AktAuswahl)) {
        lauf_.AktZiel = karte;
        markieren(karte, true);
        return;
    }
    // The first element, or a second one in the same column: the selection moves.
    lauf_.AktZiel = -1;
    AktAuswahl = karte;
    // The old marks must go before the new one is set, or this call would wipe the new one as
    // well.
    markenLoeschen();
    markieren(karte, true);
}

void Kreuzverbindungsuebung::karteGreifen(int karte) {
    if (!lauf_.laeuft() || karte < 0 || std::size_t(karte) >= karteDa_.size() ||
        !karteDa_[std::size_t(karte)])
        return;
    // Remembered so that only a release on the same card can complete the click.
    gedrueckt_ = karte;
    klicken(karte);
}

void Kreuzverbindungsuebung::karteZiehen(int, QPoint) {
    // The elements' cards stay where they are.
}

void Kreuzverbindungsuebung::karteLoslassen(int karte) {
    if (!lauf_.laeuft() || karte != gedrueckt_) return;
    gedrueckt_ = -1;
    // After a first click AktZiel is -1, so the release connects nothing; only the release of the
    // second card gets through.
    if (lauf_.AktZiel == karte && AktAuswahl >= 0) verbinden();
}

bool Kreuzverbindungsuebung::zuordnen(int karte, int ziel) {
    const auto offen = [this](int i) {
        return i >= 0 && std::size_t(i) < karteDa_.size() && karteDa_[std::size_t(i)];
    };
    if (!lauf_.laeuft() || !offen(karte)) return false;
    // Dropping an earlier selection makes `karte` the first click; otherwise it could be taken as
    // the second half of another pair.
    AktAuswahl = -1;
    klicken(karte);
    // Still a success: `karte` stays selected although there is nothing to connect it with.
    if (!offen(ziel)) return true;
    klicken(ziel);
    // If both lie in the same column, klicken has merely moved the selection to `ziel`, and
    // nothing is judged.
    if (lauf_.AktZiel == ziel) verbinden();
    return true;
}

void Kreuzverbindungsuebung::verbinden() {
    const int ziel = lauf_.AktZiel;
    const int auswahl = AktAuswahl;
    UebDataTyp& ueb = lauf_.daten();
    Uebungspanel* panel = lauf_.panel();
    // Both references point into the document's object list and are used after the feedback and
    // the pause, so no object may be added or removed in between.
    ObjDataTyp& z = obj(ziel);
    ObjDataTyp& a = obj(auswahl);
    const bool richtig = ElementeBildenPaar(a, z);
    const QString paar = QStringLiteral("%1 wird mit %2 verbunden")
                             .arg(q(Vergleichsbezeichnung(a)), q(Vergleichsbezeichnung(z)));
    // The element on the left is the position, the one it was joined to the answer.
    {
        // Sides are decided by position here, so the same pair gets the same key whichever element
        // was clicked first.
        const bool zLinks = z.Kx < a.Kx;
        const int links = zLinks ? ziel : auswahl;
        const int gegeben = zLinks ? auswahl : ziel;
        const int partner = Partner(lauf_.dokument(), links);
        lauf_.antwortbogen().vermerken(
            {.schluessel = links,
             .position = Antworttext(obj(links)),
             .gegeben = Antworttext(obj(gegeben)),
             .richtig = partner >= 0 ? Antworttext(obj(partner)) : QString(),
             .stimmt = richtig,
             .positionObjekt = links,
             .gegebenObjekt = gegeben,
             .richtigObjekt = partner});
    }
    if (richtig) {
        lauf_.ProtokolliereSchritt(1, QStringLiteral("RICHTIG - ") + paar, true);
        RichtigRueckmelden(lauf_, {auswahl, ziel});
        RueckmeldungBeenden(lauf_, {auswahl, ziel});
        for (int k : {auswahl, ziel}) {
            // Clearing the slot makes the element unclickable, so a solved pair cannot be
            // connected a second time.
            karteDa_[std::size_t(k)] = 0;
            if (panel) panel->karteZeigen(k, false);
        }
        (z.Kx > a.Kx ? z : a).Sline = 5;
        // Leaving the open state is what lowers the count in offeneZaehlen by one pair.
        z.DeckStatus = DeckStatus::Sichtbar;
        a.DeckStatus = DeckStatus::Sichtbar;
        // The line belongs to the scene's line layer, which one object's redraw leaves alone.
        lauf_.szeneNeuZeichnen();
        ueb.Richtig += 1.0;
    } else {
        lauf_.ProtokolliereSchritt(1, QStringLiteral("FALSCH - ") + paar, true);
        FalschRueckmelden(lauf_, {auswahl, ziel});
        // The marks stay visible during the pause and are removed after it; both cards remain open
        // for another try.
        lauf_.Warte(900);
        markenLoeschen();
        RueckmeldungBeenden(lauf_, {auswahl, ziel});
        for (ObjDataTyp* o : {&z, &a}) {
            o->UebWert1 += 1;
            o->UebWert2 += 1;
        }
        ueb.Fehlversuche += 1.0;
    }
    // The next click has to start a new pair, after a wrong attempt as well.
    AktAuswahl = -1;
    // The record names the element that carries no question number.
    lauf_.nachVersuch(z.FrageNummer > 0 ? auswahl : ziel, richtig);
}

} // namespace kreidolin
