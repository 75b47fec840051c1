#pragma once

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <vector>

#include "core/modell/Farbe.h"
#include "core/zeichnen/Zeichnungsaufnahme.h"

namespace kreidolin {

// What both metafile writers draw: the recorded calls reduced to the few primitives the two
// formats share. A word-wrapped text arrives as its lines.
class Metafilebau {
public:
    virtual ~Metafilebau() = default;
    virtual void linie(QPoint a, QPoint b, Farbe farbe) = 0;
    virtual void flaeche(const QRect& r, Farbe farbe) = 0;
    virtual void rahmen(const QRect& r, Farbe farbe) = 0;
    virtual void polygon(const QPolygonF& p, Farbe farbe) = 0;
    virtual void ellipse(const QRectF& r, Farbe farbe) = 0;
    // The picture's 24-bit device-independent form; `und` combines it with the page by the
    // per-channel minimum (the raster operation SRCAND).
    virtual void bild(const QRect& ziel, const QImage& bild, bool und) = 0;
    // One text run from the baseline point; `vorschuebe` are the characters' advances.
    virtual void text(const QFont& schrift, QPointF grundlinie, const QString& text, Farbe farbe,
                      const std::vector<double>& vorschuebe) = 0;
    virtual void bereichAnfang(const QRect& r) = 0;
    virtual void bereichEnde() = 0;
};

// A line's own end point is drawn too, as on the bitmap: the end of a horizontal or vertical
// line moves one unit on.
QPoint LinienendeMitEndpunkt(QPoint a, QPoint b);

// Walks the recorded drawing in order.
void MetafileAbgehen(const Zeichnungsaufnahme& zeichnung, Metafilebau& bau);

// The picture as a BITMAPINFOHEADER followed by its rows, bottom-up, 24 bits, each row padded
// to four bytes. Transparent parts are made white first.
QByteArray DibKopf(const QImage& bild);
QByteArray DibZeilen(const QImage& bild);

// Little-endian record helpers.
inline void u16(QByteArray& a, quint32 v) {
    a.append(char(v & 0xFF));
    a.append(char((v >> 8) & 0xFF));
}
inline void u32(QByteArray& a, quint32 v) {
    u16(a, v & 0xFFFF);
    u16(a, v >> 16);
}
inline void i16(QByteArray& a, int v) {
    u16(a, quint32(quint16(qint16(std::clamp(v, -32768, 32767)))));
}
inline void i32(QByteArray& a, qint64 v) {
    u32(a, quint32(qint32(std::clamp<qint64>(v, -2147483647 - 1, 2147483647))));
}
inline void auffuellen(QByteArray& a, int auf) {
    while (a.size() % auf)
        a.append('\0');
}

} // namespace kreidolin
