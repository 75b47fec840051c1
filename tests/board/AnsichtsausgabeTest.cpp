/*
 * Exports a view to PNG, JPG or BMP files and copies it to the clipboard, checking results and
 * messages. An export test queues the file dialog's answer in ui.eingaben, calls
 * AnsichtExportieren, then looks at the return value, the messages the fake port kept and the
 * temporary folder. The clipboard test runs outside the fixture and needs a QGuiApplication to
 * exist.
 */
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "board/Ansichtsausgabe.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

namespace {

const QString kFalscheEndung =
    QStringLiteral("Speichern fehlgeschlagen wegen ungültiger Dateinamenserweiterung.");

// A view with a distinct colour in each half, so a mirrored or cropped file shows.
QImage ansicht() {
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(QColor(200, 30, 30));
    // Columns 20 to 39 turn blue and 0 to 19 stay red, so the sample points (5, 5) and (35, 25)
    // lie well away from the seam.
    for (int y = 0; y < 30; ++y)
        for (int x = 20; x < 40; ++x)
            bild.setPixel(x, y, qRgb(20, 40, 220));
    return bild;
}

class Ansichtsausgabe : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiPort ui;

    // Four bytes are enough for the longest signature compared here. A file that cannot be opened
    // gives an empty array, which starts with no signature and so fails the check.
    QByteArray kopf(const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.read(4) : QByteArray();
    }
};

TEST_F(Ansichtsausgabe, TheExtensionChoosesTheFormatInAnyCase) {
    const struct {
        const char* name;
        QByteArray kopf;
    } faelle[] = {
        {"a.png", "\x89PNG"},      {"b.PNG", "\x89PNG"}, {"c.jpg", "\xFF\xD8\xFF"},
        {"d.JpG", "\xFF\xD8\xFF"}, {"e.bmp", "BM"},      {"f.BMP", "BM"},
    };
    for (const auto& f : faelle) {
        const QString pfad = dir.filePath(f.name);
        ui.eingaben.push_back(pfad);
        EXPECT_TRUE(AnsichtExportieren(ansicht(), ui)) << f.name;
        EXPECT_TRUE(kopf(pfad).startsWith(f.kopf)) << f.name;
        const QImage gelesen(pfad);
        // Stops here on a wrong size, because the pixel reads below need valid coordinates.
        ASSERT_EQ(gelesen.size(), QSize(40, 30)) << f.name;
        // JPEG is lossy: the halves stay far apart in colour.
        EXPECT_GT(qRed(gelesen.pixel(5, 5)), 150) << f.name;
        EXPECT_GT(qBlue(gelesen.pixel(35, 25)), 150) << f.name;
    }
    EXPECT_TRUE(ui.texte("fehler").isEmpty());
}

TEST_F(Ansichtsausgabe, OtherExtensionsAreRefusedAndWriteNothing) {
    for (const char* name : {"a.jpeg", "b.gif", "c", "d.png.txt", "e.tif"}) {
        // The messages pile up over the rounds, and the comparison below expects exactly one
        // error.
        ui.meldungen.clear();
        const QString pfad = dir.filePath(name);
        ui.eingaben.push_back(pfad);
        EXPECT_FALSE(AnsichtExportieren(ansicht(), ui)) << name;
        EXPECT_EQ(ui.texte("fehler"), QStringList{kFalscheEndung}) << name;
        EXPECT_FALSE(QFile::exists(pfad)) << name;
    }
}

TEST_F(Ansichtsausgabe, TheFileDialogHasItsTitleAndCancellingWritesNothing) {
    // An empty optional is the answer of a cancelled dialog.
    ui.eingaben.push_back(std::nullopt);
    EXPECT_FALSE(AnsichtExportieren(ansicht(), ui));
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].art, "speichern");
    EXPECT_EQ(ui.meldungen[0].text, "Ansicht in Bilddatei speichern");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(Ansichtsausgabe, AnUnwritableFolderGetsTheErrorNamingThePath) {
    // The extension is valid, but the folder "fehlt" is not created, so it is the writing that
    // fails.
    const QString pfad = dir.filePath("fehlt/bild.png");
    ui.eingaben.push_back(pfad);
    EXPECT_FALSE(AnsichtExportieren(ansicht(), ui));
    ASSERT_EQ(ui.texte("fehler").size(), 1);
    EXPECT_TRUE(ui.texte("fehler")[0].contains(pfad));
}

TEST(AnsichtKopieren, PutsTheViewOnTheClipboardUnderTheHourglassAndWaits) {
    FakeUiPort ui;
    QGuiApplication::clipboard()->clear();
    AnsichtKopieren(ansicht(), ui);
    // QImage's comparison also looks at the format, and the clipboard may hand back another one.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              ansicht());
    EXPECT_EQ(ui.uhr, 100);
    EXPECT_EQ(ui.warteCursorTiefe, 0);
}

} // namespace
