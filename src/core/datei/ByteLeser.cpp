/*
 * Reads the values of a document file from a device, whose own position is the reading position.
 * Numbers and texts go through the two nimm functions, which turn missing bytes into exceptions.
 * Texts and pictures are additionally charged to totals that live as long as the reader, so one
 * reader should serve one whole document.
 */
#include "core/datei/ByteLeser.h"

#include <QtEndian>
#include <cstring>

#include "core/datei/Cp1252.h"
#include "core/datei/PngCodec.h"

namespace kreidolin {

// The device size is taken once here, and rest() measures against it from then on.
ByteLeser::ByteLeser(QIODevice& geraet, qint64 bildSpeicher, Bilder bilder)
    : geraet_(geraet), groesse_(geraet.size()), bildSpeicher_(bildSpeicher), budget_(bildSpeicher),
      bilder_(bilder) {}

void ByteLeser::nimm(char* ziel, qint64 n) {
    // A device that delivers less than rest() promised is treated as the end of the file too.
    if (n > rest() || geraet_.read(ziel, n) != n) throw DatenendeFehler();
}

QByteArray ByteLeser::nimm(qint64 n) {
    if (n < 0) throw LeseFehler("negative Textlänge");
    // Checked before the buffer exists: a damaged length never allocates.
    if (n > rest()) throw DatenendeFehler();
    QByteArray bytes(n, Qt::Uninitialized);
    nimm(bytes.data(), n);
    return bytes;
}

qint32 ByteLeser::int32() {
    char b[4];
    nimm(b, 4);
    return qFromLittleEndian<qint32>(b);
}

double ByteLeser::dbl() {
    char b[8];
    nimm(b, 8);
    const quint64 bits = qFromLittleEndian<quint64>(b);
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
    const qint32 laenge = int32();
    // A length beyond the end is damage, not a text too long.
    if (laenge < 0 || laenge > rest()) return nimm(laenge);
    if (laenge > kMaxTextBytes)
        throw GrenzFehler(
            QStringLiteral("Ein Text des Dokuments ist länger als %1 Zeichen.").arg(kMaxTextBytes));
    // Counted before reading, across all texts so far: eight texts of 32 * 1024 bytes just reach
    // the total, and one further byte throws.
    if ((texteBytes_ += laenge) > kMaxTexteBytes)
        throw GrenzFehler(QStringLiteral("Die Texte des Dokuments sind zusammen länger als %1 "
                                         "Zeichen.")
                              .arg(kMaxTexteBytes));
    return nimm(laenge);
}

QString ByteLeser::string() {
    return vonCp1252(rohString());
}

QImage ByteLeser::bild() {
    QString grund;
    if (bilder_ == Bilder::NurGroesse) {
        const QSize g = PngGroesseUeberspringen(geraet_, &grund);
        if (g.isEmpty()) throw LeseFehler(grund.toStdString());
        // Four bytes per pixel, calculated in 64 bits, so the size-only pass charges for decoded
        // pixels and not for the compressed stream.
        const qint64 bytes = qint64(g.width()) * 4 * g.height();
        if (!budget_.nimm(bytes))
            throw BildSpeicherFehler(bildSpeicher_ - budget_.rest() + bytes, bildSpeicher_);
        return {};
    }
    QImage b = PngLesen(geraet_, &grund, &budget_);
    // Tested before the null check, so a picture refused for its size is not reported as damaged.
    if (budget_.abgelehnt > 0)
        throw BildSpeicherFehler(bildSpeicher_ - budget_.rest() + budget_.abgelehnt, bildSpeicher_);
    if (b.isNull()) throw LeseFehler(grund.toStdString());
    return b;
}

} // namespace kreidolin
