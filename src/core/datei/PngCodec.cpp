/*
 * Decodes and encodes PNG pictures through libpng, to and from 32-bit QImage pixels, and can
 * measure a picture without decoding it. The PngLesen variants set up a LeseKontext for memory or
 * a device and share lesen, which checks header, data size and budget before it allocates any
 * pixels. Writing runs from PngSchreiben through schreiben into the device. The context structs
 * carry the source or target and the first error text through libpng's callbacks.
 */
#include "core/datei/PngCodec.h"

#include <QBuffer>
#include <QtEndian>
#include <cstring>
#include <png.h>
#include <vector>

#include "core/modell/Resampling.h"

// libpng reports errors by longjmp. Every function below that calls setjmp holds only trivial
// locals, and so do libpng's frames and our callbacks: the jump never skips a destructor. The
// C++ objects (the image, the row table) live in the callers, outside the jumped-over range.

namespace kreidolin {
namespace {

// Deflate cannot shrink data by more than about 1032:1; a stream that claims more pixels than
// its remaining bytes could ever hold is cut off, and is refused before its rows are allocated.
constexpr qint64 kMaxDeflateVerhaeltnis = 1100;
constexpr png_alloc_size_t kMaxChunkSpeicher = 8 * 1024 * 1024;
constexpr size_t kLesePuffer = 64 * 1024;

// A set geraet selects the device; otherwise daten and laenge apply. pos counts the bytes handed
// to libpng, which is how PngLesen reports what it consumed.
struct LeseKontext {
    const uchar* daten = nullptr; // memory source, or
    QIODevice* geraet = nullptr;  // device source
    qint64 laenge = 0;
    qint64 pos = 0;
    char fehler[200] = {};
};

struct SchreibKontext {
    QIODevice* geraet = nullptr;
    char fehler[200] = {};
};

// strncpy adds no terminator to a text that fills the space, so the last byte is set explicitly. A
// null text becomes an empty one.
void merkeFehler(char* ziel, size_t groesse, const char* text) {
    std::strncpy(ziel, text ? text : "", groesse - 1);
    ziel[groesse - 1] = '\0';
}

void lesenFehlerCb(png_structp png, png_const_charp text) {
    auto* k = static_cast<LeseKontext*>(png_get_error_ptr(png));
    // Keeps the first message, which is closest to the cause. The callback must not return to
    // libpng, hence the jump.
    if (k && k->fehler[0] == '\0') merkeFehler(k->fehler, sizeof k->fehler, text);
    png_longjmp(png, 1);
}

void schreibenFehlerCb(png_structp png, png_const_charp text) {
    auto* k = static_cast<SchreibKontext*>(png_get_error_ptr(png));
    if (k && k->fehler[0] == '\0') merkeFehler(k->fehler, sizeof k->fehler, text);
    png_longjmp(png, 1);
}

void warnungCb(png_structp, png_const_charp) {}

// Bytes of the decoded picture: ARGB32 rows as QImage lays them out.
qint64 bildBytes(png_uint_32 breite, png_uint_32 hoehe) {
    // Widened before multiplying, so that large sides do not overflow 32 bits. A picture of 1000 x
    // 500 needs 2,000,000 bytes.
    return qint64(breite) * 4 * qint64(hoehe);
}

void lesenCb(png_structp png, png_bytep ziel, size_t n) {
    auto* k = static_cast<LeseKontext*>(png_get_io_ptr(png));
    if (k->geraet) {
        const qint64 gelesen = k->geraet->read(reinterpret_cast<char*>(ziel), qint64(n));
        if (gelesen != qint64(n)) png_error(png, "Datenende vor dem Ende des Bildes");
        k->pos += gelesen;
        return;
    }
    // Compared by subtraction, so that no sum of position and length can overflow.
    if (qint64(n) > k->laenge - k->pos) png_error(png, "Datenende vor dem Ende des Bildes");
    std::memcpy(ziel, k->daten + k->pos, n);
    k->pos += qint64(n);
}

void schreibenCb(png_structp png, png_bytep daten, size_t n) {
    auto* k = static_cast<SchreibKontext*>(png_get_io_ptr(png));
    if (k->geraet->write(reinterpret_cast<const char*>(daten), qint64(n)) != qint64(n))
        png_error(png, "Schreiben abgelehnt");
}

// The device needs no flushing here, but libpng must be given a function: with a null pointer it
// falls back to its own, which treats the io pointer as a FILE.
void flushCb(png_structp) {}

struct BildKopf {
    png_uint_32 breite = 0;
    png_uint_32 hoehe = 0;
    size_t rohZeile = 0; // bytes of one stored row before filtering
    bool alpha = false;
};

// Reads the chunks up to the image data and sets the transforms that turn any PNG into 8-bit
// BGRA (ARGB32 in memory) without premultiplying.
bool kopfUndFormat(png_structp png, png_infop info, BildKopf* kopf) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_compression_buffer_size(png, kLesePuffer);
    png_read_info(png, info);
    kopf->breite = png_get_image_width(png, info);
    kopf->hoehe = png_get_image_height(png, info);
    // Has to be read before the transforms are set; after png_read_update_info the same call gives
    // the size of the converted row.
    kopf->rohZeile = png_get_rowbytes(png, info);
    const int farbtyp = png_get_color_type(png, info);
    const int tiefe = png_get_bit_depth(png, info);

    bool alpha = (farbtyp & PNG_COLOR_MASK_ALPHA) != 0;
    // Palette indices become RGB, and grey is widened to 8 bits and then to RGB further down, so
    // that each source type ends with four bytes per pixel.
    if (farbtyp == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
        // A palette's transparency table is its alpha channel.
        if (png_get_valid(png, info, PNG_INFO_tRNS)) {
            png_set_tRNS_to_alpha(png);
            alpha = true;
        }
    }
    if ((farbtyp == PNG_COLOR_TYPE_GRAY || farbtyp == PNG_COLOR_TYPE_GRAY_ALPHA) && tiefe < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (tiefe == 16) png_set_scale_16(png);
    if (farbtyp == PNG_COLOR_TYPE_GRAY || farbtyp == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // ARGB32 is one native 32-bit number per pixel, so little-endian memory holds B, G, R, A and
    // big-endian memory A, R, G, B. Pictures without alpha get an opaque filler byte in the alpha
    // position.
    png_set_bgr(png);
    if (!alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
#else
    if (alpha)
        png_set_swap_alpha(png);
    else
        png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
#endif
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    kopf->alpha = alpha;
    // The rows are written straight into the QImage, so a converted row must take exactly four
    // bytes per pixel. If it does not, no libpng error is set and lesen supplies the text.
    return png_get_rowbytes(png, info) == size_t(kopf->breite) * 4;
}

bool zeilenLesen(png_structp png, png_infop info, png_bytepp zeilen) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, zeilen);
    // Reads on to the end of the PNG, so that the source stands directly behind the picture and
    // the next item can be read from there.
    png_read_end(png, info);
    return true;
}

void setzeFehler(QString* fehler, const QString& text) {
    if (fehler) *fehler = text;
}

// verfuegbar is the number of bytes left in the source, or negative when unknown. Without a budget
// the picture's size counts against no limit but the side length. On failure the result is a null
// image and fehler holds the reason.
QImage lesen(LeseKontext& k, qint64 verfuegbar, QString* fehler, BildSpeicherBudget* budget) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &k, lesenFehlerCb, warnungCb);
    if (!png) {
        setzeFehler(fehler, QStringLiteral("PNG-Leser nicht verfügbar"));
        return {};
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        setzeFehler(fehler, QStringLiteral("PNG-Leser nicht verfügbar"));
        return {};
    }
    png_set_read_fn(png, &k, lesenCb);
    png_set_user_limits(png, kMaxBildKante, kMaxBildKante);
    png_set_chunk_malloc_max(png, kMaxChunkSpeicher);
    // libpng treats an oversized chunk as a benign error, which on reading is only a warning
    // and would allocate the chunk anyway; as an error the limit above holds.
    png_set_benign_errors(png, 0);

    QImage bild;
    BildKopf kopf;
    bool ok = kopfUndFormat(png, info, &kopf);
    if (!ok && k.fehler[0] == '\0')
        merkeFehler(k.fehler, sizeof k.fehler, "nicht unterstütztes Pixelformat");
    if (ok && verfuegbar >= 0) {
        // One filter byte is added per row. 10000 x 10000 pixels of 4 bytes make 400,010,000
        // bytes, so fewer than 363,645 remaining bytes are refused.
        const qint64 roh = qint64(kopf.rohZeile + 1) * qint64(kopf.hoehe);
        if (roh / kMaxDeflateVerhaeltnis > verfuegbar) {
            merkeFehler(k.fehler, sizeof k.fehler, "Datenende vor dem Ende des Bildes");
            ok = false;
        }
    }
    // Charged before the allocation; the refused amount is kept in the budget for the caller.
    if (ok && budget && !budget->nimm(bildBytes(kopf.breite, kopf.hoehe))) {
        budget->abgelehnt = bildBytes(kopf.breite, kopf.hoehe);
        merkeFehler(k.fehler, sizeof k.fehler, "Bilder zu groß für den Bildspeicher");
        ok = false;
    }
    if (ok) {
        bild = QImage(int(kopf.breite), int(kopf.hoehe), QImage::Format_ARGB32);
        if (bild.isNull()) {
            merkeFehler(k.fehler, sizeof k.fehler, "zu wenig Speicher für das Bild");
            ok = false;
        }
    }
    if (ok) {
        std::vector<png_bytep> zeilen(kopf.hoehe);
        uchar* basis = bild.bits();
        const qsizetype schritt = bild.bytesPerLine();
        for (png_uint_32 y = 0; y < kopf.hoehe; ++y)
            zeilen[y] = basis + qsizetype(y) * schritt;
        ok = zeilenLesen(png, info, zeilen.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    // A picture that broke off halfway is dropped, not returned in part.
    if (!ok) {
        setzeFehler(fehler,
                    QStringLiteral("PNG-Bild beschädigt: %1").arg(QString::fromUtf8(k.fehler)));
        return {};
    }
    setzeResampling(bild, Resampling::Linear);
    if (fehler) fehler->clear();
    return bild;
}

bool schreiben(png_structp png, png_infop info, png_uint_32 breite, png_uint_32 hoehe,
               png_bytepp zeilen, int stufe) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, breite, hoehe, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, stufe);
    png_write_info(png, info);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // Set after png_write_info, where libpng expects write transforms; it turns the pixels in
    // memory into the file's R, G, B, A order.
    png_set_bgr(png);
#else
    png_set_swap_alpha(png);
#endif
    png_write_image(png, zeilen);
    png_write_end(png, info);
    return true;
}

} // namespace

// Hops from chunk to chunk and reads only lengths, types and the header data. On success the
// device stands behind IEND, just as after decoding, so a document can be walked through without
// its pixels. The checksums are passed over unchecked.
QSize PngGroesseUeberspringen(QIODevice& geraet, QString* fehler) {
    auto kaputt = [&](const char* grund) {
        setzeFehler(fehler, QStringLiteral("PNG-Bild beschädigt: %1").arg(QLatin1String(grund)));
        return QSize();
    };
    char signatur[8];
    if (geraet.read(signatur, 8) != 8 ||
        png_sig_cmp(reinterpret_cast<png_const_bytep>(signatur), 0, 8))
        return kaputt("keine PNG-Signatur");
    QSize groesse;
    qint64 rohBytes = 0, datenBytes = 0;
    for (bool erster = true;; erster = false) {
        uchar kopf[8];
        if (geraet.read(reinterpret_cast<char*>(kopf), 8) != 8)
            return kaputt("Datenende vor dem Ende des Bildes");
        const quint32 laenge = qFromBigEndian<quint32>(kopf);
        if (laenge > PNG_UINT_31_MAX) return kaputt("Chunklänge ungültig");
        const QByteArrayView typ(reinterpret_cast<const char*>(kopf) + 4, 4);
        // Refuses both a first chunk that is not IHDR and a second IHDR later on.
        if (erster != (typ == "IHDR")) return kaputt("IHDR fehlt");
        qint64 rest = qint64(laenge) + 4; // data and CRC
        if (erster) {
            uchar ihdr[13];
            if (laenge != 13 || geraet.read(reinterpret_cast<char*>(ihdr), 13) != 13)
                return kaputt("IHDR ungültig");
            const quint32 b = qFromBigEndian<quint32>(ihdr);
            const quint32 h = qFromBigEndian<quint32>(ihdr + 4);
            if (b < 1 || h < 1 || b > quint32(kMaxBildKante) || h > quint32(kMaxBildKante))
                return kaputt("Bildgröße außerhalb der Grenzen");
            groesse = QSize(int(b), int(h));
            // Samples per pixel, indexed by the PNG colour type. Types 1 and 5 do not exist and
            // count as 0.
            const int kanaele[] = {1, 0, 3, 1, 2, 0, 4};
            const int farbtyp = ihdr[9] <= 6 ? kanaele[ihdr[9]] : 0;
            // Rows are rounded up to whole bytes, plus one filter byte each: 10 pixels of 1 bit
            // take 2 bytes, so 20 such rows make 40 + 20 = 60.
            rohBytes = (qint64(b) * farbtyp * ihdr[8] + 7) / 8 * qint64(h) + qint64(h);
            // The 13 data bytes have been read already, so only the checksum is left to skip.
            rest = 4;
        }
        if (typ == "IDAT") datenBytes += laenge;
        // The distance is checked against the size first, because seeking past the end of a file
        // can succeed.
        if (geraet.isSequential() || rest > geraet.size() - geraet.pos() ||
            !geraet.seek(geraet.pos() + rest))
            return kaputt("Datenende vor dem Ende des Bildes");
        if (typ == "IEND") break;
    }
    // The same refusal as decoding: more pixels than deflate could pack into the data.
    if (rohBytes / kMaxDeflateVerhaeltnis > datenBytes)
        return kaputt("Datenende vor dem Ende des Bildes");
    if (fehler) fehler->clear();
    return groesse;
}

// A refusal takes nothing, so a smaller picture may still fit afterwards.
bool BildSpeicherBudget::nimm(qint64 bytes) {
    if (bytes > rest_) return false;
    rest_ -= bytes;
    return true;
}

QImage PngLesen(const uchar* daten, qint64 laenge, qint64* verbraucht, QString* fehler) {
    LeseKontext k;
    k.daten = daten;
    // A negative length is treated as empty input and ends in an error from the first read.
    k.laenge = laenge < 0 ? 0 : laenge;
    QImage bild = lesen(k, k.laenge, fehler, nullptr);
    if (verbraucht) *verbraucht = k.pos;
    return bild;
}

QImage PngLesen(QIODevice& geraet, QString* fehler, BildSpeicherBudget* budget) {
    LeseKontext k;
    k.geraet = &geraet;
    // A sequential device cannot tell how much is left, so -1 switches the size check in lesen
    // off.
    const qint64 verfuegbar = geraet.isSequential() ? -1 : geraet.size() - geraet.pos();
    return lesen(k, verfuegbar, fehler, budget);
}

QImage PngLesen(const QByteArray& daten, QString* fehler) {
    return PngLesen(reinterpret_cast<const uchar*>(daten.constData()), daten.size(), nullptr,
                    fehler);
}

bool PngSchreiben(const QImage& bild, QIODevice& geraet, int zlibStufe) {
    if (bild.isNull()) return false;
    // Straight from the non-premultiplied pixels; any other format is converted once.
    // RGB32 holds the same bytes with an opaque alpha, so it needs no conversion either.
    const bool direkt =
        bild.format() == QImage::Format_ARGB32 || bild.format() == QImage::Format_RGB32;
    const QImage quelle = direkt ? bild : bild.convertToFormat(QImage::Format_ARGB32);
    if (quelle.isNull()) return false;
    const int hoehe = quelle.height();
    std::vector<png_bytep> zeilen(static_cast<size_t>(hoehe));
    // constScanLine avoids a deep copy of shared pixels. The cast only satisfies libpng's
    // parameter type; writing does not alter the rows.
    for (int y = 0; y < hoehe; ++y)
        zeilen[size_t(y)] = const_cast<png_bytep>(quelle.constScanLine(y));

    SchreibKontext k;
    k.geraet = &geraet;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &k, schreibenFehlerCb, warnungCb);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    png_set_write_fn(png, &k, schreibenCb, flushCb);
    const bool ok = schreiben(png, info, png_uint_32(quelle.width()), png_uint_32(hoehe),
                              zeilen.data(), zlibStufe);
    png_destroy_write_struct(&png, &info);
    return ok;
}

// Returns an empty array when encoding fails, never a partial PNG.
QByteArray PngKodieren(const QImage& bild, int zlibStufe) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (!PngSchreiben(bild, puffer, zlibStufe)) return {};
    puffer.close();
    return daten;
}

} // namespace kreidolin
