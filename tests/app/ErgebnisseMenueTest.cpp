/*
 * Drives the main window through its results features: the menu entries in the learning view, the
 * end window and protocol after a run, and the list of answers that has to vanish once another run
 * begins. The tests start the window with HauptfensterStarten on a temporary folder, with fakes
 * that collect its messages and hold its secrets. Ending a run opens a modal window inside
 * beenden(), so the clicks meant for it are queued with a zero timer beforehand. The parameterised
 * test runs one body over several ways of starting again, each described by a Neubeginn.
 */
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "HauptfensterStart.h"
#include "Netzbeitritt.h"
#include "app/ui/Uebungsverdrahtung.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Serienlauf.h"
#include "exercise/Uebungsaufbau.h"
#include "exercise/Uebungslauf.h"
#include "exercise/ui/Ergebnisse.h"
#include "exercise/ui/MeineAntwortenForm.h"
#include "exercise/ui/UebFertigForm.h"
#include "exercise/ui/UebProtokollForm.h"

using namespace kreidolin;
using kreidolin::test::FakeGeheimSpeicher;
using kreidolin::test::FakeUiPort;

TEST(ErgebnisseMenue, EntriesOfTheResultsAnswerInTheLearningView) {
    QTemporaryDir dir;
    FakeUiPort ui;
    FakeGeheimSpeicher geheim;
    auto form = test::HauptfensterStarten(dir.path(), ui, geheim, {}, dir.path() + "/k.ini");
    for (const char* name : {"Bestenliste1", "BestenlistezurNetzwerkuebung1",
                             "ProtokollderletztenUebung1", "Notenskala1"})
        ASSERT_NE(form->findChild<QAction*>(QString::fromLatin1(name)), nullptr) << name;

    // Sends the signal Qt gives before a menu opens, so the window's handling of it runs without a
    // popup on the screen.
    emit form->findChild<QMenu*>(QStringLiteral("Optionen1"))->aboutToShow();
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("Notenskala1"))->isEnabled());

    // The comparison below is against the whole list, so messages gathered during the start have
    // to go first.
    ui.meldungen.clear();
    form->findChild<QAction*>(QStringLiteral("Bestenliste1"))->trigger();
    EXPECT_EQ(ui.texte(), QStringList{"Da das aktuelle Dokument nicht gespeichert wurde, bzw. kein "
                                      "Dokument geöffnet wurde, ist keine Bestenliste verfügbar."});

    form->findChild<QAction*>(QStringLiteral("ProtokollderletztenUebung1"))->trigger();
    auto* protokoll = form->findChild<UebProtokollForm*>();
    ASSERT_NE(protokoll, nullptr);
    EXPECT_TRUE(protokoll->isVisible());
    EXPECT_EQ(protokoll->windowTitle(), "Übungsprotokoll");
}

TEST(ErgebnisseMenue, AFinishedRunShowsTheEndWindowAndItsProtocol) {
    QTemporaryDir dir;
    FakeUiPort ui;
    FakeGeheimSpeicher geheim;
    const QString ini = dir.path() + "/k.ini";
    {
        // The end of this block destroys the file object, which flushes and closes it, so the
        // settings are on disk before the window gets their path.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nOpt-UebNameEingabe=0\n");
    }
    const QString dokument =
        QStringLiteral(KREIDOLIN_BINARY_DIR "/samples/Sachunterricht/Sonnenblume.kdl");
    auto form = test::HauptfensterStarten(dir.path(), ui, geheim, {dokument}, ini);
    Uebungslauf& lauf = form->uebung().lauf();
    ASSERT_TRUE(lauf.StartUebung(false, false, UebungsArten::Individual));

    // The end window is modal: leave it with "Zur Lernansicht" once it is up.
    bool gesehen = false;
    // Queued before beenden(), which does not return until the end window is left; the timer then
    // fires in that window's own event loop. Capturing by reference works because this test's
    // frame is still waiting in beenden() at that time.
    QTimer::singleShot(0, [&] {
        auto* fertig = form->findChild<UebFertigForm*>();
        ASSERT_NE(fertig, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([fertig] { return fertig->isVisible(); }));
        // Set after both assertions, which on failure leave just the lambda, so a true value
        // proves that the end window was visible during beenden().
        gesehen = true;
        // The run is ended without a single answer, so none of the document's 7 positions counts
        // as right.
        EXPECT_EQ(fertig->RichtigLab->text(), "0  von  7");
        EXPECT_EQ(fertig->BewertLab->text(), "ungenügend");
        fertig->LernBtn->click();
    });
    lauf.beenden();
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(form->szene().AnsichtModus, ansicht::Lernansicht);
    auto* protokoll = form->findChild<UebProtokollForm*>();
    ASSERT_NE(protokoll, nullptr);
    EXPECT_TRUE(protokoll->RichEdit1->toPlainText().startsWith("Übungsprotokoll\n"));
    EXPECT_TRUE(protokoll->RichEdit1->toPlainText().contains("Datei:\tSonnenblume.kdl"));
}

namespace {

// Answers whatever modal dialog comes up next (the options) with its OK button.
void OptionenBestaetigen() {
    // Call this before the action that opens the dialog, because that action may not return until
    // the dialog closes. The timer fires once, so each expected dialog needs a call of its own.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // With no modal dialog up, nothing is clicked and no failure is recorded here; the test
        // notices it by the view mode it ends in.
        if (!d) return;
        if (auto* ok = d->findChild<QPushButton*>(QStringLiteral("OkBtn"))) ok->click();
    });
}

// How the next run begins after the pupil looked at "Meine Antworten" of the last one.
struct Neubeginn {
    // Also becomes the suffix of the test's name, so it must be unique and made of plain letters,
    // digits or underscores.
    const char* name;
    bool ausDemEndfenster; // "Übung wiederholen", else back to the learning view first
    // Empty when ausDemEndfenster is set, because the end window's button starts that run. Calling
    // an empty std::function throws, so the flag is checked first.
    std::function<void(TForm1&, const QString& kom)> starten;
    int ansicht;
};

// googletest finds this function by the argument's type and prints the name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const Neubeginn& n, std::ostream* os) {
    *os << n.name;
}

// Sonnenblume ended at once: "Meine Antworten" lists its positions unanswered.
struct MeineAntwortenImNaechstenLauf : ::testing::TestWithParam<Neubeginn> {
    // Members are destroyed in reverse order, so form goes first, while the folder and the two
    // fakes it was started with still exist.
    QTemporaryDir dir;
    FakeUiPort ui;
    FakeGeheimSpeicher geheim;
    std::unique_ptr<TForm1> form;

    void SetUp() override {
        const QString ini = dir.path() + "/k.ini";
        // The same folder is named in the settings below and handed to starten, so both sides of a
        // network exercise meet there.
        QDir().mkpath(dir.path() + "/kom");
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[General]\nOpt-UebNameEingabe=0\nNetzKomOrdner=" + dir.path() +
                 "/kom/\nNetzKomVerfahren=0\n")
                    .toUtf8());
        // f lives until SetUp returns, but the window reads the settings before that, so the text
        // has to leave the buffer now.
        f.close();
        const QString dokument =
            QStringLiteral(KREIDOLIN_BINARY_DIR "/samples/Sachunterricht/Sonnenblume.kdl");
        form = test::HauptfensterStarten(dir.path(), ui, geheim, {dokument}, ini);
    }
    Ergebnisse& ergebnisse() { return *form->findChild<Ergebnisse*>(); }
};

} // namespace

// The answers stay for learning until a run begins, however it begins; then they and the last
// protocol leave the screen, and the answers do not come back with the next end.
TEST_P(MeineAntwortenImNaechstenLauf, GehenWennEinLaufBeginnt) {
    const Neubeginn& n = GetParam();
    Uebungslauf& lauf = form->uebung().lauf();
    ASSERT_TRUE(lauf.StartUebung(false, false, UebungsArten::Individual));

    // A QPointer turns null when the form is deleted, so it can be kept across the next start,
    // after which the form may be either hidden or gone.
    QPointer<MeineAntwortenForm> antworten;
    QTimer::singleShot(0, [&] {
        auto* fertig = form->findChild<UebFertigForm*>();
        ASSERT_NE(fertig, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([fertig] { return fertig->isVisible(); }));
        fertig->ProtokollBtn->click();
        fertig->AntwortenBtn->click();
        antworten = ergebnisse().antwortenForm();
        ASSERT_NE(antworten, nullptr);
        EXPECT_TRUE(antworten->isVisible());
        EXPECT_EQ(antworten->AntwortenTab->rowCount(), 7);
        // Above the end window's buttons, which stay in reach, its title bar on the screen.
        EXPECT_LT(antworten->frameGeometry().bottom(),
                  fertig->WiederholenBtn->mapToGlobal(QPoint(0, 0)).y());
        EXPECT_GE(antworten->frameGeometry().top(), fertig->screen()->availableGeometry().top());
        if (n.ausDemEndfenster) {
            // Repeating brings up the options, so their confirmation is queued before the click.
            OptionenBestaetigen();
            fertig->WiederholenBtn->click();
        } else {
            fertig->LernBtn->click();
        }
    });
    // When the exercise is repeated from the end window, the new run has already begun by the time
    // this returns; otherwise the learning view is back and starten has yet to be called.
    lauf.beenden();
    ASSERT_NE(antworten, nullptr);
    UebProtokollForm* protokoll = ergebnisse().protokollForm();
    if (!n.ausDemEndfenster) {
        ASSERT_EQ(form->ansichtModus(), ansicht::Lernansicht);
        // Kept for learning, in the main window's hands now that the end window is gone.
        EXPECT_TRUE(antworten->isVisible());
        EXPECT_EQ(antworten->parentWidget(), form.get());
        EXPECT_TRUE(protokoll->isVisible());
        n.starten(*form, dir.path() + "/kom/");
    }
    ASSERT_EQ(form->ansichtModus(), n.ansicht);
    QApplication::processEvents();
    EXPECT_TRUE(antworten.isNull() || !antworten->isVisible());
    EXPECT_EQ(ergebnisse().antwortenForm(), nullptr);
    // The protocol is expected to be hidden and not deleted, as it is read through a plain pointer
    // fetched earlier.
    EXPECT_FALSE(protokoll->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ergebnisse, MeineAntwortenImNaechstenLauf,
    ::testing::Values(
        Neubeginn{"Wiederholung", true, {}, ansicht::UebungLaeuft},
        Neubeginn{"NeueUebung", false,
                  [](TForm1& f, const QString&) {
                      OptionenBestaetigen();
                      f.findChild<QAction*>(QStringLiteral("UebungStart1"))->trigger();
                  },
                  ansicht::UebungLaeuft},
        Neubeginn{"Schiebepuzzle", false,
                  [](TForm1& f, const QString&) {
                      OptionenBestaetigen();
                      f.findChild<QAction*>(QStringLiteral("Schiebepuzzle1"))->trigger();
                  },
                  ansicht::Schiebepuzzle},
        Neubeginn{"TeiluebungEinerSerie", false,
                  [](TForm1& f, const QString&) {
                      // Fills the series directly with a single document; no options dialog is
                      // answered on this path.
                      UebungsserieDokTyp d;
                      d.Pfad = QStringLiteral(KREIDOLIN_BINARY_DIR
                                              "/samples/Sachunterricht/Sonnenblume.kdl");
                      d.Titel = QStringLiteral("Sonnenblume");
                      Serienlauf& serie = f.uebung().aufbau().serie();
                      serie.daten().Dokumente = {d};
                      ASSERT_TRUE(serie.StarteSerie(false));
                  },
                  ansicht::UebungLaeuft},
        // A teacher elsewhere offers the document; this PC takes part.
        Neubeginn{"TeilnahmeAnNetzwerkUebung", false,
                  [](TForm1& f, const QString& kom) {
                      test::Lehrerangebot lehrer;
                      // The offer comes first so that there is something to join, and the reply is
                      // arranged before the click that asks for it.
                      ASSERT_EQ(lehrer.anbieten(f.dokument(), kom), Netzleitung::Start::Angeboten);
                      test::BeitrittsdialogBeantworten("Bruno");
                      f.findChild<QPushButton*>(QStringLiteral("NetzUebTeilnehmenBtn"))->click();
                  },
                  ansicht::UebungLaeuft}),
    [](const ::testing::TestParamInfo<Neubeginn>& i) { return std::string(i.param.name); });
