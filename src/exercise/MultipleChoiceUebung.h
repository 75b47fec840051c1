#pragma once

#include <QString>
#include <random>
#include <vector>

#include "core/modell/Dokument.h"
#include "exercise/Fragenuebung.h"

namespace kreidolin {

// The judgement of the ticks of one question: a right answers in total, r of them ticked,
// f wrong answers ticked, m right answers not ticked.
struct MCPruefung {
    bool richtig = false; // f + m = 0
    int a = 0, r = 0, f = 0, m = 0;
    // The credit of the attempt: max(r - f, 0) / a, 0 without right answers; 1 when right.
    double anrechnung() const;
};

// Judges the ticks (by object index) over the answer boxes of question `frageNummer`.
MCPruefung PruefeMC(const Dokument& dok, int frageNummer, const std::vector<char>& angekreuzt);

// The texts of the ticked answers of the question, each quoted, joined by ", "; "- keine -"
// when none is ticked.
QString GewaehlteAntworten(const Dokument& dok, int frageNummer,
                           const std::vector<char>& angekreuzt);

// Maps every answer of each question (its box and the text or picture after it) to a random
// free answer place of the same question, so that boxes and texts move together.
void MCAntwortenMischen(Dokument& dok, std::mt19937& zufall);

// Multiple choice: the answer boxes of the question become cards to tick, and the "Weiter"
// card judges the ticks, with partial credit for an answer that is partly right.
class MultipleChoiceUebung : public Fragenuebung {
public:
    explicit MultipleChoiceUebung(Uebungslauf& lauf);

    bool istAbfrageobjekt(const ObjDataTyp& obj) const override;
    void offeneVermerken(Antwortbogen& bogen) const override;
    void vorbereiten() override;
    bool anteiligeWertung() const override { return true; }
    void panelAufbauen() override;
    QString anweisung() const override;
    void karteGreifen(int karte) override;
    void karteLoslassen(int karte) override;
    // The keyboard: the answer boxes and "Weiter" of the question shown; Enter is "Weiter".
    std::vector<int> tastenziele() const override;
    bool bestaetigen() override;
    int karteAnStelle(double x, double y) const override;
    // Ticks or unticks an answer box as a press would; with the question's "Weiter" card
    // (the object of its "OK" button) the ticks are judged.
    bool zuordnen(int karte, int ziel) override;
    // The tool's participant.
    bool selbstLoesen() override;
    std::optional<QString> aktionAusfuehren(const QJsonObject& aktion) override;

    // The answer boxes of the question asked now, in document order.
    std::vector<int> antwortboxen() const;
    bool angekreuzt(int box) const;
    // The "Weiter" card of a question: the object of its "OK" button, or -1.
    int weiterKarte(int frageNummer) const;
    // Judges the ticks of the question asked now, as "Weiter" does.
    void weiter();

private:
    void frageZeigen() override;
    void umschalten(int box);
    void kastenZeigen(int box);
    void alleVerbergen();
    int frageNummer() const;

    std::vector<char> angekreuzt_; // by object
    std::vector<char> karteDa_;    // by object: a card of the run
    std::vector<char> sichtbar_;   // by object
    int gedrueckt_ = -1;
};

} // namespace kreidolin
