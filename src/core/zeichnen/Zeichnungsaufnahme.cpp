/*
 * Keeps drawing calls as a list of commands and later plays them onto a QPainter. Each drawing
 * method appends one command through neu and shifts its coordinates by the surface's origin, so
 * the shared list holds pixels of the outermost page only. imBereich writes a begin and an end
 * command around whatever a part surface adds; the part appends to the same list, so the order of
 * calls survives any nesting. abspielen walks the list from front to back and turns those pairs
 * into saved and restored painter states.
 */
#include "core/zeichnen/Zeichnungsaufnahme.h"

#include <QPainter>
#include <algorithm>

#include "core/modell/Resampling.h"

namespace kreidolin {

// The reference points into the vector and holds only until the next call of neu, which may move
// the elements. Callers fill their command at once and keep nothing.
Zeichenbefehl& Zeichnungsaufnahme::neu(Zeichenbefehl::Art art) {
    befehle_->emplace_back();
    befehle_->back().art = art;
    return befehle_->back();
}

void Zeichnungsaufnahme::linie(QPoint a, QPoint b, Farbe farbe, int alpha) {
    Zeichenbefehl& z = neu(Zeichenbefehl::Art::Linie);
    // A part whose origin is (10, 20) records a line from (0, 0) as starting at (10, 20) on the
    // page.
    z.punkte = QPolygonF({QPointF(a + ursprung_), QPointF(b + ursprung_)});
    z.farbe = farbe;
    z.alpha = std::clamp(alpha, 0, 255);
}

void Zeichnungsaufnahme::rechteckGefuellt(const QRect& r, Farbe farbe, int alpha) {
    if (r.isEmpty()) return;
    Zeichenbefehl& z = neu(Zeichenbefehl::Art::Rechteck);
    z.rechteck = r.translated(ursprung_);
    z.farbe = farbe;
    z.alpha = std::clamp(alpha, 0, 255);
}

void Zeichnungsaufnahme::rechteckRahmen(const QRect& r, Farbe farbe, int alpha) {
    if (r.isEmpty()) return;
    Zeichenbefehl& z = neu(Zeichenbefehl::Art::Rahmen);
    z.rechteck = r.translated(ursprung_);
    z.farbe = farbe;
    z.alpha = std::clamp(alpha, 0, 255);
}

void Zeichnungsaufnahme::polygonFuellen(const QPolygonF& polygon, Farbe farbe, int alpha) {
    // Fewer than three points enclose no area, so nothing is recorded.
    if (polygon.size() < 3) return;
    Zeichenbefehl& z = neu(Zeichenbefehl::Art::Polygon);
    z.punkte = polygon.translated(ursprung_);
    z.farbe = farbe;
    z.alpha = std::clamp(alpha, 0, 255);
}

void Zeichnungsaufnahme::ellipseFuellen(QPointF mitte, double rx, double ry, Farbe farbe) {
    Zeichenbefehl& z = neu(Zeichenbefehl::Art::Ellipse);
    z.mitte = mitte + QPointF(ursprung_);
    z.rx = rx;
    z.ry = ry;
    z.farbe = farbe;
}

void Zeichnungsaufnahme::bildGestreckt(const QRect& ziel, const QImage& quelle,
                                       const Zeichenart& art) {
    if (ziel.isEmpty() || quelle.isNull()) return;
    Zeichenbefehl& z = neu(Zeichenbefehl::Art::Bild);
    z.rechteck = ziel.translated(ursprung_);
    z.bild = quelle; // shared, not copied
    z.modus = art.modus;
    z.alpha = std::clamp(art.masterAlpha, 0, 255);
}

void Zeichnungsaufnahme::textlauf(const QFont& schrift, QPointF grundlinie, const QString& text,
                                  Farbe farbe) {
    if (text.isEmpty()) return;
    Zeichenbefehl& z = neu(Zeichenbefehl::Art::Textlauf);
    z.schrift = schrift;
    z.mitte = grundlinie + QPointF(ursprung_);
    z.text = text;
    z.farbe = farbe;
}

void Zeichnungsaufnahme::textUmbrochen(const Schriftwahl& wahl, const QRect& r, const QString& text,
                                       Textausrichtung ausrichtung) {
    // Only empty text is dropped. An empty rectangle is still recorded, because wrapped text may
    // run on below it.
    if (text.isEmpty()) return;
    Zeichenbefehl& z = neu(Zeichenbefehl::Art::TextUmbrochen);
    z.wahl = wahl;
    z.rechteck = r.translated(ursprung_);
    z.text = text;
    z.ausrichtung = ausrichtung;
}

void Zeichnungsaufnahme::imBereich(const QRect& bereich,
                                   const std::function<void(Zeichenflaeche&, QPoint)>& zeichnen) {
    // Cut to this surface first, so a part can never reach beyond its parent. If nothing is left,
    // the callback does not run and no begin or end is written.
    const QRect b = bereich & QRect(QPoint(0, 0), seite_);
    if (b.isEmpty()) return;
    // Page pixels here, but the callback gets the corner in this surface's pixels. In a part at
    // (10, 20), a region starting at (5, 5) is recorded at (15, 25), while the callback is told
    // (5, 5).
    neu(Zeichenbefehl::Art::BereichAnfang).rechteck = b.translated(ursprung_);
    // The part lives only for the callback, which must not keep a reference to it.
    Zeichnungsaufnahme teil(b.size(), ursprung_ + b.topLeft(), befehle_);
    zeichnen(teil, b.topLeft());
    neu(Zeichenbefehl::Art::BereichEnde);
}

namespace {

QPen einPixel(Farbe farbe, int alpha, bool seitenstift) {
    QPen stift(zuQColor(farbe, alpha));
    // A cosmetic pen ignores the painter's scale. At a scale of 4 it stays one device pixel wide,
    // while the page pen becomes four.
    stift.setCosmetic(!seitenstift);
    stift.setWidth(1);
    return stift;
}

} // namespace

void Zeichnungsaufnahme::abspielen(QPainter& p, bool seitenstift) const {
    p.save();
    for (const Zeichenbefehl& z : *befehle_) {
        switch (z.art) {
        case Zeichenbefehl::Art::Linie:
            // Painter settings carry over from one command to the next, so each case sets the
            // hints, pen and brush it depends on.
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(einPixel(z.farbe, z.alpha, seitenstift));
            p.drawLine(z.punkte.value(0), z.punkte.value(1));
            break;
        case Zeichenbefehl::Art::Rechteck:
            p.fillRect(z.rechteck, zuQColor(z.farbe, z.alpha));
            break;
        case Zeichenbefehl::Art::Rahmen:
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(einPixel(z.farbe, z.alpha, seitenstift));
            p.setBrush(Qt::NoBrush);
            // Qt strokes a rectangle with a one-pixel pen one pixel wider and higher than its
            // size. Passing 9 x 9 for a 10 x 10 rectangle keeps the frame on its outermost pixels.
            p.drawRect(z.rechteck.adjusted(0, 0, -1, -1));
            break;
        case Zeichenbefehl::Art::Polygon:
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(zuQColor(z.farbe, z.alpha));
            p.drawPolygon(z.punkte, Qt::WindingFill);
            break;
        case Zeichenbefehl::Art::Ellipse:
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(zuQColor(z.farbe));
            p.drawEllipse(z.mitte, z.rx, z.ry);
            break;
        case Zeichenbefehl::Art::Bild: {
            // Opacity, composition mode and smoothing apply to this picture only; the restore
            // keeps them from the commands after it.
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform,
                            resampling(z.bild) == Resampling::Linear);
            // The recorded alpha counts in this mode only, for example 51 gives an opacity of 0.2.
            // In the other modes the picture keeps the painter's opacity.
            if (z.modus == Zeichenmodus::Mischen) p.setOpacity(z.alpha / 255.0);
            if (z.modus == Zeichenmodus::Kombiniert)
                p.setCompositionMode(QPainter::CompositionMode_Darken);
            p.drawImage(QRectF(z.rechteck), z.bild);
            p.restore();
            break;
        }
        case Zeichenbefehl::Art::Textlauf:
            p.setFont(z.schrift);
            p.setPen(zuQColor(z.farbe));
            p.drawText(z.mitte, z.text);
            break;
        case Zeichenbefehl::Art::TextUmbrochen:
            TextUmbrochenMalen(p, z.wahl, z.rechteck, z.text, z.ausrichtung);
            break;
        case Zeichenbefehl::Art::BereichAnfang:
            p.save();
            // Intersecting keeps a nested region inside the outer one and inside any clip the
            // caller had set. The save before it is undone by the matching end command, so the two
            // must stay paired in the list.
            p.setClipRect(z.rechteck, Qt::IntersectClip);
            break;
        case Zeichenbefehl::Art::BereichEnde:
            p.restore();
            break;
        }
    }
    p.restore();
}

} // namespace kreidolin
