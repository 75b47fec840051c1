#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/modell/DRechteck.h"

namespace kreidolin {

// The device refused bytes while a document was written.
class SchreibFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How the pictures of a stream are encoded.
enum class Bildkodierung {
    Sofort,   // each picture when it is written
    Parallel, // all together on the thread pool at abschliessen(), in the same bytes
};

// Little-endian primitives of the document file onto a device; a refused write throws
// SchreibFehler. With parallel pictures nothing reaches the device before abschliessen().
class ByteSchreiber {
public:
    explicit ByteSchreiber(QIODevice& geraet, Bildkodierung art = Bildkodierung::Sofort);
    ~ByteSchreiber();

    void int32(qint32 wert);
    void dbl(double wert);
    void rechteck(const DRechteck& r);
    void rohString(const QByteArray& bytes);
    void string(const QString& text); // encoded as Windows-1252
    void bild(const QImage& bild);    // one PNG stream, 8-bit RGBA, zlib level 5
    // Encodes the pictures held back (the largest first, on as many threads as the global
    // thread pool allows) and writes everything in the order it was given.
    void abschliessen();

private:
    void roh(const char* p, qint64 n);

    struct Aufschub;
    QIODevice& geraet_;
    std::unique_ptr<Aufschub> aufschub_; // only with parallel pictures
};

} // namespace kreidolin
