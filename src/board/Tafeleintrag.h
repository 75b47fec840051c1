#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <unordered_map>
#include <vector>

#include "core/modell/Farbe.h"

namespace kreidolin {

// One action of the board, kept so that it can be drawn again after the scene was rebuilt: the
// tool, its colour and width, its points in page fractions, a stamp's or a text's place.
struct Tafeleintrag {
    enum class Art {
        Strich,   // freehand pen or marker: a segment to each point from the one before
        Figur,    // a shape tool from the first point to the second
        Radieren, // the eraser's square at each point
        Zeichen,  // a stamp or the red cross
        Text,     // typed text with its top left at the point
        Bild,     // a picture stretched into `ziel`
        Loeschen, // all drawings removed
    };
    Art art = Art::Strich;
    int werkzeug = 0;
    Farbe farbe = 0;
    bool transparent = false; // drawn through a clear layer, combined by minimum
    int breite = 0;           // pen or marker width, eraser side, in pixels of `massstab`
    std::vector<QPointF> punkte;
    std::vector<int> breiten; // a pen's width at each point where a stylus pressed; else empty
    QString text;
    QFont schrift; // of a stamp or a text, at `massstab`
    QColor textfarbe;
    int obenKorrektur = 0; // of a stamp's top
    QImage bild;
    QRectF ziel;         // page fractions
    int massstab = 1;    // width in pixels of the scene it was drawn on
    quint64 kennung = 0; // unique on its board, given when it is kept

    // The memory its own pictures hold.
    qint64 bytes() const { return bild.sizeInBytes(); }
};

// The pen strokes of a board as drawn at one scene size: drawing a stroke again at that size is
// one blend of its picture, with the pixels its outline gives. Bounded by a memory budget.
class Strichabdrucke {
public:
    static constexpr qint64 kBudget = 192LL * 1024 * 1024;

    struct Abdruck {
        QSize szene;
        QRect rechteck; // scene pixels
        QImage bild;    // the stroke's colour over transparent, premultiplied
    };
    const Abdruck* finden(quint64 kennung, QSize szene) const;
    void merken(quint64 kennung, Abdruck a);
    void Leeren();

private:
    std::unordered_map<quint64, Abdruck> abdrucke_;
    qint64 bytes_ = 0;
};

// Where a scene pixel lies on the page, and back: the pixel's centre, so that the same scene
// size gives the same pixel again.
QPointF Seitenpunkt(QPoint szenenpixel, QSize szene);
QPoint Szenenpixel(QPointF seitenpunkt, QSize szene);

// Draws the entry on `ziel`, whose pixel (0, 0) is the scene pixel `ursprung` of a scene of the
// size `szene`; `rein` is the drawing-free picture at the same place (the eraser's source).
// Returns the rectangle of `ziel` that may have changed.
QRect EintragZeichnen(QImage& ziel, const QImage& rein, QPoint ursprung, QSize szene,
                      const Tafeleintrag& e, Strichabdrucke* abdrucke = nullptr);

// Where the entry may put pixels, in pixels of a scene of the size `szene`; texts are measured
// for the bitmap `geraet` (its resolution sets the size of a point).
QRect Eintragsumriss(const Tafeleintrag& e, QSize szene, const QImage& geraet);

} // namespace kreidolin
