#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

#include "core/modell/Farbe.h"
#include "core/zeichnen/Bildoperationen.h"
#include "core/zeichnen/Textzeichnen.h"

namespace kreidolin {

// What the text flow, the captions, the object drawing and the generated layouts draw on, at
// the level of the imaging operations. Coordinates are pixels of the page being drawn, (0, 0)
// at the top left. RasterFlaeche draws into a bitmap; a surface that records the calls can
// replay them onto a printer, a PDF or SVG file, or hand them to a metafile writer.
//
// Text is measured with TextMessen and TextUmbrochenMessen, the same on every surface, so a
// layout comes out the same on screen, on paper and in a metafile.
class Zeichenflaeche {
public:
    virtual ~Zeichenflaeche() = default;

    virtual QSize groesse() const = 0;
    int breite() const { return groesse().width(); }
    int hoehe() const { return groesse().height(); }
    bool leer() const { return groesse().isEmpty(); }

    // One-pixel line from a to b, both end points included, not antialiased.
    virtual void linie(QPoint a, QPoint b, Farbe farbe, int alpha = 255) = 0;
    // The rectangle blended with the colour at the alpha.
    virtual void rechteckGefuellt(const QRect& r, Farbe farbe, int alpha = 255) = 0;
    // The one-pixel frame on the outermost pixels of the rectangle.
    virtual void rechteckRahmen(const QRect& r, Farbe farbe, int alpha = 255) = 0;
    // Antialiased, non-zero winding.
    virtual void polygonFuellen(const QPolygonF& polygon, Farbe farbe, int alpha = 255) = 0;
    // Antialiased, opaque.
    virtual void ellipseFuellen(QPointF mitte, double rx, double ry, Farbe farbe) = 0;
    // The picture stretched into the rectangle by its own resampling choice.
    virtual void bildGestreckt(const QRect& ziel, const QImage& quelle,
                               const Zeichenart& art = {}) = 0;
    // A run of text in a prepared font (from SchriftFuer), starting at the baseline point.
    virtual void textlauf(const QFont& schrift, QPointF grundlinie, const QString& text,
                          Farbe farbe) = 0;
    // Word-wrapped text in the rectangle, lines aligned inside its width, unclipped below.
    virtual void textUmbrochen(const Schriftwahl& wahl, const QRect& r, const QString& text,
                               Textausrichtung ausrichtung = Textausrichtung::Links) = 0;

    // Draws into the part of the surface inside `bereich` only, through a surface whose
    // origin is that part's top left (given as `ursprung` in this surface's pixels).
    virtual void
    imBereich(const QRect& bereich,
              const std::function<void(Zeichenflaeche& teil, QPoint ursprung)>& zeichnen) = 0;

    // Everything drawn so far is in the target, which others may now draw on directly.
    virtual void abschliessen() {}

    // One line of text; the point is the top of the text and its left end, centre or right
    // end.
    void text(const Schriftwahl& wahl, QPoint punkt, const QString& text,
              Textausrichtung ausrichtung = Textausrichtung::Links);
    // The same for a text measured already by TextzeileMessen.
    void text(const Textzeile& zeile, Farbe farbe, QPoint punkt, const QString& text,
              Textausrichtung ausrichtung = Textausrichtung::Links);
};

} // namespace kreidolin
