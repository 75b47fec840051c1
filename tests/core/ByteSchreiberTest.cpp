/*
 * Writes the same sequence of text, numbers and pictures with immediate and with parallel picture
 * encoding and requires identical bytes for different thread counts. The stream is gathered in
 * memory through a QBuffer, and abschliessen() has to come last, since the parallel writer hands
 * nothing to the device before it. Further tests cover that delay and the errors for a device that
 * refuses writes and for a null picture.
 */
#include <QBuffer>
#include <QThreadPool>
#include <gtest/gtest.h>

#include "core/datei/ByteSchreiber.h"
#include "core/datei/PngCodec.h"

namespace kreidolin {
namespace {

// Colours follow from position and seed, so that swapped pictures show up as different bytes:
// pixel (1, 0) with saat 0 has red 7, green 0, blue 1 and alpha 1.
QImage verlauf(int breite, int hoehe, int saat) {
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            bild.setPixel(x, y,
                          qRgba((x * 7 + saat) % 256, (y * 3 + saat) % 256, (x ^ y) % 256,
                                (x + y + saat) % 256));
    return bild;
}

// Pictures of different sizes between the other primitives, so that the largest-first
// encoding order differs from the order in the stream.
void schreibeFolge(ByteSchreiber& s, const std::vector<QImage>& bilder) {
    s.string(QStringLiteral("Kopf äöü"));
    for (size_t i = 0; i < bilder.size(); ++i) {
        s.int32(qint32(i));
        s.dbl(0.25 * double(i));
        s.bild(bilder[i]);
    }
    s.rechteck({0.1, 0.2, 0.3, 0.4});
    s.abschliessen();
}

QByteArray strom(Bildkodierung art, const std::vector<QImage>& bilder) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    ByteSchreiber s(puffer, art);
    schreibeFolge(s, bilder);
    return daten;
}

class ParalleleBilder : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // The pool is shared by the whole process, so the old limit is kept for TearDown.
        vorher_ = QThreadPool::globalInstance()->maxThreadCount();
        QThreadPool::globalInstance()->setMaxThreadCount(GetParam());
    }
    void TearDown() override { QThreadPool::globalInstance()->setMaxThreadCount(vorher_); }
    int vorher_ = 1;
};

TEST_P(ParalleleBilder, GibtGenauDieBytesDesSeriellenSchreibers) {
    std::vector<QImage> bilder;
    // Widths jump, 20, 205, 57, 242 and so on, while heights grow by 11, so the order by size is
    // not the order in the list.
    for (int i = 0; i < 9; ++i)
        bilder.push_back(verlauf(20 + 37 * ((i * 5) % 9), 10 + 11 * i, i));
    bilder.push_back(QImage(1, 1, QImage::Format_RGB32)); // converted and still in order
    bilder.back().fill(Qt::red);
    const QByteArray seriell = strom(Bildkodierung::Sofort, bilder);
    ASSERT_FALSE(seriell.isEmpty());
    EXPECT_EQ(strom(Bildkodierung::Parallel, bilder), seriell);
    EXPECT_EQ(strom(Bildkodierung::Parallel, {}), strom(Bildkodierung::Sofort, {}));
}

INSTANTIATE_TEST_SUITE_P(Threads, ParalleleBilder, ::testing::Values(1, 4, 16));

TEST(ParalleleBilder, NichtsErreichtDasGeraetVorDemAbschluss) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    ByteSchreiber s(puffer, Bildkodierung::Parallel);
    s.int32(7);
    s.bild(verlauf(30, 30, 1));
    EXPECT_TRUE(daten.isEmpty());
    s.abschliessen();
    // The number alone takes 4 bytes, so more than that means the picture arrived too.
    EXPECT_GT(daten.size(), 4);
}

TEST(ParalleleBilder, AbgelehntesGeraetUndNullbildWerfen) {
    QByteArray daten;
    QBuffer lesend(&daten);
    lesend.open(QIODevice::ReadOnly); // refuses every write
    ByteSchreiber s(lesend, Bildkodierung::Parallel);
    // Neither this call nor the next may throw; the refusal has to show on finishing.
    s.int32(1);
    s.bild(verlauf(8, 8, 2));
    EXPECT_THROW(s.abschliessen(), SchreibFehler);

    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    ByteSchreiber t(puffer, Bildkodierung::Parallel);
    EXPECT_THROW(t.bild(QImage()), SchreibFehler);
}

} // namespace
} // namespace kreidolin
