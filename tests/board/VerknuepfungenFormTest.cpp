/*
 * Checks that pressing a link button either starts the stored program or opens the modal dialog
 * that edits the links. The fixture builds the buttons over a settings object and passes them a
 * lambda that records the program paths, so no process is started. A press that opens the dialog
 * returns only after the dialog has closed, so the steps for the dialog have to be queued with
 * `imDialog` before `druecken` is called. What the dialog saved is then read back from `einst`,
 * from the captions and from the recorded starts.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "board/ui/TVerknuepfungenForm.h"
#include "board/ui/Verknuepfungsknoepfe.h"
#include "core/einstellungen/Einstellungen.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

namespace {

// The link buttons on a bare tool bar, with the programs they start recorded.
class VerknuepfungenForm : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiPort ui;
    Einstellungen einst;
    QWidget leiste;
    QMenu menue;
    QStringList gestartet;
    // Declared last, so it is destroyed first, while the widgets and settings it was given still
    // exist.
    std::unique_ptr<Verknuepfungsknoepfe> knoepfe;

    void SetUp() override {
        einst.VerknuepfungName[0] = "Atlas";
        einst.VerknuepfungHint[0] = "Der Schulatlas";
        knoepfe = std::make_unique<Verknuepfungsknoepfe>(
            &leiste, &menue, einst, ui, [this](const QString& p, const QStringList&) {
                gestartet << p;
                return true;
            });
    }

    // Makes an empty file with execute permission for its owner, which is enough for the dialog to
    // accept the path. Repeated calls within a test return the same path.
    QString programm() {
        const QString pfad = dir.filePath("atlas");
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
        return pfad;
    }

    // Runs `schritte` inside the dialog once it is open.
    void imDialog(std::function<void(TVerknuepfungenForm&)> schritte) {
        // The timer fires once an event loop runs, which is the dialog's own. `schritte` is
        // captured by value because `imDialog` has returned by then.
        QTimer::singleShot(0, [schritte] {
            auto* f = qobject_cast<TVerknuepfungenForm*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            schritte(*f);
        });
    }

    // `feld` counts from zero, so 1 presses the button labelled V2.
    void druecken(int feld, Qt::MouseButton knopf) {
        QTest::mousePress(knoepfe->knoepfe[size_t(feld)], knopf);
        QTest::mouseRelease(knoepfe->knoepfe[size_t(feld)], knopf);
    }
};

TEST_F(VerknuepfungenForm, ButtonsShowTheirCaptionsAndHints) {
    EXPECT_EQ(knoepfe->knoepfe[0]->text(), "Atlas");
    EXPECT_EQ(knoepfe->knoepfe[0]->toolTip(), "Der Schulatlas");
    // Without a stored name or hint the texts come from the position: index 2 gives "V3" and
    // number 3.
    EXPECT_EQ(knoepfe->knoepfe[2]->text(), "V3");
    EXPECT_EQ(knoepfe->knoepfe[2]->toolTip(), "Programmverknüpfung 3");
    EXPECT_EQ(knoepfe->knoepfe[kTastaturfeld]->objectName(), "TastaturBtn");
    EXPECT_EQ(knoepfe->knoepfe[kTastaturfeld]->toolTip(), "Bildschirmtastatur");
    EXPECT_EQ(knoepfe->Verknuepfungsfelderdefinieren1->text(), "Verknüpfungs&felder...");
}

TEST_F(VerknuepfungenForm, AnInvalidPathKeepsTheDialogOpenWithItsFieldFocused) {
    const QString gut = programm();
    imDialog([&](TVerknuepfungenForm& f) {
        f.VerknuepfungEdit[0]->setText("  " + gut + " ");
        f.VerknuepfungEdit[1]->setText(dir.filePath("fehlt"));
        // Two paths are wrong now, but OK reports just the first one, V2, and puts the focus
        // there.
        f.VerknuepfungEdit[kTastaturfeld]->setText(dir.filePath("auch-fehlt"));
        f.OkBtn->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(ui.texte("fehler"),
                  QStringList{"Die für Verknüpfungsfeld V2 angegebene Datei ist ungültig."});
        EXPECT_EQ(f.focusWidget(), f.VerknuepfungEdit[1]);
        f.LoeschenClick(1);
        f.LoeschenClick(kTastaturfeld);
        f.VerknuepfungName[0]->setText(" Karte ");
        f.OkBtn->click();
    });
    druecken(1, Qt::LeftButton); // no path: the dialog
    EXPECT_EQ(einst.Verknuepfung[0], gut);
    EXPECT_EQ(einst.VerknuepfungName[0], "Karte");
    EXPECT_EQ(einst.Verknuepfung[1], "");
    // The keyboard button's path has a setting of its own outside the `Verknuepfung` array.
    EXPECT_EQ(einst.VerknuepfungT, "");
    EXPECT_EQ(knoepfe->knoepfe[0]->text(), "Karte");
    EXPECT_TRUE(gestartet.isEmpty());

    // With a path stored, the left and the middle button both start the program.
    druecken(0, Qt::LeftButton);
    druecken(0, Qt::MiddleButton);
    EXPECT_EQ(gestartet, (QStringList{gut, gut}));
}

TEST_F(VerknuepfungenForm, ARightPressEditsInsteadOfRunningAndCancelKeepsTheLinks) {
    einst.Verknuepfung[0] = programm();
    imDialog([&](TVerknuepfungenForm& f) {
        EXPECT_EQ(f.VerknuepfungEdit[0]->text(), einst.Verknuepfung[0]);
        // The emptied field is dropped with the dialog, since `reject` does not write back to the
        // settings.
        f.VerknuepfungEdit[0]->clear();
        f.reject();
    });
    druecken(0, Qt::RightButton);
    EXPECT_TRUE(gestartet.isEmpty());
    EXPECT_FALSE(einst.Verknuepfung[0].isEmpty());
}

} // namespace
