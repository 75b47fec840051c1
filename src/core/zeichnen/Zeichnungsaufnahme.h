#pragma once

#include <QFont>
#include <QImage>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <vector>

#include "core/zeichnen/Zeichenflaeche.h"

class QPainter;

namespace kreidolin {

// One recorded drawing call, in pixels of the recorded page.
struct Zeichenbefehl {
    enum class Art {
        Linie,         // punkte: both end points
        Rechteck,      // rechteck, farbe, alpha
        Rahmen,        // rechteck, farbe, alpha
        Polygon,       // punkte, farbe, alpha
        Ellipse,       // mitte, rx, ry, farbe
        Bild,          // rechteck, bild, modus, alpha (master alpha)
        Textlauf,      // schrift, mitte (the baseline point), text, farbe
        TextUmbrochen, // wahl, rechteck, text, ausrichtung
        BereichAnfang, // rechteck: what follows up to the matching end is cut to it
        BereichEnde
    };
    Art art = Art::Linie;
    QPolygonF punkte;
    QRect rechteck;
    QPointF mitte;
    double rx = 0.0;
    double ry = 0.0;
    Farbe farbe = 0;
    int alpha = 255;
    QImage bild;
    Zeichenmodus modus = Zeichenmodus::Deckend;
    QFont schrift;
    Schriftwahl wahl;
    QString text;
    Textausrichtung ausrichtung = Textausrichtung::Links;
};

// A drawing surface that keeps the calls instead of pixels: replayed onto a painter (preview,
// printer, PDF, SVG) or walked by a metafile writer. The page keeps its pixel units; the
// painter's transformation scales it to the device.
class Zeichnungsaufnahme final : public Zeichenflaeche {
public:
    explicit Zeichnungsaufnahme(QSize seite) : seite_(seite), befehle_(&eigene_) {}

    const std::vector<Zeichenbefehl>& befehle() const { return *befehle_; }

    // Draws every call onto the painter, in page pixels. Pixel operations become their vector
    // counterparts: lines and frames a cosmetic pen of one pixel, a combined picture the
    // per-channel darker of picture and page (the only combination the program draws with).
    // `seitenstift`: lines one page pixel wide instead of one device pixel, for paper and
    // vector files, where a device pixel is a hairline.
    void abspielen(QPainter& maler, bool seitenstift = false) const;

    QSize groesse() const override { return seite_; }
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

private:
    // A part: records into its parent's list, shifted by its origin.
    Zeichnungsaufnahme(QSize seite, QPoint ursprung, std::vector<Zeichenbefehl>* befehle)
        : seite_(seite), ursprung_(ursprung), befehle_(befehle) {}
    Zeichenbefehl& neu(Zeichenbefehl::Art art);

    QSize seite_;
    QPoint ursprung_;
    std::vector<Zeichenbefehl> eigene_;
    std::vector<Zeichenbefehl>* befehle_;
};

} // namespace kreidolin
