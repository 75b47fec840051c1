/*
 * Drives the main window through its buttons and menu actions to check how starting, refusing,
 * cancelling and ending an exercise changes the view mode, the panels and the enabled controls.
 * The fixture writes a small document, starts the window with it and keeps the fake message port,
 * through which the tests queue answers to confirmations and read the messages shown. Modal
 * dialogs are handled by callbacks that are set up before the click that opens them. After that
 * click or trigger returns, the tests look up the widgets by object name and compare their state.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "HauptfensterStart.h"
#include "core/datei/DokumentDatei.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/ModalHilfe.h"
#include "exercise/UebDataTyp.h"
#include "support/FakeGeheimSpeicher.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;
using namespace kreidolin::test;

namespace {

// A main window with the saved document "Baum" open, which holds two labels to be asked, "Ast" and
// "Blatt". The window is declared last and so destroyed first, while the fakes it was given by
// reference and the temporary directory still exist.
struct Uebungsmenue : ::testing::Test {
    QTemporaryDir dir;
    FakeUiPort ui;
    FakeGeheimSpeicher geheim;
    std::unique_ptr<TForm1> form;

    void SetUp() override {
        Dokument d;
        d.Header.titel = "Baum";
        d.Basisbild = QImage(400, 300, QImage::Format_ARGB32);
        d.Basisbild.fill(Qt::white);
        ObjektHinzufuegen(d, typ::AbfrageBeschriftung, 1, "Ast", 0, 0.2, 0.2, 1, 0);
        ObjektHinzufuegen(d, typ::AbfrageBeschriftung, 1, "Blatt", 0, 0.5, 0.6, 1, 0);
        DokumentDienste dienste;
        // Writing the file gets a message port of its own, so nothing it reports lands in the port
        // the tests read.
        FakeUiPort stumm;
        const QString pfad = dir.path() + "/themen/Baum.kdl";
        QDir().mkpath(dir.path() + "/themen");
        ASSERT_TRUE(DokumentSchreiben(d, pfad, false, stumm, dienste));
        form = HauptfensterStarten(dir.path(), ui, geheim, {pfad}, dir.path() + "/k.ini");
        // Drops what the start itself reported, so that a test sees only the messages it caused.
        ui.meldungen.clear();
    }

    // Looks a child up by type and object name. It returns null when either does not match, and
    // most callers dereference the result at once, so a renamed widget ends the run with a crash
    // and not with a failed check.
    template <typename T> T* kind(const char* name) {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
};

TEST_F(Uebungsmenue, knopfStartetMitOptionenUndNamenUndAbbrechenFuehrtZurueck) {
    // The options dialog, then the name entry.
    BeiModalemDialog([](QDialog& optionen) {
        // The handler for the second dialog has to be in place before OK is clicked in the first,
        // because that click leads on to the name entry.
        BeiModalemDialog([](QDialog& name) {
            name.findChild<QLineEdit*>("TNameEdit")->setText("Mia");
            name.findChild<QPushButton*>("OkBtn")->click();
        });
        optionen.findChild<QPushButton*>("OkBtn")->click();
    });
    // The click returns only after both dialogs are closed, so the mode can be checked right after
    // it.
    kind<QPushButton>("UebungenBtn")->click();
    ASSERT_EQ(form->ansichtModus(), ansicht::UebungLaeuft);
    EXPECT_TRUE(kind<QWidget>("UebungPan")->isVisible());
    EXPECT_TRUE(kind<QWidget>("UebStatusPan")->isVisible());
    EXPECT_FALSE(kind<QWidget>("TitelPan")->isVisible());
    EXPECT_TRUE(kind<QPushButton>("UebungenBtn")->isChecked());
    EXPECT_EQ(kind<QLabel>("TNameLab")->text(), "Mia");
    // The total comes from the two labels added in SetUp.
    EXPECT_EQ(kind<QLabel>("GesAnzLab")->text(), "von  2");
    EXPECT_EQ(kind<QPushButton>("LernKartBtn")->text(), "Übung abbrechen");
    EXPECT_FALSE(kind<QAction>("Oeffnen1")->isEnabled());
    // The learning view's controls rest while the run goes on.
    EXPECT_FALSE(kind<QWidget>("ZeigerBtn")->isEnabled());
    EXPECT_FALSE(kind<QAction>("AlleAufdecken1")->isEnabled());
    EXPECT_TRUE(kind<QAction>("Vollbild1")->isEnabled());
    // The zoom shortcut must have no effect during a run: the zoom step stays at 0.
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(form->szene().ZoomStufe, 0);
    // Only direct children are checked. The two buttons that control the run and the status panels
    // are left out, since they stay usable or visible.
    for (QWidget* w : kind<QWidget>("WerkzeugPan")
                          ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != kind<QWidget>("UebungenBtn") && w != kind<QWidget>("LernKartBtn") &&
            !w->objectName().endsWith(QLatin1String("StatusPan")))
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    // A second start is refused while the run goes on.
    kind<QPushButton>("UebungenBtn")->click();
    EXPECT_EQ(ui.texte().back(),
              "Die aktuelle Übung ist noch nicht beendet.\r\nWählen Sie \"Übung abbrechen\", um "
              "die aktuelle Übung vorzeitig abzubrechen.");
    // A click toggles a checkable button, so the refused start must also leave it checked.
    EXPECT_TRUE(kind<QPushButton>("UebungenBtn")->isChecked());

    // Cancelling asks for confirmation; the answer has to be queued before the click.
    ui.bestaetigungen = {true};
    kind<QPushButton>("LernKartBtn")->click();
    EXPECT_EQ(form->ansichtModus(), ansicht::Lernansicht);
    EXPECT_FALSE(kind<QWidget>("UebungPan")->isVisible());
    EXPECT_FALSE(kind<QWidget>("UebStatusPan")->isVisible());
    EXPECT_FALSE(kind<QPushButton>("UebungenBtn")->isChecked());
    EXPECT_EQ(kind<QPushButton>("LernKartBtn")->text(), "Lernansicht");
    EXPECT_TRUE(kind<QWidget>("ZeigerBtn")->isEnabled());
    EXPECT_TRUE(kind<QAction>("AlleAufdecken1")->isEnabled());
    // Whatever the run covered must be visible again once the learning view is back.
    for (const ObjDataTyp& o : form->dokument().Objekte)
        EXPECT_EQ(o.DeckStatus, DeckStatus::Sichtbar);
}

// Rejecting the options dialog ends the start there: no name entry is prepared for, no message
// appears, and the start button must not stay checked.
TEST_F(Uebungsmenue, abgebrochenerOptionsdialogLaesstDieLernansicht) {
    BeiModalemDialog([](QDialog& optionen) { optionen.reject(); });
    kind<QAction>("UebungStart1")->trigger();
    EXPECT_EQ(form->ansichtModus(), ansicht::Lernansicht);
    EXPECT_FALSE(kind<QPushButton>("UebungenBtn")->isChecked());
    EXPECT_TRUE(ui.texte().isEmpty());
}

// Every status panel listens to the status switch on its own: switching it off and on during an
// exercise, a sliding puzzle and a series' sub-exercise hides and shows each of them.
TEST_F(Uebungsmenue, derStatusschalterErreichtJedesStatuspanel) {
    QAction* schalter = kind<QAction>("StatusinfoUebungen");
    ASSERT_NE(schalter, nullptr);
    // Switches off and on again, so the setting ends as it began and the next panel starts from
    // the same state. An ASSERT that fails in here leaves only this lambda; the test itself goes
    // on.
    const auto umschalten = [&](const char* panel) {
        ASSERT_TRUE(kind<QWidget>(panel)->isVisible()) << panel;
        schalter->trigger();
        EXPECT_FALSE(kind<QWidget>(panel)->isVisible()) << panel;
        schalter->trigger();
        EXPECT_TRUE(kind<QWidget>(panel)->isVisible()) << panel;
    };

    BeiModalemDialog([](QDialog& optionen) {
        BeiModalemDialog([](QDialog& name) { name.findChild<QPushButton*>("OkBtn")->click(); });
        optionen.findChild<QPushButton*>("OkBtn")->click();
    });
    kind<QAction>("UebungStart1")->trigger();
    ASSERT_EQ(form->ansichtModus(), ansicht::UebungLaeuft);
    umschalten("UebStatusPan");
    // The run must be cancelled before the puzzle starts, as a second start during a run is
    // refused.
    ui.bestaetigungen = {true};
    kind<QAction>("Lernkarte1")->trigger();
    ASSERT_EQ(form->ansichtModus(), ansicht::Lernansicht);

    // The puzzle opens just the options dialog, so one handler is enough.
    BeiModalemDialog([](QDialog& optionen) { optionen.findChild<QPushButton*>("OkBtn")->click(); });
    kind<QAction>("Schiebepuzzle1")->trigger();
    ASSERT_EQ(form->ansichtModus(), ansicht::Schiebepuzzle);
    umschalten("SPuzzleStatusPan");
    ui.bestaetigungen = {true};
    kind<QAction>("Lernkarte1")->trigger();
    ASSERT_EQ(form->ansichtModus(), ansicht::Lernansicht);
    EXPECT_FALSE(kind<QWidget>("SPuzzleStatusPan")->isVisible());
}

} // namespace

// On a low window the tool column scrolls: a run shows its foot (the status and "Übung
// abbrechen"), the learning view its head again.
TEST_F(Uebungsmenue, dieWerkzeugspalteZeigtImLaufIhrenFuss) {
    form->resize(1000, 560);
    // Lets the layout settle at the new size before the scroll bar is used.
    QApplication::processEvents();
    auto* rollen = kind<QScrollArea>("WerkzeugScroll");
    ASSERT_NE(rollen, nullptr);
    QScrollBar* leiste = rollen->verticalScrollBar();
    BeiModalemDialog([](QDialog& optionen) {
        BeiModalemDialog([](QDialog& name) { name.findChild<QPushButton*>("OkBtn")->click(); });
        optionen.findChild<QPushButton*>("OkBtn")->click();
    });
    kind<QPushButton>("UebungenBtn")->click();
    QApplication::processEvents();
    ASSERT_EQ(form->ansichtModus(), ansicht::UebungLaeuft);
    // Without this check a column that fits completely would pass: its maximum would be 0 and the
    // value would equal it without any scrolling.
    ASSERT_GT(leiste->maximum(), 0);
    EXPECT_EQ(leiste->value(), leiste->maximum());
    ui.bestaetigungen = {true};
    kind<QPushButton>("LernKartBtn")->click();
    QApplication::processEvents();
    EXPECT_EQ(leiste->value(), leiste->minimum());
}
