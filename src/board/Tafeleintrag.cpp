/*
 * Draws stored board entries at the present size of the scene and tells which area they cover.
 * Positions are stored as fractions of the scene; Umrechnung turns them into pixels of the target,
 * which may be a cut-out starting at `ursprung`, and scales widths and fonts to match.
 * EintragZeichnen then chooses the drawing by the kind of entry. Plain pen strokes can be kept as
 * finished pictures in Strichabdrucke, so that drawing the board again mostly copies pixels. The
 * eraser and the removal of everything copy from `rein` instead of painting.
 */
#include "board/Tafeleintrag.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "board/Strichzeichnen.h"
#include "canvas/Werkzeug.h"
#include "core/modell/Farbe.h"
#include "core/modell/Runden.h"
#include "core/zeichnen/Bildoperationen.h"

namespace kreidolin {

// Stores the middle of the pixel, so that rounding down in Szenenpixel finds the same pixel again:
// 10 of 100 becomes 0.105, which is 10 at width 100 and 21 at width 200.
QPointF Seitenpunkt(QPoint p, QSize szene) {
    return {(p.x() + 0.5) / std::max(1, szene.width()),
            (p.y() + 0.5) / std::max(1, szene.height())};
}

QPoint Szenenpixel(QPointF s, QSize szene) {
    return {int(std::floor(s.x() * szene.width())), int(std::floor(s.y() * szene.height()))};
}

namespace {

// The scale of the scene now against the one the entry was drawn on.
struct Umrechnung {
    QSize szene;
    QPoint ursprung;
    double faktor = 1.0;

    // `massstab` is the scene width the entry was drawn at, so a scene twice as wide gives the
    // factor 2.
    Umrechnung(const Tafeleintrag& e, QSize s, QPoint u)
        : szene(s), ursprung(u), faktor(double(s.width()) / std::max(1, e.massstab)) {}
    QPoint punkt(QPointF p) const { return Szenenpixel(p, szene) - ursprung; }
    int laenge(int pixel) const {
        // An unchanged scale returns the width as it is; otherwise a thin pen keeps at least one
        // pixel.
        return faktor == 1.0 ? pixel : std::max(1, runden(pixel * faktor));
    }
    QFont schrift(const QFont& f) const {
        if (faktor == 1.0) return f;
        QFont g(f);
        g.setPointSizeF(std::max(1.0, f.pointSizeF() * faktor));
        return g;
    }
};

int breiteBei(const Tafeleintrag& e, size_t i) {
    // A stroke may hold a width per point; points without one use the common width.
    return i < e.breiten.size() ? e.breiten[i] : e.breite;
}

// A pen stroke blended from its picture at this scene size, made first when there is none. The
// scene's pictures are opaque, where the blend gives what filling the outline there gives.
QRect abdruckZeichnen(QImage& ziel, const Umrechnung& u, const Tafeleintrag& e,
                      const std::vector<QPoint>& punkte, int breite, Strichabdrucke& abdrucke) {
    const Strichabdrucke::Abdruck* a = abdrucke.finden(e.kennung, u.szene);
    if (!a) {
        std::vector<QPoint> inSzene;
        // Adding the origin back gives scene coordinates, so the picture fits whichever cut-out is
        // drawn later.
        for (QPoint p : punkte)
            inSzene.push_back(p + u.ursprung);
        const QPolygonF umriss = Strichpfadumriss(inSzene, breite);
        // A stroke without an outline, such as a single dot, goes back to the caller, which draws
        // it directly.
        if (umriss.isEmpty()) return {};
        Strichabdrucke::Abdruck neu;
        neu.szene = u.szene;
        neu.rechteck = umriss.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
        neu.bild = QImage(neu.rechteck.size(), QImage::Format_ARGB32_Premultiplied);
        neu.bild.fill(Qt::transparent);
        {
            QPainter p(&neu.bild);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(zuQColor(e.farbe, 255));
            p.translate(-neu.rechteck.topLeft());
            p.drawPolygon(umriss, Qt::WindingFill);
        }
        abdrucke.merken(e.kennung, std::move(neu));
        // Asked for again because merken does not keep a picture larger than its budget.
        a = abdrucke.finden(e.kennung, u.szene);
        if (!a) return {};
    }
    if (ziel.format() != QImage::Format_ARGB32) ziel = ziel.convertToFormat(QImage::Format_ARGB32);
    const QRect r = a->rechteck.translated(-u.ursprung) & ziel.rect();
    if (r.isEmpty()) return QRect(0, 0, 0, 0);
    // Opaque pixels read the same as premultiplied ones.
    QImage sicht = BildAusschnittSicht(ziel, r, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&sicht);
    // Copies the matching part of the picture: with origin (100, 0) and a picture at (90, 10), the
    // target starts at (0, 10) and the source at (10, 0).
    p.drawImage(QPoint(0, 0), a->bild,
                QRect(r.topLeft() + u.ursprung - a->rechteck.topLeft(), r.size()));
    return r;
}

QRect strichZeichnen(QImage& ziel, const Umrechnung& u, const Tafeleintrag& e,
                     Strichabdrucke* abdrucke) {
    const bool marker =
        e.werkzeug == werkzeug::GelberMarker || e.werkzeug == werkzeug::GruenerMarker;
    if (!marker && e.breiten.empty()) {
        // One outline for the whole stroke: a board of many strokes is drawn again quickly.
        std::vector<QPoint> punkte;
        QRect umriss;
        for (const QPointF& p : e.punkte) {
            punkte.push_back(u.punkt(p));
            umriss |= QRect(punkte.back(), QSize(1, 1));
        }
        const int breite = u.laenge(e.breite);
        // Number 0 means that the entry was not numbered by the board, so there is no key to keep
        // a picture under. A null rectangle from the call leads on to drawing the outline itself.
        if (!e.transparent && abdrucke && e.kennung != 0)
            if (const QRect r = abdruckZeichnen(ziel, u, e, punkte, breite, *abdrucke); !r.isNull())
                return r;
        if (!e.transparent) return StrichpfadZeichnen(ziel, punkte, breite, e.farbe);
        const int rand = breite + 16;
        // The whole stroke goes onto one layer, so places where it crosses itself are combined
        // with the board once.
        return DurchEbeneZeichnen(ziel, umriss.adjusted(-rand, -rand, rand, rand),
                                  [&](QImage& ebene, QPoint v) {
                                      std::vector<QPoint> verschoben;
                                      for (QPoint p : punkte)
                                          verschoben.push_back(p + v);
                                      return StrichpfadZeichnen(ebene, verschoben, breite, e.farbe);
                                  });
    }
    QRect g;
    for (size_t i = 0; i < e.punkte.size(); ++i) {
        // The first pass has equal points and draws the dot at the start. Later passes lead from
        // the previous point to this one, with this point's width, and the cap at a rounds the
        // joint.
        const QPoint a = u.punkt(e.punkte[i == 0 ? 0 : i - 1]), b = u.punkt(e.punkte[i]);
        const int breite = u.laenge(breiteBei(e, i));
        if (marker) {
            g |= MarkerLinie(ziel, a, b, e.farbe, breite);
        } else if (e.transparent) {
            g |= DurchEbeneZeichnen(
                ziel, Minimumfenster(a, b) | Figurumriss(werkzeug::Linie, a, b, breite),
                [&](QImage& ebene, QPoint v) {
                    return DickesSegment(ebene, a + v, b + v, breite, e.farbe, KappeAnfang);
                });
        } else {
            g |= DickesSegment(ziel, a, b, breite, e.farbe, KappeAnfang);
        }
    }
    return g;
}

QRect figurZeichnen(QImage& ziel, const Umrechnung& u, const Tafeleintrag& e) {
    if (e.punkte.size() < 2) return {};
    const QPoint a = u.punkt(e.punkte[0]), b = u.punkt(e.punkte[1]);
    const int breite = u.laenge(e.breite);
    if (!e.transparent) return Endfigur(ziel, e.werkzeug, a, b, breite, e.farbe);
    // The joined windows cover both a wide pen and the arrow wings; the points are moved by the
    // offset into the layer.
    return DurchEbeneZeichnen(ziel, Minimumfenster(a, b) | Figurumriss(e.werkzeug, a, b, breite),
                              [&](QImage& ebene, QPoint v) {
                                  return Endfigur(ebene, e.werkzeug, a + v, b + v, breite, e.farbe);
                              });
}

QRect radieren(QImage& ziel, const QImage& rein, const Umrechnung& u, const Tafeleintrag& e) {
    const int s = u.laenge(e.breite);
    QRect g;
    for (const QPointF& p : e.punkte) {
        const QPoint m = u.punkt(p);
        // The same square is read from `rein` and written to the target, so both must show the
        // same cut-out. With side 5 it reaches two pixels to each side of the point.
        const QRect quadrat(m.x() - s / 2, m.y() - s / 2, s, s);
        RechteckKopieren(ziel, quadrat.topLeft(), rein, quadrat);
        g |= quadrat;
    }
    return g & ziel.rect();
}

QRect bildRechteck(const Umrechnung& u, const QRectF& ziel) {
    // The far corner is the first pixel outside, hence minus one: 0.25 to 0.5 of a width of 100
    // gives columns 25 to 49.
    return QRect(u.punkt(ziel.topLeft()), u.punkt(ziel.bottomRight()) - QPoint(1, 1));
}

} // namespace

const Strichabdrucke::Abdruck* Strichabdrucke::finden(quint64 kennung, QSize szene) const {
    const auto i = abdrucke_.find(kennung);
    // A picture made for another scene size counts as missing; merken then replaces it, as there
    // is one per number.
    return i != abdrucke_.end() && i->second.szene == szene ? &i->second : nullptr;
}

void Strichabdrucke::merken(quint64 kennung, Abdruck a) {
    if (const auto i = abdrucke_.find(kennung); i != abdrucke_.end()) {
        // The replaced picture leaves the sum before the budget is tested, so it is not counted
        // against its successor.
        bytes_ -= i->second.bild.sizeInBytes();
        abdrucke_.erase(i);
    }
    // Past the budget the pictures start again: a board that large is filled as it is drawn.
    if (bytes_ + a.bild.sizeInBytes() > kBudget) Leeren();
    // Reached with an empty store when one picture alone exceeds the budget; it is then not kept.
    if (a.bild.sizeInBytes() > kBudget) return;
    bytes_ += a.bild.sizeInBytes();
    abdrucke_.emplace(kennung, std::move(a));
}

void Strichabdrucke::Leeren() {
    abdrucke_.clear();
    bytes_ = 0;
}

QRect EintragZeichnen(QImage& ziel, const QImage& rein, QPoint ursprung, QSize szene,
                      const Tafeleintrag& e, Strichabdrucke* abdrucke) {
    if (ziel.isNull()) return {};
    const Umrechnung u(e, szene, ursprung);
    switch (e.art) {
    case Tafeleintrag::Art::Strich:
        return strichZeichnen(ziel, u, e, abdrucke);
    case Tafeleintrag::Art::Figur:
        return figurZeichnen(ziel, u, e);
    case Tafeleintrag::Art::Radieren:
        return radieren(ziel, rein, u, e);
    case Tafeleintrag::Art::Zeichen:
        if (e.punkte.empty()) return {};
        return ZeichenStempeln(ziel, e.text, u.schrift(e.schrift), e.textfarbe,
                               u.punkt(e.punkte[0]), e.obenKorrektur);
    case Tafeleintrag::Art::Text:
        if (e.punkte.empty()) return {};
        return TextSchreiben(ziel, e.text, u.schrift(e.schrift), e.textfarbe, u.punkt(e.punkte[0]));
    case Tafeleintrag::Art::Bild: {
        const QRect r = bildRechteck(u, e.ziel);
        if (e.bild.isNull() || r.isEmpty()) return {};
        QPainter p(&ziel);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(r), e.bild);
        return r & ziel.rect();
    }
    case Tafeleintrag::Art::Loeschen:
        // Puts the bare picture back over everything drawn before, so earlier entries need not be
        // drawn at all.
        RechteckKopieren(ziel, QPoint(0, 0), rein, rein.rect());
        return ziel.rect();
    }
    return {};
}

QRect Eintragsumriss(const Tafeleintrag& e, QSize szene, const QImage& geraet) {
    // The origin is 0, so the result is in scene pixels and may reach beyond the scene.
    const Umrechnung u(e, szene, QPoint(0, 0));
    const QImage& messbild = geraet;
    QRect r;
    switch (e.art) {
    case Tafeleintrag::Art::Strich:
    case Tafeleintrag::Art::Radieren:
        for (size_t i = 0; i < e.punkte.size(); ++i) {
            const QPoint p = u.punkt(e.punkte[i]);
            // Takes the larger of the point's own and the common width, plus 16: width 10 at an
            // unchanged scale gives 26 pixels around the point.
            const int rand = u.laenge(std::max(breiteBei(e, i), e.breite)) + 16;
            r |= QRect(p, QSize(1, 1)).adjusted(-rand, -rand, rand, rand);
        }
        return r;
    case Tafeleintrag::Art::Figur:
        if (e.punkte.size() < 2) return {};
        return Figurumriss(e.werkzeug, u.punkt(e.punkte[0]), u.punkt(e.punkte[1]),
                           u.laenge(e.breite)) |
               Minimumfenster(u.punkt(e.punkte[0]), u.punkt(e.punkte[1]));
    case Tafeleintrag::Art::Zeichen:
        if (e.punkte.empty()) return {};
        return Stempelumriss(messbild, e.text, u.schrift(e.schrift), u.punkt(e.punkte[0]),
                             e.obenKorrektur);
    case Tafeleintrag::Art::Text:
        if (e.punkte.empty()) return {};
        return Textumriss(messbild, e.text, u.schrift(e.schrift), u.punkt(e.punkte[0]));
    case Tafeleintrag::Art::Bild:
        // One pixel more on each side leaves room for smoothed picture edges.
        return bildRechteck(u, e.ziel).adjusted(-1, -1, 1, 1);
    case Tafeleintrag::Art::Loeschen:
        return QRect(QPoint(0, 0), szene);
    }
    return {};
}

} // namespace kreidolin
