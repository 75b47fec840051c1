/*
 * Checks the PNG reader and writer against each other and against streams built sample by sample
 * with libpng. Hand-made streams cover the colour types, depths and interlacing that the reader
 * must turn into 8-bit ARGB, while round trips through PngKodieren cover the writer. Damaged,
 * truncated or oversized streams must come back as a null image with a reason. Those streams are
 * spliced together from a good one, so their byte offsets follow the PNG chunk layout.
 */
#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>
#include <png.h>
#include <cstring>
#include <random>

#include "DokumentTestHilfen.h"
#include "PngTestHilfen.h"
#include "core/datei/PngCodec.h"
#include "core/modell/Resampling.h"

using namespace kreidolin;
using namespace kreidolin::test;

namespace {

QImage lies(const QByteArray& png, QString* fehler = nullptr) {
    return PngLesen(png, fehler);
}

QRgb px(const QImage& b, int x, int y) {
    return b.pixel(x, y);
}

// The IHDR of a stream written by the codec, and the first two bytes of its zlib data.
struct Aufbau {
    int breite, hoehe, tiefe, farbtyp;
    uchar zlib0, zlib1;
};

Aufbau aufbau(const QByteArray& png) {
    const auto* d = reinterpret_cast<const uchar*>(png.constData());
    Aufbau a{};
    // The signature takes 8 bytes, then the IHDR length and type 4 each, so the width starts at
    // 16, the height at 20, and depth and colour type follow at 24 and 25.
    a.breite = int(qFromBigEndian<quint32>(d + 16));
    a.hoehe = int(qFromBigEndian<quint32>(d + 20));
    a.tiefe = d[24];
    a.farbtyp = d[25];
    // The stream must contain an IDAT chunk; its data begins right behind the four letters of the
    // type.
    const int idat = int(png.indexOf("IDAT"));
    a.zlib0 = d[idat + 4];
    a.zlib1 = d[idat + 5];
    return a;
}

} // namespace

TEST(PngLesen, GrauInAllenTiefenWirdDeckendesGrau) {
    struct Fall {
        int tiefe;
        unsigned char zeile; // one byte holding the first samples
        int erwartet;        // grey of the first pixel
    };
    // Samples sit in the high bits and are stretched to 0 to 255: 0x40 at 2 bits is sample 1,
    // giving 1 * 85 = 0x55, and 0x80 at 4 bits is sample 8, giving 8 * 17 = 0x88.
    const Fall faelle[] = {{1, 0x80, 255}, {2, 0x40, 0x55}, {4, 0x80, 0x88}, {8, 0x37, 0x37}};
    for (const Fall& f : faelle) {
        RohPng s;
        s.breite = 1;
        s.hoehe = 1;
        s.farbtyp = PNG_COLOR_TYPE_GRAY;
        s.tiefe = f.tiefe;
        s.zeilen = {f.zeile};
        const QImage b = lies(pngErzeugen(s));
        ASSERT_FALSE(b.isNull()) << f.tiefe;
        EXPECT_EQ(b.format(), QImage::Format_ARGB32);
        EXPECT_EQ(px(b, 0, 0), qRgba(f.erwartet, f.erwartet, f.erwartet, 255)) << f.tiefe;
    }
}

TEST(PngLesen, SechzehnBitWerdenAufAchtSkaliert) {
    RohPng s;
    s.breite = 2;
    s.hoehe = 1;
    s.farbtyp = PNG_COLOR_TYPE_RGB_ALPHA;
    s.tiefe = 16;
    // Two bytes per sample, high byte first, and four samples per pixel. Dividing by 257 gives the
    // expected values: 0x8080 becomes 128, and 0x1234 becomes about 18.1, hence 0x12.
    s.zeilen = {0xFF, 0xFF, 0x00, 0x00, 0x80, 0x80, 0x80, 0x80,
                0x00, 0x00, 0x12, 0x34, 0xFF, 0xFF, 0x00, 0x00};
    const QImage b = lies(pngErzeugen(s));
    ASSERT_FALSE(b.isNull());
    EXPECT_EQ(px(b, 0, 0), qRgba(255, 0, 128, 128));
    EXPECT_EQ(px(b, 1, 0), qRgba(0, 0x12, 255, 0));
}

TEST(PngLesen, PaletteMitTransparenzBehaeltIhrAlpha) {
    RohPng s;
    s.breite = 3;
    s.hoehe = 1;
    s.farbtyp = PNG_COLOR_TYPE_PALETTE;
    s.tiefe = 8;
    s.palette = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    s.trnsAlpha = {0, 128}; // the third entry has none: opaque
    s.zeilen = {0, 1, 2};
    const QImage b = lies(pngErzeugen(s));
    ASSERT_FALSE(b.isNull());
    // The colour must survive even at alpha 0, which a detour through premultiplied pixels would
    // lose.
    EXPECT_EQ(px(b, 0, 0), qRgba(10, 20, 30, 0));
    EXPECT_EQ(px(b, 1, 0), qRgba(40, 50, 60, 128));
    EXPECT_EQ(px(b, 2, 0), qRgba(70, 80, 90, 255));
}

TEST(PngLesen, GepacktePaletteUndSechzehnBitGrau) {
    RohPng pal;
    pal.breite = 3;
    pal.hoehe = 1;
    pal.farbtyp = PNG_COLOR_TYPE_PALETTE;
    pal.tiefe = 4;
    pal.palette = {0, 0, 0, 255, 0, 0, 0, 0, 255};
    // Three 4-bit indices need 12 bits, so the row takes two bytes and the last four bits are
    // padding.
    pal.zeilen = {0x12, 0x00}; // indices 1, 2, 0
    const QImage p = lies(pngErzeugen(pal));
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(px(p, 0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(px(p, 1, 0), qRgba(0, 0, 255, 255));
    EXPECT_EQ(px(p, 2, 0), qRgba(0, 0, 0, 255));

    RohPng grau;
    grau.breite = 2;
    grau.hoehe = 1;
    grau.farbtyp = PNG_COLOR_TYPE_GRAY;
    grau.tiefe = 16;
    grau.zeilen = {0xFF, 0xFF, 0x80, 0x80};
    const QImage g = lies(pngErzeugen(grau));
    ASSERT_FALSE(g.isNull());
    EXPECT_EQ(px(g, 0, 0), qRgba(255, 255, 255, 255));
    EXPECT_EQ(px(g, 1, 0), qRgba(128, 128, 128, 255));
}

TEST(PngLesen, GrauMitAlphaUndRgbMitTransparenzfarbe) {
    RohPng ga;
    ga.breite = 2;
    ga.hoehe = 1;
    ga.farbtyp = PNG_COLOR_TYPE_GRAY_ALPHA;
    // Pairs of grey and alpha at the default depth of 8; the grey value is repeated in all three
    // colours.
    ga.zeilen = {100, 7, 200, 255};
    const QImage b = lies(pngErzeugen(ga));
    ASSERT_FALSE(b.isNull());
    EXPECT_EQ(px(b, 0, 0), qRgba(100, 100, 100, 7));
    EXPECT_EQ(px(b, 1, 0), qRgba(200, 200, 200, 255));

    // A single transparent colour is no alpha channel: the picture stays opaque.
    RohPng rgb;
    rgb.breite = 1;
    rgb.hoehe = 1;
    rgb.farbtyp = PNG_COLOR_TYPE_RGB;
    rgb.zeilen = {1, 2, 3};
    rgb.trnsFarbe = true;
    rgb.trnsR = 1;
    rgb.trnsG = 2;
    rgb.trnsB = 3;
    const QImage c = lies(pngErzeugen(rgb));
    ASSERT_FALSE(c.isNull());
    EXPECT_EQ(px(c, 0, 0), qRgba(1, 2, 3, 255));
}

TEST(PngLesen, InterlacedGibtDieGleichenPixel) {
    const QImage quelle = fotoBild(37, 23, 5, true);
    RohPng s;
    s.breite = 37;
    s.hoehe = 23;
    s.farbtyp = PNG_COLOR_TYPE_RGB_ALPHA;
    s.interlaced = true;
    // The samples are given in plain row order; libpng spreads them over the interlace passes when
    // writing, and the reader has to put them back.
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) {
            const QRgb p = quelle.pixel(x, y);
            s.zeilen.insert(s.zeilen.end(),
                            {uchar(qRed(p)), uchar(qGreen(p)), uchar(qBlue(p)), uchar(qAlpha(p))});
        }
    const QImage b = lies(pngErzeugen(s));
    EXPECT_TRUE(gleichePixel(b, quelle));
    // The picture that was read also carries a resampling setting, which is Linear here.
    EXPECT_EQ(resampling(b), Resampling::Linear);
}

TEST(PngLesen, LiestGenauEinenStromVomGeraet) {
    const QByteArray a = PngKodieren(fotoBild(20, 10, 1), 5);
    const QByteArray b = PngKodieren(fotoBild(7, 9, 2, true), 5);
    // The tail stands for any data that follows the pictures and must be left unread.
    QByteArray beide = a + b + "REST";
    QBuffer puffer(&beide);
    ASSERT_TRUE(puffer.open(QIODevice::ReadOnly));
    const QImage erstes = PngLesen(puffer);
    EXPECT_EQ(erstes.size(), QSize(20, 10));
    // The device must stand directly behind the first stream, without read-ahead, because the next
    // call starts at that position and expects a signature there.
    EXPECT_EQ(puffer.pos(), a.size());
    const QImage zweites = PngLesen(puffer);
    EXPECT_TRUE(gleichePixel(zweites, fotoBild(7, 9, 2, true)));
    EXPECT_EQ(puffer.pos(), a.size() + b.size());

    qint64 verbraucht = 0;
    // The overload for memory has no device position, so it reports the length of the one stream
    // it read through the last parameter.
    PngLesen(reinterpret_cast<const uchar*>(beide.constData()), beide.size(), &verbraucht);
    EXPECT_EQ(verbraucht, a.size());
}

TEST(PngSchreiben, HalbtransparentePixelUeberlebenGenau) {
    QImage bild(256, 4, QImage::Format_ARGB32);
    for (int x = 0; x < 256; ++x) {
        // Row 0 runs through all 256 alpha values with a fixed colour, and row 3 pairs rising grey
        // with falling alpha.
        bild.setPixel(x, 0, qRgba(255, 0, 17, x));
        // Alpha 1 is the hardest case: premultiplied to 8 bits, a colour value of 200 would round
        // to 1 and come back as 255.
        bild.setPixel(x, 1, qRgba(x, 255 - x, 3, 1));
        bild.setPixel(x, 2, qRgba(200, 100, 50, 254));
        bild.setPixel(x, 3, qRgba(x, x, x, 255 - x));
    }
    const QByteArray png = PngKodieren(bild, 5);
    EXPECT_TRUE(gleichePixel(lies(png), bild));
}

TEST(PngSchreiben, AchtBitRgbaMitZlibStufeFuenf) {
    const QByteArray png = PngKodieren(fotoBild(40, 30, 3), 5);
    const Aufbau a = aufbau(png);
    EXPECT_EQ(a.breite, 40);
    EXPECT_EQ(a.hoehe, 30);
    EXPECT_EQ(a.tiefe, 8);
    EXPECT_EQ(a.farbtyp, PNG_COLOR_TYPE_RGB_ALPHA);
    // zlib header: deflate, level class "fast" (levels 2 to 5; the default 6 would be class 2).
    EXPECT_EQ(a.zlib0 & 0x0F, 8);
    EXPECT_EQ(a.zlib1 >> 6, 1);
}

TEST(PngSchreiben, AndereFormateWerdenUmgewandelt) {
    // Three RGB888 pixels fill 9 bytes, while QImage aligns rows to 12; the pixel tested in the
    // second row comes out right only if that padding is respected.
    QImage rgb(3, 2, QImage::Format_RGB888);
    rgb.fill(QColor(1, 2, 3));
    const QImage b = lies(PngKodieren(rgb, 5));
    EXPECT_EQ(px(b, 2, 1), qRgba(1, 2, 3, 255));
    QImage rgb32(2, 1, QImage::Format_RGB32);
    rgb32.fill(QColor(9, 8, 7));
    EXPECT_EQ(px(lies(PngKodieren(rgb32, 5)), 1, 0), qRgba(9, 8, 7, 255));
    QImage vor(1, 1, QImage::Format_ARGB32_Premultiplied);
    // The values are already premultiplied, as none exceeds alpha 128. Only alpha is compared,
    // because the conversion back changes the colours: 100 becomes about 199.
    vor.setPixel(0, 0, qRgba(100, 50, 0, 128));
    EXPECT_EQ(qAlpha(px(lies(PngKodieren(vor, 5)), 0, 0)), 128);
    // A null image gives an empty array instead of a stream without pixels.
    EXPECT_TRUE(PngKodieren(QImage(), 5).isEmpty());
}

namespace {

QByteArray ihdr(quint32 breite, quint32 hoehe, int tiefe, int farbtyp) {
    // The last three bytes, for compression, filter and interlace method, stay 0, the standard
    // methods without interlacing.
    QByteArray d(13, '\0');
    qToBigEndian(breite, reinterpret_cast<uchar*>(d.data()));
    qToBigEndian(hoehe, reinterpret_cast<uchar*>(d.data()) + 4);
    d[8] = char(tiefe);
    d[9] = char(farbtyp);
    return pngChunk("IHDR", d);
}

const QByteArray kSignatur("\x89PNG\r\n\x1a\n", 8);

} // namespace

TEST(PngLesen, FeindlicheStroemeGebenNullbildMitGrund) {
    const QByteArray gut = PngKodieren(fotoBild(16, 16, 9), 5);
    const int idat = int(gut.indexOf("IDAT"));

    QByteArray crcKaputt = gut;
    // The data changes while the stored CRC stays, so the chunk no longer matches its checksum.
    crcKaputt[idat + 10] = char(crcKaputt[idat + 10] ^ 0x55);

    // Damaged deflate data with a correct CRC.
    const quint32 idatLaenge = qFromBigEndian<quint32>(gut.constData() + idat - 4);
    QByteArray zlibDaten = gut.mid(idat + 4, idatLaenge);
    // Starting at index 2 leaves the two-byte zlib header intact, so the error lies in the
    // compressed data itself.
    for (int i = 2; i < zlibDaten.size(); i += 3)
        zlibDaten[i] = char(0xFF);
    const QByteArray zlibKaputt =
        gut.left(idat - 4) + pngChunk("IDAT", zlibDaten) + gut.mid(idat + 4 + int(idatLaenge) + 4);

    const QByteArray iend = pngChunk("IEND", {});
    // The header announces 20000 * 20000 pixels, 1.6 GB at four bytes each, with only five bytes
    // of data behind it.
    const QByteArray riesig = kSignatur + ihdr(20000, 20000, 8, 6) +
                              pngChunk("IDAT", QByteArray("\x78\x5e\x01\x00\x00", 5)) + iend;
    const QByteArray zuBreit = kSignatur + ihdr(20001, 1, 8, 6) + iend;
    const QByteArray nullHoch = kSignatur + ihdr(5, 0, 8, 6) + iend;

    struct Fall {
        const char* name;
        QByteArray daten;
    };
    const Fall faelle[] = {
        {"leer", QByteArray()},
        {"keine Signatur", QByteArray("GIF89a..........")},
        {"CRC", crcKaputt},
        {"zlib", zlibKaputt},
        {"abgeschnitten", gut.left(gut.size() - 5)},
        {"nur Kopf", gut.left(40)},
        {"riesig", riesig},
        {"zu breit", zuBreit},
        {"Höhe 0", nullHoch},
    };
    for (const Fall& f : faelle) {
        QString grund;
        const QImage b = lies(f.daten, &grund);
        EXPECT_TRUE(b.isNull()) << f.name;
        // A null image alone is not enough: each refusal must also fill in the reason.
        EXPECT_FALSE(grund.isEmpty()) << f.name;
    }
}

TEST(PngLesen, AbgeschnittenAnJederStelle) {
    const QByteArray gut = PngKodieren(fotoBild(9, 7, 4, true), 5);
    // Each proper prefix must fail, from the empty one to the one lacking only the last byte of
    // the closing chunk; a partly decoded picture is never returned.
    for (int n = 0; n < gut.size(); ++n)
        EXPECT_TRUE(lies(gut.left(n)).isNull()) << n;
    // The whole stream must still be readable, otherwise the loop above would prove nothing.
    EXPECT_FALSE(lies(gut).isNull());
}

TEST(PngLesen, UebergrosseChunksWerdenNichtAngelegt) {
    const QByteArray gut = PngKodieren(fotoBild(4, 4, 1), 5);
    // The signature has 8 bytes and the IHDR chunk 4 + 4 + 13 + 4 = 25, so extra chunks can be
    // inserted at offset 33, between two complete chunks.
    const int nachIhdr = 8 + 25;
    QByteArray langeLaenge(8, '\0');
    // This is the largest length PNG allows for a chunk, yet only 11 bytes are supplied for it, so
    // the reader has to refuse on the announced length alone.
    qToBigEndian<quint32>(0x7FFFFFFF, reinterpret_cast<uchar*>(langeLaenge.data()));
    std::memcpy(langeLaenge.data() + 4, "tEXt", 4);
    struct Fall {
        const char* name;
        QByteArray chunk;
    };
    const Fall faelle[] = {
        {"9 MiB Text", pngChunk("tEXt", QByteArray("Comment\0", 8) +
                                            QByteArray(9 * 1024 * 1024, 'a'))},
        {"Länge 2^31 - 1", langeLaenge + QByteArray("Comment\0abc", 11)},
    };
    for (const Fall& f : faelle) {
        QString grund;
        const QImage b = lies(gut.left(nachIhdr) + f.chunk + gut.mid(nachIhdr), &grund);
        EXPECT_TRUE(b.isNull()) << f.name;
        // The wording of the reason proves that the size caused the refusal, and not the data that
        // is missing or misplaced afterwards.
        EXPECT_TRUE(grund.contains("too large")) << f.name << ": " << grund.toStdString();
    }
    // A text chunk of ordinary size is no reason to refuse the picture.
    const QByteArray kurz = pngChunk("tEXt", QByteArray("Comment\0kurz", 12));
    EXPECT_FALSE(lies(gut.left(nachIhdr) + kurz + gut.mid(nachIhdr)).isNull());
}
