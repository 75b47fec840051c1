/*
 * Drives the exercise options menu through its QActions and checks that the settings object and
 * the check marks follow each other both ways: a trigger writes the setting, and aboutToShow reads
 * the settings back into the menu. Each test builds its own settings, fake UI port and QMenu
 * before the menu object, so that they outlive it. Two further tests follow the signal of the
 * status switch and the modal dialog behind the feedback entry.
 */
#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include "ModalHilfe.h"
#include "core/einstellungen/Einstellungen.h"
#include "exercise/Optionsschalter.h"
#include "exercise/ui/TUebungsrueckmeldungForm.h"
#include "exercise/ui/UebungsOptionenMenue.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

TEST(OptionenMenue, SixSwitchesStandForTheirSettings) {
    Einstellungen e;
    FakeUiPort ui;
    QMenu optionen;
    UebungsOptionenMenue menue(&optionen, e, ui, "/tmp/", nullptr);
    const struct {
        const char* name;
        const char* text;
        // Pointer to member, so that one loop can check a different setting for each row through
        // e.*f.wert.
        bool Einstellungen::*wert;
        bool vorgabe;
    } faelle[] = {
        {"OptNameEingabe1", "&Namenseingabe bei Übungen", &Einstellungen::OptUebNameEingabe, true},
        {"StatusinfoUebungen", "&Statusinformation bei Übungen anzeigen",
         &Einstellungen::OptUebStatusInfo, true},
        {"UebErgebAnzeigen", "Übungs&ergebnisfenster anzeigen", &Einstellungen::OptUebErgebAnzeigen,
         true},
        {"AutoProtSpeichern1", "Übungs&protokolle automatisch speichern",
         &Einstellungen::OptAutoProtSpeichern, false},
        {"ErgebBestListEintragen1",
         "Ergebnisse Individual-Übung automatisch in &Bestenliste eintragen",
         &Einstellungen::OptErgebBestListEintragen, false},
        {"Sound1", "&Tonausgabe", &Einstellungen::OptSound, true},
    };
    for (const auto& f : faelle) {
        QAction* a = menue.schalter(QString::fromLatin1(f.name));
        ASSERT_NE(a, nullptr) << f.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(f.text)) << f.name;
        EXPECT_TRUE(a->isCheckable()) << f.name;
        EXPECT_EQ(a->isChecked(), f.vorgabe) << f.name;
        // The first trigger must turn the setting away from its default and the second must bring
        // it back; Sound1 goes true, false, true.
        a->trigger();
        EXPECT_EQ(e.*f.wert, !f.vorgabe) << f.name;
        a->trigger();
        EXPECT_EQ(e.*f.wert, f.vorgabe) << f.name;
    }
    // The settings read at start (and the central defaults) show when the menu opens.
    e.OptSound = false;
    // Both values now differ from their defaults and were written past the menu, so the check
    // marks are stale until aboutToShow is emitted by hand.
    e.OptAutoProtSpeichern = true;
    emit optionen.aboutToShow();
    EXPECT_FALSE(menue.schalter("Sound1")->isChecked());
    EXPECT_TRUE(menue.schalter("AutoProtSpeichern1")->isChecked());
}

TEST(OptionenMenue, TheStatusSwitchTellsARunningExerciseAtOnce) {
    Einstellungen e;
    FakeUiPort ui;
    QMenu optionen;
    UebungsOptionenMenue menue(&optionen, e, ui, "/tmp/", nullptr);
    std::vector<bool> gemeldet;
    QObject::connect(&menue, &UebungsOptionenMenue::statusGeschaltet,
                     [&](bool an) { gemeldet.push_back(an); });
    // The status switch starts checked, so its two triggers report false and then true. The sound
    // trigger in between must add no entry.
    menue.schalter("StatusinfoUebungen")->trigger();
    menue.schalter("Sound1")->trigger();
    menue.schalter("StatusinfoUebungen")->trigger();
    EXPECT_EQ(gemeldet, std::vector<bool>({false, true}));
}

TEST(OptionenMenue, TheFeedbackEntryOpensTheFeedbackDialog) {
    Einstellungen e;
    FakeUiPort ui;
    QMenu optionen;
    UebungsOptionenMenue menue(&optionen, e, ui, "/tmp/", nullptr);
    EXPECT_EQ(menue.rueckmeldungEintrag()->text(), "Übungs&rückmeldung...");
    QString gezeigt;
    // Registered before the trigger, because the title is compared right after it and the dialog
    // must have been read and rejected by then.
    kreidolin::test::BeiModalemDialog([&](QDialog& d) {
        gezeigt = d.windowTitle();
        d.reject();
    });
    menue.rueckmeldungEintrag()->trigger();
    EXPECT_EQ(gezeigt, "Übungsrückmeldung");
}
