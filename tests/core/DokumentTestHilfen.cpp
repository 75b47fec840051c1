/*
 * Builds document bytes field by field, makes repeatable noisy pictures, and compares pictures and
 * reads or writes whole files for tests. The appending calls return the same builder, so a
 * document is written as one chain in the order its fields shall stand. Numbers go in
 * little-endian on any host, and strings and raw blocks carry a 32-bit length in front. The file
 * helpers report failure through their result and leave it to the test to judge.
 */
#include "DokumentTestHilfen.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <random>

#include "core/datei/Cp1252.h"
#include "core/datei/PngCodec.h"
#include "core/zeichnen/Schriften.h"

namespace kreidolin::test {

Bytes& Bytes::i32(qint32 v) {
    uchar b[4];
    qToLittleEndian(v, b);
    d_.append(reinterpret_cast<const char*>(b), 4);
    return *this;
}

Bytes& Bytes::dbl(double v) {
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    uchar b[8];
    qToLittleEndian(bits, b);
    d_.append(reinterpret_cast<const char*>(b), 8);
    return *this;
}

Bytes& Bytes::rect(const DRechteck& r) {
    return dbl(r.links).dbl(r.oben).dbl(r.rechts).dbl(r.unten);
}

Bytes& Bytes::str(const QString& text) {
    // Converted before counting, so the length in front is that of the encoded bytes, not of the
    // QString.
    return roh(nachCp1252(text));
}

Bytes& Bytes::roh(const QByteArray& bytes) {
    i32(qint32(bytes.size()));
    d_ += bytes;
    return *this;
}

Bytes& Bytes::png(const QImage& bild) {
    // No length goes in front, unlike roh.
    d_ += PngKodieren(bild, 5);
    return *this;
}

Bytes& Bytes::anhaengen(const QByteArray& bytes) {
    d_ += bytes;
    return *this;
}

double TestSchriften::hoehenFaktor(const QString& name) const {
    // Logged on each call, repeats included; gefragt is mutable because this override is const.
    gefragt << name;
    return SchriftHoehenFaktor(name);
}

QImage fotoBild(int breite, int hoehe, quint32 saat, bool mitAlpha) {
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    // A seed repeats its picture within one standard library, but uniform_int_distribution may
    // differ between libraries, so tests should not hard-code pixel values.
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<int> rauschen(-12, 12);
    for (int y = 0; y < hoehe; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < breite; ++x) {
            // The lower limit of 1 avoids 0/0 for a picture one pixel wide; fx is then 0.
            const double fx = double(x) / std::max(1, breite - 1);
            const double fy = double(y) / std::max(1, hoehe - 1);
            auto kanal = [&](double basis) {
                // The clamp matters for green: at fx = 1 it can sink to 60 - 50 = 10, and noise of
                // -12 would make it -2.
                return std::clamp(int(basis) + rauschen(zufall), 0, 255);
            };
            // One statement per channel fixes the order of the random draws; as arguments of qRgba
            // their order would be unspecified.
            const int r = kanal(40 + 180 * fx);
            const int g = kanal(60 + 120 * std::sin(fy * 3.1) * std::cos(fx * 2.0));
            const int b = kanal(200 - 150 * fy);
            const int a = mitAlpha ? kanal(128 + 100 * std::sin(fx * 6.0 + fy)) : 255;
            zeile[x] = qRgba(r, g, b, a);
        }
    }
    return bild;
}

bool gleichePixel(const QImage& a, const QImage& b) {
    // Checked first because the row comparison takes its length and row count from x alone.
    if (a.size() != b.size()) return false;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int z = 0; z < x.height(); ++z)
        if (std::memcmp(x.constScanLine(z), y.constScanLine(z), size_t(x.width()) * 4) != 0)
            return false;
    return true;
}

bool dateiSchreiben(const QString& pfad, const QByteArray& daten) {
    QFile f(pfad);
    // A write that takes fewer bytes than given counts as failure too.
    return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
}

QByteArray dateiLesen(const QString& pfad) {
    QFile f(pfad);
    // An unreadable file and an empty one give the same result.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace kreidolin::test
