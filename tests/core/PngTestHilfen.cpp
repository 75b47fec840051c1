/*
 * Writes small PNG streams into memory for the reader's tests. pngErzeugen sets up libpng and the
 * row pointers, schreiben makes the libpng calls that may fail, and the write callback collects
 * the bytes. pngChunk builds a single chunk without libpng, so that tests can also form streams
 * libpng would not write.
 */
#include "PngTestHilfen.h"

#include <QtEndian>
#include <png.h>
#include <zlib.h>

namespace kreidolin::test {
namespace {

void schreibCb(png_structp png, png_bytep d, size_t n) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(d), qsizetype(n));
}
void flushCb(png_structp) {}

bool schreiben(png_structp png, png_infop info, const RohPng& s, png_bytepp zeilen) {
    // libpng reports errors by jumping back here; the false result lets pngErzeugen free its
    // structures and return an empty array.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, png_uint_32(s.breite), png_uint_32(s.hoehe), s.tiefe, s.farbtyp,
                 s.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> pal;
    // Only complete triples count: 7 bytes give two entries, and the last byte is ignored.
    for (size_t i = 0; i + 2 < s.palette.size(); i += 3)
        pal.push_back({s.palette[i], s.palette[i + 1], s.palette[i + 2]});
    if (!pal.empty()) png_set_PLTE(png, info, pal.data(), int(pal.size()));
    png_color_16 farbe{};
    farbe.red = s.trnsR;
    farbe.green = s.trnsG;
    farbe.blue = s.trnsB;
    farbe.gray = s.trnsGrau;
    // Alpha values per palette entry take precedence; the single transparent colour is written
    // only if there are none.
    if (!s.trnsAlpha.empty())
        png_set_tRNS(png, info, s.trnsAlpha.data(), int(s.trnsAlpha.size()), nullptr);
    else if (s.trnsFarbe)
        png_set_tRNS(png, info, nullptr, 0, &farbe);
    png_write_info(png, info);
    png_write_image(png, zeilen);
    png_write_end(png, info);
    return true;
}

} // namespace

QByteArray pngErzeugen(const RohPng& s) {
    QByteArray aus;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &aus, schreibCb, flushCb);
    // The row length comes from the data, so hoehe must not be 0 and the rows must be equally
    // long: 3404 bytes over 23 rows give 148, which is 37 RGBA pixels.
    const size_t zeile = s.zeilen.size() / size_t(s.hoehe);
    std::vector<png_bytep> z(static_cast<size_t>(s.hoehe));
    for (int y = 0; y < s.hoehe; ++y)
        z[size_t(y)] = const_cast<png_bytep>(s.zeilen.data() + size_t(y) * zeile);
    const bool ok = schreiben(png, info, s, z.data());
    png_destroy_write_struct(&png, &info);
    return ok ? aus : QByteArray();
}

QByteArray pngChunk(const char typ[4], const QByteArray& daten) {
    QByteArray c;
    uchar laenge[4];
    qToBigEndian(quint32(daten.size()), laenge);
    c.append(reinterpret_cast<const char*>(laenge), 4);
    c.append(typ, 4);
    c += daten;
    // The checksum covers type and data but not the length, as PNG requires.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(typ), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(daten.constData()), uInt(daten.size()));
    uchar crcBytes[4];
    qToBigEndian(quint32(crc), crcBytes);
    c.append(reinterpret_cast<const char*>(crcBytes), 4);
    return c;
}

} // namespace kreidolin::test
