#pragma once

#include <QString>
#include <vector>

#include "exercise/Uebungsart.h"

namespace kreidolin {

class Uebungslauf;

// What single questions and multiple choice share: one question at a time in the order of the
// query list, the cycle coming back to questions still open, a wrong answer that may close its
// question, and the record of each question asked.
class Fragenuebung : public Uebungsart {
public:
    explicit Fragenuebung(Uebungslauf& lauf);

    // One entry per open question in document order, shuffled when asked to.
    void abfrageListeBauen() override;
    void ersteAbfrage() override;
    // On to the next question still open (the same one when it is the only one left).
    void naechsteAbfrage() override;
    int offeneZaehlen() const override;
    void zeitlimitErreicht() override;
    void karteZiehen(int karte, QPoint verschiebung) override;

    // The object asked now: the target of the list entry at `ListenPos`, or -1.
    int aktuellesZiel() const;

protected:
    // Shows the question at `ListenPos`.
    virtual void frageZeigen() = 0;

    // An empty line, then "Frage Nr. {n}" and the question text (with time), then the options.
    void frageProtokollieren(int frageNummer, const QString& fragetext,
                             const QStringList& moeglichkeiten);
    // The question's text object of the given type.
    QString fragetext(int frageNummer, int textTyp) const;
    // The state of a question answered right, and of one answered wrong (which stays open
    // when every question is asked until it is answered right).
    int richtigStatus() const;
    void falschSchliessen(ObjDataTyp& frage);
    // Pauses of the feedback that only a run with feedback makes.
    bool mitFalschRueckmeldung() const;

    ObjDataTyp& obj(int i);
    const ObjDataTyp& obj(int i) const;

    Uebungslauf& lauf_;
};

// Quotes a text as the record of a run names it.
QString InAnfuehrung(const QString& text);

} // namespace kreidolin
