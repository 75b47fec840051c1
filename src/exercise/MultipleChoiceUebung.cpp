/*
 * Runs multiple choice questions: the learner ticks boxes and a "Weiter" card has the whole
 * question judged at once. panelAufbauen creates the cards of all listed questions hidden, and
 * frageZeigen reveals those of the current one with its ticks cleared. Pressing a box flips its
 * tick at once, while "Weiter" leads to weiter, which judges, records, gives feedback, hides the
 * cards and reports the attempt. angekreuzt_, karteDa_ and sichtbar_ share the document's object
 * index and are sized together in panelAufbauen. vorbereiten has to come before that, since cards
 * are placed from the coordinates it may shuffle.
 */
#include "exercise/MultipleChoiceUebung.h"

#include <algorithm>

#include "core/modell/ObjektTypen.h"
#include "core/modell/Runden.h"
#include "exercise/Rueckmeldung.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Uebungspanel.h"
#include "exercise/Vergleichsbezeichnung.h"
#include "view/layout/Fragenlayout.h"

namespace kreidolin {

namespace {

constexpr int kWeiterBreite = 90;

bool istBox(const ObjDataTyp& o, int frageNummer) {
    return o.Typ == typ::MCAntwortBox && o.FrageNummer == frageNummer;
}

bool tickt(const std::vector<char>& angekreuzt, std::size_t i) {
    // An index beyond the vector counts as not ticked, so an empty vector means no ticks at all.
    return i < angekreuzt.size() && angekreuzt[i];
}

// The text of the answer whose box is at `box`: the object right after it.
QString antworttext(const Dokument& dok, std::size_t box) {
    // The result is empty when the box is the last object or is followed by something other than
    // an answer.
    if (box + 1 >= dok.Objekte.size()) return {};
    const ObjDataTyp& a = dok.Objekte[box + 1];
    if (a.Typ != typ::MCAntwortText && a.Typ != typ::MCAntwortBild) return {};
    return Vergleichsbezeichnung(a);
}

QString Ankreuzwort(bool angekreuzt) {
    return angekreuzt ? QStringLiteral("angekreuzt") : QStringLiteral("nicht angekreuzt");
}

// A box card shows its right-or-wrong character and whether it is ticked.
Kartenbild kastenbild(const ObjDataTyp& box, bool angekreuzt) {
    return {box.Cap.left(1) + (angekreuzt ? QStringLiteral("+") : QStringLiteral("-")),
            AntwortkastenBild(angekreuzt)};
}

} // namespace

double MCPruefung::anrechnung() const {
    // This also covers a question without any correct option: leaving everything unticked earns
    // the full point, and the division by a = 0 below is avoided.
    if (richtig) return 1.0;
    // Wrong ticks cancel right ones, but never below zero. With a = 3, r = 2 and f = 1 the credit
    // is (2 - 1) / 3, about 0.33; with r = 1 and f = 2 it is 0.
    return a > 0 ? std::max(r - f, 0) / double(a) : 0.0;
}

MCPruefung PruefeMC(const Dokument& dok, int frageNummer, const std::vector<char>& angekreuzt) {
    MCPruefung p;
    for (std::size_t i = 0; i < dok.Objekte.size(); ++i) {
        const ObjDataTyp& o = dok.Objekte[i];
        if (!istBox(o, frageNummer)) continue;
        // A leading '+' in Cap marks a correct option; anything else counts as incorrect.
        const bool zutreffend = o.Cap.startsWith(u'+');
        const bool gewaehlt = tickt(angekreuzt, i);
        if (zutreffend) ++p.a;
        if (zutreffend && gewaehlt) ++p.r;
        if (!zutreffend && gewaehlt) ++p.f;
        if (zutreffend && !gewaehlt) ++p.m;
    }
    // Right means no wrong tick and no missing one. As r + m = a, every correct option is then
    // ticked.
    p.richtig = p.f + p.m == 0;
    return p;
}

QString GewaehlteAntworten(const Dokument& dok, int frageNummer,
                           const std::vector<char>& angekreuzt) {
    QStringList texte;
    for (std::size_t i = 0; i < dok.Objekte.size(); ++i)
        if (istBox(dok.Objekte[i], frageNummer) && tickt(angekreuzt, i))
            texte << InAnfuehrung(antworttext(dok, i));
    return texte.isEmpty() ? QStringLiteral("- keine -") : texte.join(QStringLiteral(", "));
}

// Shuffles the answers within each question by exchanging coordinates only. The objects keep their
// order in the document, so the rule that an answer directly follows its box still holds, and so
// do all indices.
void MCAntwortenMischen(Dokument& dok, std::mt19937& zufall) {
    struct Platz {
        double bx, by, bsx, bsy, ax, ay, asx, asy;
    };
    // Each question number is collected once, in order of first appearance, so questions are
    // shuffled separately and answers never move to another question.
    std::vector<int> fragen;
    for (const ObjDataTyp& o : dok.Objekte)
        if (o.Typ == typ::MCAntwortBox &&
            std::find(fragen.begin(), fragen.end(), o.FrageNummer) == fragen.end())
            fragen.push_back(o.FrageNummer);
    for (int n : fragen) {
        std::vector<std::size_t> boxen;
        std::vector<Platz> plaetze;
        // Comparing i + 1 with the size keeps the access to the following object in range and also
        // copes with an empty document.
        for (std::size_t i = 0; i + 1 < dok.Objekte.size(); ++i) {
            const ObjDataTyp& b = dok.Objekte[i];
            const ObjDataTyp& a = dok.Objekte[i + 1];
            // A box without an answer behind it is left out and keeps its place.
            if (!istBox(b, n) || (a.Typ != typ::MCAntwortText && a.Typ != typ::MCAntwortBild))
                continue;
            boxen.push_back(i);
            // Box and answer give up their places as one unit, so they still stand side by side
            // after the move.
            plaetze.push_back({b.Kx, b.Ky, b.Sx, b.Sy, a.Kx, a.Ky, a.Sx, a.Sy});
        }
        // Places are drawn without being put back. Three answers draw from 0 to 2, then 0 to 1,
        // then 0 to 0; there are as many places as boxes, so the list is not empty at any draw.
        for (std::size_t i : boxen) {
            const auto wahl =
                std::size_t(std::uniform_int_distribution<int>(0, int(plaetze.size()) - 1)(zufall));
            // A copy is needed, because the next line erases the entry.
            const Platz p = plaetze[wahl];
            plaetze.erase(plaetze.begin() + std::ptrdiff_t(wahl));
            ObjDataTyp& b = dok.Objekte[i];
            ObjDataTyp& a = dok.Objekte[i + 1];
            b.Kx = p.bx, b.Ky = p.by, b.Sx = p.bsx, b.Sy = p.bsy;
            a.Kx = p.ax, a.Ky = p.ay, a.Sx = p.asx, a.Sy = p.asy;
        }
    }
}

MultipleChoiceUebung::MultipleChoiceUebung(Uebungslauf& lauf) : Fragenuebung(lauf) {}

bool MultipleChoiceUebung::istAbfrageobjekt(const ObjDataTyp& o) const {
    return o.Typ == typ::MCFrage || o.Typ == typ::MCFrageBild;
}

void MultipleChoiceUebung::vorbereiten() {
    if (lauf_.daten().ZuordnungstexteItemIndex == 1)
        MCAntwortenMischen(lauf_.dokument(), lauf_.zufall());
}

QString MultipleChoiceUebung::anweisung() const {
    return QStringLiteral("Markiere alle zutreffenden Antworten!");
}

int MultipleChoiceUebung::frageNummer() const {
    // Without a current question the result is -1, which callers pass on as the number to look
    // for.
    const int q = aktuellesZiel();
    return q >= 0 ? obj(q).FrageNummer : -1;
}

int MultipleChoiceUebung::weiterKarte(int n) const {
    const auto& objekte = lauf_.dokument().Objekte;
    for (std::size_t i = 0; i < objekte.size(); ++i)
        if (objekte[i].Typ == typ::MCOkKnopf && objekte[i].FrageNummer == n) return int(i);
    return -1;
}

void MultipleChoiceUebung::panelAufbauen() {
    const Dokument& dok = lauf_.dokument();
    const std::size_t n = dok.Objekte.size();
    // Old ticks and visibility are dropped for every object, so nothing carries over from an
    // earlier run.
    angekreuzt_.assign(n, 0);
    karteDa_.assign(n, 0);
    sichtbar_.assign(n, 0);
    gedrueckt_ = -1;
    Uebungspanel* panel = lauf_.panel();
    const QRect bild = panel ? panel->bildLage() : QRect();
    // The side grows with the picture: 34 pixels at a width of 870, 17 at 435. Without a panel the
    // width is 0 and the minimum of 1 applies.
    const int seite = std::max(1, runden(bild.width() * 34.0 / 870.0));
    const auto anker = [&](const ObjDataTyp& o) {
        return bild.topLeft() + QPoint(runden(o.Kx * bild.width()), runden(o.Ky * bild.height()));
    };
    for (const AbfrageEintrag& e : lauf_.liste()) {
        const int nummer = obj(e.ziel).FrageNummer;
        // The layout puts "Weiter" one row below the last answer, less for picture answers:
        // on a wide, low panel that row is shorter than a box. It goes below the lowest box.
        std::optional<QRect> boxen;
        // The area of the boxes grows in document order, so "Weiter" is moved only on account of
        // boxes that come before it.
        for (std::size_t i = 0; i < n; ++i) {
            const ObjDataTyp& o = dok.Objekte[i];
            const bool box = istBox(o, nummer);
            if (!box && !(o.Typ == typ::MCOkKnopf && o.FrageNummer == nummer)) continue;
            // Set before the panel check, so the run knows its cards even when nothing is drawn.
            karteDa_[i] = 1;
            if (!panel) continue;
            // The card starts 10 pixels right of the anchor and is centred on its height.
            QPoint p = anker(o) + QPoint(10, -seite / 2);
            if (box) {
                const QRect r(p, QSize(seite, seite));
                boxen = boxen ? boxen->united(r) : r;
            } else if (boxen && p.x() < boxen->right() && p.x() + kWeiterBreite > boxen->left()) {
                // bottom() is the last row inside the rectangle, hence the + 1. With a side of 34
                // and the lowest box ending at row 299, the first permitted row is 300 + 11 = 311.
                // The next line limits this to the last row at which the card still fits into the
                // picture.
                const int frei = boxen->bottom() + 1 + seite / 3;
                if (p.y() < frei) p.setY(std::min(frei, bild.bottom() + 1 - seite));
            }
            const int k = int(i);
            panel->karteAnlegen(k, QRect(p, QSize(box ? seite : kWeiterBreite, seite)));
            panel->karteGestalten(k, box ? kastenbild(o, false)
                                         : Kartenbild{QStringLiteral("Weiter"), QImage()});
            panel->karteAnklickbar(k);
            // Cards of all questions exist from the start; frageZeigen decides which are seen.
            panel->karteZeigen(k, false);
        }
    }
}

void MultipleChoiceUebung::alleVerbergen() {
    Uebungspanel* panel = lauf_.panel();
    for (std::size_t i = 0; i < karteDa_.size(); ++i) {
        if (!karteDa_[i]) continue;
        // The flags are cleared even without a panel, because karteGreifen, zuordnen and
        // tastenziele rely on them to refuse cards.
        sichtbar_[i] = 0;
        if (panel) panel->karteZeigen(int(i), false);
    }
    if (panel) panel->haekchenbilanzZeigen(std::nullopt);
}

void MultipleChoiceUebung::kastenZeigen(int box) {
    if (Uebungspanel* panel = lauf_.panel())
        panel->karteGestalten(box, kastenbild(obj(box), angekreuzt_[std::size_t(box)]));
}

void MultipleChoiceUebung::frageZeigen() {
    const int q = aktuellesZiel();
    if (q < 0) return;
    const int n = obj(q).FrageNummer;
    const Dokument& dok = lauf_.dokument();
    Uebungspanel* panel = lauf_.panel();
    for (std::size_t i = 0; i < karteDa_.size(); ++i) {
        if (!karteDa_[i]) continue;
        // Ticks are cleared here and not after judging, so a question that is asked again also
        // starts empty. Only boxes that were ticked need redrawing.
        if (dok.Objekte[i].Typ == typ::MCAntwortBox && angekreuzt_[i]) {
            angekreuzt_[i] = 0;
            kastenZeigen(int(i));
        }
        // Cards of other questions are hidden in the same pass, so exactly one question number is
        // visible afterwards.
        sichtbar_[i] = dok.Objekte[i].FrageNummer == n;
        if (panel) panel->karteZeigen(int(i), sichtbar_[i]);
    }

    QString text = fragetext(n, typ::MCFrageText);
    if (obj(q).Typ == typ::MCFrageBild) text += QStringLiteral(" (Bild)");
    QStringList moeglichkeiten;
    for (std::size_t i = 0; i < dok.Objekte.size(); ++i) {
        if (!istBox(dok.Objekte[i], n)) continue;
        QString m = InAnfuehrung(antworttext(dok, i));
        if (dok.Objekte[i].Cap.startsWith(u'+')) m += QStringLiteral(" (zutreffend)");
        moeglichkeiten << m;
    }
    frageProtokollieren(n, text, moeglichkeiten);
}

std::vector<int> MultipleChoiceUebung::antwortboxen() const {
    std::vector<int> boxen;
    const int n = frageNummer();
    const auto& objekte = lauf_.dokument().Objekte;
    for (std::size_t i = 0; i < objekte.size(); ++i)
        if (istBox(objekte[i], n)) boxen.push_back(int(i));
    return boxen;
}

std::vector<int> MultipleChoiceUebung::tastenziele() const {
    std::vector<int> ziele;
    if (!lauf_.laeuft()) return ziele;
    const auto da = [this](int k) {
        return k >= 0 && std::size_t(k) < sichtbar_.size() && sichtbar_[std::size_t(k)];
    };
    // Boxes come first in document order and "Weiter" last, which is the order in which the
    // targets are returned.
    for (int b : antwortboxen())
        if (da(b)) ziele.push_back(b);
    if (const int w = weiterKarte(frageNummer()); da(w)) ziele.push_back(w);
    return ziele;
}

int MultipleChoiceUebung::karteAnStelle(double x, double y) const {
    const auto& o = lauf_.dokument().Objekte;
    const auto enthaelt = [](const DRechteck& r, double px, double py) {
        return r.links <= px && px < r.rechts && r.oben <= py && py < r.unten;
    };
    // tastenziele returns nothing while the run is stopped, so this finds nothing then either.
    for (int b : tastenziele()) {
        if (o[std::size_t(b)].Typ != typ::MCAntwortBox) continue;
        const std::size_t a = std::size_t(b) + 1; // the answer follows its box
        // A point on the answer counts for its box, so the learner can hit the text or picture as
        // well as the small square.
        if (enthaelt(o[std::size_t(b)].Umriss, x, y) ||
            (a < o.size() && (o[a].Typ == typ::MCAntwortText || o[a].Typ == typ::MCAntwortBild) &&
             enthaelt(o[a].Umriss, x, y)))
            return b;
    }
    return -1;
}

bool MultipleChoiceUebung::bestaetigen() {
    const int w = weiterKarte(frageNummer());
    // False means that there was no visible "Weiter" card and nothing was triggered.
    if (!lauf_.laeuft() || w < 0 || std::size_t(w) >= sichtbar_.size() ||
        !sichtbar_[std::size_t(w)])
        return false;
    tastenwahl(w);
    return true;
}

bool MultipleChoiceUebung::angekreuzt(int box) const {
    // A negative index turns into a huge unsigned one, which tickt reports as not ticked.
    return tickt(angekreuzt_, std::size_t(box));
}

void MultipleChoiceUebung::umschalten(int box) {
    // There is no range check here; both callers have already found the card in sichtbar_, which
    // has the same length.
    angekreuzt_[std::size_t(box)] = !angekreuzt_[std::size_t(box)];
    kastenZeigen(box);
}

void MultipleChoiceUebung::karteGreifen(int karte) {
    if (!lauf_.laeuft() || karte < 0 || std::size_t(karte) >= sichtbar_.size() ||
        !sichtbar_[std::size_t(karte)])
        return;
    gedrueckt_ = karte;
    // A box reacts to the press itself. "Weiter" only notes the question, and judging waits for
    // the release.
    if (obj(karte).Typ == typ::MCAntwortBox)
        umschalten(karte);
    else
        lauf_.AktZiel = aktuellesZiel();
}

void MultipleChoiceUebung::karteLoslassen(int karte) {
    if (!lauf_.laeuft() || karte != gedrueckt_) return;
    gedrueckt_ = -1;
    // Releasing an answer box judges nothing.
    if (obj(karte).Typ == typ::MCAntwortBox) return;
    // The question noted at the press must still be the current one, so a release cannot judge a
    // question that has replaced it meanwhile.
    if (lauf_.AktZiel >= 0 && lauf_.AktZiel == aktuellesZiel()) weiter();
}

bool MultipleChoiceUebung::zuordnen(int karte, int) {
    if (!lauf_.laeuft() || karte < 0 || std::size_t(karte) >= sichtbar_.size() ||
        !sichtbar_[std::size_t(karte)])
        return false;
    // Press and release are skipped here: a box flips and "Weiter" judges at once, and the target
    // argument has no influence.
    if (obj(karte).Typ == typ::MCAntwortBox)
        umschalten(karte);
    else
        weiter();
    return true;
}

void MultipleChoiceUebung::offeneVermerken(Antwortbogen& bogen) const {
    const Dokument& dok = lauf_.dokument();
    for (const ObjDataTyp& f : dok.Objekte) {
        // Only questions still open are added, with one entry per box. The box index is the key,
        // as it is in weiter.
        if (!istAbfrageobjekt(f) || f.DeckStatus != DeckStatus::Offen) continue;
        const QString frageText = fragetext(f.FrageNummer, typ::MCFrageText);
        for (std::size_t b = 0; b < dok.Objekte.size(); ++b)
            if (istBox(dok.Objekte[b], f.FrageNummer))
                bogen.ergaenzen(
                    {.schluessel = int(b),
                     .position = frageText + QStringLiteral(" – ") + antworttext(dok, b),
                     .gegeben = kKeineAntwort,
                     .richtig = Ankreuzwort(dok.Objekte[b].Cap.startsWith(u'+'))});
    }
}

void MultipleChoiceUebung::weiter() {
    const int q = aktuellesZiel();
    if (!lauf_.laeuft() || q < 0) return;
    // Set again because zuordnen arrives here without passing through karteGreifen.
    lauf_.AktZiel = q;
    UebDataTyp& ueb = lauf_.daten();
    const Einstellungen& einst = lauf_.einstellungen();
    // The reference is used after the pauses further down, so the object list must not change its
    // size while they last.
    ObjDataTyp& frage = obj(q);
    const int n = frage.FrageNummer;
    const Dokument& dok = lauf_.dokument();
    // Judged once, up front; log, tally, feedback and credit all use this result and therefore
    // agree.
    const MCPruefung p = PruefeMC(dok, n, angekreuzt_);
    const QString gewaehlt = GewaehlteAntworten(dok, n, angekreuzt_);
    const QString zahlen = QStringLiteral("Häkchen - richtig: %1 - falsch: %2 - fehlend: %3")
                               .arg(p.r)
                               .arg(p.f)
                               .arg(p.m);
    const int weiterK = weiterKarte(n);
    const std::vector<int> boxen = antwortboxen();
    // The value 2 switches off the colours and the tally, but recording and scoring go on.
    const bool rueckmeldung = ueb.ZuordnungRichtigItemIndex != 2;
    Uebungspanel* panel = lauf_.panel();
    // Each option is a position of its own: ticked or not, as it should be.
    const QString frageText = fragetext(n, typ::MCFrageText);
    // An incorrect option left unticked is entered as right, so every box yields an entry whether
    // the learner touched it or not.
    for (int b : boxen) {
        const bool soll = obj(b).Cap.startsWith(u'+');
        const bool bild = std::size_t(b) + 1 < dok.Objekte.size() &&
                          dok.Objekte[std::size_t(b) + 1].Typ == typ::MCAntwortBild;
        lauf_.antwortbogen().vermerken(
            {.schluessel = b,
             .position = frageText + QStringLiteral(" – ") +
                         (bild ? QStringLiteral("Bild") : antworttext(dok, std::size_t(b))),
             .gegeben = Ankreuzwort(angekreuzt(b)),
             .richtig = Ankreuzwort(soll),
             .stimmt = soll == angekreuzt(b),
             .positionObjekt = bild ? b + 1 : -1});
    }
    if (p.richtig) {
        lauf_.ProtokolliereSchritt(1, QStringLiteral("RICHTIG - Gewählte Antwort(en): ") + gewaehlt,
                                   true);
        lauf_.ProtokolliereSchritt(1, zahlen, true);
        if (rueckmeldung) RichtigRueckmelden(lauf_, {weiterK});
        // The same setting that governs the pause after a wrong answer decides whether there is
        // one after a right answer.
        if (mitFalschRueckmeldung()) lauf_.Warte(500);
        frage.DeckStatus = richtigStatus();
    } else {
        lauf_.ProtokolliereSchritt(
            1,
            QStringLiteral("FALSCH bzw. NICHT KOMPLETT RICHTIG - Gewählte Antwort(en): ") +
                gewaehlt,
            true);
        lauf_.ProtokolliereSchritt(1, zahlen, true);
        // Partly right: the check panel says what was right, wrong and missing.
        const bool bilanz = p.r > 0 && rueckmeldung;
        // The tally appears only if at least one tick was right; alleVerbergen takes it down
        // again.
        if (bilanz && panel)
            panel->haekchenbilanzZeigen(Haekchenbilanz{einst.MCRichtigText, einst.MCFalschText,
                                                       einst.MCFehlendText, p.r, p.f, p.m});
        // During the pause each option says whether it was answered right: green where the
        // tick (or its absence) fits, red where it does not.
        if (rueckmeldung && panel)
            for (int b : boxen) {
                const bool passt = obj(b).Cap.startsWith(u'+') == angekreuzt(b);
                panel->karteFaerben(b, passt ? rueckmeldefarbe::KarteRichtig
                                             : rueckmeldefarbe::KarteFalsch);
            }
        if (rueckmeldung) FalschRueckmelden(lauf_, {weiterK}, !bilanz);
        falschSchliessen(frage);
        // The pause is longer when some ticks were right, the case in which a tally may have to be
        // read.
        if (mitFalschRueckmeldung()) lauf_.Warte(p.r > 0 ? 1900 : 900);
        frage.UebWert1 += 1;
    }
    const double anrechnung = p.anrechnung();
    // Each attempt adds exactly 1 to the two sums together. A credit of 0.25 adds 0.25 to Richtig
    // and 0.75 to Fehlversuche.
    ueb.Richtig += anrechnung;
    ueb.Fehlversuche += 1.0 - anrechnung;
    // The boxes may have been coloured one by one above, so they are reset together with "Weiter".
    std::vector<int> gefaerbt = boxen;
    gefaerbt.push_back(weiterK);
    RueckmeldungBeenden(lauf_, gefaerbt);
    alleVerbergen();
    // The attempt is reported last, after cards and colours are cleared. It passes on the strict
    // verdict, so a partly right answer counts as wrong here despite its credit.
    lauf_.nachVersuch(q, p.richtig);
}

} // namespace kreidolin
