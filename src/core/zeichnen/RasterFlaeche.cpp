#include "core/zeichnen/RasterFlaeche.h"

#include <array>

#include "core/zeichnen/Glyphenbilder.h"
#include "core/zeichnen/Polygonmasken.h"

namespace kreidolin {

namespace {

// From this many pixels on, a translucent rectangle is blended through a table of the 256
// results per channel, which gives the same pixels over opaque areas (a basket column covers
// most of the page at every scene build). Opaque fills and small areas go pixel by pixel.
constexpr qint64 kTabellenFlaeche = 4096;

void rechteckUeberTabelle(QImage& bild, const QRect& c, Farbe farbe, int alpha) {
    QImage stufen(256, 1, QImage::Format_ARGB32);
    auto* stufe = reinterpret_cast<QRgb*>(stufen.scanLine(0));
    for (int v = 0; v < 256; ++v)
        stufe[v] = qRgb(v, v, v);
    RechteckGefuellt(stufen, stufen.rect(), farbe, alpha);
    std::array<QRgb, 256> rot, gruen, blau;
    for (int v = 0; v < 256; ++v) {
        rot[v] = QRgb(qRed(stufe[v])) << 16;
        gruen[v] = QRgb(qGreen(stufe[v])) << 8;
        blau[v] = QRgb(qBlue(stufe[v]));
    }
    for (int y = c.top(); y <= c.bottom(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = c.left(); x <= c.right(); ++x) {
            const QRgb p = zeile[x];
            if (qAlpha(p) == 255)
                zeile[x] = 0xFF000000u | rot[qRed(p)] | gruen[qGreen(p)] | blau[qBlue(p)];
            else
                RechteckGefuellt(bild, QRect(x, y, 1, 1), farbe, alpha);
        }
    }
}

} // namespace

RasterFlaeche::~RasterFlaeche() {
    malerBeenden();
}

QPainter* RasterFlaeche::maler() {
    if (bild_.isNull()) return nullptr;
    if (!maler_) maler_.emplace();
    if (!maler_->isActive()) {
        if (bild_.format() != QImage::Format_ARGB32) bild_.convertTo(QImage::Format_ARGB32);
        maler_->begin(&bild_);
    }
    return &*maler_;
}

void RasterFlaeche::malerBeenden() {
    if (maler_ && maler_->isActive()) maler_->end();
}

void RasterFlaeche::linie(QPoint a, QPoint b, Farbe farbe, int alpha) {
    malerBeenden();
    Linie(bild_, a, b, farbe, alpha);
}

void RasterFlaeche::rechteckGefuellt(const QRect& r, Farbe farbe, int alpha) {
    if (maler_ && maler_->isActive() && alpha >= 255) {
        // An opaque fill between two runs of text keeps the painter.
        maler_->fillRect(r, zuQColor(farbe));
        return;
    }
    malerBeenden();
    const QRect c = r.intersected(bild_.rect());
    if (alpha <= 0 || alpha >= 255 || qint64(c.width()) * c.height() < kTabellenFlaeche) {
        RechteckGefuellt(bild_, r, farbe, alpha);
        return;
    }
    if (bild_.format() != QImage::Format_ARGB32) bild_.convertTo(QImage::Format_ARGB32);
    rechteckUeberTabelle(bild_, c, farbe, alpha);
}

void RasterFlaeche::rechteckRahmen(const QRect& r, Farbe farbe, int alpha) {
    malerBeenden();
    RechteckRahmen(bild_, r, farbe, alpha);
}

void RasterFlaeche::polygonFuellen(const QPolygonF& polygon, Farbe farbe, int alpha) {
    malerBeenden();
    PolygonFuellenGemerkt(bild_, polygon, farbe, alpha);
}

void RasterFlaeche::ellipseFuellen(QPointF mitte, double rx, double ry, Farbe farbe) {
    QPainter* p = maler();
    if (!p) return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setPen(Qt::NoPen);
    p->setBrush(zuQColor(farbe));
    p->drawEllipse(mitte, rx, ry);
    p->restore();
}

void RasterFlaeche::bildGestreckt(const QRect& ziel, const QImage& quelle, const Zeichenart& art) {
    malerBeenden();
    BildGestrecktZeichnen(bild_, ziel, quelle, art);
}

void RasterFlaeche::textlauf(const QFont& schrift, QPointF grundlinie, const QString& text,
                             Farbe farbe) {
    if (text.isEmpty()) return;
    QPainter* p = maler();
    if (!p) return;
    p->setFont(schrift);
    p->setPen(zuQColor(farbe));
    if (GrosseSchrift(schrift))
        TextUeberGlyphenbilder(*p, [&](QPainter& t) { t.drawText(grundlinie, text); });
    else
        p->drawText(grundlinie, text);
}

void RasterFlaeche::textUmbrochen(const Schriftwahl& wahl, const QRect& r, const QString& text,
                                  Textausrichtung ausrichtung) {
    if (text.isEmpty()) return;
    QPainter* p = maler();
    if (!p) return;
    if (GrosseSchrift(SchriftFuer(wahl)))
        TextUeberGlyphenbilder(
            *p, [&](QPainter& t) { TextUmbrochenMalen(t, wahl, r, text, ausrichtung); });
    else
        TextUmbrochenMalen(*p, wahl, r, text, ausrichtung);
}

void RasterFlaeche::imBereich(const QRect& bereich,
                              const std::function<void(Zeichenflaeche&, QPoint)>& zeichnen) {
    // A painter on a small piece of the bitmap costs a fraction of one on the whole page, so
    // the piece is drawn through a picture of the area that uses the bitmap's own pixels.
    malerBeenden();
    const QRect b = bereich & bild_.rect();
    if (b.isEmpty()) return;
    QImage stueck = BildAusschnittSicht(bild_, b, QImage::Format_ARGB32);
    const uchar* const pixel = stueck.constBits();
    {
        RasterFlaeche teil(stueck);
        zeichnen(teil, b.topLeft());
    }
    // Drawing that gave the piece pixels of its own is copied back.
    if (stueck.constBits() != pixel) RechteckKopieren(bild_, b.topLeft(), stueck, stueck.rect());
}

} // namespace kreidolin
