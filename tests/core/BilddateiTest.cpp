/*
 * Writes pictures into a temporary folder with BildSpeichern and reads them back with BildLaden,
 * checking the file format, the pixels and the behaviour on failure. A FakeUiPort records the
 * messages and the depth of the wait cursor, so the tests can see whether an error was shown and
 * whether the cursor was restored.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/datei/Bilddatei.h"
#include "core/modell/Resampling.h"
#include "support/FakeUiPort.h"
#include "support/QtPrinters.h"

using namespace kreidolin;

namespace {

QImage probebild() {
    QImage b(20, 10, QImage::Format_ARGB32);
    // The left ten columns are opaque and the rest have alpha 100, so a format that loses
    // transparency can be told from one that keeps it. The colour values stay below 256 (at most
    // 19 * 12 = 228).
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            b.setPixel(x, y, qRgba(x * 12, y * 25, 128, x < 10 ? 255 : 100));
    return b;
}

QByteArray anfang(const QString& pfad, int n) {
    QFile f(pfad);
    // A file that cannot be opened gives an empty array, which then fails the comparison with the
    // signature.
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

} // namespace

TEST(BildSpeichern, ChoosesTheFormatByTheLowerCasedExtension) {
    QTemporaryDir dir;
    struct Fall {
        const char* name;
        QByteArray signatur;
    };
    // Only jpg and png, in upper or lower case, select their formats. Everything else is written
    // as BMP, including "jpeg" and a name without an extension.
    const Fall faelle[] = {
        {"foto.JPG", QByteArray("\xFF\xD8\xFF", 3)},
        {"foto.jpg", QByteArray("\xFF\xD8\xFF", 3)},
        {"bild.Png", QByteArray("\x89PNG", 4)},
        {"bild.bmp", QByteArray("BM")},
        {"bild.jpeg", QByteArray("BM")},
        {"ohne_endung", QByteArray("BM")},
    };
    for (const auto& f : faelle) {
        test::FakeUiPort ui;
        const QString pfad = dir.filePath(f.name);
        EXPECT_TRUE(BildSpeichern(probebild(), pfad, ui)) << f.name;
        EXPECT_EQ(anfang(pfad, int(f.signatur.size())), f.signatur) << f.name;
        EXPECT_TRUE(ui.meldungen.empty());
        EXPECT_EQ(ui.warteCursorTiefe, 0);
    }
}

TEST(BildLaden, PngKeepsEveryPixelJpegIsOpaque) {
    QTemporaryDir dir;
    test::FakeUiPort ui;
    ASSERT_TRUE(BildSpeichern(probebild(), dir.filePath("a.png"), ui));
    const QImage png = BildLaden(dir.filePath("a.png"), ui);
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.format(), QImage::Format_ARGB32);
    EXPECT_EQ(png, probebild());
    EXPECT_EQ(resampling(png), Resampling::Linear);

    ASSERT_TRUE(BildSpeichern(probebild(), dir.filePath("a.jpg"), ui));
    const QImage jpg = BildLaden(dir.filePath("a.jpg"), ui);
    ASSERT_EQ(jpg.size(), QSize(20, 10));
    // Row 5 crosses both halves, so the columns from 10 on had alpha 100 before saving.
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(qAlpha(jpg.pixel(x, 5)), 255);
    // Quality 99 keeps the colours close.
    EXPECT_NEAR(qRed(jpg.pixel(5, 5)), qRed(probebild().pixel(5, 5)), 8);
    EXPECT_TRUE(ui.meldungen.empty());
}

TEST(BildLaden, AMissingOrDamagedFileGivesNoPicture) {
    QTemporaryDir dir;
    test::FakeUiPort ui;
    QFile f(dir.filePath("kaputt.png"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The eight signature bytes are correct and only the content is broken, so the file is
    // recognised as PNG but cannot be decoded.
    f.write("\x89PNG\r\n\x1a\nnonsense");
    f.close();
    EXPECT_TRUE(BildLaden(dir.filePath("kaputt.png"), ui).isNull());
    EXPECT_TRUE(BildLaden(dir.filePath("fehlt.jpg"), ui).isNull());
    EXPECT_EQ(ui.warteCursorTiefe, 0);
}

TEST(BildSpeichern, AFailureNamesThePath) {
    QTemporaryDir dir;
    test::FakeUiPort ui;
    // The folder "fehlt" is not created, so the file cannot be either.
    const QString pfad = dir.filePath("fehlt/bild.png");
    EXPECT_FALSE(BildSpeichern(probebild(), pfad, ui));
    EXPECT_EQ(ui.texte("fehler"), QStringList{"Datei konnte nicht erstellt werden:\r\n" + pfad});
}

// Qt's own readers take the program's picture budget as their limit: a picture within it is
// read, one beyond it is refused before it is decoded.
TEST(BildLaden, QtsReadersFollowThePictureBudget) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath("gross.jpg");
    QImage foto(2500, 2000, QImage::Format_RGB32); // 20 MB decoded
    foto.fill(qRgb(90, 140, 60));
    ASSERT_TRUE(foto.save(pfad, "JPEG"));
    test::FakeUiPort ui;
    BildleserGrenzeSetzen(16);
    EXPECT_TRUE(BildLaden(pfad, ui).isNull());
    BildleserGrenzeSetzen(64);
    EXPECT_EQ(BildLaden(pfad, ui).size(), QSize(2500, 2000));
    // The limit belongs to no object and outlasts this test, so the small values must not stay in
    // force for the tests that follow.
    BildleserGrenzeSetzen(256);
}
