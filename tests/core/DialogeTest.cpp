/*
 * Drives dialogs and windows without a user, by clicking their buttons in code and reading back
 * fields, results and the objects they change. The folder dialog talks to a FakeUiPort, which
 * records the texts and hands out prepared answers, so nothing waits for input. The test of
 * message parents uses the real QtUiPort and closes the message from a timer. Between them stand
 * checks of picture scaling, of the colours taken from the decoration pictures and of the
 * translation of file filters.
 */
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/einstellungen/Einstellungen.h"
#include "core/modell/Dokument.h"
#include "core/ui/QtUiPort.h"
#include "core/ui/TDateiordnerForm.h"
#include "core/ui/TInfoForm.h"
#include "core/ui/TSchriftartForm.h"
#include "core/ui/TStatusForm.h"
#include "core/zeichnen/Dekorbilder.h"
#include "core/zeichnen/NeunTeile.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

class DateiordnerFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiPort ui;
    // Creates the five folders and returns their paths without a trailing slash, so a slash seen
    // later was added by the dialog.
    OrdnerFelder vorhanden() {
        OrdnerFelder f;
        // Listed in the order of the field constants, since callers index the result with them.
        const char* namen[5] = {"chronik", "protokolle", "bestenlisten", "tausch", "galerie"};
        for (int i = 0; i < 5; ++i) {
            f[i] = dir.path() + "/" + namen[i];
            QDir().mkpath(f[i]);
        }
        return f;
    }
};

TEST_F(DateiordnerFixture, TheFirstInvalidFolderIsReportedFocusedAndTheDialogStaysOpen) {
    struct Fall {
        int feld;
        const char* text;
    };
    const Fall faelle[] = {
        {ChronikFeld, "Der angegebene Ordner für die Chronik-Screenshots ist ungültig."},
        {ProtokollFeld, "Der angegebene Ordner für die Protokolle ist ungültig."},
        {BestenlistenFeld, "Der angegebene Ordner für die Bestenlisten ist ungültig."},
        {TauschboerseFeld, "Der angegebene Ordner für die Tauschbörse ist ungültig."},
        {GalerieFeld, "Der angegebene Ordner für die Bildergalerie ist ungültig."},
    };
    for (const Fall& fall : faelle) {
        // A new port for each case, so that its list holds just this case's message.
        FakeUiPort u;
        TDateiordnerForm d(u);
        OrdnerFelder f = vorhanden();
        f[fall.feld] = dir.path() + "/gibt-es-nicht";
        if (fall.feld < GalerieFeld) f[GalerieFeld] = ""; // a later invalid field is not reached
        d.setOrdner(f);
        d.show();
        // hasFocus() is true only inside the active window, so the dialog is made active before
        // the click.
        QApplication::setActiveWindow(&d);
        d.okKnopf()->click();
        EXPECT_EQ(u.texte("fehler"), QStringList({QString::fromUtf8(fall.text)})) << fall.feld;
        EXPECT_TRUE(d.isVisible());
        // 0 is also the result of reject(), so the visibility check above is what proves that the
        // dialog was not closed.
        EXPECT_EQ(d.result(), 0);
        EXPECT_TRUE(d.feld(fall.feld)->hasFocus()) << fall.feld;
        // The fields checked before the failure got their slash.
        for (int i = 0; i < fall.feld; ++i)
            EXPECT_TRUE(d.feld(i)->text().endsWith('/')) << i;
    }
}

TEST(Dateiordner, EachFieldIsTheFolderOfItsSetting) {
    // Five different paths, so that two swapped fields cannot go unnoticed.
    Einstellungen e;
    e.ChronikOrdner = "/c/";
    e.ProtOrdner = "/p/";
    e.BestListOrdner = "/b/";
    e.TauschboerseOrdner = "/t/";
    e.BilderGalerieOrdner = "/g/";
    const OrdnerFelder f = OrdnerDerEinstellungen(e);
    EXPECT_EQ(f[ChronikFeld], "/c/");
    EXPECT_EQ(f[ProtokollFeld], "/p/");
    EXPECT_EQ(f[BestenlistenFeld], "/b/");
    EXPECT_EQ(f[TauschboerseFeld], "/t/");
    EXPECT_EQ(f[GalerieFeld], "/g/");

    Einstellungen zurueck;
    OrdnerUebernehmen(zurueck, f);
    EXPECT_EQ(OrdnerDerEinstellungen(zurueck), f);
    EXPECT_EQ(zurueck.ProtOrdner, "/p/");
}

TEST_F(DateiordnerFixture, OkTakesAllFiveWithTrailingSlashes) {
    TDateiordnerForm d(ui);
    d.setOrdner(vorhanden());
    d.show();
    d.okKnopf()->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(ui.meldungen.empty());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(d.ordner()[i].endsWith('/')) << i;
    EXPECT_EQ(d.ordner()[BestenlistenFeld], dir.path() + "/bestenlisten/");
}

TEST_F(DateiordnerFixture, BrowseStartsAtTheFieldsFolderWithItsTitle) {
    TDateiordnerForm d(ui);
    d.setOrdner(vorhanden());
    // The answers are used up in order: the first click gets the path, the second nullopt, which
    // stands for a cancelled choice.
    ui.eingaben = {QString("/gewaehlt/"), std::nullopt};
    d.durchsuchenKnopf(TauschboerseFeld)->click();
    EXPECT_EQ(d.feld(TauschboerseFeld)->text(), "/gewaehlt/");
    d.durchsuchenKnopf(ChronikFeld)->click(); // cancelled: the field keeps its folder
    EXPECT_EQ(d.feld(ChronikFeld)->text(), dir.path() + "/chronik");
    EXPECT_EQ(ui.texte("ordner"), QStringList({"Ordner für Tauschbörse festlegen",
                                               "Ordner für Chronik-Screenshots festlegen"}));
}

TEST(Schriftart, OkSetsTheFontAndMarksTheDocumentCancelLeavesIt) {
    Dokument dok;
    TSchriftartForm f(dok);
    f.show();
    // value(0) gives nullptr for an empty result, so a machine without this font stops at the
    // ASSERT and not at a bad index.
    auto* dejavu = f.liste()->findItems("DejaVu Serif", Qt::MatchExactly).value(0);
    ASSERT_NE(dejavu, nullptr);
    f.liste()->setCurrentItem(dejavu);
    EXPECT_EQ(f.beispiel()->text(), "Beispiel");
    EXPECT_EQ(f.beispiel()->font().family(), "DejaVu Serif");
    f.reject();
    EXPECT_EQ(dok.Schriftart, "Arial");
    EXPECT_FALSE(dok.Header.Geaendert);

    f.show();
    // The pointer from the first showing is used again, so show() must not rebuild the list.
    f.liste()->setCurrentItem(dejavu);
    f.okKnopf()->click();
    EXPECT_EQ(dok.Schriftart, "DejaVu Serif");
    EXPECT_TRUE(dok.Header.Geaendert);
}

TEST(Schriftart, AFontShownByItsStandInKeepsItsName) {
    Dokument dok; // "Arial", shown here as its metric twin
    TSchriftartForm f(dok);
    f.show();
    ASSERT_NE(f.liste()->currentItem(), nullptr);
    f.okKnopf()->click();
    EXPECT_EQ(dok.Schriftart, "Arial");
}

TEST(Dialogaussehen, NineSliceKeepsCornersAndFillsTheRest) {
    QImage q(90, 90, QImage::Format_ARGB32);
    q.fill(Qt::green);
    q.setPixelColor(0, 0, Qt::red);      // a corner pixel
    q.setPixelColor(89, 89, Qt::blue);   // the opposite corner
    q.setPixelColor(30, 30, Qt::yellow); // the fill colour
    // Pixel (89, 89) must land on (299, 199), the last one of the 300 by 200 result, and the
    // middle stays green although the fill colour is yellow.
    const QImage z = NeunTeileSkalieren(q, QSize(300, 200));
    EXPECT_EQ(z.size(), QSize(300, 200));
    EXPECT_EQ(z.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(z.pixelColor(299, 199), QColor(Qt::blue));
    EXPECT_EQ(z.pixelColor(150, 100), QColor(Qt::green));
    // A picture too small for its borders gives the fill colour.
    EXPECT_EQ(NeunTeileSkalieren(q.copy(0, 0, 40, 40), QSize(10, 10)).pixelColor(5, 5),
              q.pixelColor(30, 30));
}

TEST(Dialogaussehen, TheColourSchemeComesFromThePictures) {
    const Farbschema s = FarbschemaAusBildern(Dekorbilder());
    // These values come out of the pictures, so exchanging a decoration picture can break this
    // test without a change in the code.
    EXPECT_EQ(s.dialog, 0xD3C6C0u);
    EXPECT_EQ(s.umgebung, 0x9F7060u);
    EXPECT_EQ(s.panel, 0xFFFFFFu);
}

TEST(Statusfenster, ShowsAtOnceWithoutBlocking) {
    TStatusForm s;
    s.zeigen("Bitte warten...\r\nDie Dokumente werden gelesen.");
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.windowTitle(), "Information");
    EXPECT_EQ(s.text(), "Bitte warten...\nDie Dokumente werden gelesen.");
    s.verbergen();
    EXPECT_FALSE(s.isVisible());
}

TEST(Infofenster, TitleWithoutWhiteboardAndVersion) {
    EXPECT_EQ(TInfoForm::TitelOhneWhiteboard("Kreidolin am Whiteboard - Basissystem"),
              "Kreidolin - Basissystem");
    TInfoForm f("Kreidolin - Basissystem", "2.19");
    EXPECT_EQ(f.windowTitle(), "Info");
    // The label is found by its object name; after a renaming findChild would return null, and the
    // result is dereferenced here.
    EXPECT_EQ(f.findChild<QLabel*>("VersionLab")->text(), "Version 2.19");
}

TEST(QtUiPortFilter, TheProgramsFiltersBecomeTheDialogsFilters) {
    // Names and patterns alternate between the bars. A name that already shows its pattern in
    // parentheses is taken as it is, and the entries are joined by two semicolons.
    EXPECT_EQ(QtUiPort::QtFilter("Kreidolin-Dokument (*.kdl)|*.kdl|QVR-Dokument (*.qvr)|*.qvr|"
                                 "Alle Dateien (*.*)|*.*"),
              "Kreidolin-Dokument (*.kdl);;QVR-Dokument (*.qvr);;Alle Dateien (*.*)");
    // This name shows no pattern, so the pattern is added in parentheses, with its semicolon
    // turned into the blank that Qt expects.
    EXPECT_EQ(QtUiPort::QtFilter("Bilder|*.png;*.jpg"), "Bilder (*.png *.jpg)");
    EXPECT_EQ(QtUiPort::QtFilter(""), "");
}

// A question asked from a window that the modal end window owns (its protocol) belongs to that
// window, so that closing it does not bring the end window up over the protocol; from the main
// window it still belongs to the modal one.
TEST(QtUiPortEltern, DieFrageGehoertDemFensterInDemGearbeitetWird) {
    QWidget haupt;
    haupt.show();
    QDialog ende(&haupt);
    ende.setModal(true);
    ende.show();
    // Qt::Window makes the child a window of its own; as a child of the modal dialog it is not
    // blocked by it.
    QWidget protokoll(&ende, Qt::Window);
    protokoll.show();
    QtUiPort ui;
    ui.setHauptfenster(&haupt);
    const auto elternBeiFrage = [&](QWidget* aktiv) {
        aktiv->activateWindow();
        // activateWindow() just asks the window system, while this call sets Qt's own active
        // window at once.
        QApplication::setActiveWindow(aktiv);
        QWidget* eltern = nullptr;
        // information() blocks in an event loop of its own, so the timer is set first and fires
        // inside that loop. It notes the parent and closes the box; without the close the call
        // would not return.
        QTimer::singleShot(0, [&] {
            QWidget* frage = QApplication::activeModalWidget();
            eltern = frage ? frage->parentWidget() : nullptr;
            if (frage) frage->close();
        });
        ui.information(QStringLiteral("Gespeichert."));
        return eltern;
    };
    EXPECT_EQ(elternBeiFrage(&protokoll), &protokoll);
    EXPECT_EQ(elternBeiFrage(&ende), &ende);
    ende.hide();
    EXPECT_EQ(elternBeiFrage(&protokoll), &protokoll) << "no modal window: where the user works";
}
