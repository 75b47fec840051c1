/*
 * Exercises the learning canvas from outside: mouse and key events go to the real widgets, and the
 * checks read the document, the scene, the painted pixels and the messages collected by the fake
 * port. The fixture writes two documents into a temporary folder and starts the main window on the
 * first. Its objects are addressed by index: mitteVon() turns an index into a click position on
 * the canvas, and senden() delivers the single press, move and release events that make up a drag.
 * Positions occur in several systems, namely page fractions, scene pixels, the displayed section
 * and widget coordinates, and the helpers convert between them.
 */
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "HauptfensterStart.h"
#include "app/ui/TForm1.h"
#include "canvas/Leinwandkoordinaten.h"
#include "canvas/ui/Leinwandbedienung.h"
#include "canvas/ui/Leinwandbild.h"
#include "core/datei/DokumentDatei.h"
#include "core/modell/ObjektTypen.h"
#include "core/ui/TInfoBoxForm.h"
#include "core/ui/TSchriftartForm.h"
#include "support/FakeGeheimSpeicher.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;
using kreidolin::test::FakeGeheimSpeicher;
using kreidolin::test::FakeUiPort;

namespace {

// The main window on a document with an answer field, an info point and a link to a second
// document, driven by real mouse events on its canvas.
class LeinwandForm : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiPort ui;
    FakeGeheimSpeicher geheim;
    std::unique_ptr<TForm1> form;
    QString erstes, zweites;

    void SetUp() override {
        QDir().mkpath(dir.path() + "/themen");
        Dokument d = test::Bilddokument("Italien", Qt::white);
        // The order of these calls fixes the indices the tests use: 0 is the answer field, 1 the
        // info point and 2 the link. They lie well apart on the page so that a click in the middle
        // of one does not touch another.
        ObjektHinzufuegen(d, typ::AbfrageBeschriftung, 1, "Rom", -1, 0.3, 0.3, 5, 0);
        const int info = ObjektHinzufuegen(d, typ::Infopunkt, 2, "Hauptstadt", -1, 0.7, 0.3, 5, 0);
        d.Objekte[size_t(info)].PktCap = "i";
        // The link says Zweites.KDL while the file is written as zweites.kdl, so on a
        // case-sensitive file system following it also needs a lookup that ignores case.
        const int link =
            ObjektHinzufuegen(d, typ::DokumentLink, 2, "Zweites.KDL", -1, 0.5, 0.7, 5, 0);
        d.Objekte[size_t(link)].PktCap = "D";
        DokumentDienste u;
        // A port of its own for writing keeps any message from that step out of ui.
        FakeUiPort stumm;
        erstes = dir.path() + "/themen/Erstes.kdl";
        zweites = dir.path() + "/themen/zweites.kdl";
        ASSERT_TRUE(DokumentSchreiben(d, erstes, false, stumm, u));
        Dokument z;
        z.Header.titel = "Zweites";
        z.Basisbild = d.Basisbild;
        ASSERT_TRUE(DokumentSchreiben(z, zweites, false, stumm, u));

        form = test::HauptfensterStarten(dir.path(), ui, geheim, {erstes},
                                         dir.path() + "/Kreidolin.ini");
        ASSERT_TRUE(form->ersteAktivierungErledigt());
        // Several tests compare the complete list of messages, so those from the start are dropped
        // here.
        ui.meldungen.clear();
        ASSERT_EQ(form->dokument().Header.Dateiname, erstes);
    }

    // Returns null when no child has both this name and this type.
    template <typename T> T* kind(const char* name) {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    Leinwandbild* bild() { return kind<Leinwandbild>("LernKartPicImg"); }

    // Scales the outline's fractions to pixels of the whole scene, then subtracts the section's
    // origin, so the result is relative to the displayed picture and not to the widget. The second
    // corner of a QRect is inclusive, hence the - 1: in a scene 1000 wide, the fractions 0.2 and
    // 0.3 give pixels 200 to 299, a width of 100.
    QRect umrissImBild(int index) {
        const DRechteck& u = form->dokument().Objekte[size_t(index)].Umriss;
        const QSize g = form->szene().Szenenbild.size();
        return QRect(QPoint(qRound(u.links * g.width()), qRound(u.oben * g.height())),
                     QPoint(qRound(u.rechts * g.width()) - 1, qRound(u.unten * g.height()) - 1))
            .translated(-form->szene().Ausschnittursprung);
    }

    // Uses the current document and the current position of the picture, so the point has to be
    // computed afresh after zooming, dragging or opening another document. The index must exist in
    // the document that is open at that moment.
    QPoint mitteVon(int index) {
        const DRechteck& u = form->dokument().Objekte[size_t(index)].Umriss;
        return DokumentZuSteuerung(form->leinwand().steuerung().lage(),
                                   {(u.links + u.rechts) / 2, (u.oben + u.unten) / 2});
    }

    // knopf is the button that caused the event, gehalten the buttons down after it: a move passes
    // no button but the held one, a release passes its button and nothing held. sendEvent()
    // delivers at once, so the effect can be checked right after the call.
    void senden(QWidget* w, QEvent::Type art, QPoint p, Qt::MouseButton knopf,
                Qt::MouseButtons gehalten) {
        QMouseEvent e(art, QPointF(p), w->mapToGlobal(QPointF(p)), knopf, gehalten, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(LeinwandForm, AClickOnTheCanvasFlipsTheAnswerFieldAndRedrawsIt) {
    const int feld = 0;
    const int vorher = form->dokument().Objekte[0].DeckStatus;
    const QPoint p = mitteVon(feld);
    QTest::mouseClick(bild(), Qt::LeftButton, {}, p);
    // A click swaps the state between -1 and 0, whichever it was before.
    EXPECT_EQ(form->dokument().Objekte[0].DeckStatus, vorher == -1 ? 0 : -1);
    // The middle button has to flip the field as well, which brings back the first state.
    QTest::mouseClick(bild(), Qt::MiddleButton, {}, p);
    EXPECT_EQ(form->dokument().Objekte[0].DeckStatus, vorher);
    // What the canvas shows is the scene's displayed bitmap.
    const QImage& anzeige = form->szene().Anzeigebild;
    // grab() renders the whole widget, so the part where the picture lies is cut out. Both sides
    // are brought to one format because QImage treats images of different formats as unequal.
    EXPECT_EQ(bild()
                  ->grab()
                  .toImage()
                  .copy(QRect(bild()->bildEcke(), anzeige.size()))
                  .convertToFormat(QImage::Format_ARGB32),
              anzeige.convertToFormat(QImage::Format_ARGB32));
}

// While the zoomed view is dragged the canvas paints the window straight from the scene; the
// displayed bitmap is cut when the drag ends, with the drawing made before it.
TEST_F(LeinwandForm, ADraggedViewShowsTheSceneAndIsCutOnRelease) {
    kind<QAbstractButton>("ZoomPan4")->click();
    QApplication::processEvents();
    const Szene& szene = form->szene();
    // The section must be smaller than the scene, or there would be nothing to drag.
    ASSERT_LT(szene.Anzeigebild.width(), szene.Szenenbild.width());
    // A reference, so later checks see the bitmap's current content. The cast allows a mark to be
    // set in the displayed bitmap alone, leaving the scene behind it untouched for now.
    QImage& anzeige = const_cast<QImage&>(szene.Anzeigebild);
    anzeige.setPixel(40, 30, qRgb(1, 2, 3)); // a stroke on the board
    const QImage vorher = anzeige.copy();
    // Copied by value, because the drag changes the member.
    const QPoint ursprung = szene.Ausschnittursprung;
    auto gezeigt = [&] {
        return bild()
            ->grab()
            .toImage()
            .copy(QRect(bild()->bildEcke(), anzeige.size()))
            .convertToFormat(QImage::Format_ARGB32);
    };
    const QPoint start(300, 300);
    // The pointer moves left and up by 7 and 5 pixels a step, so the section's origin has to move
    // right and down, after three steps by about 21 and 15.
    senden(bild(), QEvent::MouseButtonPress, start, Qt::RightButton, Qt::RightButton);
    for (int schritt = 1; schritt <= 3; ++schritt)
        senden(bild(), QEvent::MouseMove, start - QPoint(7, 5) * schritt, Qt::NoButton,
               Qt::RightButton);
    // The drag's 21 x 15 pixels, to the rounding of the section's fractions at this width.
    const QPoint verschoben = szene.Ausschnittursprung - ursprung;
    EXPECT_LE(std::abs(verschoben.x() - 21), 1);
    EXPECT_LE(std::abs(verschoben.y() - 15), 1);
    EXPECT_TRUE(szene.FensterAufgeschoben);
    EXPECT_EQ(anzeige, vorher); // not cut for each move
    const QImage fenster = szene.Szenenbild.copy(QRect(szene.Ausschnittursprung, anzeige.size()));
    // The mark must have been carried from the displayed bitmap into the scene. With the section
    // moved by 21 and 15, it is found at (40 - 21, 30 - 15) = (19, 15). The alpha bits are set
    // because qRgb() yields an opaque colour.
    EXPECT_EQ(fenster.pixel(QPoint(40, 30) - verschoben) | 0xFF000000u, qRgb(1, 2, 3));
    EXPECT_EQ(gezeigt(), fenster);
    // Released where the last move ended, so the release adds no further shift and the cut must
    // equal the window computed above.
    senden(bild(), QEvent::MouseButtonRelease, start - QPoint(21, 15), Qt::RightButton,
           Qt::NoButton);
    EXPECT_FALSE(szene.FensterAufgeschoben);
    EXPECT_EQ(anzeige, fenster);
    EXPECT_EQ(szene.AusschnittRein.size(), anzeige.size());
    EXPECT_EQ(gezeigt(), fenster);
}

// Records the regions the canvas paints.
struct Malprotokoll : QObject {
    QRegion gemalt;
    // Returning false passes the event on, so the canvas still paints as usual while its regions
    // are added up.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) gemalt += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

TEST_F(LeinwandForm, UncoveringAFieldRepaintsOnlyItsRectangle) {
    // Paints still pending from the start are handled before the filter is installed; otherwise
    // they would count as caused by the click.
    QApplication::processEvents();
    const QRect vorher = umrissImBild(0);
    Malprotokoll protokoll;
    bild()->installEventFilter(&protokoll);
    QTest::mouseClick(bild(), Qt::LeftButton, {}, mitteVon(0));
    QApplication::processEvents();
    // Joins the outlines before and after the click, as uncovering may change the outline, and
    // shifts them into widget coordinates, in which paint regions are given.
    const QRect geaendert = (vorher | umrissImBild(0)).translated(bild()->bildEcke());
    // The card and the margin its caption's letters may reach into.
    const int h = geaendert.height();
    // Allows 8 pixels at the sides and one card height plus 8 above and below: a card of 100 x 20
    // may repaint up to 116 x 76.
    const QRect erlaubt = geaendert.adjusted(-8, -h - 8, 8, h + 8);
    const QRect gemalt = protokoll.gemalt.boundingRect();
    EXPECT_FALSE(gemalt.isEmpty());
    EXPECT_TRUE(erlaubt.contains(gemalt))
        << gemalt.x() << "," << gemalt.y() << " " << gemalt.width() << "x" << gemalt.height();
    bild()->removeEventFilter(&protokoll);
}

TEST_F(LeinwandForm, AnInfoPointOpensTheInfoBox) {
    QTest::mouseClick(bild(), Qt::LeftButton, {}, mitteVon(1));
    TInfoBoxForm& box = *form->leinwand().infoBox;
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.ausgabeText().trimmed(), "Hauptstadt");
    box.close();
}

// The box belongs to its document and stands over the canvas, clear of the title bar and the
// tool bar, in the same spot each time; Escape closes it from the main window too.
TEST_F(LeinwandForm, TheInfoBoxStandsOverTheCanvasAndGoesWithItsDocument) {
    // This one reference serves all the cases below, so closing must leave the box object alive
    // for the next opening.
    TInfoBoxForm& box = *form->leinwand().infoBox;
    // In screen coordinates, to match the geometry of the box.
    const QRect leinwand(bild()->mapToGlobal(QPoint(0, 0)), bild()->size());
    struct Fall {
        const char* name;
        std::function<void()> schliessen;
    };
    QRect zuerst;
    for (const Fall& fall : {
             Fall{"another document opens",
                  [&] { QTest::mouseClick(bild(), Qt::LeftButton, {}, mitteVon(2)); }},
             Fall{"the document is closed", [&] { form->Schliessen1Click(); }},
             Fall{"Escape in the main window",
                  [&] { QTest::keyClick(form.get(), Qt::Key_Escape); }},
             Fall{"Escape in the box", [&] { QTest::keyClick(&box, Qt::Key_Escape); }},
         }) {
        SCOPED_TRACE(fall.name);
        // A case may leave another document or none open; the first one is brought back so that
        // index 1 is the info point again.
        if (form->dokument().Header.Dateiname != erstes) {
            form->themen().DokumentOeffnen(erstes);
            ASSERT_EQ(form->dokument().Header.Dateiname, erstes);
        }
        QTest::mouseClick(bild(), Qt::LeftButton, {}, mitteVon(1));
        ASSERT_TRUE(box.isVisible());
        const QRect lage = box.geometry();
        EXPECT_TRUE(leinwand.contains(lage)) << lage.x() << "," << lage.y();
        EXPECT_NEAR(lage.right(), leinwand.right() - 6, 3); // the frame the platform adds
        // The first case sets the position that the later ones must match exactly.
        if (zuerst.isNull()) zuerst = lage;
        EXPECT_EQ(lage, zuerst);
        fall.schliessen();
        EXPECT_FALSE(box.isVisible());
    }
}

TEST_F(LeinwandForm, ADocumentLinkOpensTheLinkedDocument) {
    QTest::mouseClick(bild(), Qt::LeftButton, {}, mitteVon(2));
    EXPECT_EQ(form->dokument().Header.Dateiname, zweites);
    EXPECT_EQ(form->dokument().Header.titel, "Zweites");
    EXPECT_TRUE(ui.meldungen.empty()) << ui.texte().join("|").toStdString();
}

TEST_F(LeinwandForm, ADocumentLinkAsksBeforeAChangedDocumentGivesWay) {
    auto& schrift = form->schriftartForm();
    // The font dialog holds up Schriftart1Click(), so the choice and the OK click are queued
    // before it. Passing schrift as context drops the timer if the dialog is destroyed first.
    QTimer::singleShot(0, &schrift, [&schrift] {
        // value(0) gives null when the font is not in the list; the assertion on Geaendert below
        // then shows whether a change came about.
        schrift.liste()->setCurrentItem(
            schrift.liste()->findItems("DejaVu Serif", Qt::MatchExactly).value(0));
        schrift.okKnopf()->click();
    });
    form->Schriftart1Click();
    ASSERT_TRUE(form->dokument().Header.Geaendert);
    const QString frage = "Änderungen im aktuellen Dokument unter \"" + erstes + "\" speichern?";

    // The answer is laid ready before the click, because the question comes up while the click is
    // handled. Cancelling keeps the first document open and changed, so the next click finds the
    // link again and asks once more.
    ui.antworten = {Antwort::Abbrechen};
    QTest::mouseClick(bild(), Qt::LeftButton, {}, mitteVon(2));
    EXPECT_EQ(form->dokument().Header.Dateiname, erstes);
    EXPECT_EQ(ui.texte(), QStringList{frage});

    ui.antworten = {Antwort::Nein};
    QTest::mouseClick(bild(), Qt::LeftButton, {}, mitteVon(2));
    EXPECT_EQ(form->dokument().Header.Dateiname, zweites);
    // The messages are not cleared between the two clicks, so the question appears once for each.
    EXPECT_EQ(ui.texte(), (QStringList{frage, frage}));
}

TEST_F(LeinwandForm, OpeningADocumentForgetsThePointerPositionAndTheTool) {
    QTest::mouseClick(kind<QToolButton>("BereichBtn"), Qt::LeftButton);
    senden(bild(), QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    senden(bild(), QEvent::MouseMove, QPoint(80, 60), Qt::NoButton, Qt::LeftButton);
    senden(bild(), QEvent::MouseButtonRelease, QPoint(80, 60), Qt::LeftButton, Qt::NoButton);
    // Makes sure there is a remembered position to forget; otherwise the check after opening would
    // prove nothing.
    ASSERT_EQ(form->leinwand().steuerung().punkte().letzterPunkt, QPoint(80, 60));
    QTest::mouseClick(kind<QToolButton>("ZeigerBtn"), Qt::LeftButton);
    QTest::mouseClick(bild(), Qt::LeftButton, {}, mitteVon(2));
    ASSERT_EQ(form->dokument().Header.Dateiname, zweites);
    // kKeinPunkt in both coordinates stands for no position, so even the click on the link must
    // not leave its own behind.
    EXPECT_EQ(form->leinwand().steuerung().punkte().letzterPunkt, QPoint(kKeinPunkt, kKeinPunkt));
    EXPECT_EQ(form->werkzeug(), 1);
}

TEST_F(LeinwandForm, ToolButtonsAndMenuEntriesShowTheTool) {
    auto* zeiger = kind<QToolButton>("ZeigerBtn");
    auto* hand = kind<QToolButton>("HandBtn");
    auto* bereich = kind<QToolButton>("BereichBtn");
    EXPECT_TRUE(zeiger->isChecked());
    EXPECT_TRUE(kind<QAction>("WerkZeiger1")->isChecked());
    QTest::mouseClick(hand, Qt::LeftButton);
    // Tools are numbers: 1 belongs to ZeigerBtn, 2 to HandBtn and 19 to BereichBtn. The button and
    // its menu entry must agree, whichever of them was used.
    EXPECT_EQ(form->werkzeug(), 2);
    EXPECT_TRUE(hand->isChecked());
    EXPECT_FALSE(zeiger->isChecked());
    EXPECT_TRUE(kind<QAction>("WerkVerschiebehand1")->isChecked());
    EXPECT_FALSE(kind<QAction>("WerkZeiger1")->isChecked());
    // A click on the checked button leaves it checked.
    QTest::mouseClick(hand, Qt::LeftButton);
    EXPECT_TRUE(hand->isChecked());
    QTest::mouseClick(bereich, Qt::LeftButton);
    EXPECT_EQ(form->werkzeug(), 19);
    EXPECT_FALSE(kind<QAction>("WerkVerschiebehand1")->isChecked());
    kind<QAction>("WerkZeiger1")->trigger();
    EXPECT_EQ(form->werkzeug(), 1);
    EXPECT_TRUE(zeiger->isChecked());
}

TEST_F(LeinwandForm, AnAreaDraggedOnTheCanvasShowsItsFrameAndInfo) {
    QTest::mouseClick(kind<QToolButton>("BereichBtn"), Qt::LeftButton);
    // The info text counts from the picture's corner, while the label and the frame are placed in
    // canvas coordinates, so the corner is added for the events and left out of the expected text.
    const QPoint ecke = form->leinwand().steuerung().lage().bildEcke();
    const QPoint a = ecke + QPoint(10, 20), b = ecke + QPoint(109, 69);
    senden(bild(), QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    senden(bild(), QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
    senden(bild(), QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
    auto* info = kind<QLabel>("BereichInfoPan");
    ASSERT_TRUE(info->isVisible());
    // Both corners belong to the area: 109 - 10 + 1 = 100 wide and 69 - 20 + 1 = 50 high.
    EXPECT_EQ(info->text(), " (10,20) - (109,69)  B:100 H:50");
    EXPECT_EQ(info->geometry().left(), a.x());
    // bottom() is the last row inside the label, so + 1 means that the label ends directly above
    // the area.
    EXPECT_EQ(info->geometry().bottom() + 1, a.y());
    // The right side of the frame is one pixel wide, standing on the area's last column over its
    // full height.
    EXPECT_EQ(kind<QWidget>("BereichX2Pan")->geometry(), QRect(b.x(), a.y(), 1, 50));
    EXPECT_EQ(form->leinwand().steuerung().Bereichsbild().size(), QSize(100, 50));

    QTest::mouseClick(kind<QToolButton>("ZeigerBtn"), Qt::LeftButton);
    EXPECT_FALSE(info->isVisible());
    EXPECT_FALSE(kind<QWidget>("BereichX2Pan")->isVisible());
}

TEST_F(LeinwandForm, TheCoverSheetButtonTogglesAndAMovedSheetComesBack) {
    auto* knopf = kind<QToolButton>("AbdeckerBtn");
    auto* blatt = kind<QWidget>("AbdeckPan");
    QTest::mouseClick(knopf, Qt::LeftButton);
    ASSERT_TRUE(blatt->isVisible());
    EXPECT_TRUE(knopf->isChecked()) << "the button shows the sheet is out";
    EXPECT_EQ(blatt->geometry(), QRect(QPoint(0, 0), bild()->size()));
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_FALSE(blatt->isVisible());
    EXPECT_FALSE(knopf->isChecked());

    QTest::mouseClick(knopf, Qt::LeftButton);
    senden(blatt, QEvent::MouseButtonPress, QPoint(200, 200), Qt::LeftButton, Qt::LeftButton);
    senden(blatt, QEvent::MouseMove, QPoint(230, 250), Qt::NoButton, Qt::LeftButton);
    // The sheet moves by the pointer's way since the press: 230 - 200 = 30 and 250 - 200 = 50.
    EXPECT_EQ(blatt->pos(), QPoint(30, 50));
    // The bottom edge, in its own coordinates: the sheet grows by the step.
    QWidget* unten = blatt->findChild<QWidget*>("AbdeckUnPan");
    const int hoehe = blatt->height();
    senden(unten, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    senden(unten, QEvent::MouseMove, QPoint(10, -90), Qt::NoButton, Qt::LeftButton);
    // From 10 up to -90 is a step of -100, so the sheet gets 100 pixels shorter, and the strip has
    // to stay at its lower edge.
    EXPECT_EQ(blatt->height(), hoehe - 100);
    EXPECT_EQ(unten->geometry().bottom(), blatt->height() - 1);

    // The sheet is out but moved and resized, so this click restores it to the full canvas instead
    // of hiding it.
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_TRUE(blatt->isVisible());
    EXPECT_EQ(blatt->geometry(), QRect(QPoint(0, 0), bild()->size()));
    EXPECT_TRUE(knopf->isChecked()) << "a click that brings the sheet back keeps it shown";
    // Hiding the sheet through the menu must release the button as well.
    kind<QAction>("Abdeckblattausblenden1")->trigger();
    EXPECT_FALSE(blatt->isVisible());
    EXPECT_FALSE(knopf->isChecked());
}

} // namespace
