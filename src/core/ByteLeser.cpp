/*
 * Reads little-endian values, counted strings and PNG pictures one after another from a block of
 * memory. The primitives go through nimm, which checks the remaining length and moves the shared
 * position; bild moves it by what the decoder consumed. Calls must therefore follow the order in
 * which the values are stored.
 */
#include "core/ByteLeser.h"

#include <QtEndian>
#include <cstring>

#include "core/Cp1252.h"
#include "core/PngCodec.h"

namespace kreidolin {

const uchar* ByteLeser::nimm(qint64 n) {
    // Checked before the position moves: with 3 bytes left, int32 throws and pos_ stays. The
    // returned pointer refers to the block itself, not to a copy.
    if (n < 0 || n > rest()) throw DatenendeFehler();
    const uchar* p = daten_ + pos_;
    pos_ += n;
    return p;
}

qint32 ByteLeser::int32() {
    return qFromLittleEndian<qint32>(nimm(4));
}

double ByteLeser::dbl() {
    const quint64 bits = qFromLittleEndian<quint64>(nimm(8));
    double wert;
    std::memcpy(&wert, &bits, sizeof wert);
    return wert;
}

DRechteck ByteLeser::rechteck() {
    DRechteck r;
    r.links = dbl();
    r.oben = dbl();
    r.rechts = dbl();
    r.unten = dbl();
    return r;
}

QByteArray ByteLeser::rohString() {
    const qint32 n = int32();
    // Tested here so that a negative length is reported as such; nimm would call it the end of the
    // data.
    if (n < 0) throw LeseFehler("negative Textlänge");
    if (n > rest()) throw DatenendeFehler();
    const uchar* p = nimm(n);
    return QByteArray(reinterpret_cast<const char*>(p), n);
}

QString ByteLeser::string() {
    const qint32 n = int32();
    if (n < 0) throw LeseFehler("negative Textlänge");
    if (n > rest()) throw DatenendeFehler();
    const uchar* p = nimm(n);
    return vonCp1252(QByteArrayView(p, n));
}

QImage ByteLeser::bild() {
    qint64 verbraucht = 0;
    QString grund;
    QImage b = PngLesen(daten_ + pos_, rest(), &verbraucht, &grund);
    if (b.isNull()) {
        // A failed decode that used up the block means truncation; one that stopped earlier means
        // a damaged picture.
        if (pos_ + verbraucht >= laenge_) throw DatenendeFehler();
        throw LeseFehler(grund.toStdString());
    }
    pos_ += verbraucht;
    return b;
}

} // namespace kreidolin
