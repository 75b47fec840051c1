#pragma once

#include <vector>

#include "exercise/Uebungsart.h"

namespace kreidolin {

// Cross connection: every element of a pair gets a small card beside it; a click selects an
// element, a click on an element of the other column connects the two, and a right pair is
// joined by its line.
class Kreuzverbindungsuebung : public Uebungsart {
public:
    explicit Kreuzverbindungsuebung(Uebungslauf& lauf);

    bool istAbfrageobjekt(const ObjDataTyp& obj) const override;
    // The partner of every element to ask is asked too.
    void markierungAnpassen() override;
    // One entry per element of the pairs to ask; the right column is shuffled.
    void abfrageListeBauen() override;
    void panelAufbauen() override;
    QString anweisung() const override;
    void ersteAbfrage() override {}
    void naechsteAbfrage() override {}
    // Pairs not yet connected.
    int offeneZaehlen() const override;
    void offeneVermerken(Antwortbogen& bogen) const override;
    // Pairs with an element to ask.
    int positionenGesamt(int abfrageobjekte) const override;
    void zeitlimitErreicht() override;
    void ansichtVerlassen() override;

    void karteGreifen(int karte) override;
    void karteZiehen(int karte, QPoint verschiebung) override;
    void karteLoslassen(int karte) override;
    std::vector<int> tastenziele() const override { return offeneElemente(); }
    int karteAnStelle(double x, double y) const override;
    // Selects `karte`, then connects it with `ziel` as two clicks would.
    bool zuordnen(int karte, int ziel) override;
    // The tool's participant.
    bool selbstLoesen() override;
    std::optional<QString> aktionAusfuehren(const QJsonObject& aktion) override;

    // The selected element (`AktAuswahl`), or -1.
    int auswahl() const { return AktAuswahl; }
    // The elements still open for connecting, in document order.
    std::vector<int> offeneElemente() const;

    int AktAuswahl = -1;

private:
    bool istElement(int i) const;
    bool istRechts(int i) const;
    void klicken(int karte);
    void verbinden();
    void markieren(int karte, bool an);
    void markenLoeschen();
    ObjDataTyp& obj(int i);
    const ObjDataTyp& obj(int i) const;

    Uebungslauf& lauf_;
    std::vector<char> karteDa_; // by object
    int gedrueckt_ = -1;
};

} // namespace kreidolin
