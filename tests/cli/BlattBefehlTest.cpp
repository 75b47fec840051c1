/*
 * Runs the tool's blatt command and checks the picture it writes by single pixels, then checks
 * that bad arguments give code 1, the usage text and no picture.
 */
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int werkzeug(const QStringList& args, QString* fehler = nullptr) {
    QProcess p;
    p.start(QStringLiteral(KREIDOLIN_TOOL), args);
    p.waitForFinished(60000);
    if (fehler) *fehler = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

TEST(BlattBefehl, DrawsTheSheetInItsSizeAndColours) {
    QTemporaryDir dir;
    const QString ziel = dir.filePath("kariert.png");
    // The size is width by height. One colour comes with a leading # and one without, so both
    // spellings are covered.
    ASSERT_EQ(werkzeug({"blatt", "kariert", "20", ziel, "--size", "600x800", "--linienfarbe",
                        "000080", "--hintergrund", "#FFFFE0"}),
              0);
    const QImage b(ziel);
    ASSERT_EQ(b.size(), QSize(600, 800));
    // Setting the alpha byte makes the value comparable with qRgb, which is opaque. Pixel 41,17 is
    // paper, so row 17 holds no line and the colour at 40,17 must belong to a vertical one.
    EXPECT_EQ(b.pixel(40, 17) | 0xFF000000u, qRgb(0, 0, 0x80));
    EXPECT_EQ(b.pixel(17, 760) | 0xFF000000u, qRgb(0, 0, 0x80));
    EXPECT_EQ(b.pixel(41, 17) | 0xFF000000u, qRgb(0xFF, 0xFF, 0xE0));

    const QString tabelle = dir.filePath("tabelle.png");
    ASSERT_EQ(werkzeug({"blatt", "tabelle", "6x2", tabelle, "--size", "800x600"}), 0);
    const QImage t(tabelle);
    // No colours are given here, so these are the defaults: grey lines on white. With even counts
    // the middle lines cross at the centre of the picture.
    EXPECT_EQ(t.pixel(400, 300) | 0xFF000000u, qRgb(0xB8, 0xB8, 0xB8));
    EXPECT_EQ(t.pixel(39, 300) | 0xFF000000u, qRgb(0xFF, 0xFF, 0xFF));
}

TEST(BlattBefehl, BadArgumentsFailWithTheUsage) {
    QTemporaryDir dir;
    const QString ziel = dir.filePath("x.png");
    // In order: unknown kind, count of zero, table without its second number, size over the limit,
    // colour given as a word, option without its value.
    const std::vector<QStringList> faelle{{"blatt", "wellen", "3", ziel},
                                          {"blatt", "linien", "0", ziel},
                                          {"blatt", "tabelle", "6", ziel},
                                          {"blatt", "linien", "10", ziel, "--size", "99999x10"},
                                          {"blatt", "linien", "10", ziel, "--linienfarbe", "rot"},
                                          {"blatt", "linien", "10", ziel, "--size"}};
    for (const QStringList& args : faelle) {
        QString fehler;
        EXPECT_EQ(werkzeug(args, &fehler), 1) << args.join(' ').toStdString();
        EXPECT_TRUE(fehler.startsWith("Gebrauch: kreidolin-tool blatt")) << fehler.toStdString();
    }
    EXPECT_FALSE(QFile::exists(ziel));
}

} // namespace
