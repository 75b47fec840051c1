/*
 * Checks how the feedback sounds and texts are edited. TonDateiEintrag() turns a chosen path into
 * the entry to store, and the form shows seven settings as fields, lets its browse buttons ask the
 * UI port for a file and writes the fields back on OK.
 */
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/einstellungen/Einstellungen.h"
#include "exercise/Uebungsrueckmeldung.h"
#include "exercise/ui/TUebungsrueckmeldungForm.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

TEST(Uebungsrueckmeldung, AChosenSoundOfTheSoundFolderIsKeptByNameOnly) {
    // A file directly in the sound folder is kept by its bare name, with or without a closing
    // slash on the folder and with ".." in the path resolved. A file in a subfolder or elsewhere
    // keeps its full path, and an empty folder matches nothing.
    const struct {
        const char* gewaehlt;
        const char* ordner;
        const char* eintrag;
    } faelle[] = {
        {"/opt/kreidolin/sound/gong.wav", "/opt/kreidolin/sound/", "gong.wav"},
        {"/opt/kreidolin/sound/gong.wav", "/opt/kreidolin/sound", "gong.wav"},
        {"/opt/kreidolin/sound/../sound/gong.wav", "/opt/kreidolin/sound/", "gong.wav"},
        {"/home/lehrer/toene/gong.wav", "/opt/kreidolin/sound/", "/home/lehrer/toene/gong.wav"},
        {"/opt/kreidolin/sound/extra/gong.wav", "/opt/kreidolin/sound/",
         "/opt/kreidolin/sound/extra/gong.wav"},
        {"/opt/kreidolin/gong.wav", "", "/opt/kreidolin/gong.wav"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TonDateiEintrag(QString::fromLatin1(f.gewaehlt), QString::fromLatin1(f.ordner)),
                  QString::fromLatin1(f.eintrag))
            << f.gewaehlt << " in " << f.ordner;
}

class RueckmeldungFormFixture : public ::testing::Test {
protected:
    // The form works on this object, so the tests read the effect of OK and cancel straight from
    // it.
    Einstellungen e;
    FakeUiPort ui;
    QTemporaryDir ton;
};

TEST_F(RueckmeldungFormFixture, ShowsTheCurrentValuesAndOkTakesAllSeven) {
    // Differs from the default, which shows that the field is filled from the settings.
    e.FalschText = "Leider falsch!";
    TUebungsrueckmeldungForm form(e, ui, ton.path() + "/");
    EXPECT_EQ(form.windowTitle(), "Übungsrückmeldung");
    form.show();
    const QStringList gezeigt = {"richtig1.wav", "falsch1.wav", "Richtig!", "Leider falsch!",
                                 "Richtig:",     "Falsch:",     "Fehlend:"};
    const auto& felder = RueckmeldungsFelder();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(form.feld(i)->text(), gezeigt[i]) << i;
        // Text fields have no browse button; the form returns null for them.
        EXPECT_EQ(form.durchsuchenKnopf(i) != nullptr, felder[i].tonDatei) << i;
        form.feld(i)->setText(QStringLiteral("neu %1").arg(i));
    }
    form.okKnopf()->click();
    // The members stand in the order of the form's fields. Since each field was given a text of
    // its own, "neu 0" to "neu 6", two swapped fields would show.
    const QString Einstellungen::*werte[7] = {
        &Einstellungen::RichtigTonDatei, &Einstellungen::FalschTonDatei,
        &Einstellungen::RichtigText,     &Einstellungen::FalschText,
        &Einstellungen::MCRichtigText,   &Einstellungen::MCFalschText,
        &Einstellungen::MCFehlendText};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(e.*werte[i], QStringLiteral("neu %1").arg(i)) << i;
}

TEST_F(RueckmeldungFormFixture, CancelTakesNothingAndTheNextShowingShowsTheSettings) {
    TUebungsrueckmeldungForm form(e, ui, ton.path() + "/");
    form.show();
    form.feld(2)->setText("Super!");
    form.reject();
    EXPECT_EQ(e.RichtigText, "Richtig!");
    // The same form is shown again, so showing has to reload the fields, or the dropped "Super!"
    // would still be there.
    form.show();
    EXPECT_EQ(form.feld(2)->text(), "Richtig!");
}

TEST_F(RueckmeldungFormFixture, BrowsingAsksForASoundFileAndACancelKeepsTheField) {
    TUebungsrueckmeldungForm form(e, ui, ton.path() + "/");
    form.show();
    // Answers for the three clicks in order: a file in the form's sound folder, a cancel, and a
    // file from elsewhere that keeps its full path.
    ui.eingaben = {ton.path() + "/applaus.wav", std::nullopt, "/tmp/anderswo/tusch.wav"};
    form.durchsuchenKnopf(0)->click();
    EXPECT_EQ(form.feld(0)->text(), "applaus.wav");
    form.durchsuchenKnopf(1)->click();
    EXPECT_EQ(form.feld(1)->text(), "falsch1.wav");
    form.durchsuchenKnopf(1)->click();
    EXPECT_EQ(form.feld(1)->text(), "/tmp/anderswo/tusch.wav");
    EXPECT_EQ(ui.texte(), QStringList(3, "Ton-Datei auswählen"));
    // Nothing is taken before OK.
    EXPECT_EQ(e.RichtigTonDatei, "richtig1.wav");
}
