#pragma once

#include <QRect>

#include "exercise/Zuordnungsuebung.h"

namespace kreidolin {

// The rectangle of basket `korb` (1 .. columns) on the panel, for the page picture at `bild`:
// its column from the top to the bottom margin, inset by 7 pixels on the left and 6 on the
// right as the frame while a card is over it.
QRect KorbRahmen(const Dokument& dok, int korb, const QRect& bild);
// Basket `korb` as the participant finds it: by the fixed text at the top of its column
// ("Korb „Tiere“"), else by its place from the left ("Korb 2").
QString Korbname(const Dokument& dok, int korb);

// Cluster: the cards of the card column are dragged into the basket of their column; a right
// card takes the lowest open place of its basket.
class Clusteruebung : public Zuordnungsuebung {
public:
    explicit Clusteruebung(Uebungslauf& lauf);

    bool istAbfrageobjekt(const ObjDataTyp& obj) const override;
    void offeneVermerken(Antwortbogen& bogen) const override;
    void vorbereiten() override {}
    void markierungAnpassen() override;
    QString anweisung() const override;
    int markiertesZiel() const override { return -1; }
    // The keyboard: Tab to a card, Space takes it; then Tab to a basket, Space drops it there,
    // judged as a drop into it. Basket k is the target after the last object (objects + k).
    std::vector<int> tastenziele() const override;
    void tastenwahl(int ziel) override;
    std::optional<DRechteck> tastenzielUmriss(int ziel) const override;

    void karteZiehen(int karte, QPoint verschiebung) override;
    void karteLoslassen(int karte) override;
    // Drops the card into basket `ziel` (1 .. columns); 0 or -1 is beside every basket, where
    // nothing is judged.
    bool zuordnen(int karte, int ziel) override;
    // The tool's participant.
    QStringList unbeantwortbarePositionen() const override { return {}; }
    bool selbstLoesen() override;
    std::optional<QString> aktionAusfuehren(const QJsonObject& aktion) override;

    // The basket under the card being dragged, or -1.
    int korbUnterKarte() const { return korb_; }

private:
    void inKorb(int karte, int korb, QPoint abwurf);

    int korb_ = -1;
};

} // namespace kreidolin
