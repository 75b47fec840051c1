/*
 * Writes the values of a document file to a device in the byte order that ByteLeser expects.
 * Numbers and strings end up in roh, which turns an incomplete write into SchreibFehler; pictures
 * go to the PNG codec directly. The order of the calls is the layout of the file, since no names
 * or tags are written.
 */
#include "core/datei/ByteSchreiber.h"

#include <QtEndian>
#include <cstring>

#include "core/datei/Cp1252.h"
#include "core/datei/PngCodec.h"

namespace kreidolin {

void ByteSchreiber::roh(const char* p, qint64 n) {
    // An empty block is skipped, and a partial write counts as a refusal.
    if (n > 0 && geraet_.write(p, n) != n) throw SchreibFehler("Schreiben abgelehnt");
}

void ByteSchreiber::int32(qint32 wert) {
    uchar b[4];
    qToLittleEndian(wert, b);
    roh(reinterpret_cast<const char*>(b), 4);
}

void ByteSchreiber::dbl(double wert) {
    quint64 bits;
    std::memcpy(&bits, &wert, sizeof bits);
    uchar b[8];
    qToLittleEndian(bits, b);
    roh(reinterpret_cast<const char*>(b), 8);
}

void ByteSchreiber::rechteck(const DRechteck& r) {
    dbl(r.links);
    dbl(r.oben);
    dbl(r.rechts);
    dbl(r.unten);
}

void ByteSchreiber::rohString(const QByteArray& bytes) {
    // The length comes first, as four bytes: "abc" takes 7 bytes, and an empty string only the 4
    // of its length.
    int32(qint32(bytes.size()));
    roh(bytes.constData(), bytes.size());
}

void ByteSchreiber::string(const QString& text) {
    // Encoded before counting, so the stored length is that of the bytes that follow.
    rohString(nachCp1252(text));
}

void ByteSchreiber::bild(const QImage& b) {
    if (!PngSchreiben(b, geraet_, 5)) throw SchreibFehler("Bild nicht geschrieben");
}

} // namespace kreidolin
