#pragma once

#include <vector>

#include "exercise/Fragenraster.h"
#include "exercise/Fragenuebung.h"

namespace kreidolin {

// Single questions: each question offers its right answer and up to five answers of other
// questions on cards in a grid; a press and release on a card answers.
class Einzelfragenuebung : public Fragenuebung {
public:
    explicit Einzelfragenuebung(Uebungslauf& lauf);

    bool istAbfrageobjekt(const ObjDataTyp& obj) const override;
    void offeneVermerken(Antwortbogen& bogen) const override;
    void abfrageListeBauen() override;
    void panelAufbauen() override;
    QString anweisung() const override;
    void karteGreifen(int karte) override;
    void karteLoslassen(int karte) override;
    // Answers the question shown with the card (the target is always the question's answer).
    bool zuordnen(int karte, int ziel) override;
    // The tool's participant.
    bool selbstLoesen() override;
    std::optional<QString> aktionAusfuehren(const QJsonObject& aktion) override;

    // The answer cards shown now, in card order, and the grid place (1 .. 6) of a card.
    std::vector<int> gezeigteKarten() const;
    std::vector<int> tastenziele() const override { return gezeigteKarten(); }
    int platz(int karte) const;

private:
    void frageZeigen() override;
    void beantworten(int karte);
    void alleVerbergen();

    Fragenraster raster_;
    // Every answer of the document in card order: the asked ones first, then those a partial
    // repeat leaves out, which still serve as choices.
    std::vector<int> antworten_;
    std::vector<char> sichtbar_; // by object
    std::vector<int> platz_;     // by object
    int gedrueckt_ = -1;
};

} // namespace kreidolin
