/*
 * Checks the additional menu entries and the mail button of the main window: where they sit, and
 * what they do with the mail form, the note box and the document properties. Each test calls
 * starten first, which opens the window and replaces the process starter with a fake that records
 * program names and arguments. Forms that block are answered by a zero timer set up before the
 * action is triggered. The results are read from the recorded calls, the message port and the
 * forms themselves.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "HauptfensterStart.h"
#include "app/ui/Zusatzverdrahtung.h"
#include "properties/ui/ProjektInfoForm.h"
#include "support/FakeProzessstarter.h"
#include "support/QtPrinters.h"
#include "tools/Dokumentversand.h"
#include "tools/ui/MailForm.h"
#include "tools/ui/NotizboxForm.h"

using namespace kreidolin;
using kreidolin::test::FakeGeheimSpeicher;
using kreidolin::test::FakeProzessstarter;
using kreidolin::test::FakeUiPort;

namespace {

class Zusatz : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiPort ui;
    FakeGeheimSpeicher geheim;
    std::unique_ptr<TForm1> form;
    // Borrowed: the object belongs to the window after starten, so the pointer is null before that
    // call and must not be used once the window is gone.
    FakeProzessstarter* starter = nullptr;

    // A document passed in the arguments must already be on disk when this is called.
    void starten(const QStringList& argumente) {
        form = test::HauptfensterStarten(dir.path(), ui, geheim, argumente,
                                         dir.path() + "/Kreidolin.ini");
        auto s = std::make_unique<FakeProzessstarter>();
        // The pointer has to be taken before the move, which leaves s empty.
        starter = s.get();
        form->zusatz().starterSetzen(std::move(s));
        ui.meldungen.clear();
    }
    // Texts of a menu in their order, with "-" for a separator, so that positions and group
    // borders can be compared as a plain list.
    QStringList eintraege(const char* menue) {
        QStringList l;
        for (QAction* a : form->menuBar()->findChild<QMenu*>(menue)->actions())
            l << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return l;
    }
};

} // namespace

TEST_F(Zusatz, TheEntriesInTheMenusAndTheToolBar) {
    starten({});
    const QStringList datei = eintraege("Datei1");
    const qsizetype i = datei.indexOf("In &Zwischenablage kopieren");
    // indexOf gives -1 for a missing entry, and the slice below starts one before the match, so
    // the index must be at least 1.
    ASSERT_GE(i, 1);
    EXPECT_EQ(datei.mid(i - 1, 5),
              (QStringList{"-", "In &Zwischenablage kopieren", "Per E-&Mail versenden...",
                           "Do&kumenteigenschaften...", "-"}));
    // The slice covers i - 1 to i + 3; this is the entry right after its closing separator.
    EXPECT_EQ(datei.value(i + 4), "Tausch&börse");
    EXPECT_TRUE(eintraege("Optionen1").contains("Noti&zbox..."));
    EXPECT_EQ(form->zusatz().InZwischenablagekopieren1->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_C));
    auto* knopf = form->findChild<QToolButton*>("EMailBtn");
    ASSERT_TRUE(knopf);
    EXPECT_EQ(knopf->toolTip(), "Dokument per E-Mail versenden");
    EXPECT_TRUE(knopf->isVisible());
    // In the title bar, left of the document buttons, clear of the title.
    QWidget* titelleiste = form->findChild<QWidget*>("TitelPan");
    // Geometry is relative to the parent, so the comparison with the title bar's own rectangle
    // means something only if this holds.
    ASSERT_EQ(knopf->parentWidget(), titelleiste);
    EXPECT_TRUE(titelleiste->rect().contains(knopf->geometry())) << knopf->geometry().y();
    EXPECT_LT(knopf->geometry().right(), form->findChild<QWidget*>("PrevDokPan")->x());
    EXPECT_LT(form->findChild<QWidget*>("DokTitelLab")->geometry().right(), knopf->x());
}

// The refusal comes before the form is shown and before a program is started; the message is the
// only effect.
TEST_F(Zusatz, ANewDocumentThatWasNeverSavedIsNotMailed) {
    starten({});
    form->findChild<QToolButton*>("EMailBtn")->click();
    EXPECT_EQ(ui.texte(), QStringList{TextDokumentUngespeichert()});
    EXPECT_FALSE(form->zusatz().mailForm().isVisible());
    EXPECT_TRUE(starter->programme.isEmpty());
}

TEST_F(Zusatz, ASavedDocumentGoesToTheMailProgramWithTheOptionChosen) {
    const QString datei = dir.path() + "/Rot.kdl";
    ASSERT_TRUE(test::DokumentAblegen(test::Bilddokument("Rotes Bild", Qt::red), datei));
    starten({datei});
    MailForm& m = form->zusatz().mailForm();
    // The trigger below returns only after the form is closed. The timer fires once an event loop
    // runs, which is inside that call, and clicks OK there.
    QTimer::singleShot(0, &m, [&m] {
        ASSERT_TRUE(m.isVisible());
        m.OKBtn->click();
    });
    form->zusatz().EMailVersenden1->trigger();
    ASSERT_EQ(starter->argumente.size(), 1u);
    EXPECT_EQ(starter->programme, QStringList{"xdg-email"});
    // The path must be an argument of its own, while the last argument only has to contain the
    // text.
    EXPECT_TRUE(starter->argumente[0].contains(datei));
    EXPECT_TRUE(starter->argumente[0].last().contains("Kreidolin-Dokument"));
    EXPECT_EQ(ui.texte(), QStringList{TextMailUebermittelt()});
}

TEST_F(Zusatz, TheNoteEditorBorrowsCtrlCWhileItHasTheFocus) {
    starten({});
    form->zusatz().Notizbox1->trigger();
    NotizboxForm& n = form->zusatz().notizboxForm();
    ASSERT_TRUE(n.isVisible());
    QAction* kopieren = form->zusatz().InZwischenablagekopieren1;
    // The focus as the window system moves it between the two windows.
    QFocusEvent hinein(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    // The events are sent straight to the editor and handled before sendEvent returns, so the test
    // does not depend on a window system granting the focus.
    QApplication::sendEvent(n.RichEdit1, &hinein);
    EXPECT_TRUE(kopieren->shortcut().isEmpty());
    QFocusEvent hinaus(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(n.RichEdit1, &hinaus);
    EXPECT_EQ(kopieren->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    // Closing keeps the note for the next opening.
    n.RichEdit1->setPlainText("bleibt");
    n.OKBtn->click();
    // The same form object is shown again, so the text typed before must still be there.
    form->zusatz().Notizbox1->trigger();
    EXPECT_EQ(n.RichEdit1->toPlainText(), "bleibt");
}

TEST_F(Zusatz, ThePropertiesLeaveTheDocumentUnchanged) {
    const QString datei = dir.path() + "/Rot.kdl";
    ASSERT_TRUE(test::DokumentAblegen(test::Bilddokument("Rotes Bild", Qt::red), datei));
    starten({datei});
    // Taken before the dialog opens, to show that viewing the properties neither renames the
    // document nor marks it as changed.
    const QString titel = form->windowTitle();
    ProjektInfoForm& p = form->zusatz().projektInfoForm();
    QTimer::singleShot(0, &p, [&p] {
        ASSERT_TRUE(p.isVisible());
        // The label shows the file name without its directory.
        EXPECT_EQ(p.DateiLabel->text(), "Rot.kdl");
        p.OKBtn->click();
    });
    form->zusatz().DateiDokumenteigenschaften->trigger();
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(form->dokument().Header.Geaendert);
    EXPECT_EQ(form->windowTitle(), titel);
    EXPECT_TRUE(ui.texte().isEmpty());
}
