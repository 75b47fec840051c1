/*
 * Checks that a drawn board is saved as a document of its own without changing what is on screen.
 * The fixture opens a document with a covered answer field and pulls a pen stroke through the
 * middle of that field. The tests put a file name or a cancellation into the fake port, trigger
 * the save action, and read the file back to compare its base picture and objects with the screen.
 * One test builds a second scene from the saved file at another size, and the last follows the way
 * back from a saved sheet to the document before it.
 */
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "HauptfensterStart.h"
#include "app/ui/TForm1.h"
#include "app/ui/Tafelverdrahtung.h"
#include "board/ui/Blattmenue.h"
#include "board/ui/Tafelwerkzeugleiste.h"
#include "canvas/Leinwandkoordinaten.h"
#include "canvas/ui/Leinwandbedienung.h"
#include "canvas/ui/Leinwandbild.h"
#include "core/datei/DokumentDatei.h"
#include "core/modell/ObjektTypen.h"
#include "support/FakeGeheimSpeicher.h"
#include "support/FakeUiPort.h"
#include "view/szene/Szene.h"
#include "view/szene/Szenenaufbau.h"

using namespace kreidolin;
using kreidolin::test::FakeGeheimSpeicher;
using kreidolin::test::FakeUiPort;

namespace {

// The main window on a document with a covered answer field and a pen stroke across it.
class TafelspeichernForm : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiPort ui;
    FakeGeheimSpeicher geheim;
    std::unique_ptr<TForm1> form;

    void SetUp() override {
        Dokument d = test::Bilddokument("Italien", Qt::white);
        ObjektHinzufuegen(d, typ::AbfrageBeschriftung, 1, "Rom", -1, 0.3, 0.3, 5, 0);
        // A margin on all sides, so that the empty margin expected in the saved file shows it was
        // really dropped.
        d.Header.RandErw = DRechteck{0.1, 0.1, 0.1, 0.1};
        const QString datei = dir.path() + "/Italien.kdl";
        ASSERT_TRUE(test::DokumentAblegen(d, datei));
        form = test::HauptfensterStarten(dir.path(), ui, geheim, {datei},
                                         dir.path() + "/Kreidolin.ini");
        ASSERT_TRUE(form->ersteAktivierungErledigt());
        // Messages from starting up would otherwise mix with those the tests look for.
        ui.meldungen.clear();
        // The tests depend on the field being covered after loading; without that they would prove
        // nothing about uncovering.
        ASSERT_EQ(form->dokument().Objekte.at(0).DeckStatus, -1);

        auto* bild = form->findChild<Leinwandbild*>(QStringLiteral("LernKartPicImg"));
        form->tafel().leiste().StiftClick(1);
        const QPoint von = mitteDesFelds() - QPoint(150, 0),
                     nach = mitteDesFelds() + QPoint(150, 0);
        QTest::mousePress(bild, Qt::LeftButton, {}, von);
        // Ten steps of 30 pixels cover the 300 from von to nach.
        for (int i = 1; i <= 10; ++i) {
            const QPoint p = von + (nach - von) * i / 10;
            // A move has no button of its own, but the held left button must be in the button
            // state: that makes it a drag instead of a hover.
            QMouseEvent e(QEvent::MouseMove, QPointF(p), bild->mapToGlobal(QPointF(p)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bild, &e);
        }
        QTest::mouseRelease(bild, Qt::LeftButton, {}, nach);
    }

    // The outline is given in fractions of the document, so its centre goes through the current
    // layout of the canvas. The result holds only as long as that layout does.
    QPoint mitteDesFelds() {
        const DRechteck& u = form->dokument().Objekte[0].Umriss;
        return DokumentZuSteuerung(form->leinwand().steuerung().lage(),
                                   {(u.links + u.rechts) / 2, (u.oben + u.unten) / 2});
    }
    // The field's rectangle in the displayed bitmap.
    QRect feld() {
        const DRechteck& u = form->dokument().Objekte[0].Umriss;
        const QSize g = form->szene().Szenenbild.size();
        // The two-corner QRect includes its last pixel, hence the -1: with a width of 1000, the
        // fractions 0.25 and 0.5 give columns 250 to 499. Subtracting the origin of the section
        // turns scene coordinates into those of the displayed picture.
        return QRect(QPoint(qRound(u.links * g.width()), qRound(u.oben * g.height())),
                     QPoint(qRound(u.rechts * g.width()) - 1, qRound(u.unten * g.height()) - 1))
            .translated(-form->szene().Ausschnittursprung);
    }
    QAction* speichern() {
        return form->findChild<QAction*>(QStringLiteral("TafelanschriebalsKDLspeichern1"));
    }
    static QImage rgb(const QImage& b) { return b.convertToFormat(QImage::Format_RGB32); }
};

TEST_F(TafelspeichernForm, TheSavedBoardIsUncoveredWhileTheScreenStaysCovered) {
    ASSERT_NE(speichern(), nullptr);
    EXPECT_EQ(speichern()->text(), "&Tafelanschrieb als KDL speichern...");
    const QImage bildschirm = form->szene().Anzeigebild.copy();
    // Given without an ending; the file is expected with .kdl added and the document's title to be
    // taken from its name.
    ui.eingaben.push_back(dir.path() + "/Tafelbild");
    speichern()->trigger();

    EXPECT_EQ(ui.texte("speichern"), QStringList{"Dokument speichern unter"});
    const QString gespeichert = dir.path() + "/Tafelbild.kdl";
    ASSERT_TRUE(QFileInfo::exists(gespeichert));
    EXPECT_EQ(form->szene().Anzeigebild, bildschirm);
    EXPECT_EQ(form->dokument().Objekte[0].DeckStatus, -1);
    // The open document keeps its own file.
    EXPECT_EQ(form->dokument().Header.Dateiname, dir.path() + "/Italien.kdl");

    Dokument d;
    DokumentDienste u;
    FakeUiPort stumm;
    ASSERT_TRUE(DokumentLesen(d, gespeichert, false, 0, stumm, u));
    EXPECT_EQ(d.Header.titel, "Tafelbild");
    EXPECT_EQ(d.Header.RandErw, DRechteck{});
    // Equal sizes let the same pixel coordinates be used in the saved picture and on the screen.
    ASSERT_EQ(d.Basisbild.size(), bildschirm.size());
    const QRect f = feld();
    // Outside the field the saved picture is the screen, the stroke included.
    const QPoint strich = QPoint(f.left() - 20, f.center().y());
    ASSERT_TRUE(d.Basisbild.rect().contains(strich));
    EXPECT_EQ(rgb(d.Basisbild).pixel(strich), rgb(bildschirm).pixel(strich));
    // Makes sure the point really lies on the stroke; otherwise the comparison above could match
    // white with white.
    EXPECT_NE(rgb(bildschirm).pixel(strich), qRgb(255, 255, 255));
    // The field stays an object of the saved document; the base picture under it holds the page
    // and the stroke only, so that reopened at any size its text shows once.
    ASSERT_EQ(d.Objekte.size(), 1u);
    EXPECT_EQ(rgb(d.Basisbild).pixel(f.center().x(), f.center().y()),
              rgb(bildschirm).pixel(f.center().x(), f.center().y()));
    // Counts pixels that are neither page white nor the stroke's colour. Rows within 3 pixels of
    // the stroke's middle are left out, because its shaded edges have colours in between.
    int fremd = 0;
    for (int y = f.top(); y <= f.bottom(); ++y)
        for (int x = f.left(); x <= f.right(); ++x) {
            const QRgb p = rgb(d.Basisbild).pixel(x, y);
            if (p != qRgb(255, 255, 255) && p != rgb(bildschirm).pixel(strich.x(), strich.y()) &&
                std::abs(y - strich.y()) > 3)
                ++fremd;
        }
    EXPECT_EQ(fremd, 0);
}

// Reopened in another window size, every text and line of the saved board is drawn once: the
// view of the saved document equals the view of the board's own document at that size.
TEST_F(TafelspeichernForm, ASavedBoardReopenedAtAnotherSizeShowsEachTextOnce) {
    ui.eingaben.push_back(dir.path() + "/Tafelbild");
    speichern()->trigger();
    Dokument gespeichert;
    DokumentDienste u;
    FakeUiPort stumm;
    ASSERT_TRUE(DokumentLesen(gespeichert, dir.path() + "/Tafelbild.kdl", false, 0, stumm, u));
    // Covers the objects again, so that the rebuilt view matches the covered state the board had
    // on screen.
    for (ObjDataTyp& o : gespeichert.Objekte)
        o.DeckStatus = -1;
    Szene s;
    s.Leinwand = QSize(1280, 800);
    Szenenaufbau aufbau(gespeichert, s);
    aufbau.SzeneAufbauen();
    // The covered field shows its cover and "?" once: its rectangle holds no second caption.
    const DRechteck& um = gespeichert.Objekte[0].Umriss;
    // One pixel smaller than the field at the right and bottom, and the loops leave out the
    // outermost rows and columns too, so the field's border is not counted.
    const QRect feld(
        QPoint(qRound(um.links * s.Szenenbild.width()), qRound(um.oben * s.Szenenbild.height())),
        QPoint(qRound(um.rechts * s.Szenenbild.width()) - 2,
               qRound(um.unten * s.Szenenbild.height()) - 2));
    int dunkel = 0;
    for (int y = feld.top() + 1; y < feld.bottom(); ++y)
        for (int x = feld.left() + 1; x < feld.right(); ++x)
            if (qGray(s.Szenenbild.pixel(x, y)) < 60) ++dunkel;
    // Only the "?" is dark inside the cover; a flattened copy would show "Rom" under it.
    Szene leer;
    leer.Leinwand = s.Leinwand;
    Dokument ohneStrich = gespeichert;
    // Filling changes only the copy, since QImage detaches its shared data on writing. What
    // remains is the field alone, as the measure of how many dark pixels it brings by itself.
    ohneStrich.Basisbild.fill(Qt::white);
    Szenenaufbau ohne(ohneStrich, leer);
    ohne.SzeneAufbauen();
    int dunkelOhne = 0;
    for (int y = feld.top() + 1; y < feld.bottom(); ++y)
        for (int x = feld.left() + 1; x < feld.right(); ++x)
            if (qGray(leer.Szenenbild.pixel(x, y)) < 60) ++dunkelOhne;
    EXPECT_EQ(dunkel, dunkelOhne);
}

TEST_F(TafelspeichernForm, CancellingTheDialogWritesNothing) {
    const QImage bildschirm = form->szene().Anzeigebild.copy();
    const QString titel = form->dokument().Header.titel;
    // An empty optional stands for a cancelled dialog, as opposed to a name.
    ui.eingaben.push_back(std::nullopt);
    speichern()->trigger();
    // Lists the whole folder, so a file written under any other .kdl name would be found too.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.kdl"}), QStringList{"Italien.kdl"});
    EXPECT_EQ(form->szene().Anzeigebild, bildschirm);
    EXPECT_EQ(form->dokument().Header.titel, titel);
    EXPECT_EQ(form->dokument().Objekte[0].DeckStatus, -1);
}

TEST_F(TafelspeichernForm, LeavingASavedSheetReturnsToTheDocumentBeforeIt) {
    form->tafel().blatt().WeissesBlatt();
    ASSERT_EQ(form->dokument().Header.titel, "Neuer Tafelanschrieb");
    ui.eingaben.push_back(dir.path() + "/Blatt.kdl");
    speichern()->trigger();
    ASSERT_TRUE(QFileInfo::exists(dir.path() + "/Blatt.kdl"));
    // Here the open sheet takes the title of its file, unlike the opened document in the first
    // test, which keeps its own file.
    EXPECT_EQ(form->dokument().Header.titel, "Blatt");
    // Declines the question asked on leaving, so the way back does not depend on the chronicle.
    ui.bestaetigungen = {false};
    QTest::mouseClick(form->tafel().BlattVerlassenPan, Qt::LeftButton);
    EXPECT_EQ(form->dokument().Header.Dateiname, dir.path() + "/Italien.kdl");
}

} // namespace
