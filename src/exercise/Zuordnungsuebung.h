#pragma once

#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

#include "exercise/Kartenauslage.h"
#include "exercise/Uebungsart.h"
#include "exercise/Uebungspanel.h"
#include "exercise/Zuordnungstreffer.h"

namespace kreidolin {

class Uebungslauf;

// Query modes of the assignment options.
namespace abfragemodus {
constexpr int Frei = 0;
constexpr int EinzelKarte = 1;
constexpr int EinzelPosition = 2;
constexpr int Texteingabe = 3;
} // namespace abfragemodus

// Assignment of cards to covered positions (free text-picture assignment, gap texts, tabular
// assignment, C-tests, with or without wrong words), by dragging in three modes or by typing.
class Zuordnungsuebung : public Uebungsart {
public:
    explicit Zuordnungsuebung(Uebungslauf& lauf);

    bool istAbfrageobjekt(const ObjDataTyp& obj) const override;
    void vorbereiten() override;
    void markierungAnpassen() override;
    void panelAnpassen() override;
    void abfrageListeBauen() override;
    int kartenbandWaehlen() override;
    void panelAufbauen() override;
    QString anweisung() const override;
    void ersteAbfrage() override;
    void naechsteAbfrage() override;
    int offeneZaehlen() const override;
    void offeneVermerken(Antwortbogen& bogen) const override;
    void zeitlimitErreicht() override;
    int markiertesZiel() const override;

    void karteGreifen(int karte) override;
    void karteZiehen(int karte, QPoint verschiebung) override;
    void karteLoslassen(int karte) override;
    bool zuordnen(int karte, int ziel) override;
    // The tool's participant.
    QStringList unbeantwortbarePositionen() const override;
    bool selbstLoesen() override;
    std::optional<QString> aktionAusfuehren(const QJsonObject& aktion) override;

    // Text entry: what a field holds (the panel's field, or what was typed without one).
    QString eingabe(int listenIndex) const;
    void eingabeSetzen(int listenIndex, const QString& text);
    bool feldSichtbar(int listenIndex) const;
    // The "Weiter" card and the time limit: every field judged at once.
    void PruefeTexteingaben();
    int weiterObjekt() const { return weiterObjekt_; }

    // The tool's drop by place: the card released with its centre at (kx, ky), page fractions,
    // through the mouse's hit test. False when the card cannot be dragged now.
    bool abwerfen(int karte, double kx, double ky);

    // The keyboard: Tab to a card, Space takes it; then Tab to a position, Space drops it
    // there, judged as a drop on it.
    std::vector<int> tastenziele() const override;
    void tastenwahl(int ziel) override;
    std::optional<DRechteck> tastenzielUmriss(int ziel) const override;
    int genommeneKarte() const { return genommen_; }

    // The card objects that are in the column and can be dragged now, in list order.
    std::vector<int> ziehbareKarten() const;

protected: // the cluster kind drags the same cards into baskets
    int modus() const;
    void beurteilen(int karte, int ziel, QPoint abwurf);
    void richtigZugeordnet(int karte, int ziel);
    void falschZugeordnet(int karte, int ziel, QPoint abwurf);
    void ZeigeNaechsteKarte(bool weiterschalten);
    void ZeigeNaechstePosition(bool weiterschalten);
    void rueckflug(int karte, QPoint abwurf);
    // The open position under a card (page fractions), by the mode's rule, or -1.
    int zielUnter(const DRechteck& karte, std::optional<DPunkt> zeiger) const;
    void textfelderAnlegen();
    // The column's cards as the layout sees them, in list order.
    std::vector<Auslagekarte> auslagekarten() const;
    Textfeldvorgabe textfeldvorgabe(std::size_t listenIndex, const QRect& bild) const;
    ObjDataTyp& obj(int i);
    const ObjDataTyp& obj(int i) const;

    Uebungslauf& lauf_;
    int gegriffen_ = -1;
    int genommen_ = -1; // the card taken by keyboard
    QPoint heim_;
    int weiterObjekt_ = -1;
    std::vector<QString> eingaben_;
    std::vector<bool> karteDa_; // by object: the card is in the column (not yet removed)
    std::vector<bool> karteSichtbar_;
    Kartenauslage auslage_; // chosen before the picture is drawn
    QSize auslageFuer_;     // the panel size it was chosen for
};

} // namespace kreidolin
