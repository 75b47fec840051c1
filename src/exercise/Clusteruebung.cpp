/*
 * Runs the exercise in which cards are sorted into baskets, the baskets being the document's
 * columns between its margins, numbered from 1. Dragging (karteZiehen, then karteLoslassen) and
 * the keyboard (tastenwahl, by way of zuordnen) both end in inKorb, which judges the answer,
 * records it, gives feedback and updates card and counters. A card is known by its index in the
 * document's objects, which also leads to its flags in karteDa_ and karteSichtbar_. Between calls
 * korb_ holds the basket under the dragged card and genommen_ the card taken by keyboard, -1 for
 * none. Dragging needs a panel; zuordnen and inKorb also work without one.
 */
#include "exercise/Clusteruebung.h"

#include <algorithm>

#include "core/modell/ObjektTypen.h"
#include "core/modell/Runden.h"
#include "exercise/Kartenspalte.h"
#include "exercise/Rueckmeldung.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Uebungspanel.h"
#include "exercise/Urteile.h"
#include "exercise/Vergleichsbezeichnung.h"
#include "view/layout/Koerbelayout.h"

namespace kreidolin {

// Both edges come from the same column grid, so neighbours keep an even gap. With a picture 1000
// wide, side margins of 0.1 and 4 columns, basket 2 spans 300 to 500 and its frame 307 to 493,
// relative to the picture; the frame of basket 1 ends at 293. QRect includes both corners, hence
// the extra -1.
QRect KorbRahmen(const Dokument& dok, int korb, const QRect& bild) {
    const DRechteck& rand = dok.Header.EinrueckRand;
    const int c = std::max(1, dok.Header.SpaltenInGebrauch());
    const double breite = (1.0 - rand.links - rand.rechts) / c;
    const int links = runden((rand.links + (korb - 1) * breite) * bild.width());
    const int rechts = runden((rand.links + korb * breite) * bild.width());
    const int oben = runden(rand.oben * bild.height());
    const int unten = runden((1.0 - rand.unten) * bild.height());
    return QRect(QPoint(bild.left() + links + 7, bild.top() + oben),
                 QPoint(bild.left() + rechts - 6 - 1, bild.top() + unten - 1));
}

QString Korbname(const Dokument& dok, int korb) {
    const DRechteck& rand = dok.Header.EinrueckRand;
    const int c = std::max(1, dok.Header.SpaltenInGebrauch());
    const double breite = (1.0 - rand.links - rand.rechts) / c;
    const double links = rand.links + (korb - 1) * breite;
    // The heading is the non-empty fixed text with the smallest Ky in the column. The column
    // includes its left edge and excludes its right, so that a text on a border names one basket,
    // not two; on equal Ky the first object wins.
    const ObjDataTyp* kopf = nullptr;
    for (const ObjDataTyp& o : dok.Objekte)
        if (o.Typ == typ::ClusterFixText && o.Kx >= links && o.Kx < links + breite &&
            !Vergleichsbezeichnung(o).isEmpty() && (!kopf || o.Ky < kopf->Ky))
            kopf = &o;
    if (kopf) return QStringLiteral("Korb „%1“").arg(Vergleichsbezeichnung(*kopf));
    return QStringLiteral("Korb %1").arg(korb);
}

void Clusteruebung::offeneVermerken(Antwortbogen& bogen) const {
    const Dokument& dok = lauf_.dokument();
    for (std::size_t i = 0; i < dok.Objekte.size(); ++i) {
        const ObjDataTyp& k = dok.Objekte[i];
        if (!istAbfrageobjekt(k) || k.DeckStatus != DeckStatus::Offen) continue;
        bogen.ergaenzen({.schluessel = int(i),
                         .position = Antworttext(k),
                         .gegeben = kKeineAntwort,
                         .richtig = Korbname(dok, k.BildKenn.mid(5).toInt()),
                         .positionObjekt = int(i)});
    }
}

Clusteruebung::Clusteruebung(Uebungslauf& lauf) : Zuordnungsuebung(lauf) {}

void Clusteruebung::markierungAnpassen() {
    ZuordnungsfelderAufdecken(lauf_.dokument());
}

bool Clusteruebung::istAbfrageobjekt(const ObjDataTyp& o) const {
    return Typmerkmale(o.Typ).korbziel;
}

QString Clusteruebung::anweisung() const {
    return modus() == abfragemodus::EinzelKarte
               ? QStringLiteral("Ziehe das Kärtchen in den richtigen Korb!")
               : QStringLiteral("Ziehe die Kärtchen in den jeweils richtigen Korb!");
}

void Clusteruebung::karteZiehen(int karte, QPoint verschiebung) {
    Uebungspanel* panel = lauf_.panel();
    if (!panel || karte != gegriffen_ || !lauf_.laeuft()) return;
    const QRect lage = KarteImPanel(panel->karteLage(karte), verschiebung, panel->groesse());
    panel->karteBewegen(karte, lage.topLeft());
    const QRect bild = panel->bildLage();
    // The middle of the card, not the pointer, picks the basket; it is taken relative to the
    // picture, as the baskets are.
    const QPointF mitte = QPointF(lage.center()) - QPointF(bild.topLeft());
    const int korb = KorbUnterPunkt(lauf_.dokument(), mitte, bild.size());
    if (korb == korb_) return;
    korb_ = korb;
    panel->korbMarkieren(korb > 0 ? std::optional(KorbRahmen(lauf_.dokument(), korb, bild))
                                  : std::nullopt);
}

void Clusteruebung::karteLoslassen(int karte) {
    if (!lauf_.laeuft() || karte != gegriffen_) return;
    gegriffen_ = -1;
    // Copied and cleared first, so the drag is over before inKorb starts its feedback.
    const int korb = korb_;
    korb_ = -1;
    Uebungspanel* panel = lauf_.panel();
    if (panel) panel->korbMarkieren(std::nullopt);
    // Beside every basket the card stays where it was dropped.
    if (!panel || !panel->karteSichtbar(karte) || korb <= 0) return;
    inKorb(karte, korb, panel->karteLage(karte).topLeft());
}

std::vector<int> Clusteruebung::tastenziele() const {
    if (!lauf_.laeuft()) return {};
    const std::vector<int> karten = ziehbareKarten();
    if (genommen_ < 0 || std::find(karten.begin(), karten.end(), genommen_) == karten.end())
        return karten;
    const Dokument& dok = lauf_.dokument();
    const int n = int(dok.Objekte.size());
    std::vector<int> koerbe;
    // Basket numbers follow the object indices: with 12 objects, these are 0 to 11 and basket 1 is
    // 13. tastenzielUmriss and tastenwahl subtract the same count.
    for (int k = 1; k <= dok.Header.SpaltenInGebrauch(); ++k)
        koerbe.push_back(n + k);
    return koerbe;
}

std::optional<DRechteck> Clusteruebung::tastenzielUmriss(int ziel) const {
    const Dokument& dok = lauf_.dokument();
    const int korb = ziel - int(dok.Objekte.size());
    // Turns cards away and also a document without columns, so the division below does not meet
    // zero.
    if (korb < 1 || korb > dok.Header.SpaltenInGebrauch()) return std::nullopt;
    const DRechteck& rand = dok.Header.EinrueckRand;
    const double breite = (1.0 - rand.links - rand.rechts) / dok.Header.SpaltenInGebrauch();
    const double links = rand.links + (korb - 1) * breite;
    return DRechteck{links, rand.oben, links + breite, 1.0 - rand.unten};
}

void Clusteruebung::tastenwahl(int ziel) {
    if (!lauf_.laeuft()) return;
    const std::vector<int> karten = ziehbareKarten();
    if (genommen_ < 0 || std::find(karten.begin(), karten.end(), genommen_) == karten.end()) {
        const bool karte = std::find(karten.begin(), karten.end(), ziel) != karten.end();
        genommen_ = karte ? ziel : -1;
        if (Uebungspanel* panel = lauf_.panel(); panel && genommen_ >= 0)
            panel->karteNachVorn(genommen_);
        return;
    }
    const int k = genommen_;
    // Put down before the target is looked at: choosing a card instead of a basket gives a number
    // below 1 and only releases the taken one.
    genommen_ = -1;
    const int korb = ziel - int(lauf_.dokument().Objekte.size());
    if (korb >= 1) zuordnen(k, korb);
}

bool Clusteruebung::zuordnen(int karte, int ziel) {
    if (!lauf_.laeuft() || karte < 0 || std::size_t(karte) >= karteDa_.size() ||
        !karteDa_[std::size_t(karte)] || !karteSichtbar_[std::size_t(karte)])
        return false;
    // True means the card could be answered, not that it was: a target outside the baskets changes
    // nothing.
    if (ziel <= 0 || ziel > lauf_.dokument().Header.SpaltenInGebrauch()) return true;
    QPoint abwurf;
    if (Uebungspanel* panel = lauf_.panel()) {
        // Without a drag the card is already at home, so drop point and home are the same.
        heim_ = panel->karteLage(karte).topLeft();
        abwurf = heim_;
    }
    inKorb(karte, ziel, abwurf);
    return true;
}

void Clusteruebung::inKorb(int karte, int korb, QPoint abwurf) {
    UebDataTyp& ueb = lauf_.daten();
    Uebungspanel* panel = lauf_.panel();
    Dokument& dok = lauf_.dokument();
    ObjDataTyp& k = obj(karte);
    const QString name = QStringLiteral("\"") + Vergleichsbezeichnung(k) + QStringLiteral("\"");
    const bool richtig = KarteGehoertInKorb(k, korb);
    const bool einzeln = modus() == abfragemodus::EinzelKarte;
    lauf_.antwortbogen().vermerken({.schluessel = karte,
                                    .position = Antworttext(k),
                                    .gegeben = Korbname(dok, korb),
                                    .richtig = Korbname(dok, k.BildKenn.mid(5).toInt()),
                                    .stimmt = richtig,
                                    .positionObjekt = karte});
    if (richtig) {
        lauf_.ProtokolliereSchritt(
            1,
            QStringLiteral("RICHTIG - Text-/Bildkärtchen %1 wird dem richtigen Korb zugeordnet")
                .arg(name),
            true);
        RichtigRueckmelden(lauf_, {karte});
        RueckmeldungBeenden(lauf_, {karte});
        // Answered cards fill their basket from the lowest open place.
        int unterste = karte;
        // Looks for the open card of the same basket with the largest Ky. With open cards at 0.3,
        // 0.5 and 0.7, the one at 0.3 moves to 0.7 and the one there takes 0.3; a card already
        // lowest finds none and stays.
        for (std::size_t i = 0; i < dok.Objekte.size(); ++i) {
            const ObjDataTyp& o = dok.Objekte[i];
            if (o.BildKenn == k.BildKenn && istAbfrageobjekt(o) &&
                o.DeckStatus == DeckStatus::Offen && o.Ky > obj(unterste).Ky)
                unterste = int(i);
        }
        if (unterste != karte) std::swap(obj(unterste).Ky, k.Ky);
        k.DeckStatus = DeckStatus::Sichtbar;
        // From here zuordnen refuses the card. In single-card mode it is only hidden and karteDa_
        // stays set; otherwise that flag is cleared too and the card is removed from the panel.
        karteSichtbar_[std::size_t(karte)] = false;
        if (einzeln) {
            if (panel) panel->karteZeigen(karte, false);
        } else {
            karteDa_[std::size_t(karte)] = false;
            if (panel) panel->karteEntfernen(karte);
        }
        // Each redraw first clears the object's last place: the card clears the place it
        // leaves, the open card moves up there, and the card is drawn once more over the
        // place the open card left.
        lauf_.objektNeuZeichnen(karte);
        if (unterste != karte) {
            lauf_.objektNeuZeichnen(unterste);
            lauf_.objektNeuZeichnen(karte);
        }
        ueb.Richtig += 1.0;
    } else {
        lauf_.ProtokolliereSchritt(
            1,
            QStringLiteral("FALSCH - Text-/Bildkärtchen %1 wird dem falschen Korb zugeordnet")
                .arg(name),
            true);
        FalschRueckmelden(lauf_, {karte});
        if (einzeln) {
            // Leaves the wrong card in view for a while before it is hidden; in the other modes it
            // flies back and can be tried again.
            lauf_.Warte(900);
            karteSichtbar_[std::size_t(karte)] = false;
            if (panel) panel->karteZeigen(karte, false);
        } else {
            rueckflug(karte, abwurf);
        }
        RueckmeldungBeenden(lauf_, {karte});
        k.UebWert1 += 1;
        k.UebWert2 += 1;
        ueb.Fehlversuche += 1.0;
    }
    // Comes last, so that flags, counters and answer sheet are already up to date.
    lauf_.nachVersuch(karte, richtig);
}

} // namespace kreidolin
