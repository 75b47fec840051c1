#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <array>
#include <functional>
#include <vector>

#include "core/modell/Farbe.h"

namespace kreidolin {

// The figures of the drawing tools on a bitmap. Each drawing call returns the rectangle of
// pixels it may have changed (clipped to the bitmap), so the caller repaints only that part.

// Which ends of a thick segment get a round cap.
enum Kappen { KeineKappe = 0, KappeAnfang = 1, KappeEnde = 2, BeideKappen = 3 };

// Corner count of an antialiased ellipse or circle whose larger semi-axis is r.
int Eckenzahl(double r);
// The closed polygon of the ellipse inside the rectangle from (links, oben) to (rechts, unten),
// the right and bottom edge excluded.
QPolygonF Ellipsenpolygon(double links, double oben, double rechts, double unten);

// Wing length of an arrow head for a pen width.
int Fluegellaenge(int breite);
// The far ends of the two wings of an arrow head at the tip of a line from `von` to `spitze`.
std::array<QPoint, 2> Pfeilfluegel(QPoint von, QPoint spitze, int breite);

// A segment of the pen width, antialiased, with round caps as asked.
QRect DickesSegment(QImage& ziel, QPoint p1, QPoint p2, int breite, Farbe farbe, int kappen);

// A whole freehand stroke through the points as one outline with round joins and caps; a
// single point is the round dot of the pen.
QRect StrichpfadZeichnen(QImage& ziel, const std::vector<QPoint>& punkte, int breite, Farbe farbe);
// The outline StrichpfadZeichnen fills; empty for fewer than two distinct points.
QPolygonF Strichpfadumriss(const std::vector<QPoint>& punkte, int breite);

// The finished figure of a shape tool (10..18) from the anchor a to the point b.
QRect Endfigur(QImage& ziel, int werkzeug, QPoint a, QPoint b, int breite, Farbe farbe);

// The pixels of the inverting one-pixel preview of a shape tool; each pixel once, so drawing
// the preview twice leaves the bitmap as it was.
std::vector<QPoint> Vorschaupixel(int werkzeug, QPoint a, QPoint b, int breite);
// Inverts the preview's pixels in the bitmap.
QRect VorschauInvertieren(QImage& ziel, int werkzeug, QPoint a, QPoint b, int breite);

// A highlighter line: every pixel within half the width of the segment is ANDed with the pen
// colour, so the picture under it stays visible and the line never brightens it.
QRect MarkerLinie(QImage& ziel, QPoint a, QPoint b, Farbe stift, int breite);

// Combines the layer's window onto the bitmap as the per-channel minimum, and clears that
// window of the layer again.
QRect MinimumUebertragen(QImage& ziel, QImage& ebene, const QRect& fenster);

// The window a transparent figure from a to b is combined in: 15 pixels around both points.
QRect Minimumfenster(QPoint a, QPoint b);

// A figure in a transparent colour: drawn on a clear layer of the window's size (the drawing gets
// the offset from the bitmap to the layer and gives what it changed on the layer), then
// combined onto the bitmap by the per-channel minimum.
QRect DurchEbeneZeichnen(QImage& ziel, const QRect& fenster,
                         const std::function<QRect(QImage& ebene, QPoint versatz)>& zeichnen);

// Where a finished shape of tool 10..18 from a to b may put pixels, arrow wings included.
QRect Figurumriss(int werkzeug, QPoint a, QPoint b, int breite);

// A stamp's character: horizontally centred on `mitte`, its top half its height above
// `mitte` moved down by `obenKorrektur`; transparent background.
QRect ZeichenStempeln(QImage& ziel, const QString& text, const QFont& schrift, QColor farbe,
                      QPoint mitte, int obenKorrektur);
QRect Stempelumriss(const QImage& ziel, const QString& text, const QFont& schrift, QPoint mitte,
                    int obenKorrektur);
// Typed text with its top left at `punkt`, left aligned on a transparent background.
QRect TextSchreiben(QImage& ziel, const QString& text, const QFont& schrift, QColor farbe,
                    QPoint punkt);
QRect Textumriss(const QImage& ziel, const QString& text, const QFont& schrift, QPoint punkt);

} // namespace kreidolin
