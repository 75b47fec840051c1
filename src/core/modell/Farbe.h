#pragma once

#include <QColor>
#include <QtGlobal>

namespace kreidolin {

// A colour as documents and settings hold it: 0x00BBGGRR, red in the low byte.
using Farbe = quint32;

inline QColor zuQColor(Farbe f, int alpha = 255) {
    return QColor(int(f & 0xFF), int((f >> 8) & 0xFF), int((f >> 16) & 0xFF), alpha);
}

inline Farbe vonQColor(const QColor& c) {
    return Farbe(c.red()) | (Farbe(c.green()) << 8) | (Farbe(c.blue()) << 16);
}

// Opaque pixel value of a 0x00BBGGRR colour, as QImage's ARGB32 holds it.
inline QRgb zuQRgb(Farbe f) {
    return qRgb(int(f & 0xFF), int((f >> 8) & 0xFF), int((f >> 16) & 0xFF));
}

} // namespace kreidolin
