/*
 * Tests how a sheet comes into being from the start page, by a touch, a picture file or the
 * clipboard, and how the chronicle copes with a missing picture. The tests work the real widgets
 * and read the result as pixels of the scene's display image. Questions to the user go to the fake
 * port: answers are queued in `eingaben` or `bestaetigungen` before the click, and what was asked
 * or reported is read back with `texte` afterwards.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "HauptfensterStart.h"
#include "Leinwandziehen.h"
#include "app/Fensteraufteilung.h"
#include "app/ui/TForm1.h"
#include "app/ui/Tafelverdrahtung.h"
#include "board/ui/Blattmenue.h"
#include "board/ui/Chronikmenue.h"
#include "board/ui/Tafelwerkzeugleiste.h"
#include "canvas/Werkzeug.h"
#include "canvas/ui/Leinwandbedienung.h"
#include "canvas/ui/Leinwandbild.h"
#include "core/dienste/DateiMeldungen.h"
#include "core/einstellungen/Einstellungen.h"
#include "support/FakeGeheimSpeicher.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;
using kreidolin::test::FakeGeheimSpeicher;
using kreidolin::test::FakeUiPort;

namespace {

// Opaque red in Qt's 0xAARRGGBB order, the colour expected of the pen's stroke.
constexpr QRgb kRot = 0xFFFF0000;

// The main window on its start page: no document is open.
class BildblattForm : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiPort ui;
    FakeGeheimSpeicher geheim;
    std::unique_ptr<TForm1> form;

    void SetUp() override {
        form = test::HauptfensterStarten(dir.path(), ui, geheim, {}, dir.path() + "/K.ini");
        ASSERT_TRUE(form->ersteAktivierungErledigt());
        ui.meldungen.clear(); // the small test screen's warning
    }

    template <typename T> T* kind(const char* name) {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    Leinwandbild* bild() { return kind<Leinwandbild>("LernKartPicImg"); }
    const QImage& anzeige() { return form->szene().Anzeigebild; }
    // Mouse positions count from the corner of the canvas widget, pixels from the corner of the
    // picture, so the picture's offset has to be taken off.
    QPoint zuBild(QPoint p) { return p - form->leinwand().steuerung().lage().bildEcke(); }
    // Takes a widget position, not a pixel position, and it must lie on the picture. The alpha
    // byte is set so that pixels compare with the opaque constants by colour alone.
    QRgb an(QPoint steuerpunkt) {
        const QPoint b = zuBild(steuerpunkt);
        return anzeige().pixel(b.x(), b.y()) | 0xFF000000u;
    }

    void ziehen(QPoint von, QPoint nach) { test::LinksZiehen(bild(), von, nach); }
};

// Touching the start page starts a white sheet and the pen writes from that very point on, so
// the teacher can write at once; the stroke is one undo step on the fresh sheet.
TEST_F(BildblattForm, ThePressOnTheStartPageStartsASheetAndTheStrokeFromThere) {
    ASSERT_TRUE(kind<QWidget>("StartInfoPan")->isVisible());
    ASSERT_EQ(form->werkzeug(), werkzeug::Zeiger);
    const QPoint von(200, 150), nach(320, 150);
    // The same press both creates the sheet and begins the stroke, which is why the check below
    // starts at the very first point.
    ziehen(von, nach);
    EXPECT_FALSE(kind<QWidget>("StartInfoPan")->isVisible());
    EXPECT_EQ(form->dokument().Header.titel, "Neuer Tafelanschrieb");
    EXPECT_EQ(form->werkzeug(), werkzeug::Stift);
    // The stroke ends without a cap: its last pixel is only partly covered.
    for (int x = von.x(); x < nach.x(); x += 10)
        EXPECT_EQ(an({x, 150}), kRot) << x;
    EXPECT_EQ(an({200, 180}), 0xFFFFFFFF);
    QTest::mousePress(form->tafel().leiste().RueckgaengigBtn, Qt::LeftButton);
    QTest::mouseRelease(form->tafel().leiste().RueckgaengigBtn, Qt::LeftButton);
    // A single undo removes the whole stroke and leaves the white sheet in place.
    EXPECT_EQ(an({260, 150}), 0xFFFFFFFF);
}

TEST_F(BildblattForm, APictureFileFromItsButtonBecomesTheSheet) {
    auto* knopf = kind<QToolButton>("BildOeffnenBtn");
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->toolTip(), "Bilddatei öffnen");
    QImage bild(120, 90, QImage::Format_ARGB32);
    bild.fill(Qt::blue);
    const QString datei = dir.filePath("Tafelbild.png");
    ASSERT_TRUE(bild.save(datei));
    // The file name the open dialog will return has to be queued before the click.
    ui.eingaben.push_back(datei);
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(ui.texte("oeffnen"), QStringList{"Bilddatei öffnen"});
    // The sheet takes the size of the picture, not of the window.
    EXPECT_EQ(form->dokument().Basisbild.size(), QSize(120, 90));
    EXPECT_EQ(form->dokument().Header.titel, "Neuer Tafelanschrieb");
    EXPECT_FALSE(kind<QWidget>("StartInfoPan")->isVisible());
    EXPECT_EQ(form->werkzeug(), werkzeug::Stift);
}

// The clipboard's picture drawn into the area shows on the canvas at once and one undo takes it
// back.
TEST_F(BildblattForm, TheClipboardPictureGoesIntoTheAreaOnTheCanvas) {
    form->tafel().blatt().WeissesBlatt();
    auto* knopf = kind<QToolButton>("AusClipboardBtn");
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->toolTip(), "Bild aus Zwischenablage einfügen");
    QImage blau(200, 100, QImage::Format_ARGB32);
    blau.fill(Qt::blue);
    QApplication::clipboard()->setImage(blau);
    QTest::mouseClick(kind<QToolButton>("BereichBtn"), Qt::LeftButton);
    const QPoint a(100, 100);
    // Both end pixels count, so the area is 100 × 100.
    ziehen(a, a + QPoint(99, 99));
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_TRUE(ui.meldungen.empty()) << ui.texte().join('|').toStdString();
    // The picture of 200 × 100 keeps its ratio and is centred: it becomes 100 × 50 and covers
    // about rows 25 to 74 of the area. The centre is therefore blue, while row 10 checked next
    // stays white.
    EXPECT_EQ(an(a + QPoint(50, 50)), 0xFF0000FF);
    EXPECT_EQ(an(a + QPoint(50, 10)), 0xFFFFFFFF);
    // `QImage` compares unequal when the formats differ, so both sides are converted first.
    // Equality shows that the widget already displays what the scene holds.
    EXPECT_EQ(bild()->gezeigt().convertToFormat(QImage::Format_ARGB32),
              anzeige().convertToFormat(QImage::Format_ARGB32));
    form->tafel().leiste().RueckgaengigBtnMouseDown();
    EXPECT_EQ(an(a + QPoint(50, 50)), 0xFFFFFFFF);

    // Without an area the question comes first.
    form->leinwand().steuerung().ZeigerBtn();
    // Answers the coming question with yes; the sheet then becomes the picture, at its full 200 ×
    // 100.
    ui.bestaetigungen = {true};
    QTest::mouseClick(knopf, Qt::LeftButton);
    ASSERT_EQ(ui.texte("bestaetigung").size(), 1);
    EXPECT_TRUE(ui.texte("bestaetigung")[0].startsWith(
        "Bild aus der Zwischenablage auf den gesamten Zeichenbereich kopieren?\r\n"));
    EXPECT_EQ(form->dokument().Basisbild.size(), QSize(200, 100));
    // The clipboard belongs to the whole application, so the picture would otherwise reach later
    // tests.
    QApplication::clipboard()->clear();
}

TEST_F(BildblattForm, TheMenusHoldTheirHiddenFirstEntries) {
    const QList<QAction*> blatt = form->tafel().blatt().BlattMenu->actions();
    ASSERT_GE(blatt.size(), 3);
    EXPECT_EQ(blatt[0]->text(), "Aktueller Bildschirm");
    EXPECT_FALSE(blatt[0]->isVisible());
    EXPECT_TRUE(blatt[1]->isSeparator());
    EXPECT_FALSE(blatt[1]->isVisible());
    EXPECT_EQ(blatt[2]->text(), "Leeres Blatt");
    QMenu* chronik = form->tafel().chronik().ChronikMenu;
    ASSERT_EQ(chronik->actions().size(), 1);
    EXPECT_EQ(chronik->actions()[0]->text(), "Aktueller Bildschirm");
    // `QMenu::isEmpty` looks at visible entries only, so a menu whose one entry is hidden counts
    // as empty.
    EXPECT_TRUE(chronik->isEmpty());
}

// A chronicle picture gone from its folder is reported and the board stays as it is.
TEST_F(BildblattForm, AMissingChroniclePictureLeavesTheBoard) {
    // The window hands out its settings as const, so the cast is needed to set the folder. It must
    // happen before the first picture is stored, which then goes to the temporary folder.
    const_cast<Einstellungen&>(form->einstellungen()).ChronikOrdner = dir.path() + "/chronik/";
    form->tafel().blatt().WeissesBlatt();
    Chronikmenue& chronik = form->tafel().chronik();
    chronik.ZuChronikBtnClick();
    ASSERT_EQ(chronik.chronik().eintraege().size(), 1u);
    const QString datei = chronik.chronik().eintraege()[0].datei;
    // Removes the file behind the chronicle's back; its entry stays in the menu.
    ASSERT_TRUE(QFile::remove(datei));
    form->tafel().blatt().WeissesBlatt();
    form->tafel().leiste().StiftClick(1);
    // The stroke makes the board differ from a blank sheet, so a board that was replaced or
    // cleared would show in the comparison.
    ziehen({100, 100}, {200, 100});
    // A deep copy, so later drawing on the display image cannot change it.
    const QImage gezeichnet = anzeige().copy();
    ui.meldungen.clear();
    // Entry 0 is the hidden "Aktueller Bildschirm", so the stored picture is entry 1.
    chronik.ChronikMenu->actions()[1]->trigger();
    EXPECT_EQ(ui.texte("fehler"), QStringList{TextNichtGelesen(datei)});
    EXPECT_EQ(form->dokument().Header.titel, "Neuer Tafelanschrieb");
    EXPECT_EQ(anzeige(), gezeichnet);
}

// The board's rows included, the tool bar fits the window's usual height.
TEST_F(BildblattForm, TheWholeToolBarFitsTheUsualWindowHeight) {
    EXPECT_LE(form->minimumSize().height(), kGrundgroesse.height());
}

} // namespace
