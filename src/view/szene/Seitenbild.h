#pragma once

#include <QImage>
#include <QSize>
#include <functional>

#include "core/modell/DRechteck.h"
#include "core/modell/Dokument.h"

namespace kreidolin {

// The page of a document in pixels, before it is fitted to a bitmap: the base picture (reduced
// when it is very large) widened by the margin extension.
struct Seitenmass {
    QSize bild;               // base picture as placed on the page
    QSize seite;              // page = picture plus `RandErw`
    QPoint bildPos;           // picture's top left on the page
    bool verkleinert = false; // the picture is reduced before composing
};

// Widths above this many pixels per 100 % of `SeitenSkalierung` are reduced before composing.
inline constexpr double kMaxSeitenbreiteJe100 = 2000.0;

// The least page scaling (percent, at least 100) at which a base picture of this width is
// composed at its own pixels, not reduced first.
double SeitenSkalierungUnverkleinert(int bildBreite);

// The margin extension as the page uses it: finite, each side between −0.95 and 1000 picture
// sizes, and always a page of some width and height.
DRechteck SeitenRandBegrenzt(const DRechteck& rand);

Seitenmass SeitenmassBerechnen(const Dokument& dok);

// The page fitted into w0 x h0 keeping its ratio, times the zoom factor.
QSize SeiteEingepasst(const Seitenmass& mass, int w0, int h0, double zoom);

// Size of the bitmap a page render gives and the visible fraction (0, 0, w, h) of the page.
struct Seitenausschnitt {
    QSize groesse;
    DRechteck sichtbar;
};
Seitenausschnitt SeitenausschnittBerechnen(const Seitenmass& mass, int w0, int h0, double zoom);

// Where the base picture goes on the page fitted to `gezoomt` pixels.
QRect SeitenBildrechteck(const Seitenmass& mass, QSize gezoomt);

// The base picture as the page uses it; a very large one is resampled down once and kept
// until the picture changes.
class BasisbildVorrat {
public:
    const QImage& fuer(const Dokument& dok);
    // True when no pixel of the base picture is transparent; then it is copied, not blended.
    bool deckend(const Dokument& dok);

private:
    qint64 schluessel_ = 0;
    double skalierung_ = 0.0;
    QImage verkleinert_;
    qint64 deckendSchluessel_ = 0;
    bool deckend_ = false;
};

// Draws what belongs to the page of the document type (the baskets of a cluster) onto the
// rendered bitmap, which shows the top left part of a page of `seite` pixels.
using SeitenZeichner = std::function<void(QImage& bild, QSize seite)>;

// Renders the page (base picture at `BasisbildDeck` opacity, margin in `HtgdCol`) into a bitmap
// for w0 x h0 pixels at the zoom factor: the top left part of the zoomed page that fits.
Seitenausschnitt SeiteRendern(const Dokument& dok, BasisbildVorrat& vorrat, QImage& ziel, int w0,
                              int h0, double zoom, const SeitenZeichner& zusatz = {});

} // namespace kreidolin
