#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "exercise/Puzzlelauf.h"

namespace kreidolin {

class Puzzleteilpanel;

// The puzzle's board on the exercise panel: a light grey surface over the whole panel with the
// board's frame, holding one tile panel per tile. Follows its parent's size and reports it.
class Puzzleflaeche : public QWidget, public Puzzlepanel {
    Q_OBJECT
public:
    explicit Puzzleflaeche(QWidget* uebungPan);

    QSize groesse() const override;
    void teileAnlegen(const QImage& quelle, const Schiebepuzzle& p, const PuzzleMasse& m) override;
    void teileLegen(const Schiebepuzzle& p, const PuzzleMasse& m) override;
    void teilZeigen(int teil) override;
    void sofortZeichnen() override;
    void leeren() override;

signals:
    // A press on a tile (any button) and a change of the panel's size.
    void geklickt(int teil);
    void groesseGeaendert();

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::vector<Puzzleteilpanel*> teile_;
    QRect rahmen_;
};

// One tile: white, a black one-pixel border, a raised one-pixel bevel and its part of the
// picture inside.
class Puzzleteilpanel : public QWidget {
    Q_OBJECT
public:
    Puzzleteilpanel(int teil, QImage bild, QWidget* eltern);
    int teil() const { return teil_; }

signals:
    void gedrueckt(int teil);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int teil_;
    QImage bild_;
};

} // namespace kreidolin
