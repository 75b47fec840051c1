/*
 * Runs an exercise in which cards are brought to positions or labels are typed into fields. The
 * list of the run holds rows of a card and a target; abfrageListeBauen orders the two columns
 * separately, so the two halves of a row need not belong together. panelAufbauen then sizes the
 * state from that list: the card flags go by object index, the typed texts by row. Dragging,
 * dropping by coordinates and choosing by key all end in beurteilen, which records the attempt,
 * shows its result and reports it to the run. Text entry bypasses this and judges all its fields
 * at once in PruefeTexteingaben.
 */
#include "exercise/Zuordnungsuebung.h"

#include <algorithm>
#include <cmath>

#include "core/dienste/UiPort.h"
#include "core/modell/ObjektTypen.h"
#include "core/modell/Runden.h"
#include "exercise/Kartenspalte.h"
#include "exercise/Rueckmeldung.h"
#include "exercise/Spaltenordnung.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Uebungspanel.h"
#include "exercise/Urteile.h"
#include "exercise/Vergleichsbezeichnung.h"
#include "exercise/Zeichenzahlhinweis.h"
#include "exercise/Zuordnungstreffer.h"
#include "view/layout/Lueckentextlayout.h"
#include "view/szene/Seitenbild.h"

namespace kreidolin {

namespace {

QString q(const QString& s) {
    return QStringLiteral("\"") + s + QStringLiteral("\"");
}

// The subtype counts only together with the document type, so the same subtype number in another
// kind of document adds no wrong words.
bool mitFalschwoertern(const HeaderDataTyp& kopf) {
    return kopf.DokTyp == dok::Lueckentext && (kopf.DokUnterTyp == dok::UnterLueckentextFalsch ||
                                               kopf.DokUnterTyp == dok::UnterCTestFalsch);
}

// Locale order without regard to case.
bool vorLocale(const QString& a, const QString& b) {
    return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0;
}

} // namespace

// The run is held by reference and must outlive this object. Document, list, settings and counters
// are fetched from it on each use, so nothing here has to be kept in step with them.
Zuordnungsuebung::Zuordnungsuebung(Uebungslauf& lauf) : lauf_(lauf) {}

// `i` must be the index of an existing object. A row made for a wrong word has the target -1, so
// callers test a target for that before they come here.
ObjDataTyp& Zuordnungsuebung::obj(int i) {
    return lauf_.dokument().Objekte[std::size_t(i)];
}

const ObjDataTyp& Zuordnungsuebung::obj(int i) const {
    return const_cast<Uebungslauf&>(lauf_).dokument().Objekte[std::size_t(i)];
}

int Zuordnungsuebung::modus() const {
    return lauf_.daten().AbfrageModusItemIndex;
}

bool Zuordnungsuebung::istAbfrageobjekt(const ObjDataTyp& o) const {
    return istZuordnungszielTyp(o.Typ);
}

// Only text entry needs a card that ends the input. An `MCOkKnopf` the document already has is
// taken over, so preparing the same document twice does not add a second one.
void Zuordnungsuebung::vorbereiten() {
    if (modus() != abfragemodus::Texteingabe) return;
    Dokument& dok = lauf_.dokument();
    for (std::size_t i = 0; i < dok.Objekte.size(); ++i)
        if (dok.Objekte[i].Typ == typ::MCOkKnopf) {
            weiterObjekt_ = int(i);
            return;
        }
    const int i = ObjektHinzufuegen(dok, typ::MCOkKnopf, ebene::TexteBilder, QStringLiteral("OK"),
                                    -1, 100.0, 100.0, kausr::Rechts, 1);
    // The reference is taken after the object has been added: growing the list of objects can move
    // them, and a reference from before would then point nowhere.
    ObjDataTyp& o = dok.Objekte[std::size_t(i)];
    o.Sx = 100.0;
    o.Sy = 100.0;
    o.HDeck = 0;
    o.BildDeck = 100;
    o.Farbe = dok.Header.TextCol;
    // The status must not be `Offen`, because offeneZaehlen counts every open object whatever its
    // type, and this one is never answered.
    o.DeckStatus = DeckStatus::Verdeckt;
    weiterObjekt_ = i;
}

// Only the two types excepted here get a text field, the same two that feldSichtbar accepts. The
// others are uncovered at once, as nobody could answer them by typing. abfrageListeBauen takes
// open objects only, so they stay out of the list if this runs before it.
void Zuordnungsuebung::markierungAnpassen() {
    if (modus() != abfragemodus::Texteingabe) return;
    for (ObjDataTyp& o : lauf_.dokument().Objekte)
        if (istAbfrageobjekt(o) && o.Typ != typ::AbfrageBeschriftung && o.Typ != typ::Lueckenfeld)
            o.DeckStatus = DeckStatus::Sichtbar;
}

// Collects the rows, splits them into a column of cards and a column of targets, orders each for
// itself and joins them again by row. Objects 3 and 5 first give the rows (3,3) and (5,5); with
// the cards shuffled to 5, 3 and the targets left alone, the rows become (5,3) and (3,5).
void Zuordnungsuebung::abfrageListeBauen() {
    Dokument& dok = lauf_.dokument();
    AbfrageListe& liste = lauf_.liste();
    liste.clear();
    for (std::size_t i = 0; i < dok.Objekte.size(); ++i) {
        ObjDataTyp& o = dok.Objekte[i];
        if (!istAbfrageobjekt(o) || o.DeckStatus != DeckStatus::Offen) continue;
        liste.push_back({int(i), int(i)});
        // Judging compares captions, so a picture card needs one before the run starts. Card and
        // target are the same object here and therefore share the label. Two objects with the
        // `BildKenn` "Hund" both become "Hund (Bildkennung)", and each accepts the other's card.
        if (IstBildkarte(o.Typ)) o.Cap = BildkartenBezeichnung(o, lauf_.zufall());
    }
    // A wrong word is a card without a position, hence the target -1. It is left out when single
    // cards are asked for, since such a card could never be placed, and in text entry, which has
    // no cards.
    if (mitFalschwoertern(dok.Header) &&
        (modus() == abfragemodus::Frei || modus() == abfragemodus::EinzelPosition))
        for (std::size_t i = 0; i < dok.Objekte.size(); ++i)
            if (dok.Objekte[i].Typ == typ::Falschwort) liste.push_back({int(i), -1});

    std::vector<int> karten, ziele;
    for (const AbfrageEintrag& e : liste) {
        karten.push_back(e.karte);
        ziele.push_back(e.ziel);
    }
    const UebDataTyp& ueb = lauf_.daten();
    // Text entry shows no cards, so their column keeps the order of the document.
    if (modus() != abfragemodus::Texteingabe) {
        if (ueb.ZuordnungstexteItemIndex == 1)
            SpalteMischen(karten, lauf_.zufall());
        else
            SpalteAlphabetisch(karten, dok);
    }
    // Shuffling spreads the -1 targets of wrong words over the whole column, so any row, even the
    // first, may come out without a position. The sorting in the other branch moves them to the
    // end.
    if (ueb.ZuordnungszieleItemIndex == 1 || ueb.ZuordnungszieleItemIndex == 2) {
        SpalteMischen(ziele, lauf_.zufall());
    } else {
        const bool nachText = dok.Header.GeordnetArt != 0;
        std::stable_sort(ziele.begin(), ziele.end(), [&](int a, int b) {
            // Rows without a target go behind all others: 4, -1, 2 ends with -1 whatever the
            // captions say. Two of them compare as equal, which keeps the order valid for the
            // sort, and the test comes before obj() would be called with -1.
            if (a < 0 || b < 0) return a >= 0 && b < 0;
            const ObjDataTyp& x = obj(a);
            const ObjDataTyp& y = obj(b);
            if (nachText) return vorLocale(x.Cap, y.Cap);
            // `Kx` decides only among targets with exactly the same `Ky`. Targets equal in both
            // keep their document order, because the sort is stable.
            if (x.Ky != y.Ky) return x.Ky < y.Ky;
            return x.Kx < y.Kx;
        });
    }
    for (std::size_t i = 0; i < liste.size(); ++i)
        liste[i] = {karten[i], ziele[i]};
}

// Resets all state that depends on the list, so it has to follow abfrageListeBauen. A card can be
// moved only while both its flags are set: `karteDa_` says that it is still in play,
// `karteSichtbar_` that it is shown at the moment. The flags are set before the panel is asked
// for, so a run without a panel can be played too.
void Zuordnungsuebung::panelAufbauen() {
    const Dokument& dok = lauf_.dokument();
    const AbfrageListe& liste = lauf_.liste();
    karteDa_.assign(dok.Objekte.size(), false);
    karteSichtbar_.assign(dok.Objekte.size(), false);
    eingaben_.assign(liste.size(), QString());
    gegriffen_ = -1;

    if (modus() == abfragemodus::Texteingabe) {
        textfelderAnlegen();
        return;
    }
    for (const AbfrageEintrag& e : liste) {
        karteDa_[std::size_t(e.karte)] = true;
        // When single cards are asked for, all of them start hidden and ZeigeNaechsteKarte
        // uncovers the one whose turn it is.
        karteSichtbar_[std::size_t(e.karte)] = modus() != abfragemodus::EinzelKarte;
    }
    Uebungspanel* panel = lauf_.panel();
    if (!panel) return;
    // A layout already chosen is kept as long as the panel's size and the number of cards still
    // fit it. Otherwise the positions read below would be missing or belong to another size.
    if (auslageFuer_ != panel->groesse() || auslage_.lagen.size() != liste.size())
        kartenbandWaehlen();
    for (std::size_t j = liste.size(); j-- > 0;) {
        const int k = liste[j].karte;
        panel->karteAnlegen(k, auslage_.lagen[j]);
        panel->karteZeigen(k, karteSichtbar_[std::size_t(k)]);
    }
}

// Measures the cards in the order of the list, because the layout is read back by row: place `j`
// belongs to the card of row `j`. Without a panel there is nothing to measure a text with, and the
// standard width stands in.
std::vector<Auslagekarte> Zuordnungsuebung::auslagekarten() const {
    const AbfrageListe& liste = lauf_.liste();
    const Uebungspanel* panel = lauf_.panel();
    std::vector<Auslagekarte> karten;
    karten.reserve(liste.size());
    for (const AbfrageEintrag& e : liste) {
        const ObjDataTyp& o = obj(e.karte);
        Auslagekarte k;
        k.hoehe =
            IstBildkarte(o.Typ) ? Kartenhoehe(o.Bild, o.BildkarteAnpassen == 1) : kKartenHoehe;
        k.mindestbreite = panel ? panel->karteMindestbreite(e.karte) : kKartenBreite;
        karten.push_back(k);
    }
    return karten;
}

// Returns the width of the band for the cards and keeps the layout in `auslage_` for
// panelAufbauen. The old layout is dropped first, so a call that leaves early cannot leave places
// from another mode or panel size behind.
int Zuordnungsuebung::kartenbandWaehlen() {
    Uebungspanel* panel = lauf_.panel();
    auslage_ = {};
    auslageFuer_ = {};
    if (!panel) return kKartenBreite;
    auslageFuer_ = panel->groesse();
    if (modus() == abfragemodus::EinzelKarte) {
        // One card at a time, shown in the middle of the column: the column as it always was.
        auslage_ = KartenStapelAuslegen(auslageFuer_, auslagekarten());
        return kKartenBreite;
    }
    if (modus() == abfragemodus::Texteingabe) return kKartenBreite; // fields, no cards
    auslage_ =
        KartenAuslegen(auslageFuer_, auslagekarten(), SeitenmassBerechnen(lauf_.dokument()).seite);
    return auslage_.band;
}

void Zuordnungsuebung::textfelderAnlegen() {
    const AbfrageListe& liste = lauf_.liste();
    Uebungspanel* panel = lauf_.panel();
    const QRect bild = panel ? panel->bildLage() : QRect();
    for (std::size_t j = 0; j < liste.size(); ++j) {
        const int z = liste[j].ziel;
        if (z < 0) continue;
        // The hint has to be stored before the field is created, because textfeldvorgabe takes the
        // field's first text from `eingaben_`. For the caption "Haus" it is "<4>".
        if (lauf_.daten().AnzZeichenVorgeben == 1) eingaben_[j] = Zeichenzahlhinweis(obj(z).Cap);
        if (panel && feldSichtbar(int(j))) panel->textfeldAnlegen(int(j), textfeldvorgabe(j, bild));
    }
    // The card grows with the page image: 34 at an image width of 870, 68 at 1740.
    if (panel && weiterObjekt_ >= 0)
        panel->weiterKarteAnlegen(weiterObjekt_, runden(bild.width() * 34.0 / 870.0));
}

void Zuordnungsuebung::panelAnpassen() {
    Uebungspanel* panel = lauf_.panel();
    const AbfrageListe& liste = lauf_.liste();
    // The window may change its size while the run switches the view, before the fields exist.
    if (!panel || modus() != abfragemodus::Texteingabe || eingaben_.size() != liste.size()) return;
    const QRect bild = panel->bildLage();
    for (std::size_t j = 0; j < liste.size(); ++j)
        if (liste[j].ziel >= 0 && feldSichtbar(int(j)))
            panel->textfeldVersetzen(int(j), textfeldvorgabe(j, bild));
}

// Works out place, font height and width sample of the field in row `j`. Creating and moving a
// field both use it, so a field ends up in the same place either way. The row must have a target,
// which the callers check.
Textfeldvorgabe Zuordnungsuebung::textfeldvorgabe(std::size_t j, const QRect& bild) const {
    const Dokument& dok = lauf_.dokument();
    const UebDataTyp& ueb = lauf_.daten();
    const bool lueckentext = dok.Header.DokTyp == dok::Lueckentext;
    const int z = lauf_.liste()[j].ziel;
    const ObjDataTyp& o = obj(z);
    Textfeldvorgabe v;
    v.ziel = z;
    // Outlines are fractions of the page, so the centre is scaled by the image and shifted by its
    // corner. An outline from 0.2 to 0.4 on an image 1000 pixels wide has its centre 300 pixels
    // from the image's left edge.
    const double mx = (o.Umriss.links + o.Umriss.rechts) / 2.0;
    const double my = (o.Umriss.oben + o.Umriss.unten) / 2.0;
    v.mitte = bild.topLeft() + QPoint(runden(mx * bild.width()), runden(my * bild.height()));
    if (o.Typ == typ::Lueckenfeld && dok.Header.LueckentextHoehe != 0)
        v.schrifthoehe = std::abs(dok.Header.LueckentextHoehe);
    else if (o.Typ == typ::Lueckenfeld)
        v.schrifthoehe = LueckentextGrundhoehe(bild.width());
    else
        v.schrifthoehe = runden((std::clamp(o.Fsize, -10, 100) * 2 + 22) * bild.width() / 870.0);
    // Keeps tiny results legible: with `Fsize` at -10 and an image 870 wide the formula above
    // gives -20 + 22 = 2, which is raised to 6.
    v.schrifthoehe = std::clamp(v.schrifthoehe, 6, 200);
    const bool mitX = lueckentext || ueb.AnzZeichenVorgeben == 1;
    // The field is sized by the longest of these samples, counted in characters and not in pixels.
    // With the label "Haus" and a `MinLuecke` of 8 in a gap text they have 3, 5 and 9 characters,
    // so the row of X wins and the short label does not show in the field's width.
    QStringList kandidaten{mitX ? QStringLiteral(" XX") : QStringLiteral(" X"),
                           QStringLiteral(" ") + Vergleichsbezeichnung(o)};
    if (mitX)
        kandidaten << QStringLiteral(" ") +
                          QString(std::clamp(dok.Header.MinLuecke, 0, 255), QLatin1Char('X'));
    v.breitesterText =
        *std::max_element(kandidaten.begin(), kandidaten.end(),
                          [](const QString& a, const QString& b) { return a.size() < b.size(); });
    v.vorbelegung = eingaben_[j];
    return v;
}

// Every document type other than `Zuordnung` gets the wording for gap texts.
QString Zuordnungsuebung::anweisung() const {
    const int t = lauf_.dokument().Header.DokTyp;
    if (t == dok::Zuordnung) {
        switch (modus()) {
        case abfragemodus::Frei:
            return QStringLiteral("Ziehe die Kärtchen an die jeweils richtige Position!");
        case abfragemodus::EinzelKarte:
            return QStringLiteral("Ziehe das Kärtchen an die richtige Position!");
        case abfragemodus::EinzelPosition:
            return QStringLiteral("Ziehe das richtige Kärtchen an die markierte Position!");
        default:
            // Text entry asks for the labels as the gap text asks for its gaps.
            return QStringLiteral("Schreibe die richtigen Beschriftungen in die Felder!");
        }
    }
    switch (modus()) {
    case abfragemodus::Frei:
        return QStringLiteral("Ziehe die Lückentexte an die jeweils richtige Position!");
    case abfragemodus::EinzelKarte:
        return QStringLiteral("Ziehe den Lückentext an die richtige Position!");
    case abfragemodus::EinzelPosition:
        return QStringLiteral("Ziehe den richtigen Lückentext an die markierte Position!");
    default:
        return QStringLiteral("Fülle die Textlücken richtig aus!");
    }
}

void Zuordnungsuebung::ersteAbfrage() {
    UebDataTyp& ueb = lauf_.daten();
    if (modus() == abfragemodus::EinzelPosition) {
        // With wrong words the first entry may have no position.
        if (mitFalschwoertern(lauf_.dokument().Header)) ueb.ListenPos = -1;
        // Starting at -1, the first step of the search lands on row 0, so row 0 is examined too
        // and skipped if it has no open position. Without wrong words the current row is shown as
        // it is.
        ZeigeNaechstePosition(mitFalschwoertern(lauf_.dokument().Header));
    } else if (modus() == abfragemodus::EinzelKarte) {
        ZeigeNaechsteKarte(false);
    }
}

// Free assignment and text entry have no current row, so there is nothing to move on to.
void Zuordnungsuebung::naechsteAbfrage() {
    if (modus() == abfragemodus::EinzelKarte)
        ZeigeNaechsteKarte(true);
    else if (modus() == abfragemodus::EinzelPosition)
        ZeigeNaechstePosition(true);
}

// Makes one card the current one, uncovers it and records the question. With `weiterschalten` it
// looks for the next open row, otherwise it stays on the current one.
void Zuordnungsuebung::ZeigeNaechsteKarte(bool weiterschalten) {
    UebDataTyp& ueb = lauf_.daten();
    const AbfrageListe& liste = lauf_.liste();
    const int n = int(liste.size());
    if (n == 0) return;
    int pos = std::clamp(ueb.ListenPos, 0, n - 1);
    if (weiterschalten) {
        // The search wraps around and comes to the current row last: from row 3 of 4 it tries 0,
        // 1, 2, 3. A card answered wrongly therefore returns at once only if no other is open. If
        // nothing is open, the row does not change.
        for (int schritt = 1; schritt <= n; ++schritt) {
            const int p = (ueb.ListenPos + schritt) % n;
            // The status belongs to the object as a position. If two labels are equal and card A
            // is put on position B, B is closed and A stays open, so A's card comes up again for
            // the position that is left.
            if (obj(liste[std::size_t(p)].karte).DeckStatus == DeckStatus::Offen) {
                pos = p;
                break;
            }
        }
    }
    ueb.ListenPos = pos;
    const int k = liste[std::size_t(pos)].karte;
    karteSichtbar_[std::size_t(k)] = true;
    if (Uebungspanel* panel = lauf_.panel()) {
        const QRect r = panel->karteLage(k);
        // The card goes to the right edge, centred in height: a card 100 high in a panel 600 high
        // starts at 250. This also brings back a card that was dropped elsewhere in an earlier
        // round.
        panel->karteBewegen(k, QPoint(panel->groesse().width() - kKartenBreite,
                                      (panel->groesse().height() - r.height()) / 2));
        panel->karteZeigen(k, true);
    }
    const QString karte = Vergleichsbezeichnung(obj(k));
    const int t = lauf_.dokument().Header.DokTyp;
    QString text;
    if (t == dok::Lueckentext)
        text = QStringLiteral("Lückentext %1 soll der richtigen Lücke zugeordnet werden");
    else if (t == dok::Cluster)
        text = QStringLiteral("Text-/Bildkärtchen %1 soll dem richtigen Korb zugeordnet werden");
    else
        text =
            QStringLiteral("Text-/Bildkärtchen %1 soll der richtigen Position zugeordnet werden");
    lauf_.ProtokolliereSchritt(1, text.arg(q(karte)), true);
}

void Zuordnungsuebung::ZeigeNaechstePosition(bool weiterschalten) {
    UebDataTyp& ueb = lauf_.daten();
    const AbfrageListe& liste = lauf_.liste();
    const int n = int(liste.size());
    if (n == 0) return;
    if (weiterschalten) {
        for (int schritt = 1; schritt <= n; ++schritt) {
            // The remainder of a negative number is negative in C++, so `n` is added before the
            // second remainder. The result is a valid row even if `ListenPos` is below zero.
            const int p = ((ueb.ListenPos + schritt) % n + n) % n;
            const int z = liste[std::size_t(p)].ziel;
            if (z >= 0 && obj(z).DeckStatus == DeckStatus::Offen) {
                ueb.ListenPos = p;
                break;
            }
        }
    }
    // If no open position was found, `ListenPos` may still be the -1 set by ersteAbfrage, which is
    // no index into the list.
    ueb.ListenPos = std::clamp(ueb.ListenPos, 0, n - 1);
    const int z = liste[std::size_t(ueb.ListenPos)].ziel;
    lauf_.szeneNeuZeichnen();
    if (Uebungspanel* panel = lauf_.panel()) {
        panel->anweisungZeigen(anweisung());
        // A row without a target clears the mark, so the mark of the previous question does not
        // stay behind.
        panel->zielMarkieren(z >= 0 ? std::optional(obj(z).Umriss) : std::nullopt);
    }
    if (z < 0) return;
    const QString ziel = Vergleichsbezeichnung(obj(z));
    const QString text =
        lauf_.dokument().Header.DokTyp == dok::Lueckentext
            ? QStringLiteral("Der Lücke %1 soll der richtige Lückentext zugeordnet werden")
            : QStringLiteral(
                  "Der Position %1 soll das richtige Text- oder Bildkärtchen zugeordnet werden");
    lauf_.ProtokolliereSchritt(1, text.arg(q(ziel)), true);
}

// The position asked for, or -1 in any other mode, for a row outside the list, for a wrong word
// and for a position already answered. The last case keeps a card from being judged against the
// same position again before the next question is set.
int Zuordnungsuebung::markiertesZiel() const {
    if (modus() != abfragemodus::EinzelPosition) return -1;
    const AbfrageListe& liste = lauf_.liste();
    const int p = lauf_.daten().ListenPos;
    if (p < 0 || p >= int(liste.size())) return -1;
    const int z = liste[std::size_t(p)].ziel;
    return z >= 0 && obj(z).DeckStatus == DeckStatus::Offen ? z : -1;
}

// Counts over all objects of the document, not over the list, so anything left `Offen` counts as
// unanswered.
int Zuordnungsuebung::offeneZaehlen() const {
    const auto& o = lauf_.dokument().Objekte;
    return int(std::count_if(
        o.begin(), o.end(), [](const ObjDataTyp& x) { return x.DeckStatus == DeckStatus::Offen; }));
}

// Enters the positions of the list that are still open as unanswered, together with their
// solution. Rows without a target are passed over, since nothing was asked there.
void Zuordnungsuebung::offeneVermerken(Antwortbogen& bogen) const {
    for (const auto& eintrag : lauf_.liste()) {
        const int z = eintrag.ziel;
        if (z < 0 || obj(z).DeckStatus != DeckStatus::Offen) continue;
        bogen.ergaenzen({.schluessel = z,
                         .position = Positionsname(obj(z), lauf_.dokument().Header.NumArt),
                         .gegeben = kKeineAntwort,
                         .richtig = Antworttext(obj(z)),
                         .richtigObjekt = z});
    }
}

// Typed text has not been judged yet when the time runs out, so it is judged as it stands. In the
// other modes each attempt was judged when the card was dropped, and the run simply ends.
void Zuordnungsuebung::zeitlimitErreicht() {
    if (modus() == abfragemodus::Texteingabe)
        PruefeTexteingaben();
    else
        lauf_.beenden();
}

// Returns the cards in the order of the list, which is also the order in which tastenziele offers
// them. The size test covers a list for which panelAufbauen has not set the flags yet.
std::vector<int> Zuordnungsuebung::ziehbareKarten() const {
    std::vector<int> karten;
    for (const AbfrageEintrag& e : lauf_.liste()) {
        const auto k = std::size_t(e.karte);
        if (k < karteDa_.size() && karteDa_[k] && karteSichtbar_[k]) karten.push_back(e.karte);
    }
    return karten;
}

void Zuordnungsuebung::karteGreifen(int karte) {
    if (!lauf_.laeuft()) return;
    if (karte == weiterObjekt_ && modus() == abfragemodus::Texteingabe) {
        // Notes that the press began on the finish card. karteLoslassen starts the judging only if
        // this value is still there.
        lauf_.AktZiel = -999;
        return;
    }
    Uebungspanel* panel = lauf_.panel();
    if (!panel || !panel->karteSichtbar(karte)) return;
    gegriffen_ = karte;
    panel->karteNachVorn(karte);
    // The place where the drag began is where rueckflug brings the card back to after a wrong
    // attempt.
    heim_ = panel->karteLage(karte).topLeft();
}

// Moves the card by the shift given, looks for the position now under it and moves the mark there.
// What it leaves in `AktZiel` is what karteLoslassen judges, so a drag that ends beside every
// position must leave -1.
void Zuordnungsuebung::karteZiehen(int karte, QPoint verschiebung) {
    Uebungspanel* panel = lauf_.panel();
    if (!panel || karte != gegriffen_ || !lauf_.laeuft() || modus() == abfragemodus::Texteingabe)
        return;
    const QRect lage = KarteImPanel(panel->karteLage(karte), verschiebung, panel->groesse());
    panel->karteBewegen(karte, lage.topLeft());
    const QRect bild = panel->bildLage();
    if (bild.width() <= 0 || bild.height() <= 0) return;
    const auto bx = [&](int x) { return double(x - bild.left()) / bild.width(); };
    const auto by = [&](int y) { return double(y - bild.top()) / bild.height(); };
    // The search for a target works in fractions of the page. With the image starting at 100 and
    // 800 wide, a card whose left edge is at 300 gets (300 - 100) / 800 = 0.25.
    const DRechteck imDokument{bx(lage.left()), by(lage.top()), bx(lage.left() + lage.width()),
                               by(lage.top() + lage.height())};
    const QPoint zeiger = lage.topLeft() + panel->griffpunkt(karte);
    const int ziel = zielUnter(imDokument, DPunkt{bx(zeiger.x()), by(zeiger.y())});
    // The mark is touched only when the target changes, not at every movement of the pointer. Off
    // any target it falls back to the position asked for, if there is one.
    if (ziel == lauf_.AktZiel) return;
    lauf_.AktZiel = ziel;
    if (ziel >= 0)
        panel->zielMarkieren(obj(ziel).Umriss);
    else if (markiertesZiel() >= 0)
        panel->zielMarkieren(obj(markiertesZiel()).Umriss);
    else
        panel->zielMarkieren(std::nullopt);
}

int Zuordnungsuebung::zielUnter(const DRechteck& karte, std::optional<DPunkt> zeiger) const {
    if (modus() != abfragemodus::EinzelPosition)
        return ZuordnungsTreffer(lauf_.dokument(), karte, -1, zeiger);
    if (const int marke = markiertesZiel(); marke >= 0)
        return ZuordnungsTreffer(lauf_.dokument(), karte, marke, zeiger);
    // The -1 of a missing mark must not be passed on as the target to look at: ZuordnungsTreffer
    // takes a negative value as no restriction and would accept every open position.
    return -1;
}

// Drops a card with its centre at a point given in fractions of the page, without a drag before
// it. False means that the card is not available or the page has no size; true also covers a drop
// that hits nothing and counts as no attempt.
bool Zuordnungsuebung::abwerfen(int karte, double kx, double ky) {
    if (!lauf_.laeuft() || karte < 0 || std::size_t(karte) >= karteDa_.size() ||
        !karteDa_[std::size_t(karte)] || !karteSichtbar_[std::size_t(karte)])
        return false;
    // The card's size on the page: as the panel shows it, else as the column would build it
    // over the scene at 100 %.
    double breite = 0.0, hoehe = 0.0;
    Uebungspanel* panel = lauf_.panel();
    if (panel && panel->bildLage().width() > 0 && panel->bildLage().height() > 0) {
        const QRect bild = panel->bildLage();
        const QRect lage = panel->karteLage(karte);
        breite = double(lage.width()) / bild.width();
        hoehe = double(lage.height()) / bild.height();
    } else {
        const QImage& seite = lauf_.szene().Hintergrundbild;
        if (seite.width() <= 0 || seite.height() <= 0) return false;
        const ObjDataTyp& o = obj(karte);
        const int h =
            IstBildkarte(o.Typ) ? Kartenhoehe(o.Bild, o.BildkarteAnpassen == 1) : kKartenHoehe;
        breite = double(kKartenBreite) / seite.width();
        hoehe = double(h) / seite.height();
    }
    const DRechteck lage{kx - breite / 2.0, ky - hoehe / 2.0, kx + breite / 2.0, ky + hoehe / 2.0};
    const int ziel = zielUnter(lage, DPunkt{kx, ky});
    if (ziel < 0) return true; // beside every position: the card stays where it was dropped
    lauf_.AktZiel = ziel;
    QPoint abwurf;
    if (panel) {
        // No drag has set a starting place, so the card's present place serves as start and end of
        // a possible flight back, and it stays where it is.
        heim_ = panel->karteLage(karte).topLeft();
        abwurf = heim_;
    }
    beurteilen(karte, ziel, abwurf);
    return true;
}

// Choosing by key has two stages: first the cards are offered, then, once one is taken, the open
// positions. A taken card that can no longer be moved counts as not taken, so the first stage
// comes again.
std::vector<int> Zuordnungsuebung::tastenziele() const {
    if (!lauf_.laeuft() || modus() == abfragemodus::Texteingabe) return {};
    const std::vector<int> karten = ziehbareKarten();
    if (genommen_ < 0 || std::find(karten.begin(), karten.end(), genommen_) == karten.end())
        return karten;
    std::vector<int> positionen;
    const Dokument& dok = lauf_.dokument();
    const int nur = modus() == abfragemodus::EinzelPosition ? markiertesZiel() : -1;
    for (std::size_t i = 0; i < dok.Objekte.size(); ++i)
        if ((nur < 0 || int(i) == nur) && IstZuordnungsKandidat(dok.Objekte[i], dok.AktFrageNummer))
            positionen.push_back(int(i));
    return positionen;
}

std::optional<DRechteck> Zuordnungsuebung::tastenzielUmriss(int ziel) const {
    // A label is card and position at once: while a card is taken, every target is a position.
    if (genommen_ < 0 || ziel < 0 || std::size_t(ziel) >= lauf_.dokument().Objekte.size())
        return std::nullopt;
    return obj(ziel).Umriss;
}

// The first choice takes a card, the second names its position. A first choice that is no movable
// card takes nothing.
void Zuordnungsuebung::tastenwahl(int ziel) {
    if (!lauf_.laeuft()) return;
    const std::vector<int> karten = ziehbareKarten();
    const bool karte = std::find(karten.begin(), karten.end(), ziel) != karten.end();
    if (genommen_ < 0 || std::find(karten.begin(), karten.end(), genommen_) == karten.end()) {
        genommen_ = karte ? ziel : -1;
        if (Uebungspanel* panel = lauf_.panel(); panel && genommen_ >= 0)
            panel->karteNachVorn(genommen_);
        return;
    }
    const int k = genommen_;
    // Let go before the judging, so the next choice begins with a card again, whatever comes of
    // this one.
    genommen_ = -1;
    // The position chosen is the one judged: a wide card centred there could reach a
    // neighbour's field with its left edge.
    zuordnen(k, ziel);
}

void Zuordnungsuebung::karteLoslassen(int karte) {
    if (!lauf_.laeuft()) return;
    if (karte == weiterObjekt_ && modus() == abfragemodus::Texteingabe) {
        if (lauf_.AktZiel == -999) PruefeTexteingaben();
        return;
    }
    Uebungspanel* panel = lauf_.panel();
    if (karte != gegriffen_) return;
    // The drag ends here even if there is no target. Without a target the card stays where it was
    // dropped and no attempt is counted.
    gegriffen_ = -1;
    if (!panel || !panel->karteSichtbar(karte) || lauf_.AktZiel < 0) return;
    beurteilen(karte, lauf_.AktZiel, panel->karteLage(karte).topLeft());
}

// Assigns a card to a position named directly, without looking at where the card lies. The
// position still has to be open and, when a single position is asked for, the marked one. The
// result tells whether the card was available, not whether the answer was right.
bool Zuordnungsuebung::zuordnen(int karte, int ziel) {
    if (!lauf_.laeuft() || karte < 0 || std::size_t(karte) >= karteDa_.size() ||
        !karteDa_[std::size_t(karte)] || !karteSichtbar_[std::size_t(karte)])
        return false;
    if (ziel < 0) return true; // beside every position: no attempt
    const int nur = modus() == abfragemodus::EinzelPosition ? markiertesZiel() : -1;
    if (!IstZuordnungsKandidat(obj(ziel), lauf_.dokument().AktFrageNummer) ||
        (nur >= 0 && ziel != nur) || (modus() == abfragemodus::EinzelPosition && nur < 0))
        return true; // no open position there: the card stays where it was dropped
    Uebungspanel* panel = lauf_.panel();
    QPoint abwurf;
    if (panel) {
        heim_ = panel->karteLage(karte).topLeft();
        abwurf = heim_;
    }
    lauf_.AktZiel = ziel;
    beurteilen(karte, ziel, abwurf);
    return true;
}

namespace {

// The protocol line of one attempt, worded by the query mode and the document type.
QString Zuordnungszeile(bool richtig, int modus, bool lueckentext, const QString& kText,
                        const QString& zText) {
    // A right attempt names one label only, because the labels of card and position are then
    // equal.
    if (richtig) {
        if (modus == abfragemodus::EinzelPosition)
            return lueckentext ? QStringLiteral("RICHTIG - Der Lücke %1 wird der richtige "
                                                "Lückentext zugeordnet")
                                     .arg(zText)
                               : QStringLiteral("RICHTIG - Der Position von %1 wird das richtige "
                                                "Text-/Bildkärtchen zugeordnet")
                                     .arg(zText);
        if (modus == abfragemodus::EinzelKarte)
            return lueckentext
                       ? QStringLiteral("RICHTIG - Lückentext %1 wird richtig zugeordnet")
                             .arg(kText)
                       : QStringLiteral("RICHTIG - Text-/Bildkärtchen %1 wird richtig zugeordnet")
                             .arg(kText);
        return lueckentext ? QStringLiteral("RICHTIG - Lückentext %1 wird der richtigen "
                                            "Lücke zugeordnet")
                                 .arg(kText)
                           : QStringLiteral("RICHTIG - Text-/Bildkärtchen %1 wird der "
                                            "richtigen Position zugeordnet")
                                 .arg(kText);
    }
    // The question was about the position, so it is named first here; in the other modes the card
    // comes first. Both texts are filled in by one call, which leaves a label that itself contains
    // "%2" untouched.
    if (modus == abfragemodus::EinzelPosition)
        return (lueckentext ? QStringLiteral("FALSCH - Der Lücke %1 wird der Lückentext %2 "
                                             "zugeordnet")
                            : QStringLiteral("FALSCH - Der Position von %1 wird das "
                                             "Text-/Bildkärtchen %2 zugeordnet"))
            .arg(zText, kText);
    return (lueckentext ? QStringLiteral("FALSCH - Lückentext %1 wird der Lücke von %2 "
                                         "zugeordnet")
                        : QStringLiteral("FALSCH - Text-/Bildkärtchen %1 wird der "
                                         "Position von %2 zugeordnet"))
        .arg(kText, zText);
}

} // namespace

// The one place where a card is judged. The attempt is recorded before its consequences, because
// these change the position's status and may pause. The run is told last, when status and counters
// already include this attempt.
void Zuordnungsuebung::beurteilen(int karte, int ziel, QPoint abwurf) {
    const ObjDataTyp& k = obj(karte);
    const ObjDataTyp& z = obj(ziel);
    const bool richtig = KarteGehoertAufZiel(k, z);
    const bool lueckentext = lauf_.dokument().Header.DokTyp == dok::Lueckentext;
    lauf_.ProtokolliereSchritt(1,
                               Zuordnungszeile(richtig, modus(), lueckentext,
                                               q(Vergleichsbezeichnung(k)),
                                               q(Vergleichsbezeichnung(z))),
                               true);
    lauf_.antwortbogen().vermerken({.schluessel = ziel,
                                    .position = Positionsname(z, lauf_.dokument().Header.NumArt),
                                    .gegeben = Antworttext(k),
                                    .richtig = Antworttext(z),
                                    .stimmt = richtig,
                                    .gegebenObjekt = karte,
                                    .richtigObjekt = ziel});
    if (richtig)
        richtigZugeordnet(karte, ziel);
    else
        falschZugeordnet(karte, ziel, abwurf);
    lauf_.nachVersuch(ziel, richtig);
}

void Zuordnungsuebung::richtigZugeordnet(int karte, int ziel) {
    UebDataTyp& ueb = lauf_.daten();
    Uebungspanel* panel = lauf_.panel();
    const Einstellungen& einst = lauf_.einstellungen();
    ObjDataTyp& z = obj(ziel);
    // The value 2 leaves out message, colour, sound and pause. falschZugeordnet asks the same
    // setting, so right and wrong attempts are silent together and silence gives nothing away.
    if (ueb.ZuordnungRichtigItemIndex != 2) {
        lauf_.ZeigeRueckmeldung(einst.RichtigText, rueckmeldefarbe::RichtigText);
        if (panel) panel->karteFaerben(karte, rueckmeldefarbe::KarteRichtig);
        lauf_.SpieleTon(einst.RichtigTonDatei);
        lauf_.uhrAktualisieren();
        lauf_.Warte(750);
        if (ueb.ZuordnungFalschItemIndex != 2 && panel) panel->karteFaerben(karte, std::nullopt);
    }
    // All three results differ from `Offen`, so the position no longer counts as a target for
    // further cards.
    z.DeckStatus = ueb.ZuordnungRichtigItemIndex == 0   ? DeckStatus::Sichtbar
                   : ueb.ZuordnungRichtigItemIndex == 1 ? DeckStatus::GruenesHaekchen
                                                        : DeckStatus::OhneRueckmeldung;
    lauf_.ZeigeRueckmeldung(QString(), rueckmeldefarbe::Neutral);
    if (modus() == abfragemodus::EinzelKarte) {
        // The card is only hidden and stays in play, because ZeigeNaechsteKarte may need it again
        // when another position has the same label. In the other modes it is used up and removed.
        karteSichtbar_[std::size_t(karte)] = false;
        if (panel) panel->karteZeigen(karte, false);
    } else {
        karteDa_[std::size_t(karte)] = false;
        karteSichtbar_[std::size_t(karte)] = false;
        if (panel) panel->karteEntfernen(karte);
    }
    lauf_.objektNeuZeichnen(ziel);
    ueb.Richtig += 1.0;
}

void Zuordnungsuebung::falschZugeordnet(int karte, int ziel, QPoint abwurf) {
    UebDataTyp& ueb = lauf_.daten();
    Uebungspanel* panel = lauf_.panel();
    const Einstellungen& einst = lauf_.einstellungen();
    ObjDataTyp& k = obj(karte);
    ObjDataTyp& z = obj(ziel);
    if (ueb.ZuordnungRichtigItemIndex != 2) {
        if (panel) panel->karteFaerben(karte, rueckmeldefarbe::KarteFalsch);
        lauf_.ZeigeRueckmeldung(einst.FalschText, rueckmeldefarbe::FalschText);
        lauf_.SpieleTon(einst.FalschTonDatei);
        lauf_.uhrAktualisieren();
        lauf_.Warte(100);
    }
    // Single cards do not fly back: the card is hidden and the next question decides which one
    // appears. With feedback the pauses add up to 100 + 900 = 1000.
    if (modus() == abfragemodus::EinzelKarte) {
        lauf_.Warte(900);
        karteSichtbar_[std::size_t(karte)] = false;
        if (panel) panel->karteZeigen(karte, false);
    } else if (ueb.ZuordnungFalschItemIndex < 2) {
        rueckflug(karte, abwurf);
        if (panel) panel->karteFaerben(karte, std::nullopt);
    }
    // With 0 the position stays open and can be tried again. With 1 it is closed by a red cross,
    // but the card remains available. With 2 it is closed without a sign and the card disappears,
    // so the attempt is final for both.
    if (ueb.ZuordnungFalschItemIndex == 1) {
        z.DeckStatus = DeckStatus::RotesKreuz;
        lauf_.objektNeuZeichnen(ziel);
    } else if (ueb.ZuordnungFalschItemIndex == 2) {
        z.DeckStatus = DeckStatus::OhneRueckmeldung;
        lauf_.objektNeuZeichnen(ziel);
        karteSichtbar_[std::size_t(karte)] = false;
        if (panel) panel->karteZeigen(karte, false);
    }
    if (ueb.ZuordnungFalschItemIndex != 2) {
        if (panel) {
            panel->karteFaerben(karte, std::nullopt);
            panel->haekchenbilanzZeigen(std::nullopt);
        }
        lauf_.ZeigeRueckmeldung(QString(), rueckmeldefarbe::Neutral);
    }
    // The miss is counted at the position and at the card in separate fields, because one object
    // can be both and its two roles must stay apart.
    z.UebWert1 += 1;
    k.UebWert2 += 1;
    ueb.Fehlversuche += 1.0;
}

// Moves the card step by step from the place of the drop to `heim_`. Without a panel there is
// nothing to move, and the attempt is counted all the same.
void Zuordnungsuebung::rueckflug(int karte, QPoint abwurf) {
    Uebungspanel* panel = lauf_.panel();
    if (!panel) return;
    UiPort& ui = lauf_.ui();
    const std::vector<QPoint> schritte = Rueckflug(abwurf, heim_);
    const qint64 beginn = ui.tick();
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        panel->karteBewegen(karte, schritte[i]);
        panel->karteSofortZeichnen(karte);
        // Each step has its own due time, measured from the start. If step 40 is reached only
        // after 55 ticks, it does not wait, so slow drawing is caught up instead of making the
        // flight longer.
        const qint64 bis = beginn + qint64(i);
        // About one millisecond a step; a virtual clock would never move by itself.
        for (int runde = 0; ui.tick() < bis && runde < 50; ++runde)
            ui.warten(1, true);
        if (i % 100 == 0) lauf_.uhrAktualisieren();
    }
}

// With a panel the field itself is asked, since it holds what was typed. The stored text answers
// for runs without a panel and for rows that have no field.
QString Zuordnungsuebung::eingabe(int j) const {
    if (const Uebungspanel* panel = const_cast<Uebungslauf&>(lauf_).panel();
        panel && feldSichtbar(j))
        return panel->textfeldText(j);
    return j >= 0 && std::size_t(j) < eingaben_.size() ? eingaben_[std::size_t(j)] : QString();
}

// Stores at most 255 characters and ignores a row outside the list. textfeldvorgabe hands the
// stored text to the field as its content.
void Zuordnungsuebung::eingabeSetzen(int j, const QString& text) {
    if (j >= 0 && std::size_t(j) < eingaben_.size()) eingaben_[std::size_t(j)] = text.left(255);
}

// Says whether row `j` has a text field, judged by the type of its target. The types must match
// those that markierungAnpassen leaves open; otherwise a position would stay in the list that
// nobody can fill in.
bool Zuordnungsuebung::feldSichtbar(int j) const {
    const AbfrageListe& liste = lauf_.liste();
    if (j < 0 || j >= int(liste.size()) || liste[std::size_t(j)].ziel < 0) return false;
    const int t = obj(liste[std::size_t(j)].ziel).Typ;
    return t == typ::AbfrageBeschriftung || t == typ::Lueckenfeld;
}

// Judges all fields in one pass, writes one record for each and reports to the run once at the
// end. There is no second try, as every position is uncovered afterwards.
void Zuordnungsuebung::PruefeTexteingaben() {
    UebDataTyp& ueb = lauf_.daten();
    const Einstellungen& einst = lauf_.einstellungen();
    Uebungspanel* panel = lauf_.panel();
    const AbfrageListe& liste = lauf_.liste();
    int letztesZiel = -1;
    for (std::size_t j = 0; j < liste.size(); ++j) {
        const int z = liste[j].ziel;
        if (z < 0) continue;
        ObjDataTyp& o = obj(z);
        if (feldSichtbar(int(j))) {
            const QString getippt = eingabe(int(j));
            const QString ziel = Vergleichsbezeichnung(o);
            const Eingabeurteil urteil = EingabeBeurteilen(getippt, o);
            // An alternative counts as fully right; only its line in the protocol differs.
            const bool richtig = urteil != Eingabeurteil::Falsch;
            lauf_.antwortbogen().vermerken(
                {.schluessel = z,
                 .position = Positionsname(o, lauf_.dokument().Header.NumArt),
                 .gegeben = getippt.trimmed().isEmpty() ? kLeereAntwort : getippt,
                 .richtig = ziel,
                 .stimmt = richtig});
            if (urteil == Eingabeurteil::Richtig) {
                lauf_.ProtokolliereSchritt(
                    1,
                    QStringLiteral("RICHTIG - Texteingabe %1 wurde richtig eingegeben")
                        .arg(q(ziel)),
                    true);
            } else if (urteil == Eingabeurteil::Alternative) {
                lauf_.ProtokolliereSchritt(
                    1,
                    QStringLiteral("RICHTIG - alternative Texteingabe %1 für %2 eingegeben")
                        .arg(q(getippt), q(ziel)),
                    true);
            } else {
                lauf_.ProtokolliereSchritt(
                    1,
                    QStringLiteral("FALSCH - Texteingabe %1 statt %2 eingegeben")
                        .arg(q(getippt), q(ziel)),
                    true);
            }
            if (richtig) {
                ueb.Richtig += 1.0;
            } else {
                ueb.Fehlversuche += 1.0;
                o.UebWert1 += 1;
            }
            if (panel)
                panel->textfeldFaerben(int(j), richtig ? rueckmeldefarbe::KarteRichtig
                                                       : rueckmeldefarbe::KarteFalsch);
        }
        // Done for every row with a target, right or wrong, so the solution becomes visible and no
        // position of the list stays open.
        o.DeckStatus = DeckStatus::Sichtbar;
        letztesZiel = z;
    }
    lauf_.szeneNeuZeichnen();
    // One miss anywhere is enough for the wrong sound, and the praise needs a run without any. The
    // counter grows in whole steps, so comparing it with zero is exact.
    if (ueb.Fehlversuche != 0.0) {
        lauf_.SpieleTon(einst.FalschTonDatei);
        lauf_.Warte(100);
    } else {
        lauf_.ZeigeRueckmeldung(einst.RichtigText, rueckmeldefarbe::RichtigText);
        lauf_.SpieleTon(einst.RichtigTonDatei);
        lauf_.Warte(750);
    }
    lauf_.uhrAktualisieren();
    lauf_.ZeigeRueckmeldung(QString(), rueckmeldefarbe::Neutral);
    // The whole input counts as one attempt. It is reported with the last target judged, or -1 if
    // no row had one.
    lauf_.nachVersuch(letztesZiel, ueb.Fehlversuche == 0.0);
}

} // namespace kreidolin
