#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

namespace kreidolin {

// Largest picture the program accepts in either direction; a larger one is treated as damaged.
constexpr int kMaxBildKante = 20000;

// The memory the decoded pictures of one document may take together. Each picture is charged
// from its header before its rows exist, so a document beyond the budget is refused without
// allocating anything big.
class BildSpeicherBudget {
public:
    explicit BildSpeicherBudget(qint64 bytes) : rest_(bytes) {}
    // Takes `bytes` from the budget; false (taking nothing) when fewer remain.
    bool nimm(qint64 bytes);
    qint64 rest() const { return rest_; }
    // Set by the picture that did not fit: what it would have needed.
    qint64 abgelehnt = 0;

private:
    qint64 rest_;
};

// 256 MiB: 64 million pixels, several camera photos.
inline constexpr qint64 kStandardBildSpeicher = qint64(256) * 1024 * 1024;

// Reads exactly one PNG stream, from the signature through the IEND chunk, starting at the
// device's position; the device is left right after IEND. Any PNG is accepted (grey, RGB,
// palette, with or without alpha, 16-bit, interlaced). The result is non-premultiplied ARGB32
// marked for linear resampling; with no alpha channel in the PNG every pixel is opaque.
// A damaged stream gives a null image and a reason in *fehler. With a budget, the decoded
// picture (4 bytes a pixel) is charged to it; a picture beyond it is refused the same way.
QImage PngLesen(QIODevice& geraet, QString* fehler = nullptr, BildSpeicherBudget* budget = nullptr);
QImage PngLesen(const QByteArray& daten, QString* fehler = nullptr);

// Walks one PNG stream's chunks from the device's position through IEND without decoding
// anything and leaves the device right after it: the picture's size from its header, or an
// empty size and a reason in *fehler when the chunks are damaged or the size is out of range.
QSize PngGroesseUeberspringen(QIODevice& geraet, QString* fehler = nullptr);

// The same from memory: reads one stream from `daten` (at most `laenge` bytes) and stores the
// number of bytes it took in *verbraucht.
QImage PngLesen(const uchar* daten, qint64 laenge, qint64* verbraucht, QString* fehler = nullptr);

// Writes the picture as 8-bit RGBA PNG at the given zlib level. False when the device refuses.
bool PngSchreiben(const QImage& bild, QIODevice& geraet, int zlibStufe = 5);
QByteArray PngKodieren(const QImage& bild, int zlibStufe = 5);

} // namespace kreidolin
