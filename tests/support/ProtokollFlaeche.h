/*
 * Turns drawing calls into lines of text, so a test can compare what a layout draws without
 * looking at pixels. Each drawing override formats its arguments and hands the line to schreiben,
 * and the test reads the lines back through aufrufe. Surfaces made for nested areas append to the
 * list of the surface they came from, so one list holds the lines in the order of the calls, and
 * the positions in them count from the page's origin.
 */
#pragma once

#include <QStringList>

#include "core/zeichnen/Zeichenflaeche.h"

namespace kreidolin::test {

// A drawing surface that writes down each call, in page pixels, instead of drawing: shows what
// a layout asks of any surface, as a recording surface will keep it.
class ProtokollFlaeche : public Zeichenflaeche {
public:
    // Without a list the surface writes into its own eigenes, so protokoll_ then points into this
    // very object and a copy would go on writing to the original. A list passed in is not owned
    // and has to outlive the surface.
    explicit ProtokollFlaeche(QSize groesse, QPoint ursprung = {}, QStringList* protokoll = nullptr)
        : groesse_(groesse), ursprung_(ursprung), protokoll_(protokoll ? protokoll : &eigenes) {}

    QStringList eigenes;
    const QStringList& aufrufe() const { return *protokoll_; }

    QSize groesse() const override { return groesse_; }
    void linie(QPoint a, QPoint b, Farbe f, int) override {
        schreiben(QStringLiteral("linie %1,%2 %3,%4 %5")
                      .arg(x(a.x()))
                      .arg(y(a.y()))
                      .arg(x(b.x()))
                      .arg(y(b.y()))
                      .arg(f, 6, 16, QLatin1Char('0')));
    }
    void rechteckGefuellt(const QRect& r, Farbe f, int alpha) override {
        schreiben(QStringLiteral("rechteck %1 %2 %3")
                      .arg(text(r))
                      .arg(f, 6, 16, QLatin1Char('0'))
                      .arg(alpha));
    }
    void rechteckRahmen(const QRect& r, Farbe f, int) override {
        schreiben(QStringLiteral("rahmen %1 %2").arg(text(r)).arg(f, 6, 16, QLatin1Char('0')));
    }
    // Only the bounding box is kept, rounded outwards to whole pixels: corners (0.2, 0.2) and
    // (3.5, 2.5) give "0,0 4x3".
    void polygonFuellen(const QPolygonF& p, Farbe f, int) override {
        schreiben(QStringLiteral("polygon %1 %2")
                      .arg(text(p.boundingRect().toAlignedRect()))
                      .arg(f, 6, 16, QLatin1Char('0')));
    }
    void ellipseFuellen(QPointF m, double rx, double ry, Farbe f) override {
        schreiben(QStringLiteral("ellipse %1,%2 %3x%4 %5")
                      .arg(m.x() + ursprung_.x())
                      .arg(m.y() + ursprung_.y())
                      .arg(rx)
                      .arg(ry)
                      .arg(f, 6, 16, QLatin1Char('0')));
    }
    void bildGestreckt(const QRect& r, const QImage& q, const Zeichenart&) override {
        schreiben(QStringLiteral("bild %1 aus %2x%3").arg(text(r)).arg(q.width()).arg(q.height()));
    }
    void textlauf(const QFont&, QPointF, const QString& t, Farbe f) override {
        schreiben(QStringLiteral("text \"%1\" %2").arg(t).arg(f, 6, 16, QLatin1Char('0')));
    }
    void textUmbrochen(const Schriftwahl& w, const QRect&, const QString& t,
                       Textausrichtung) override {
        schreiben(
            QStringLiteral("umbrochen \"%1\" %2").arg(t).arg(w.farbe, 6, 16, QLatin1Char('0')));
    }
    // The area is cut to this surface first, and zeichnen is not run when nothing is left. Origins
    // add up: an area at 10,20 on a surface with origin 100,50 gets the origin 110,70, so its own
    // point 0,0 is written as 110,70.
    void imBereich(const QRect& bereich,
                   const std::function<void(Zeichenflaeche&, QPoint)>& zeichnen) override {
        const QRect b = bereich & QRect(QPoint(), groesse_);
        if (b.isEmpty()) return;
        ProtokollFlaeche teil(b.size(), ursprung_ + b.topLeft(), protokoll_);
        zeichnen(teil, b.topLeft());
    }

private:
    int x(int v) const { return v + ursprung_.x(); }
    int y(int v) const { return v + ursprung_.y(); }
    QString text(const QRect& r) const {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(x(r.left()))
            .arg(y(r.top()))
            .arg(r.width())
            .arg(r.height());
    }
    void schreiben(const QString& zeile) { protokoll_->append(zeile); }

    QSize groesse_;
    QPoint ursprung_;
    QStringList* protokoll_;
};

} // namespace kreidolin::test
