/*
 * Starts the main window in a program folder of its own and checks the start, the settings, the
 * closing, the topic list, the tool bar and the file commands. A test first writes the files it
 * needs, such as settings, config.ini or documents, then starts the window and operates it through
 * its slots, actions, buttons and keys. The fake port supplies queued answers for file choices and
 * questions and records every text, so answers have to be queued before the call that asks. Tests
 * about messages of the start itself avoid starten(), which clears them.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "HauptfensterStart.h"
#include "app/ui/TForm1.h"
#include "core/datei/DokumentDatei.h"
#include "core/datei/IniDatei.h"
#include "core/ui/HilfeTaste.h"
#include "core/ui/TDateiordnerForm.h"
#include "core/ui/TSchriftartForm.h"
#include "support/FakeGeheimSpeicher.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;
using kreidolin::test::FakeGeheimSpeicher;
using kreidolin::test::FakeUiPort;

namespace {

// The whiteboard's "Neues Blatt" exists, so the hint sends the teacher there too.
const QString kStartInfo = QStringLiteral(
    "Um ein Kreidolin-Dokument anzuzeigen,\n\nrufen Sie das Menü \"Themenauswahl\" oder "
    "\"Datei / Öffnen\" auf.\n\n\n\nFür einen neuen Tafelanschrieb\n\nklicken Sie auf den Knopf "
    "\"Neues Blatt\" (rechts bei Tafelanschrieb).\n");

// A program folder of its own with a settings file and, where a test wants it, config.ini.
class TForm1Fixture : public ::testing::Test {
protected:
    // The window is declared last and so destroyed first, before the folder, port and secret store
    // it works with.
    QTemporaryDir dir;
    FakeUiPort ui;
    FakeGeheimSpeicher geheim;
    std::unique_ptr<TForm1> form;

    QString programm() const { return dir.path() + "/programm/"; }
    QString einstellungsDatei() const { return dir.path() + "/Kreidolin.ini"; }

    // Creates the folders only. The window is not started here, because a test has to be able to
    // write its settings, config.ini and documents before the start reads them.
    void SetUp() override { QDir().mkpath(programm() + "hilfe"); }

    void datei(const QString& pfad, const QByteArray& inhalt) {
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile f(pfad);
        // An ASSERT in a helper leaves only the helper: the test is marked as failed but carries
        // on. The file is flushed and closed when f goes out of scope, so it is complete on
        // return.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    // Answers the display check of a small screen with "Ja" and the message queue as given.
    void anzeigeAntworten(bool ja = true) { test::AnzeigewarnungBeantworten(ui, ja); }

    TForm1& starten(const QStringList& argumente = {}) {
        // The assignment builds the new window before it destroys an old one, so a test that
        // starts several times calls form.reset() in between.
        form = test::HauptfensterStarten(dir.path(), ui, geheim, argumente, einstellungsDatei());
        ui.meldungen.clear();
        return *form;
    }

    // Puts a small red document into the "themen" folder and returns its full path. Documents made
    // this way share one folder, so their position there decides the number in the menu and in the
    // title.
    QString dokumentAnlegen(const QString& name, const QString& titel) {
        Dokument d;
        d.Header.titel = titel;
        d.Basisbild = QImage(40, 30, QImage::Format_ARGB32);
        d.Basisbild.fill(Qt::red);
        DokumentDienste u;
        FakeUiPort stumm;
        const QString pfad = dir.path() + "/themen/" + name;
        QDir().mkpath(dir.path() + "/themen");
        // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return
        // void.
        EXPECT_TRUE(DokumentSchreiben(d, pfad, false, stumm, u));
        return pfad;
    }

    template <typename T> T* kind(const char* name) {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
};

} // namespace

TEST_F(TForm1Fixture, AnUnsuitableDisplayWarnsAndNoEndsTheStart) {
    const QScreen* s = QGuiApplication::primaryScreen();
    // Skipped only when both sides are large enough: a screen of 1024 x 700 still runs the test
    // because of its height.
    if (s->geometry().width() >= 960 && s->geometry().height() >= 720)
        GTEST_SKIP() << "the test screen is large enough";
    ui.bestaetigungen = {false};
    const Arbeitsordner o = ArbeitsordnerBestimmen(programm(), true, "", dir.path());
    // The window is never shown: the display question is asked, and the start given up, within the
    // constructor.
    TForm1 f(Startumgebung{ui, geheim, o, einstellungsDatei(), {}, "2.19"});
    EXPECT_TRUE(f.startAbgebrochen());
    // ASSERT, because the next check reads element 0 and needs it to exist.
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_TRUE(ui.meldungen[0].text.contains(QStringLiteral("- Auflösung: %1 x %2 Pixel")
                                                  .arg(s->geometry().width())
                                                  .arg(s->geometry().height())));
    EXPECT_NE(f.windowTitle(), "Kreidolin - Basissystem");
}

TEST_F(TForm1Fixture, FirstActivationLoadsSettingsAppliesCentralDefaultsAndShowsStartInfo) {
    // The two files disagree on sound: the user's settings switch it on, the central defaults
    // switch it off. The tool bar side and the protocol folder are set by the user alone.
    datei(einstellungsDatei(), "[General]\nOpt-Sound=1\nOpt-WerkzeugPos=1\n"
                               "Opt-ProtOrdner=/srv/protokolle/\n");
    datei(programm() + "config.ini", "[Optionen]\nOptionenDefZentral=1\nTonausgabe=0\n");
    TForm1& f = starten();

    EXPECT_EQ(f.windowTitle(), "Kreidolin - Basissystem");
    // Opt-Sound=1 loses against Tonausgabe=0, while the next line shows that a value the central
    // file leaves out keeps the user's setting.
    EXPECT_FALSE(f.einstellungen().OptSound);
    EXPECT_EQ(f.einstellungen().WerkzeugPos, 1);
    EXPECT_EQ(kind<QWidget>("WerkzeugScroll")->x(), 8);
    EXPECT_EQ(f.protokollStartordner(), "/srv/protokolle/");
    EXPECT_EQ(f.themenordner(), programm());
    EXPECT_EQ(f.aktuellerOrdner(), programm());
    EXPECT_EQ(f.ansichtModus(), 2);
    EXPECT_EQ(f.werkzeug(), 1);

    auto* info = kind<QLabel>("StartInfoPan");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->text(), kStartInfo);
    EXPECT_TRUE(info->styleSheet().contains("#6f6f6a")) << info->styleSheet().toStdString();
    EXPECT_EQ(info->size(), kind<QWidget>("LernKartPan")->size());
    EXPECT_EQ(kind<QLabel>("DokTitelLab")->text(), " (ohne Titel)");
    EXPECT_TRUE(kind<QAction>("Speichern1")->isEnabled());
    EXPECT_TRUE(kind<QAction>("Speichernunter1")->isEnabled());
    EXPECT_FALSE(kind<QAction>("Autorenfunktion1")->isEnabled());
    EXPECT_TRUE(ui.meldungen.empty());
}

// A settings file that cannot be read stopped every start; it is put aside with a warning, the
// start takes the defaults and the end writes a new file beside it.
TEST_F(TForm1Fixture, ASettingsFileThatCannotBeReadIsPutAsideAtTheStart) {
    // A single line of 2,097,152 characters (2 << 20) follows a valid entry. That entry is the
    // opposite of the default, so the check for OptSound tells whether the file's content was
    // dropped.
    const QByteArray kaputt = "[General]\nOpt-Sound=0\n;" + QByteArray(2 << 20, 'x') + "\n";
    datei(einstellungsDatei(), kaputt);
    // Started directly, since starten() would clear the warning this test is about.
    form = test::HauptfensterStarten(dir.path(), ui, geheim, {}, einstellungsDatei());
    EXPECT_TRUE(form->einstellungen().OptSound);
    const QStringList warnungen = ui.texte("warnung");
    ASSERT_FALSE(warnungen.isEmpty());
    EXPECT_EQ(warnungen.back(), "Die Einstellungsdatei \"" + einstellungsDatei() +
                                    "\" kann nicht gelesen werden. Sie wurde in \"" +
                                    einstellungsDatei() +
                                    ".defekt\" umbenannt.\r\n\r\nDas Programm startet mit den "
                                    "Standardeinstellungen.");
    ui.bestaetigungen = {true};
    ASSERT_TRUE(form->close());
    QFile beiseite(einstellungsDatei() + ".defekt");
    ASSERT_TRUE(beiseite.open(QIODevice::ReadOnly));
    // The file set aside has to be the old one byte for byte, so nothing the user had in it is
    // lost.
    EXPECT_EQ(beiseite.readAll(), kaputt);
    // The old content had more than two million bytes; a size below 8000 shows that the closing
    // wrote a new file rather than keeping the old one.
    EXPECT_LT(QFileInfo(einstellungsDatei()).size(), 8000);
}

// A central defaults file beyond the bound is not read into memory: a warning, and the start
// goes on without it.
TEST_F(TForm1Fixture, ACentralDefaultsFileTooLargeIsNotRead) {
    // The filler alone has the permitted size, so the lines before it push the file just over the
    // bound.
    datei(programm() + "config.ini", "[Optionen]\nOptionenDefZentral=1\nTonausgabe=0\n;" +
                                         QByteArray(IniDatei::kGroesste, 'x') + "\n");
    form = test::HauptfensterStarten(dir.path(), ui, geheim, {}, einstellungsDatei());
    // Tonausgabe=0 would have switched the sound off; that it is on shows that nothing of the file
    // was applied.
    EXPECT_TRUE(form->einstellungen().OptSound);
    EXPECT_EQ(ui.texte("warnung"),
              QStringList{"Die Datei mit den zentralen Vorgaben \"" + programm() +
                          "config.ini\" ist größer als 1 MB und wird nicht gelesen.\r\n\r\n"
                          "Das Programm startet ohne die zentralen Vorgaben."});
    // At the bound itself the file counts.
    QFile::resize(programm() + "config.ini", IniDatei::kGroesste);
    // The resize cut off the end of the filler only. The file now has exactly kGroesste bytes and
    // still begins with its sections, so the value is found.
    EXPECT_FALSE(IniDatei::lesen(programm() + "config.ini").zuGross());
    EXPECT_EQ(IniDatei::lesen(programm() + "config.ini").wert("Optionen", "Tonausgabe"), "0");
}

TEST_F(TForm1Fixture, TheStartTopicFolderOfTheCentralDefaultsApplies) {
    datei(programm() + "config.ini", "[Start]\nThemenordner=/srv/themen\n");
    // The start folder applies without OptionenDefZentral, and it gains a trailing slash. The test
    // never creates the folder.
    EXPECT_EQ(starten().themenordner(), "/srv/themen/");
}

// The folder listed at the end of one run is where the next run starts without an argument;
// a folder that has gone since, and the central defaults' start folder, leave it out.
TEST_F(TForm1Fixture, TheNextStartListsTheFolderListedLast) {
    const QString themen = dir.path() + "/themen/";
    dokumentAnlegen("Tiere.kdl", "Tiere");
    starten({themen});
    ui.bestaetigungen = {true};
    ASSERT_TRUE(form->close());
    // Opened only after the closing, so the value comes from the file the window has just written.
    EXPECT_EQ(QSettings(einstellungsDatei(), QSettings::IniFormat)
                  .value("Opt-LetzterThemenordner")
                  .toString(),
              themen);
    form.reset();

    EXPECT_EQ(starten().themenordner(), themen);
    EXPECT_EQ(form->themen().anzahl(), 1);
    form.reset();

    datei(programm() + "config.ini", "[Start]\nThemenordner=/srv/themen\n");
    // The central folder wins over the remembered one, which still exists at this point.
    EXPECT_EQ(starten().themenordner(), "/srv/themen/");
    form.reset();

    QFile::remove(programm() + "config.ini");
    QDir(themen).removeRecursively();
    // With no central folder and the remembered one deleted, the program folder is what remains.
    EXPECT_EQ(starten().themenordner(), programm());
}

TEST_F(TForm1Fixture, ACommandLineFolderBecomesTheTopicFolder) {
    QDir().mkpath(dir.path() + "/themen");
    // Passed without a trailing slash; the window adds it. A folder alone names no start document,
    // so the start page stays up.
    TForm1& f = starten({dir.path() + "/themen"});
    EXPECT_EQ(f.themenordner(), dir.path() + "/themen/");
    EXPECT_EQ(f.startdokument(), "");
    EXPECT_TRUE(kind<QLabel>("StartInfoPan")->isVisible());
}

TEST_F(TForm1Fixture, ACommandLineDocumentIsOpenedAndItsFolderListed) {
    const QString pfad = dokumentAnlegen("Wald.kdl", "Tiere im Wald");
    TForm1& f = starten({pfad});
    // One argument sets three things: the open document, the start document that "Startseite1" can
    // bring back later, and the topic folder, taken from the file's path.
    EXPECT_EQ(f.dokument().Header.Dateiname, pfad);
    EXPECT_EQ(f.dokument().Header.titel, "Tiere im Wald");
    EXPECT_EQ(f.startdokument(), pfad);
    EXPECT_EQ(f.themenordner(), dir.path() + "/themen/");
    EXPECT_EQ(f.windowTitle(), "Kreidolin - Basissystem - " + pfad);
    EXPECT_EQ(kind<QLabel>("DokTitelLab")->text(), "(1) Tiere im Wald") << "first of its folder";
    EXPECT_FALSE(kind<QLabel>("StartInfoPan")->isVisible());
}

TEST_F(TForm1Fixture, AMissingCommandLineDocumentIsReportedAndTheStartInfoStays) {
    anzeigeAntworten();
    const Arbeitsordner o = ArbeitsordnerBestimmen(programm(), true, "", dir.path());
    // Built by hand because starten() would discard the error message checked below.
    form = std::make_unique<TForm1>(Startumgebung{
        ui, geheim, o, einstellungsDatei(), {dir.path() + "/themen/Fehlt.kdl"}, "2.19"});
    form->show();
    // The command line is dealt with on the first activation, not in the constructor, so events
    // have to run until that is done.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->ersteAktivierungErledigt(); }));
    EXPECT_EQ(ui.texte("fehler"),
              QStringList({"Die Datei \"" + dir.path() + "/themen/Fehlt.kdl\" existiert nicht."}));
    EXPECT_FALSE(form->dokument().offen());
    EXPECT_TRUE(kind<QLabel>("StartInfoPan")->isVisible());
    // The folder is taken from the path of the missing file, although this test never creates it.
    EXPECT_EQ(form->themenordner(), dir.path() + "/themen/");
}

TEST_F(TForm1Fixture, TheFirstPaintAfterActivationIsAnnounced) {
    anzeigeAntworten();
    const Arbeitsordner o = ArbeitsordnerBestimmen(programm(), true, "", dir.path());
    form = std::make_unique<TForm1>(Startumgebung{ui, geheim, o, einstellungsDatei(), {}, "2.19"});
    // The spy has to be connected before show(), or the one signal could be missed.
    QSignalSpy gezeichnet(form.get(), &TForm1::erstmalsGezeichnet);
    form->show();
    EXPECT_TRUE(gezeichnet.wait(2000));
    // Leaves time for further paints; the count has to stay at 1 after them.
    QTest::qWait(50);
    EXPECT_EQ(gezeichnet.count(), 1);
}

TEST_F(TForm1Fixture, KeepWorkingCancelsTheClosingAndWritesNothing) {
    TForm1& f = starten();
    ui.bestaetigungen = {false};
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(ui.texte(), QStringList({"Programm beenden?"}));
    // No settings file was prepared, so its absence shows that neither the start nor the cancelled
    // closing wrote one.
    EXPECT_FALSE(QFile::exists(einstellungsDatei()));
}

TEST_F(TForm1Fixture, ClosingSavesEveryMergedSetting) {
    datei(einstellungsDatei(), "[General]\nOpt-Sound=1\nTB-Kennwort=klartext\n");
    datei(programm() + "config.ini", "[Optionen]\nOptionenDefZentral=1\nTonausgabe=0\n");
    TForm1& f = starten();
    ui.bestaetigungen = {true};
    EXPECT_TRUE(f.close());
    QSettings gespeichert(einstellungsDatei(), QSettings::IniFormat);
    // The central value that overrode Opt-Sound=1 is what gets saved: the file now holds 0.
    EXPECT_EQ(gespeichert.value("Opt-Sound").toInt(), 0);
    EXPECT_EQ(gespeichert.value("Opt-ChronikOrdner").toString(), programm() + "chronik/");
    EXPECT_EQ(gespeichert.value("Opt-Schriftart").toString(), "Arial");
    // A password found as plain text in the settings file moves to the secret store and is no
    // longer in the saved file.
    EXPECT_FALSE(gespeichert.contains("TB-Kennwort"));
    EXPECT_EQ(geheim.werte.value("TB-Kennwort"), "klartext");
    // Every stored value, always; the two protected ones live in the secret store only.
    EXPECT_EQ(gespeichert.allKeys().size(), 99);
}

TEST_F(TForm1Fixture, AChangedDocumentAsksFirstAndCancelStopsBeforeTheClosingQuestion) {
    TForm1& f = starten();
    auto& schrift = f.schriftartForm();
    // Runs inside the event loop of the font dialog that Schriftart1Click opens below. With
    // schrift as context object the timer is dropped should the form be gone.
    QTimer::singleShot(0, &schrift, [&schrift] {
        // value(0) is null when the list has no such font, so the test needs DejaVu Serif
        // installed; the ASSERT after the dialog stops it otherwise.
        schrift.liste()->setCurrentItem(
            schrift.liste()->findItems("DejaVu Serif", Qt::MatchExactly).value(0));
        schrift.okKnopf()->click();
    });
    f.Schriftart1Click();
    ASSERT_EQ(f.dokument().Schriftart, "DejaVu Serif");
    ASSERT_TRUE(f.dokument().Header.Geaendert);

    // Save, discard or cancel is answered from antworten; the yes/no questions draw on
    // bestaetigungen. Nothing is queued there, as "Programm beenden?" must not be reached.
    ui.antworten = {Antwort::Abbrechen};
    EXPECT_FALSE(f.close());
    EXPECT_EQ(ui.texte(), QStringList({"Aktuelles Dokument speichern?"}));
    EXPECT_TRUE(f.isVisible());
}

TEST_F(TForm1Fixture, HelpOpensTheHelpPageOrSaysWhyNot) {
    TForm1& f = starten();
    f.Inhalt1Click();
    EXPECT_EQ(ui.geoeffnet, QStringList({"file://" + programm() + "hilfe/index.html"}));
    // Makes the port report a failed opening, so the second call takes the path with the error
    // message.
    ui.oeffnenGelingt = false;
    f.Inhalt1Click();
    EXPECT_EQ(ui.texte("fehler"),
              QStringList({"Die Datei \"file://" + programm() +
                           "hilfe/index.html\" kann nicht geöffnet werden. Sie benötigen einen "
                           "Webbrowser (z.B. Internet Explorer) um dieses Dokument anzusehen."}));
}

// F1 belongs to the window it is pressed in; "&Inhalt" opens the index.
TEST_F(TForm1Fixture, f1ImHauptfensterOeffnetSeineSeite) {
    TForm1& f = starten();
    HilfeTaste taste(programm() + "hilfe/", ui);
    // An application-wide filter sees the key before the window does. The test installs one itself
    // and takes it off again right after the key press.
    qApp->installEventFilter(&taste);
    QTest::keyClick(&f, Qt::Key_F1);
    qApp->removeEventFilter(&taste);
    EXPECT_EQ(ui.geoeffnet, QStringList({"file://" + programm() + "hilfe/hauptfenster.html"}));
}

TEST_F(TForm1Fixture, TheToolBarSideAndFoldingFollowTheMenu) {
    TForm1& f = starten();
    auto* leiste = kind<QWidget>("WerkzeugScroll");
    const int breite = kind<QWidget>("ZentralPan")->width();
    // 118 pixels, or what the captions of its controls need in this font.
    const int leisteBreite = leiste->width();
    EXPECT_GE(leisteBreite, 118);
    EXPECT_GE(leisteBreite, kind<QWidget>("WerkzeugPan")->layout()->minimumSize().width());
    // On the right the bar ends flush with the central panel.
    EXPECT_EQ(leiste->x(), breite - leisteBreite);
    kind<QAction>("WerkzeugleisteLinks1")->trigger();
    EXPECT_EQ(f.einstellungen().WerkzeugPos, 1);
    EXPECT_EQ(leiste->x(), 8);
    // The picture begins where the bar ends: a bar 118 pixels wide at x 8 puts it at 126.
    EXPECT_EQ(kind<QWidget>("LernKartPan")->x(), std::max(118, leisteBreite + 8));

    kind<QPushButton>("KlappPan")->click();
    EXPECT_FALSE(leiste->isVisible());
    // Folded away, the bar leaves its whole width to the picture.
    EXPECT_EQ(kind<QWidget>("LernKartPan")->width(), breite);
    EXPECT_EQ(kind<QPushButton>("KlappPan")->toolTip(), "Werkzeugleiste aufklappen");
    EXPECT_EQ(kind<QAction>("Werkzeugleisteklappen1")->text(), "Werkzeugleiste auf&klappen");
}

// At its least size the window still reaches every control of the tool bar whole (scrolled
// into view where the column is higher than the window), and the first window fits the screen
// it opens on.
TEST_F(TForm1Fixture, AtItsLeastSizeEveryToolBarControlIsReachable) {
    TForm1& f = starten();
    const QRect frei = f.screen()->availableGeometry();
    EXPECT_LE(f.width(), frei.width());
    EXPECT_LE(f.height(), frei.height());
    // Both sides are tried, as each has a layout of its own; 1 is the left one.
    for (int seite : {0, 1}) {
        f.WerkzeugleisteSeite(seite);
        f.resize(f.minimumSize());
        // Lets pending resize and layout events run, so that the geometry measured below is the
        // final one.
        QCoreApplication::processEvents();
        EXPECT_EQ(f.size(), f.minimumSize());
        auto* rollen = kind<QScrollArea>("WerkzeugScroll");
        auto* zentral = kind<QWidget>("ZentralPan");
        EXPECT_TRUE(zentral->rect().contains(rollen->geometry()));
        int gesehen = 0;
        for (QAbstractButton* k : kind<QWidget>("WerkzeugPan")->findChildren<QAbstractButton*>()) {
            // isVisibleTo asks whether the button is hidden, not whether it is scrolled out of
            // sight. Buttons further down the column therefore still count, and only those
            // deliberately hidden are left out.
            if (!k->isVisibleTo(&f)) continue;
            rollen->ensureWidgetVisible(k, 0, 0);
            // The button's rectangle is mapped to the viewport, because its own position refers to
            // its parent and does not show how far the area has been scrolled.
            const QRect r(k->mapTo(rollen->viewport(), QPoint(0, 0)), k->size());
            EXPECT_TRUE(rollen->viewport()->rect().contains(r)) << k->objectName().toStdString();
            EXPECT_GE(k->width(), k->fontMetrics().horizontalAdvance(k->text()))
                << k->text().toStdString();
            ++gesehen;
        }
        // Guards against a loop that finds no buttons and so passes without checking anything.
        EXPECT_GE(gesehen, 10);
    }
}

TEST_F(TForm1Fixture, ClickingTheTitleHidesAndShowsIt) {
    starten();
    auto* titel = kind<QLabel>("DokTitelLab");
    // The first click replaces the title by " ?", so a class can be asked for it; the second
    // brings it back.
    QTest::mouseClick(titel, Qt::LeftButton);
    EXPECT_EQ(titel->text(), " ?");
    EXPECT_EQ(titel->toolTip(), "Titel anzeigen");
    QTest::mouseClick(titel, Qt::LeftButton);
    EXPECT_EQ(titel->text(), " (ohne Titel)");
}

TEST_F(TForm1Fixture, TheFolderDialogsChoiceIsTakenOver) {
    TForm1& f = starten();
    QDir().mkpath(dir.path() + "/neu/protokolle");
    auto& d = f.dateiordnerForm();
    // The captures by reference hold because the timer fires while Dateiordner1Click is still
    // waiting for the dialog.
    QTimer::singleShot(0, &d, [&] {
        // Creates the five folders the dialog proposes, so the result does not depend on whether
        // they exist already.
        for (int i = 0; i < 5; ++i)
            QDir().mkpath(d.feld(i)->text());
        // Entered after the loop, which would otherwise see this path as the proposed one. The
        // setting gets the trailing slash that is left out here.
        d.feld(ProtokollFeld)->setText(dir.path() + "/neu/protokolle");
        d.okKnopf()->click();
    });
    f.Dateiordner1Click();
    EXPECT_EQ(f.einstellungen().ProtOrdner, dir.path() + "/neu/protokolle/");
    EXPECT_EQ(f.protokollStartordner(), dir.path() + "/neu/protokolle/");
}

TEST_F(TForm1Fixture, OpenAsksForAFileStartingInTheCurrentFolderAndReadsIt) {
    const QString pfad = dokumentAnlegen("Meer.kdl", "Am Meer");
    TForm1& f = starten({dir.path() + "/themen"});
    // The answers are used up in order: an empty one stands for a cancelled dialog, then comes the
    // file.
    ui.eingaben = {std::nullopt, pfad};
    f.Oeffnen1Click(); // cancelled: nothing changes
    EXPECT_FALSE(f.dokument().offen());
    f.Oeffnen1Click();
    EXPECT_EQ(ui.texte("oeffnen"), QStringList({"Dokument öffnen", "Dokument öffnen"}));
    EXPECT_EQ(f.dokument().Header.titel, "Am Meer");
    EXPECT_FALSE(kind<QLabel>("StartInfoPan")->isVisible());
}

TEST_F(TForm1Fixture, ASettingsFileThatCannotBeWrittenIsReportedAndTheProgramStillCloses) {
    // A plain file where the path needs a folder makes the writing fail whatever rights the user
    // running the test has.
    datei(dir.path() + "/keinOrdner", "eine Datei, kein Ordner");
    anzeigeAntworten();
    const Arbeitsordner o = ArbeitsordnerBestimmen(programm(), true, "", dir.path());
    const QString unmoeglich = dir.path() + "/keinOrdner/Kreidolin.ini";
    // Built by hand, as starten() passes the regular settings file.
    form = std::make_unique<TForm1>(Startumgebung{ui, geheim, o, unmoeglich, {}, "2.19"});
    form->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->ersteAktivierungErledigt(); }));
    ui.bestaetigungen = {true};
    // The error is reported but must not hold the window open, or the program could not be ended
    // at all.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(ui.texte("fehler"),
              QStringList({"Die Datei \"" + unmoeglich +
                           "\" kann nicht geschrieben werden. Mögliche Ursachen:\r\n- Ungültiger "
                           "Ordner oder Dateiname\r\n- Fehlende Schreibzugriffsberechtigung im "
                           "Netzwerk"}));
}

TEST_F(TForm1Fixture, TheTopicMenuListsTheFolderAndTheTitleBarStepsThroughIt) {
    // Created in reverse order, so the numbering below cannot simply follow the order of creation:
    // a.kdl becomes 1 and b.kdl 2.
    dokumentAnlegen("b.kdl", "Bäume");
    dokumentAnlegen("a.kdl", "Ameisen");
    TForm1& f = starten({dir.path() + "/themen"});
    auto* menue = kind<QMenu>("Themenauswahl1");
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(f.menuBar()->actions().value(1), menue->menuAction()) << "beside the file menu";
    // Object names count from 0 and the visible numbers from 1, so item 1 is the entry "&2".
    auto* eintrag = kind<QAction>("MenueThemaItem1");
    ASSERT_NE(eintrag, nullptr);
    EXPECT_EQ(eintrag->text(), "&2:  Bäume");
    eintrag->trigger();
    EXPECT_EQ(f.dokument().Header.titel, "Bäume");
    EXPECT_EQ(kind<QLabel>("DokTitelLab")->text(), "(2) Bäume");
    EXPECT_TRUE(eintrag->isChecked());
    EXPECT_FALSE(kind<QLabel>("StartInfoPan")->isVisible());

    auto* weiter = kind<QPushButton>("HoverPanel1");
    auto* zurueck = kind<QPushButton>("PrevDokPan");
    ASSERT_TRUE(weiter && zurueck);
    EXPECT_TRUE(weiter->isVisible());
    EXPECT_FALSE(weiter->isEnabled()) << "the last document";
    zurueck->click();
    EXPECT_EQ(kind<QLabel>("DokTitelLab")->text(), "(1) Ameisen");
    // The title has to end left of the back button, so the two do not overlap.
    EXPECT_LT(kind<QLabel>("DokTitelLab")->geometry().right(), zurueck->x());
    EXPECT_TRUE(ui.meldungen.empty());
}

// What a presenter remote and a laptop keyboard send: Page Down / Page Up step through the topic
// list, Ctrl with the main keyboard's "+" / "-" and Ctrl with the wheel zoom.
TEST_F(TForm1Fixture, PageKeysStepThroughTheTopicListAndCtrlZooms) {
    dokumentAnlegen("a.kdl", "Ameisen");
    dokumentAnlegen("b.kdl", "Bäume");
    TForm1& f = starten({dir.path() + "/themen"});
    // With only a folder given no document is open yet, and the first Page Down opens the first of
    // the list.
    QTest::keyClick(&f, Qt::Key_PageDown);
    EXPECT_EQ(f.dokument().Header.titel, "Ameisen");
    QTest::keyClick(&f, Qt::Key_PageDown);
    EXPECT_EQ(f.dokument().Header.titel, "Bäume");
    QTest::keyClick(&f, Qt::Key_PageUp);
    EXPECT_EQ(f.dokument().Header.titel, "Ameisen");

    QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(f.szene().ZoomStufe, 2);
    QWidget* bild = kind<QWidget>("LernKartPicImg");
    const QPointF mitte = QRectF(bild->rect()).center();
    // An angle of 120 is one notch of a usual wheel, positive when turned away from the user.
    QWheelEvent rad(mitte, bild->mapToGlobal(mitte), {}, QPoint(0, 120), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers at once, so the zoom can be checked on the next line without waiting.
    QApplication::sendEvent(bild, &rad);
    EXPECT_EQ(f.szene().ZoomStufe, 4);
    // Zoomed in, the wheel without Ctrl scrolls the view down.
    QWheelEvent runter(mitte, bild->mapToGlobal(mitte), {}, QPoint(0, -120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bild, &runter);
    EXPECT_GT(f.szene().Ausschnittursprung.y(), 0);
    // Takes back one step, from 4 to 2, so keyboard and wheel act on the same zoom.
    QTest::keyClick(&f, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(f.szene().ZoomStufe, 2);
    EXPECT_TRUE(ui.meldungen.empty());
}

TEST_F(TForm1Fixture, CloseAndChooseFolderBringTheStartPageBack) {
    const QString pfad = dokumentAnlegen("Meer.kdl", "Am Meer");
    QDir().mkpath(dir.path() + "/leer");
    // Starting with a document makes it the start document, which the later trigger of Startseite1
    // relies on.
    TForm1& f = starten({pfad});
    ASSERT_TRUE(f.dokument().offen());
    kind<QAction>("Schliessen1")->trigger();
    EXPECT_FALSE(f.dokument().offen());
    EXPECT_TRUE(kind<QLabel>("StartInfoPan")->isVisible());
    EXPECT_EQ(f.windowTitle(), "Kreidolin - Basissystem");
    EXPECT_EQ(kind<QLabel>("DokTitelLab")->text(), " (ohne Titel)");

    kind<QAction>("Startseite1")->trigger();
    EXPECT_EQ(f.dokument().Header.titel, "Am Meer") << "the start document comes back";

    // The folder dialog takes its answer from the same queue as the file dialogs.
    ui.eingaben = {dir.path() + "/leer"};
    kind<QAction>("Ordnerwaehlen1")->trigger();
    EXPECT_EQ(f.aktuellerOrdner(), dir.path() + "/leer/");
    // Choosing a folder closes the document that was open, even when the new folder has none to
    // offer.
    EXPECT_FALSE(f.dokument().offen());
    EXPECT_EQ(ui.texte("information"),
              QStringList{"0 Themendokument(e) eingelesen.\r\nWählen Sie das gewünschte Dokument "
                          "im Menü \"Themenauswahl\"."});
    EXPECT_TRUE(kind<QLabel>("StartInfoPan")->isVisible());
}

TEST_F(TForm1Fixture, SaveUnderWritesTheDocumentUnderItsNewName) {
    const QString pfad = dokumentAnlegen("Meer.kdl", "Am Meer");
    TForm1& f = starten({pfad});
    const QString neu = dir.path() + "/themen/Meer2.kdl";
    ui.eingaben = {neu};
    kind<QAction>("Speichernunter1")->trigger();
    EXPECT_EQ(ui.texte("speichern"), QStringList{"Dokument speichern unter"});
    EXPECT_EQ(f.dokument().Header.Dateiname, neu);
    EXPECT_EQ(f.windowTitle(), "Kreidolin - Basissystem - " + neu);
    // Reads the title back from the new file, so it checks what was written and not what the
    // window holds in memory.
    EXPECT_EQ(KopfLesen(neu)->titel, "Am Meer");
    // The number shows that the topic list was read again: Meer.kdl is still the first entry and
    // Meer2.kdl the second, which is the item checked next.
    EXPECT_EQ(kind<QLabel>("DokTitelLab")->text(), "(2) Am Meer");
    EXPECT_NE(kind<QAction>("MenueThemaItem1"), nullptr);
}
