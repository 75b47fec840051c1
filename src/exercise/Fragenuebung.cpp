/*
 * Drives the cycle of questions for exercises that ask one at a time, leaving the display to
 * frageZeigen in the derived class. abfrageListeBauen collects the open questions, ersteAbfrage
 * enters the list and naechsteAbfrage moves on; ListenPos in the run's data is the shared
 * position, from which aktuellesZiel reads the object being asked. A question's DeckStatus decides
 * whether it is asked again, and the helpers at the end translate the exercise settings into that
 * status.
 */
#include "exercise/Fragenuebung.h"

#include <algorithm>

#include "exercise/Spaltenordnung.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Uebungspanel.h"
#include "exercise/Vergleichsbezeichnung.h"

namespace kreidolin {

QString InAnfuehrung(const QString& text) {
    return QStringLiteral("\"") + text + QStringLiteral("\"");
}

Fragenuebung::Fragenuebung(Uebungslauf& lauf) : lauf_(lauf) {}

// Does not check the index, so callers have to rule out the -1 of aktuellesZiel first.
ObjDataTyp& Fragenuebung::obj(int i) {
    return lauf_.dokument().Objekte[std::size_t(i)];
}

const ObjDataTyp& Fragenuebung::obj(int i) const {
    return const_cast<Uebungslauf&>(lauf_).dokument().Objekte[std::size_t(i)];
}

void Fragenuebung::abfrageListeBauen() {
    const Dokument& dok = lauf_.dokument();
    AbfrageListe& liste = lauf_.liste();
    liste.clear();
    std::vector<int> fragen;
    for (std::size_t i = 0; i < dok.Objekte.size(); ++i)
        if (istAbfrageobjekt(dok.Objekte[i]) && dok.Objekte[i].DeckStatus == DeckStatus::Offen)
            fragen.push_back(int(i));
    // Starts as a copy, so without shuffling each card is paired with its own question.
    std::vector<int> ziele = fragen;
    if (lauf_.daten().ZuordnungszieleItemIndex != 0) SpalteMischen(ziele, lauf_.zufall());
    for (std::size_t j = 0; j < fragen.size(); ++j)
        liste.push_back({fragen[j], ziele[j]});
}

int Fragenuebung::aktuellesZiel() const {
    const AbfrageListe& liste = lauf_.liste();
    const int p = lauf_.daten().ListenPos;
    if (p < 0 || p >= int(liste.size())) return -1;
    return liste[std::size_t(p)].ziel;
}

void Fragenuebung::ersteAbfrage() {
    // Has to come before the clamp, whose upper bound would be -1 for an empty list.
    if (lauf_.liste().empty()) return;
    // A position beyond a shorter list is pulled back: 7 with five entries becomes 4.
    lauf_.daten().ListenPos = std::clamp(lauf_.daten().ListenPos, 0, int(lauf_.liste().size()) - 1);
    lauf_.dokument().AktFrageNummer = obj(aktuellesZiel()).FrageNummer;
    lauf_.objekteNeuZeichnen();
    frageZeigen();
}

void Fragenuebung::naechsteAbfrage() {
    UebDataTyp& ueb = lauf_.daten();
    const AbfrageListe& liste = lauf_.liste();
    const int n = int(liste.size());
    if (n == 0) return;
    // Read before it is overwritten below, since the redraw needs the number of the question being
    // left.
    const int alteFrage = lauf_.dokument().AktFrageNummer;
    for (int schritt = 1; schritt <= n; ++schritt) {
        // Wraps round the end and stays non-negative. With four entries and position 2 the steps
        // try 3, 0, 1 and finally 2 itself.
        const int p = ((ueb.ListenPos + schritt) % n + n) % n;
        if (obj(liste[std::size_t(p)].ziel).DeckStatus == DeckStatus::Offen) {
            ueb.ListenPos = p;
            break;
        }
    }
    lauf_.dokument().AktFrageNummer = obj(aktuellesZiel()).FrageNummer;
    lauf_.frageWechselZeichnen(alteFrage);
    if (Uebungspanel* panel = lauf_.panel()) panel->anweisungZeigen(anweisung());
    frageZeigen();
}

// Counts in the document rather than in the query list, so open questions outside the list are
// included.
int Fragenuebung::offeneZaehlen() const {
    const auto& o = lauf_.dokument().Objekte;
    return int(std::count_if(o.begin(), o.end(), [this](const ObjDataTyp& x) {
        return istAbfrageobjekt(x) && x.DeckStatus == DeckStatus::Offen;
    }));
}

void Fragenuebung::zeitlimitErreicht() {
    lauf_.beenden();
}

void Fragenuebung::karteZiehen(int, QPoint) {
    // Answers are clicked, not dragged.
}

QString Fragenuebung::fragetext(int frageNummer, int textTyp) const {
    // The first match in document order wins; without one the text is empty.
    for (const ObjDataTyp& o : lauf_.dokument().Objekte)
        if (o.Typ == textTyp && o.FrageNummer == frageNummer) return Vergleichsbezeichnung(o);
    return {};
}

void Fragenuebung::frageProtokollieren(int frageNummer, const QString& text,
                                       const QStringList& moeglichkeiten) {
    lauf_.ProtokolliereSchritt(1, QString(), false);
    // The question text is inserted last, so a "%1" inside it is not taken for a placeholder.
    lauf_.ProtokolliereSchritt(1, QStringLiteral("Frage Nr. %1\r\n%2").arg(frageNummer).arg(text),
                               true);
    lauf_.ProtokolliereSchritt(
        1, QStringLiteral("Antwortmöglichkeiten: ") + moeglichkeiten.join(QStringLiteral(", ")),
        false);
}

int Fragenuebung::richtigStatus() const {
    return lauf_.daten().ZuordnungRichtigItemIndex == 2 ? DeckStatus::OhneRueckmeldung
                                                        : DeckStatus::Sichtbar;
}

void Fragenuebung::falschSchliessen(ObjDataTyp& frage) {
    // With 0 the status stays Offen and naechsteAbfrage can return to the question; 1 and above
    // close it.
    if (lauf_.daten().ZuordnungFalschItemIndex >= 1)
        frage.DeckStatus = DeckStatus::FalschBeantwortet;
}

bool Fragenuebung::mitFalschRueckmeldung() const {
    return lauf_.daten().ZuordnungFalschItemIndex != 2;
}

} // namespace kreidolin
