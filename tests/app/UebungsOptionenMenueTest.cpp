/*
 * Starts the main window with prepared settings files, compares the check marks of the options
 * menu with them, switches two options and closes the window to see what is stored. The files must
 * exist before the start, and the stored values can be read after the close.
 */
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "HauptfensterStart.h"

using namespace kreidolin;
using kreidolin::test::FakeGeheimSpeicher;
using kreidolin::test::FakeUiPort;

namespace {

// Creates the folder first, since QFile does not. The file is flushed and closed when f goes out
// of scope, before the window reads it. A failed assertion leaves just this helper, not the
// calling test.
void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

} // namespace

TEST(UebungsOptionenMenue, TheSwitchesShowTheSettingsOfTheStartAndAreSavedAtTheEnd) {
    QTemporaryDir dir;
    FakeUiPort ui;
    FakeGeheimSpeicher geheim;
    const QString ini = dir.path() + "/Kreidolin.ini";
    schreiben(ini, "[General]\nopt-uebnameeingabe=0\nOpt-Sound=1\n");
    // The central file contradicts the user's file on sound, 0 against 1. With
    // OptionenDefZentral=1 the central value wins, so Sound1 is expected to be off below.
    schreiben(dir.path() + "/programm/config.ini",
              "[Optionen]\nOptionenDefZentral=1\nTonausgabe=0\nStatusinfo=0\n");
    auto form = test::HauptfensterStarten(dir.path(), ui, geheim, {}, ini);
    auto* optionen = form->findChild<QMenu*>(QStringLiteral("Optionen1"));
    ASSERT_NE(optionen, nullptr);
    // The menu is never opened here, so the signal is sent by hand to run what belongs to its
    // opening.
    emit optionen->aboutToShow();
    const std::pair<const char*, bool> erwartet[] = {
        {"OptNameEingabe1", false},         {"StatusinfoUebungen", false},
        {"UebErgebAnzeigen", true},         {"AutoProtSpeichern1", false},
        {"ErgebBestListEintragen1", false}, {"Sound1", false},
    };
    for (const auto& [name, an] : erwartet) {
        auto* a = form->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->isChecked(), an) << name;
    }
    EXPECT_NE(form->findChild<QAction*>(QStringLiteral("Uebungsrueckmeldung1")), nullptr);

    // Both were off, so one trigger each turns them on; the loop above has already proved that
    // they exist.
    form->findChild<QAction*>(QStringLiteral("AutoProtSpeichern1"))->trigger();
    form->findChild<QAction*>(QStringLiteral("Sound1"))->trigger();
    // Nothing is written before the end.
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Opt-AutoProtSpeichern"), QVariant());
    ui.bestaetigungen = {true};
    EXPECT_TRUE(form->close());
    // Entries of the [General] section are read without a group prefix.
    QSettings gespeichert(ini, QSettings::IniFormat);
    EXPECT_EQ(gespeichert.value("Opt-AutoProtSpeichern").toInt(), 1);
    EXPECT_EQ(gespeichert.value("Opt-Sound").toInt(), 1);
    EXPECT_EQ(gespeichert.value("Opt-UebStatusInfo").toInt(), 0);
}
