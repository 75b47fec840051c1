#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>
#include <stdexcept>

#include "core/modell/DRechteck.h"

namespace kreidolin {

// The device refused bytes while a document was written.
class SchreibFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Little-endian primitives of the document file onto a device; a refused write throws
// SchreibFehler.
class ByteSchreiber {
public:
    explicit ByteSchreiber(QIODevice& geraet) : geraet_(geraet) {}

    void int32(qint32 wert);
    void dbl(double wert);
    void rechteck(const DRechteck& r);
    void rohString(const QByteArray& bytes);
    void string(const QString& text); // encoded as Windows-1252
    void bild(const QImage& bild);    // one PNG stream, 8-bit RGBA, zlib level 5

private:
    void roh(const char* p, qint64 n);

    QIODevice& geraet_;
};

} // namespace kreidolin
