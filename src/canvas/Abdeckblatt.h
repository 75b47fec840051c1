#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace kreidolin {

// The parts of the cover sheet a press can grip: the body or one of its eight edge zones.
enum class AbdeckTeil {
    Blatt,
    Links,
    Rechts,
    Oben,
    Unten,
    LinksOben,
    LinksUnten,
    RechtsOben,
    RechtsUnten
};

// The movable cover sheet over the canvas: where it is, whether it shows, whether it was
// touched since it was last shown.
class Abdeckblatt {
public:
    static constexpr int kRand = 40; // width of the edge zones

    // The tool button: an untouched visible sheet goes away, otherwise it covers everything.
    void Umschalten(QSize leinwand);
    void Einblenden(QSize leinwand);
    void Ausblenden();

    // A press at a point in the canvas's coordinates; the sheet counts as touched.
    void Druecken(QPoint punkt);
    // A move with the left button held: the gripped part follows by the step since the last
    // press or move. The sheet keeps at least its edge zones.
    void Ziehen(AbdeckTeil teil, QPoint punkt);

    const QRect& rechteck() const { return rechteck_; }
    bool sichtbar() const { return sichtbar_; }
    bool beruehrt() const { return beruehrt_; }

private:
    QRect rechteck_;
    bool sichtbar_ = false;
    bool beruehrt_ = false;
    QPoint griff_;
};

} // namespace kreidolin
