#pragma once

#include <QImage>
#include <QPolygonF>
#include <QRect>
#include <functional>

#include "core/modell/Farbe.h"
#include "core/modell/Resampling.h"

namespace kreidolin {

// Pictures are QImage::Format_ARGB32 (not premultiplied). Every operation here takes and leaves
// that format; a picture in another format is converted first.

// An opacity in percent as the master alpha of a drawing operation.
int MasterAlpha(int prozent);

// A new picture of the given size, every pixel the opaque colour.
QImage BildErzeugen(int breite, int hoehe, Farbe farbe = 0xFFFFFF);

// Changes the size; the part that stays keeps its pixels, new pixels are transparent white.
void BildGroesseSetzen(QImage& bild, int breite, int hoehe);

// Every pixel the opaque colour.
void BildLeeren(QImage& bild, Farbe farbe);
// Every pixel white with alpha 0: the clear layer that marker strokes are combined on.
void BildTransparentLeeren(QImage& bild);

// Sets the pixels of the rectangle (clipped to the picture) to the colour with the given alpha.
void RechteckFuellen(QImage& bild, const QRect& r, Farbe farbe, int alpha = 255);

// A picture of the rectangle (inside the bitmap) that uses the bitmap's own pixels, read as the
// given 32-bit format: drawing on it draws on the bitmap. The bitmap is made ARGB32 and given
// pixels of its own first; the picture is valid while the bitmap keeps them.
QImage BildAusschnittSicht(QImage& bild, const QRect& r, QImage::Format format);

// An opaque ARGB32 bitmap's pixels read as RGB32, without a copy, which Qt paints by copying
// instead of converting; other formats as they are. Valid while the bitmap keeps its pixels.
QImage DeckendGelesen(const QImage& bild);

// Copies the pixels of `quelle` inside `quellRechteck` unchanged, alpha included, to `ziel` with
// the top left at `zielPunkt`. Parts outside either picture are left out.
void RechteckKopieren(QImage& ziel, QPoint zielPunkt, const QImage& quelle,
                      const QRect& quellRechteck);

// How a drawn picture meets the destination.
enum class Zeichenmodus {
    Deckend,   // source pixels replace the destination
    Mischen,   // blended by source alpha times master alpha
    Kombiniert // a callback computes each pixel
};

// Computes a destination pixel from the source pixel, the destination pixel and the master alpha.
using PixelKombination = std::function<QRgb(QRgb quelle, QRgb ziel, int masterAlpha)>;

// The per-channel minimum of source and destination; the destination keeps its alpha. A
// transparent-white source pixel leaves the destination as it is.
QRgb KanalMinimum(QRgb quelle, QRgb ziel, int masterAlpha);

struct Zeichenart {
    Zeichenmodus modus = Zeichenmodus::Deckend;
    int masterAlpha = 255;
    PixelKombination kombination; // only for Zeichenmodus::Kombiniert
};

// Draws the whole source with its top left at the point.
void BildZeichnen(QImage& ziel, QPoint punkt, const QImage& quelle, const Zeichenart& art = {});

// Draws the source stretched into the rectangle, resampled as the source's own resampling choice
// says (nearest or linear).
void BildGestrecktZeichnen(QImage& ziel, const QRect& zielRechteck, const QImage& quelle,
                           const Zeichenart& art = {});
// The same with the resampling given here: setting the choice on a shared picture would copy it.
void BildGestrecktZeichnen(QImage& ziel, const QRect& zielRechteck, const QImage& quelle,
                           Resampling verfahren, const Zeichenart& art = {});

// One-pixel line from a to b, both end points included, not antialiased.
void Linie(QImage& bild, QPoint a, QPoint b, Farbe farbe, int alpha = 255);

// The one-pixel frame on the outermost pixels of the rectangle, and the filled rectangle.
void RechteckRahmen(QImage& bild, const QRect& r, Farbe farbe, int alpha = 255);
void RechteckGefuellt(QImage& bild, const QRect& r, Farbe farbe, int alpha = 255);

// Antialiased filled polygon (non-zero winding, so self-overlapping outlines fill solid),
// blended onto the destination.
void PolygonFuellen(QImage& bild, const QPolygonF& polygon, Farbe farbe, int alpha = 255);

// The closed outline of an open polyline grown by half the width on each side, with mitred
// joins (bevelled where a mitre would reach further than twice the width) and flat ends. A
// single point gives a square of the width.
QPolygonF PolylinieUmriss(const QPolygonF& linie, double breite);

} // namespace kreidolin
