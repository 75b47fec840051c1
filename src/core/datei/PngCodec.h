#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

namespace kreidolin {

// Largest picture the program accepts in either direction; a larger one is treated as damaged.
constexpr int kMaxBildKante = 20000;

// Reads exactly one PNG stream, from the signature through the IEND chunk, starting at the
// device's position; the device is left right after IEND. Any PNG is accepted (grey, RGB,
// palette, with or without alpha, 16-bit, interlaced). The result is non-premultiplied ARGB32
// marked for linear resampling; with no alpha channel in the PNG every pixel is opaque.
// A damaged stream gives a null image and a reason in *fehler.
QImage PngLesen(QIODevice& geraet, QString* fehler = nullptr);
QImage PngLesen(const QByteArray& daten, QString* fehler = nullptr);

// The same from memory: reads one stream from `daten` (at most `laenge` bytes) and stores the
// number of bytes it took in *verbraucht.
QImage PngLesen(const uchar* daten, qint64 laenge, qint64* verbraucht, QString* fehler = nullptr);

// Writes the picture as 8-bit RGBA PNG at the given zlib level. False when the device refuses.
bool PngSchreiben(const QImage& bild, QIODevice& geraet, int zlibStufe = 5);
QByteArray PngKodieren(const QImage& bild, int zlibStufe = 5);

} // namespace kreidolin
