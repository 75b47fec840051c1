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
        d.Header.RandErw = DRechteck{0.1, 0.1, 0.1, 0.1};
        const QString datei = dir.path() + "/Italien.kdl";
        ASSERT_TRUE(test::DokumentAblegen(d, datei));
        form = test::HauptfensterStarten(dir.path(), ui, geheim, {datei},
                                         dir.path() + "/Kreidolin.ini");
        ASSERT_TRUE(form->ersteAktivierungErledigt());
        ui.meldungen.clear();
        ASSERT_EQ(form->dokument().Objekte.at(0).DeckStatus, -1);

        auto* bild = form->findChild<Leinwandbild*>(QStringLiteral("LernKartPicImg"));
        form->tafel().leiste().StiftClick(1);
        const QPoint von = mitteDesFelds() - QPoint(150, 0),
                     nach = mitteDesFelds() + QPoint(150, 0);
        QTest::mousePress(bild, Qt::LeftButton, {}, von);
        for (int i = 1; i <= 10; ++i) {
            const QPoint p = von + (nach - von) * i / 10;
            QMouseEvent e(QEvent::MouseMove, QPointF(p), bild->mapToGlobal(QPointF(p)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bild, &e);
        }
        QTest::mouseRelease(bild, Qt::LeftButton, {}, nach);
    }

    QPoint mitteDesFelds() {
        const DRechteck& u = form->dokument().Objekte[0].Umriss;
        return DokumentZuSteuerung(form->leinwand().steuerung().lage(),
                                   {(u.links + u.rechts) / 2, (u.oben + u.unten) / 2});
    }
    // The field's rectangle in the displayed bitmap.
    QRect feld() {
        const DRechteck& u = form->dokument().Objekte[0].Umriss;
        const QSize g = form->szene().Szenenbild.size();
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
    ASSERT_EQ(d.Basisbild.size(), bildschirm.size());
    const QRect f = feld();
    // Outside the field the saved picture is the screen, the stroke included.
    const QPoint strich = QPoint(f.left() - 20, f.center().y());
    ASSERT_TRUE(d.Basisbild.rect().contains(strich));
    EXPECT_EQ(rgb(d.Basisbild).pixel(strich), rgb(bildschirm).pixel(strich));
    EXPECT_NE(rgb(bildschirm).pixel(strich), qRgb(255, 255, 255));
    // Inside it shows the field as uncovering it shows it on screen.
    EXPECT_NE(rgb(d.Basisbild).copy(f), rgb(bildschirm).copy(f));
    form->leinwand().steuerung().ZeigerBtn();
    QTest::mouseClick(form->findChild<Leinwandbild*>(QStringLiteral("LernKartPicImg")),
                      Qt::LeftButton, {}, mitteDesFelds());
    ASSERT_EQ(form->dokument().Objekte[0].DeckStatus, 0);
    EXPECT_EQ(rgb(d.Basisbild).copy(f), rgb(form->szene().Anzeigebild).copy(f));
}

TEST_F(TafelspeichernForm, CancellingTheDialogWritesNothing) {
    const QImage bildschirm = form->szene().Anzeigebild.copy();
    const QString titel = form->dokument().Header.titel;
    ui.eingaben.push_back(std::nullopt);
    speichern()->trigger();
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
    EXPECT_EQ(form->dokument().Header.titel, "Blatt");
    ui.bestaetigungen = {false};
    QTest::mouseClick(form->tafel().BlattVerlassenPan, Qt::LeftButton);
    EXPECT_EQ(form->dokument().Header.Dateiname, dir.path() + "/Italien.kdl");
}

} // namespace
