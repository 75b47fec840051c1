#pragma once

#include <QPainter>
#include <optional>

#include "core/zeichnen/Zeichenflaeche.h"

namespace kreidolin {

// The drawing surface of a bitmap: the imaging operations on a QImage. Text goes through one
// painter begun at the first text and kept while text follows; the pixel operations end it
// first. The bitmap must outlive the surface; it is complete when the surface is gone.
class RasterFlaeche final : public Zeichenflaeche {
public:
    explicit RasterFlaeche(QImage& bild) : bild_(bild) {}
    ~RasterFlaeche() override;
    RasterFlaeche(const RasterFlaeche&) = delete;
    RasterFlaeche& operator=(const RasterFlaeche&) = delete;

    QImage& bild() { return bild_; }

    QSize groesse() const override { return bild_.size(); }
    void linie(QPoint a, QPoint b, Farbe farbe, int alpha = 255) override;
    void rechteckGefuellt(const QRect& r, Farbe farbe, int alpha = 255) override;
    void rechteckRahmen(const QRect& r, Farbe farbe, int alpha = 255) override;
    void polygonFuellen(const QPolygonF& polygon, Farbe farbe, int alpha = 255) override;
    void ellipseFuellen(QPointF mitte, double rx, double ry, Farbe farbe) override;
    void bildGestreckt(const QRect& ziel, const QImage& quelle,
                       const Zeichenart& art = {}) override;
    void textlauf(const QFont& schrift, QPointF grundlinie, const QString& text,
                  Farbe farbe) override;
    void textUmbrochen(const Schriftwahl& wahl, const QRect& r, const QString& text,
                       Textausrichtung ausrichtung = Textausrichtung::Links) override;
    void imBereich(const QRect& bereich,
                   const std::function<void(Zeichenflaeche&, QPoint)>& zeichnen) override;

    void abschliessen() override { malerBeenden(); }

    using Zeichenflaeche::text;

private:
    QPainter* maler();
    void malerBeenden();

    QImage& bild_;
    std::optional<QPainter> maler_; // made at the first text: most surfaces never need one
};

} // namespace kreidolin
