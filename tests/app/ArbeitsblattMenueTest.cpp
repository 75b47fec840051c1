/*
 * Follows worksheet settings from the document into the worksheet window and back into the saved
 * file, and checks that the window's shuffling of the right elements is undone on closing. The
 * window blocks the call that opens it, so each test queues its steps with a zero timer before it
 * triggers the menu entry or the button. The steps must end with a click on `OKBtn`, since the
 * opening call returns only when the window has closed.
 */
#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "HauptfensterStart.h"
#include "app/ui/TForm1.h"
#include "worksheet/ui/TArbeitsblattForm.h"

using namespace kreidolin;

namespace {

// The main window on the cross-connection sample, whose document stores worksheet settings.
class ArbeitsblattMenue : public ::testing::Test {
protected:
    QTemporaryDir dir;
    test::FakeUiPort ui;
    test::FakeGeheimSpeicher geheim;
    std::unique_ptr<TForm1> form;

    void SetUp() override {
        const QString quelle = QStringLiteral(KREIDOLIN_BINARY_DIR "/samples/Englisch/Animals.kdl");
        Dokument d;
        DokumentDienste u;
        ASSERT_TRUE(DokumentLesen(d, quelle, false, 0, ui, u));
        // Replaces whatever settings the sample carries by a known text, so the tests can compare
        // all its fields. The changed document goes into the temporary folder and the sample stays
        // untouched.
        d.Header.Arbeitsblatt = "150 %|0|2|1|1|0.0|0.0|100.0|0|1|";
        ASSERT_TRUE(test::DokumentAblegen(d, dir.filePath("Tiere.kdl")));
        form = test::HauptfensterStarten(dir.path(), ui, geheim, {dir.filePath("Tiere.kdl")},
                                         dir.filePath("Kreidolin.ini"));
        ui.meldungen.clear();
    }
    QAction* eintrag() {
        return form->findChild<QAction*>(QStringLiteral("Arbeitsblatterstellen1"));
    }
};

} // namespace

TEST_F(ArbeitsblattMenue, DokumentEinstellungenUndKreuzverbindungZurueck) {
    ASSERT_NE(eintrag(), nullptr);
    EXPECT_EQ(eintrag()->text(), "&Arbeitsblatt erstellen...");
    EXPECT_TRUE(eintrag()->isEnabled());
    // Reading applied the stored settings.
    EXPECT_EQ(ArbeitsblattText(form->arbeitsblattForm().sitzung().einstellungen),
              "150 %|0|2|1|1|0.0|0.0|100.0|0|1|");
    // Reads the document afresh on each call, so it serves both while the window is open and after
    // it has closed. A value of 0.0 means the element stands in its row.
    auto zeilen = [this] {
        std::vector<double> y;
        for (const ObjDataTyp& o : form->dokument().Objekte)
            if (o.Typ == 51 && o.FrageNummer > 0) y.push_back(o.Ky - o.Sy);
        return y;
    };
    bool geschuettelt = false;
    QTimer::singleShot(0, form.get(), [&] {
        TArbeitsblattForm& w = form->arbeitsblattForm();
        // One value other than 0.0 is enough, as a shuffle need not move every element.
        for (double d : zeilen())
            geschuettelt = geschuettelt || d != 0.0;
        w.OKBtn->click();
    });
    eintrag()->trigger();
    EXPECT_TRUE(geschuettelt);
    // After closing, every right element is back in its row.
    for (double d : zeilen())
        EXPECT_EQ(d, 0.0);
}

TEST_F(ArbeitsblattMenue, SpeichernNimmtDieEinstellungenDesFenstersFrisch) {
    QTimer::singleShot(0, form.get(), [&] {
        TArbeitsblattForm& w = form->arbeitsblattForm();
        // Ends up as the third field of the stored settings, which was 2 before.
        w.MaxFontSize->setValue(-4);
        w.AufgMemo->setPlainText("Verbinde!");
        w.OKBtn->click();
    });
    eintrag()->trigger();
    form->Speichern1Click();
    // Reading the file into a new document proves that the values were written, not just held in
    // the window's own document.
    Dokument gelesen;
    DokumentDienste u;
    ASSERT_TRUE(DokumentLesen(gelesen, dir.filePath("Tiere.kdl"), false, 0, ui, u));
    // Only the third field differs from the text set in `SetUp`; the others pass through the
    // window unchanged.
    EXPECT_EQ(gelesen.Header.Arbeitsblatt, "150 %|0|-4|1|1|0.0|0.0|100.0|0|1|");
    EXPECT_EQ(gelesen.Header.ABAufgabe, "Verbinde!");
}

// The tool bar's button opens the same window, with the hint of the menu entry.
TEST_F(ArbeitsblattMenue, KnopfDerWerkzeugleiste) {
    auto* knopf = form->findChild<QToolButton*>(QStringLiteral("ABBtn"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->toolTip(), "Arbeitsblatt erstellen");
    bool gezeigt = false;
    QTimer::singleShot(0, form.get(), [&] {
        TArbeitsblattForm& w = form->arbeitsblattForm();
        // Has to be read before the click on `OKBtn`, which closes the window.
        gezeigt = w.isVisible();
        w.OKBtn->click();
    });
    knopf->click();
    EXPECT_TRUE(gezeigt);
}
