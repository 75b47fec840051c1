/*
 * Drives the board of the main window with synthetic mouse, touch, tablet and key events and
 * checks what arrives in the displayed picture, the chosen tool and the open document. The fixture
 * stores a white document in a temporary folder and starts the window on it. A test then picks a
 * tool on the toolbar, draws in widget coordinates and compares pictures taken before and after.
 * Questions and file dialogs go to the fake port, so their answers have to be set before the
 * action that asks. Modal dialogs are answered by a timer that must be started before the dialog
 * opens.
 */
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabletEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>
#include <gtest/gtest.h>

#include "HauptfensterStart.h"
#include "Leinwandziehen.h"
#include "app/ui/TForm1.h"
#include "app/ui/Tafelverdrahtung.h"
#include "board/Tafelstrich.h"
#include "board/ui/Blattmenue.h"
#include "board/ui/Chronikmenue.h"
#include "board/ui/TBlattAnzahlForm.h"
#include "board/ui/TBlattTabelleForm.h"
#include "board/ui/Tafelwerkzeugleiste.h"
#include "canvas/Werkzeug.h"
#include "canvas/ui/Leinwandbedienung.h"
#include "canvas/ui/Leinwandbild.h"
#include "core/datei/DokumentDatei.h"
#include "core/einstellungen/Einstellungen.h"
#include "support/Beruehrungsbrett.h"
#include "support/FakeGeheimSpeicher.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;
using kreidolin::test::FakeGeheimSpeicher;
using kreidolin::test::FakeUiPort;

namespace {

// The main window on a plain white document, drawn on with real mouse and key events.
class TafelForm : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiPort ui;
    FakeGeheimSpeicher geheim;
    // Declared last, so it is destroyed first, while the folder and the two fakes it was started
    // with still exist.
    std::unique_ptr<TForm1> form;

    // A failed ASSERT in here makes gtest skip the test body, so the tests can use form without
    // checking it.
    void SetUp() override {
        const QString datei = dir.path() + "/Tafel.kdl";
        ASSERT_TRUE(test::DokumentAblegen(test::Bilddokument("Tafel", Qt::white), datei));
        form = test::HauptfensterStarten(dir.path(), ui, geheim, {datei},
                                         dir.path() + "/Kreidolin.ini");
        ASSERT_TRUE(form->ersteAktivierungErledigt());
    }

    // Looks a child up by object name and type; the result is null if either does not match, so
    // tests that do not assert on it rely on the name being right.
    template <typename T> T* kind(const char* name) {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    Leinwandbild* bild() { return kind<Leinwandbild>("LernKartPicImg"); }
    Tafelwerkzeugleiste& leiste() { return form->tafel().leiste(); }
    // This is the live picture, not a snapshot: a test that wants to compare with an earlier state
    // has to copy it before drawing.
    const QImage& anzeige() { return form->szene().Anzeigebild; }
    // In the coordinates of the canvas widget. To read a pixel of the displayed picture at such a
    // point, bildEcke() has to be subtracted first.
    QPoint mitte() { return QPoint(bild()->width() / 2, bild()->height() / 2); }

    void ziehen(QPoint von, QPoint nach) { test::LinksZiehen(bild(), von, nach); }
};

TEST_F(TafelForm, ButtonsCarryTheirHints) {
    const std::vector<std::pair<const char*, const char*>> knoepfe{
        {"StiftBtn", "Zeichenstift"},
        {"StrichdickeBtn", "Größe"},
        {"FarbeBtn", "Farbe"},
        {"SymbolBtn", "Symbolstempel"},
        {"RadierBtn", "Radierer"},
        {"TexteingabeBtn", "Text"},
        {"MarkEntfBtn", "Alle Zeichnungen entfernen"},
        {"RueckgaengigBtn", "Letzte Zeichenaktion rückgängig machen"},
        {"ExportBtn", "Ansicht in Bilddatei speichern"},
        {"ClipbordBtn", "Ansicht in Zwischenablage kopieren"}};
    for (auto [name, hinweis] : knoepfe) {
        // The names are object names known to the window at run time only, so a renamed button
        // shows up here as a null pointer, not as a compile error.
        QToolButton* b = kind<QToolButton>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(hinweis)) << name;
    }
    // Separators become "-", so the joined string fixes the order of the colours as well as the
    // place of the dividing line.
    QStringList farben;
    for (QAction* a : leiste().FarbeMenu->actions())
        farben << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(farben.join(' '), "Farbe21 Farbe28 Farbe22 Farbe23 Farbe27 Farbe30 Farbe24 Farbe29 "
                                "Farbe25 Farbe26 - Farbe11 Farbe12 Farbe13 Farbe14");
    EXPECT_EQ(leiste().TexteingabeEdit->toolTip(),
              QStringLiteral("Text übernehmen mit Enter, abbrechen mit ESC"));
}

TEST_F(TafelForm, PenKindsChooseTheirToolsAndWidthOrColourLeaveThePointer) {
    leiste().StiftClick(5);
    EXPECT_EQ(form->leinwand().steuerung().werkzeug(), werkzeug::Rechteck);
    EXPECT_TRUE(leiste().StiftBtn->isChecked());
    // Back to the pointer, so that the colour chosen next has a tool to leave; the pen button must
    // drop its check mark with it.
    form->leinwand().steuerung().ZeigerBtn();
    EXPECT_FALSE(leiste().StiftBtn->isChecked());
    leiste().FarbeClick(12);
    EXPECT_EQ(form->leinwand().steuerung().werkzeug(), werkzeug::Stift);
    EXPECT_EQ(form->tafel().werkzeuge().Farbindex, 12);
    leiste().StrichdickeClick(3);
    EXPECT_EQ(form->tafel().werkzeuge().Strichdicke, 3);
    // The button array counts from 0 and the widths from 1: width 3 belongs to element 2.
    EXPECT_TRUE(leiste().Strichdicke[2]->isChecked());
}

TEST_F(TafelForm, AStrokeShowsOnTheCanvasAndUndoTakesItBack) {
    const QImage sauber = anzeige().copy();
    leiste().StiftClick(1);
    ziehen(mitte() - QPoint(100, 0), mitte() + QPoint(100, 0));
    EXPECT_NE(anzeige(), sauber);
    // The scene's picture and the one the widget shows are checked separately, because a correct
    // scene could still fail to reach the screen. QImage's comparison also looks at the format, so
    // both sides are converted to the same one.
    EXPECT_EQ(bild()->gezeigt().convertToFormat(QImage::Format_ARGB32),
              anzeige().convertToFormat(QImage::Format_ARGB32));
    QTest::mousePress(leiste().RueckgaengigBtn, Qt::LeftButton);
    QTest::mouseRelease(leiste().RueckgaengigBtn, Qt::LeftButton);
    // Undo has to restore the picture exactly, pixel for pixel, not just remove most of the
    // stroke.
    EXPECT_EQ(anzeige(), sauber);
    EXPECT_EQ(bild()->gezeigt().convertToFormat(QImage::Format_ARGB32),
              sauber.convertToFormat(QImage::Format_ARGB32));
}

// A finger on a touch board draws as the left button does.
TEST_F(TafelForm, TouchDrawsLikeTheMouse) {
    const QImage sauber = anzeige().copy();
    leiste().StiftClick(1);
    QPointingDevice* finger = test::Beruehrungsbrett();
    QWidget* ziel = bild();
    // The temporary returned by touchEvent() sends its event when it is destroyed, so each
    // statement delivers one touch event.
    QTest::touchEvent(ziel, finger).press(0, mitte() - QPoint(80, 0), ziel);
    // The offset from the middle is 20 * i - 80: the first move goes to -60, the fourth to 0 and
    // the eighth to +80, where the finger lifts.
    for (int i = 1; i <= 8; ++i)
        QTest::touchEvent(ziel, finger).move(0, mitte() - QPoint(80 - 20 * i, 0), ziel);
    QTest::touchEvent(ziel, finger).release(0, mitte() + QPoint(80, 0), ziel);
    // Lets events still waiting in the queue run before the picture is read.
    QCoreApplication::processEvents();
    const QImage jetzt = anzeige();
    // From widget to picture coordinates; the stroke runs through this point, the middle of the
    // canvas.
    const QPoint b = mitte() - form->leinwand().steuerung().lage().bildEcke();
    EXPECT_NE(jetzt, sauber);
    // Setting the alpha bits leaves only the colour to compare, whatever alpha the picture's
    // format yields.
    EXPECT_EQ(jetzt.pixel(b.x(), b.y()) | 0xFF000000u, qRgb(255, 0, 0));
}

// A pen on an interactive board draws as the left button does, at any pressure, and only once:
// the canvas takes its events, so no mouse events follow with the same stroke.
TEST_F(TafelForm, APenDrawsLikeTheLeftButton) {
    // Static, so the device outlives the window that receives its events. It has to report
    // pressure as a capability, since the events below carry one.
    static QPointingDevice stift(
        QStringLiteral("Tafelstift"), 4711, QInputDevice::DeviceType::Stylus,
        QPointingDevice::PointerType::Pen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
    const QImage sauber = anzeige().copy();
    leiste().StiftClick(1);
    QWidget* ziel = bild();
    // Sends one tablet event directly to the canvas. Sent this way it would not be followed by
    // mouse events in any case; the check for acceptance stands in for that, because Qt makes
    // mouse events out of tablet events nobody accepts.
    const auto senden = [&](QEvent::Type typ, QPoint p, double druck, Qt::MouseButtons knoepfe) {
        QTabletEvent e(typ, &stift, QPointF(p), QPointF(ziel->mapToGlobal(p)), druck, 0, 0, 0, 0, 0,
                       Qt::NoModifier, Qt::LeftButton, knoepfe);
        QCoreApplication::sendEvent(ziel, &e);
        EXPECT_TRUE(e.isAccepted());
    };
    // The pressure starts at 0.1 and rises with the moves to 0.8. The release passes no buttons,
    // because that argument is the state after the event.
    senden(QEvent::TabletPress, mitte() - QPoint(80, 0), 0.1, Qt::LeftButton);
    for (int i = 1; i <= 8; ++i)
        senden(QEvent::TabletMove, mitte() - QPoint(80 - 20 * i, 0), 0.1 * i, Qt::LeftButton);
    senden(QEvent::TabletRelease, mitte() + QPoint(80, 0), 0, Qt::NoButton);
    // Hovering after the stroke leaves no trace.
    const QImage nachStrich = anzeige().copy();
    // 60 pixels below the stroke, on clean ground, so that a mark left by hovering could not hide
    // under the line.
    senden(QEvent::TabletMove, mitte() + QPoint(0, 60), 0, Qt::NoButton);
    EXPECT_EQ(anzeige(), nachStrich);
    const QPoint b = mitte() - form->leinwand().steuerung().lage().bildEcke();
    EXPECT_NE(nachStrich, sauber);
    EXPECT_EQ(nachStrich.pixel(b.x(), b.y()) | 0xFF000000u, qRgb(255, 0, 0));
}

// Choosing the pen from the tools menu only chooses it: no popup waits for the first press.
TEST_F(TafelForm, ThePenFromTheToolsMenuDrawsFromTheFirstPress) {
    const QImage sauber = anzeige().copy();
    // Triggered as a menu entry, not by pressing the toolbar button, which is why the pen's own
    // popup must stay closed.
    leiste().WerkRoterStiftdeckend1->trigger();
    EXPECT_FALSE(leiste().StiftMenu->isVisible());
    EXPECT_EQ(form->leinwand().steuerung().werkzeug(), werkzeug::Stift);
    ziehen(mitte() - QPoint(100, 0), mitte() + QPoint(100, 0));
    EXPECT_NE(anzeige(), sauber);
    // Ctrl+Z takes the stroke back, Ctrl+Y brings it again.
    const QImage gezeichnet = anzeige().copy();
    // The keys go to the window, not to the canvas, so this covers the shortcuts together with the
    // undo list behind them.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(anzeige(), sauber);
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(anzeige(), gezeichnet);
    // Taken back once more, so that Ctrl+Shift+Z has a stroke to restore just as Ctrl+Y had.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(anzeige(), gezeichnet);
}

// The strokes belong to their sheet: a new sheet starts an empty board, and they do not come back
// with its rebuilds.
TEST_F(TafelForm, ANewSheetStartsAnEmptyBoard) {
    leiste().StiftClick(1);
    ziehen(mitte() - QPoint(100, 0), mitte() + QPoint(100, 0));
    // Without a recorded stroke the check after the new sheet would hold for the wrong reason.
    ASSERT_TRUE(form->tafel().strich().anschrieb().RueckgaengigMoeglich());
    form->tafel().blatt().WeissesBlatt();
    EXPECT_FALSE(form->tafel().strich().anschrieb().RueckgaengigMoeglich());
    // Changing the zoom and returning rebuilds the view twice; strokes kept anywhere would be
    // painted again by then.
    QTest::mouseClick(form->findChild<QPushButton*>("ZoomPan2"), Qt::LeftButton);
    QTest::mouseClick(form->findChild<QPushButton*>("ZoomPan0"), Qt::LeftButton);
    // AusschnittRein is the visible section without drawings, so equality means that nothing lies
    // on top of it.
    EXPECT_EQ(anzeige(), form->szene().AusschnittRein);
}

// Two fingers pan the view as the right button does, and draw nothing.
TEST_F(TafelForm, TwoFingersPanTheView) {
    leiste().StiftClick(1);
    // Zoomed in first, because a view that already shows the whole picture has no room to move
    // sideways.
    QTest::mouseClick(form->findChild<QPushButton*>("ZoomPan4"), Qt::LeftButton);
    const double links = form->szene().Ausschnitt.links;
    QPointingDevice* finger = test::Beruehrungsbrett();
    QWidget* ziel = bild();
    const QPoint a = mitte() - QPoint(0, 40), b = mitte() + QPoint(0, 40);
    // Both presses are chained in one statement and so arrive in one event; the moves and releases
    // below keep the two points together in the same way.
    QTest::touchEvent(ziel, finger).press(0, a, ziel).press(1, b, ziel);
    for (int i = 1; i <= 5; ++i)
        QTest::touchEvent(ziel, finger)
            .move(0, a - QPoint(20 * i, 0), ziel)
            .move(1, b - QPoint(20 * i, 0), ziel);
    QTest::touchEvent(ziel, finger)
        .release(0, a - QPoint(100, 0), ziel)
        .release(1, b - QPoint(100, 0), ziel);
    QCoreApplication::processEvents();
    // The fingers travel 100 pixels to the left and pull the page with them, so the left edge of
    // the section moves to the right.
    EXPECT_GT(form->szene().Ausschnitt.links, links);
    // Nothing to undo means that the first finger did not leave the start of a stroke behind,
    // although the pen was the chosen tool.
    EXPECT_FALSE(form->tafel().strich().anschrieb().RueckgaengigMoeglich());
}

// A stylus's pressure sets the width between half and all of the pen's; its eraser end erases
// and gives the tool back when it lifts.
TEST_F(TafelForm, AStylusPressesWidthsAndItsEraserEndErases) {
    static QPointingDevice stift(
        QStringLiteral("Druckstift"), 4712, QInputDevice::DeviceType::Stylus,
        QPointingDevice::PointerType::Pen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
    // Same name and id as the pen above, only the pointer type differs: two ends of one stylus.
    static QPointingDevice radierer(
        QStringLiteral("Druckstift"), 4712, QInputDevice::DeviceType::Stylus,
        QPointingDevice::PointerType::Eraser,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
    leiste().StiftClick(1);
    leiste().StrichdickeClick(4); // 21 pixels
    QWidget* ziel = bild();
    // Draws one straight line at constant pressure. The step is multiplied before it is divided,
    // so rounding does not add up and i = 8 lands exactly on nach.
    const auto zug = [&](QPointingDevice& g, QPoint von, QPoint nach, double druck) {
        const auto senden = [&](QEvent::Type typ, QPoint p, Qt::MouseButtons knoepfe) {
            QTabletEvent e(typ, &g, QPointF(p), QPointF(ziel->mapToGlobal(p)), druck, 0, 0, 0, 0, 0,
                           Qt::NoModifier, Qt::LeftButton, knoepfe);
            QCoreApplication::sendEvent(ziel, &e);
        };
        senden(QEvent::TabletPress, von, Qt::LeftButton);
        for (int i = 1; i <= 8; ++i)
            senden(QEvent::TabletMove, von + (nach - von) * i / 8, Qt::LeftButton);
        senden(QEvent::TabletRelease, nach, Qt::NoButton);
    };
    const QPoint ecke = form->leinwand().steuerung().lage().bildEcke();
    // Measures a horizontal stroke by counting the pure red pixels in a column of 31 around the
    // given point, which leaves room for the full width of 21. Shaded edge pixels are not pure red
    // and do not count.
    const auto breite = [&](QPoint mitteSteuerung) {
        const QPoint b = mitteSteuerung - ecke;
        int n = 0;
        for (int dy = -15; dy <= 15; ++dy)
            if ((anzeige().pixel(b.x(), b.y() + dy) | 0xFF000000u) == qRgb(255, 0, 0)) ++n;
        return n;
    };
    // The signs place the two lines: from (-100, -40) to (100, -40) relative to the middle, so 40
    // pixels above it, and then from (-100, 40) to (100, 40), 40 below. No pressure should give
    // half of 21, about 10, and full pressure all 21.
    zug(stift, mitte() - QPoint(100, 40), mitte() + QPoint(100, -40), 0.0);
    zug(stift, mitte() - QPoint(100, -40), mitte() + QPoint(100, 40), 1.0);
    EXPECT_NEAR(breite(mitte() - QPoint(0, 40)), 10, 2); // the edges are shaded
    EXPECT_NEAR(breite(mitte() + QPoint(0, 40)), 21, 2);
    // Starts on the upper line, 30 pixels left of the column measured next, and crosses that
    // column only at mid height. The column must still hold no red, so what is erased reaches
    // beyond the path of the stylus itself.
    zug(radierer, mitte() - QPoint(30, 40), mitte() + QPoint(30, 40), 1.0);
    EXPECT_EQ(breite(mitte() - QPoint(0, 40)), 0);
    EXPECT_EQ(form->leinwand().steuerung().werkzeug(), werkzeug::Stift);
}

TEST_F(TafelForm, TheTextBoxGrowsWhileTypingEscapeDrawsNothingEnterDrawsTheText) {
    QLineEdit* box = leiste().TexteingabeEdit;
    const QImage sauber = anzeige().copy();
    leiste().TexteingabeBtnMouseDown();
    QTest::mouseClick(bild(), Qt::LeftButton, {}, mitte());
    // isHidden() asks for the box's own state, whereas isVisible() would also depend on its
    // parents being shown.
    ASSERT_FALSE(box->isHidden());
    // QRect::bottomLeft() names the last row inside the rectangle, one less than top plus height,
    // hence the added pixel. The box stands with its lower left corner on the clicked point.
    EXPECT_EQ(box->geometry().bottomLeft() + QPoint(0, 1), mitte());
    // The width of the empty box, as the measure for its growth.
    const int leer = box->width();
    QTest::keyClicks(box, QStringLiteral("Rom"));
    EXPECT_GT(box->width(), leer);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(box->isHidden());
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(anzeige(), sauber);

    // The text tool survives Escape: this click opens the box again without choosing the tool
    // anew.
    QTest::mouseClick(bild(), Qt::LeftButton, {}, mitte());
    QTest::keyClick(box, Qt::Key_Return); // empty: nothing visible
    EXPECT_EQ(anzeige(), sauber);
    QTest::mouseClick(bild(), Qt::LeftButton, {}, mitte());
    QTest::keyClicks(box, QStringLiteral("Rom"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(box->isHidden());
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_NE(anzeige(), sauber);
    // Choosing another tool hides the box.
    QTest::mouseClick(bild(), Qt::LeftButton, {}, mitte());
    ASSERT_FALSE(box->isHidden());
    form->leinwand().steuerung().ZeigerBtn();
    EXPECT_TRUE(box->isHidden());
}

TEST_F(TafelForm, RemoveAllDrawingsAsksAndClearsTheBoard) {
    leiste().StiftClick(2);
    ziehen(mitte() - QPoint(100, 50), mitte() + QPoint(100, 50));
    const QImage gezeichnet = anzeige().copy();
    // The first answer is no, so the board must stay untouched; the yes below then works on the
    // same drawings.
    ui.bestaetigungen = {false};
    leiste().AlleZeichnungenentfernen1->trigger();
    EXPECT_EQ(ui.texte("bestaetigung").count(kAlleZeichnungenEntfernenFrage), 1);
    EXPECT_EQ(anzeige(), gezeichnet);
    ui.bestaetigungen = {true};
    leiste().AlleZeichnungenentfernen1->trigger();
    EXPECT_NE(anzeige(), gezeichnet);
    EXPECT_EQ(anzeige(), form->szene().AusschnittRein);
    // Removing everything is itself one undoable step, so a single undo brings the drawings back.
    leiste().RueckgaengigBtnMouseDown();
    EXPECT_EQ(anzeige(), gezeichnet);
}

TEST_F(TafelForm, ASheetFromTheMenuReplacesTheDocument) {
    // Leaves any drawing tool, so that the pen found further down can only have been chosen by the
    // new sheet.
    form->leinwand().steuerung().ZeigerBtn();
    Blattmenue& blatt = form->tafel().blatt();
    QAction* weit = blatt.BlattMenu->findChild<QAction*>("Linienweit1");
    ASSERT_NE(weit, nullptr);
    EXPECT_EQ(weit->text(), "Linien weit (10)");
    weit->trigger();
    const Dokument& dok = form->dokument();
    EXPECT_EQ(dok.Header.titel, "Neuer Tafelanschrieb");
    // A fresh sheet counts as unchanged even though it replaced the document.
    EXPECT_FALSE(dok.Header.Geaendert);
    EXPECT_TRUE(dok.Objekte.empty());
    // The sheet is made at the size of the canvas, which lets the pixel checks below use widget
    // measures directly.
    ASSERT_EQ(dok.Basisbild.size(), bild()->size());
    // Ten lines share the height, and each lies in the last row of its strip: at a height of 700
    // the spacing is 70, row 69 is grey and row 70 white again.
    const int s = bild()->height() / 10;
    EXPECT_EQ(dok.Basisbild.pixel(5, s - 1) | 0xFF000000u, qRgb(0xB8, 0xB8, 0xB8));
    EXPECT_EQ(dok.Basisbild.pixel(5, s) | 0xFF000000u, qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(form->leinwand().steuerung().werkzeug(), werkzeug::Stift);
    QLabel* kopf = kind<QLabel>("DokTitelLab");
    ASSERT_NE(kopf, nullptr);
    EXPECT_TRUE(kopf->text().contains("Neuer Tafelanschrieb")) << kopf->text().toStdString();
    // The object names serve as lookup keys only; their digits need not agree with the count in
    // the text, as the 6 of Lineatur2Klassemittel51 shows.
    const std::vector<std::pair<const char*, const char*>> titel{
        {"Kariertklein401", "Kariert klein (40)"},
        {"Notenlinieneng71", "Notenlinien eng (7)"},
        {"Lineatur2Klassemittel51", "Lineatur 2. Klasse mittel (6)"},
        {"Tabelle12x31", "Tabelle 12x3"},
        {"LeeresBlattTafelgruen1", "Leeres Blatt - tafelgrün"}};
    for (auto [name, text] : titel) {
        QAction* a = blatt.BlattMenu->findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text(), QString::fromUtf8(text));
    }
    blatt.BlattMenu->findChild<QAction*>("LeeresBlattTafelgruen1")->trigger();
    EXPECT_EQ(form->dokument().Basisbild.pixel(7, 7) | 0xFF000000u, qRgb(0, 0x40, 0));
}

// Answers the next dialog that opens: sets its fields, then OK.
template <typename Form> void beantworten(std::function<void(Form&)> eintragen) {
    QTimer::singleShot(0, [eintragen] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form*>(w); f && f->isVisible()) {
                // The fields are set before accept(), since that ends the dialog and hands its
                // values on.
                eintragen(*f);
                f->accept();
            }
    });
}

TEST_F(TafelForm, CountDialogsClampAndRememberTheirCounts) {
    Blattmenue& blatt = form->tafel().blatt();
    int gezeigt = 0;
    // gezeigt is captured by reference and filled while FreiesBlatt() is blocked, so it can be
    // checked right after that call.
    beantworten<TBlattAnzahlForm>([&](TBlattAnzahlForm& f) {
        gezeigt = f.AnzEdit->value();
        EXPECT_EQ(f.windowTitle(), "Blatt mit Linien");
        f.AnzEdit->setValue(500);
    });
    blatt.FreiesBlatt(Blattart::Linien);
    EXPECT_EQ(gezeigt, 25);
    // 200 lines on the sheet's height: spacing height / 200.
    const int s = bild()->height() / 200;
    EXPECT_EQ(form->dokument().Basisbild.pixel(3, s - 1) | 0xFF000000u, qRgb(0xB8, 0xB8, 0xB8));
    // Accepted without a change, so the value shown is the remembered one: the clamped 200, not
    // the 500 entered.
    beantworten<TBlattAnzahlForm>([&](TBlattAnzahlForm& f) { gezeigt = f.AnzEdit->value(); });
    blatt.FreiesBlatt(Blattart::Linien);
    EXPECT_EQ(gezeigt, 200);

    beantworten<TBlattTabelleForm>([&](TBlattTabelleForm& f) {
        // The starting values of 6 rows and 3 columns. The rows then go down by at least the 10
        // subtracted here, well under the minimum, and have to stop at 1.
        EXPECT_EQ(f.ZeilenEdit->value(), 6);
        EXPECT_EQ(f.SpaltenEdit->value(), 3);
        f.ZeilenMinusBtn->click();
        f.ZeilenEdit->setValue(f.ZeilenEdit->value() - 10); // below 1
        f.LinksEdit->setValue(0);
    });
    blatt.FreieTabelle();
    // One row, three columns, no left margin: the frame starts at the left edge.
    EXPECT_EQ(form->dokument().Basisbild.pixel(0, bild()->height() / 2) | 0xFF000000u,
              qRgb(0xB8, 0xB8, 0xB8));
}

TEST_F(TafelForm, TheChronicleStoresTheViewAndCallsItBack) {
    // The settings are exposed read-only, hence the cast. The chronicle is pointed into the
    // temporary folder, so the test leaves no files elsewhere.
    const_cast<Einstellungen&>(form->einstellungen()).ChronikOrdner = dir.path() + "/chronik/";
    leiste().StiftClick(1);
    ziehen(mitte() - QPoint(100, 0), mitte() + QPoint(100, 0));
    const QImage gespeichert = anzeige().copy();
    Chronikmenue& chronik = form->tafel().chronik();
    QTest::mousePress(leiste().ZuChronikBtn, Qt::LeftButton);
    QTest::mouseRelease(leiste().ZuChronikBtn, Qt::LeftButton);
    // Fatal on failure, because the next line reads the first element.
    ASSERT_EQ(chronik.chronik().eintraege().size(), 1u);
    // A copy, not a reference: the entry is removed by Beenden() at the end, and its file name is
    // still needed afterwards.
    const Chronikeintrag e = chronik.chronik().eintraege()[0];
    EXPECT_EQ(form->dokument().Header.titel, "Tafelanschrieb " + e.beschriftung);
    EXPECT_TRUE(form->tafel().inChronikAbgelegt());
    // Below the hidden first entry.
    ASSERT_EQ(chronik.ChronikMenu->actions().size(), 2);
    EXPECT_FALSE(chronik.ChronikMenu->actions()[0]->isVisible());
    EXPECT_EQ(chronik.ChronikMenu->actions()[1]->text(), e.beschriftung);
    // value(0) gives an invalid size with height -1 if the icon has no picture, so the check then
    // fails instead of reading past the list.
    EXPECT_EQ(chronik.ChronikMenu->actions()[1]->icon().availableSizes().value(0).height(), 120);
    // The menu shows the thumbnail at its own size, not at the small icon size.
    auto* eintrag = qobject_cast<QWidgetAction*>(chronik.ChronikMenu->actions()[1]);
    ASSERT_NE(eintrag, nullptr);
    auto* zeile = qobject_cast<QToolButton*>(eintrag->defaultWidget());
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->iconSize().height(), 120);
    EXPECT_GE(zeile->sizeHint().height(), 120);
    // One more stroke: the board is no longer the stored one.
    ziehen(mitte() - QPoint(100, 40), mitte() + QPoint(100, 40));
    EXPECT_FALSE(form->tafel().inChronikAbgelegt());

    // Another sheet in between, so that the chronicle entry really has to bring the title and the
    // picture back.
    form->tafel().blatt().WeissesBlatt();
    chronik.ChronikMenu->actions()[1]->trigger();
    EXPECT_EQ(form->dokument().Header.titel, "Tafelanschrieb " + e.beschriftung);
    // The stored view returns as the base picture, with the stroke as part of it. RGB32 on both
    // sides takes alpha and file format out of the comparison.
    EXPECT_EQ(form->dokument().Basisbild.convertToFormat(QImage::Format_RGB32),
              gespeichert.convertToFormat(QImage::Format_RGB32));

    // With this answer closing deletes the stored files; it must be set before Beenden() asks.
    ui.antworten.push_back(Antwort::Ja);
    EXPECT_TRUE(chronik.Beenden());
    EXPECT_FALSE(QFile::exists(e.datei));
    EXPECT_TRUE(chronik.ChronikMenu->isEmpty());
    // QMenu::isEmpty() counts visible actions only, so the menu is empty while the hidden first
    // entry stays in it.
    EXPECT_EQ(chronik.ChronikMenu->actions().size(), 1);
}

TEST_F(TafelForm, ExportAndCopyTakeTheSelectedAreaOrTheWholeView) {
    leiste().StiftClick(1);
    ziehen(mitte() - QPoint(100, 0), mitte() + QPoint(100, 0));
    // Converted at once to the format the files are compared in, because a picture read from disk
    // chooses its own.
    const QImage ganz = anzeige().convertToFormat(QImage::Format_RGB32);
    const QString ganzDatei = dir.filePath("ganz.png");
    ui.eingaben.push_back(ganzDatei);
    QTest::mouseClick(kind<QToolButton>("ExportBtn"), Qt::LeftButton);
    EXPECT_EQ(QImage(ganzDatei).convertToFormat(QImage::Format_RGB32), ganz);

    // An area across the stroke: only its part of the view.
    QTest::mouseClick(kind<QToolButton>("BereichBtn"), Qt::LeftButton);
    const QPoint ecke = form->leinwand().steuerung().lage().bildEcke();
    const QPoint a = mitte() - QPoint(40, 20);
    // Both corner pixels belong to the area: from 0 to 79 and from 0 to 39 makes the 80 by 40 cut
    // out below.
    ziehen(a, a + QPoint(79, 39));
    // The area was drawn in widget coordinates, the view is cut in picture coordinates, so the
    // corner is subtracted. PNG and BMP both keep pixels exactly, which allows an exact
    // comparison.
    const QImage teil = ganz.copy(QRect(a - ecke, QSize(80, 40)));
    const QString teilDatei = dir.filePath("teil.bmp");
    ui.eingaben.push_back(teilDatei);
    QTest::mouseClick(kind<QToolButton>("ExportBtn"), Qt::LeftButton);
    EXPECT_EQ(QImage(teilDatei).convertToFormat(QImage::Format_RGB32), teil);
    QTest::mouseClick(kind<QToolButton>("ClipbordBtn"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), teil);
    EXPECT_TRUE(ui.texte("fehler").isEmpty());
}

TEST_F(TafelForm, CancellingTheSaveQuestionKeepsTheDocument) {
    // Marked as changed by hand, since an unchanged document would give no reason to ask.
    // Cancelling must make WeissesBlatt() return false and leave title and mark as they were.
    const_cast<Dokument&>(form->dokument()).Header.Geaendert = true;
    ui.antworten.push_back(Antwort::Abbrechen);
    EXPECT_FALSE(form->tafel().blatt().WeissesBlatt());
    EXPECT_EQ(form->dokument().Header.titel, "Tafel");
    EXPECT_TRUE(form->dokument().Header.Geaendert);
}

TEST_F(TafelForm, LeavingTheBoardOffersTheChronicleAndReturnsToTheDocument) {
    const_cast<Einstellungen&>(form->einstellungen()).ChronikOrdner = dir.path() + "/chronik/";
    auto* verlassen = kind<QToolButton>("BlattVerlassenPan");
    ASSERT_NE(verlassen, nullptr);
    EXPECT_EQ(verlassen->toolTip(), "Tafelanschrieb verlassen");
    // Remembered before the sheet replaces the document; leaving the sheet has to lead back to
    // this file.
    const QString datei = form->dokument().Header.Dateiname;
    form->tafel().blatt().WeissesBlatt();
    ASSERT_EQ(form->dokument().Header.titel, "Neuer Tafelanschrieb");
    // Drops earlier messages, so the list checked below holds just what leaving the sheet asked.
    ui.meldungen.clear();
    ui.bestaetigungen = {true};
    QTest::mouseClick(verlassen, Qt::LeftButton);
    EXPECT_EQ(ui.texte("bestaetigung"),
              QStringList{"Soll das Bild in die Chronik abgelegt werden?"});
    EXPECT_EQ(form->tafel().chronik().chronik().zaehler(), 1);
    EXPECT_EQ(form->dokument().Header.titel, "Tafel");
    EXPECT_EQ(form->dokument().Header.Dateiname, datei);

    // Right after storing nothing is asked.
    ui.meldungen.clear();
    form->tafel().blatt().WeissesBlatt();
    QTest::mousePress(leiste().ZuChronikBtn, Qt::LeftButton);
    QTest::mouseRelease(leiste().ZuChronikBtn, Qt::LeftButton);
    QTest::mouseClick(verlassen, Qt::LeftButton);
    EXPECT_TRUE(ui.texte("bestaetigung").isEmpty());
    // The second entry comes from the button alone; had leaving stored the board again, the
    // counter would be 3.
    EXPECT_EQ(form->tafel().chronik().chronik().zaehler(), 2);
    EXPECT_EQ(form->dokument().Header.Dateiname, datei);
}

} // namespace
