/*
 * Checks the values the program starts with: what a command line argument selects, where the
 * working and data folders lie, which page ratio and font a document takes over, when the display
 * is too small, and whether extra fonts get registered. Most functions under test receive their
 * surroundings as arguments, so the tests pass invented paths or build small folder trees in
 * temporary directories. Where the result depends on what exists on disk, the order of creating
 * folders and calling the function is part of the test.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/dienste/Anzeigepruefung.h"
#include "core/einstellungen/Arbeitsordner.h"
#include "core/einstellungen/DokumentStartwerte.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/einstellungen/Kommandozeile.h"
#include "core/modell/Dokument.h"
#include "core/zeichnen/Zusatzschriften.h"

using namespace kreidolin;

// Provides a temporary folder with "themen/Tiere.kdl" in it. The file stays empty, since the
// evaluation of the command line is only asked for paths here. Other names used in the tests below
// do not exist on disk.
class KommandozeileFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString wurzel() const { return dir.path() + "/"; }
    void SetUp() override {
        QDir().mkpath(dir.filePath("themen"));
        QFile f(dir.filePath("themen/Tiere.kdl"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST_F(KommandozeileFixture, AFolderBecomesTheTopicFolderWithItsSlash) {
    // With or without a slash at the end of the argument, the result carries exactly one.
    for (const QString& arg : {dir.filePath("themen"), dir.filePath("themen/")}) {
        const StartAuswahl a = KommandozeileAuswerten({arg}, "", "/prog/");
        EXPECT_EQ(a.themenordner, wurzel() + "themen/") << arg.toStdString();
        EXPECT_EQ(a.startdokument, "");
    }
}

TEST_F(KommandozeileFixture, ADocumentIsOpenedAndItsFolderListed) {
    const StartAuswahl a = KommandozeileAuswerten({dir.filePath("themen/Tiere.kdl")}, "", "/p/");
    EXPECT_EQ(a.themenordner, wurzel() + "themen/");
    EXPECT_EQ(a.startdokument, wurzel() + "themen/Tiere.kdl");

    // As a file manager hands it over, and relative to the working folder.
    EXPECT_EQ(KommandozeileAuswerten({"file://" + dir.filePath("themen/Tiere.kdl")}, "", "/p/")
                  .startdokument,
              wurzel() + "themen/Tiere.kdl");
    // The working folder belongs to the whole process, so it is put back before the result is
    // checked and later tests do not start from the temporary folder.
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const StartAuswahl relativ = KommandozeileAuswerten({"themen/Tiere.kdl"}, "", "/p/");
    QDir::setCurrent(vorher);
    EXPECT_EQ(relativ.startdokument, wurzel() + "themen/Tiere.kdl");
}

// Opened from the file manager, a series package is run rather than read as a document.
TEST_F(KommandozeileFixture, einSerienpaketWirdAusgefuehrt) {
    // No such package exists in the fixture, so the choice rests on the ending of the name, here
    // in capitals. The package fills its own field and leaves the start document empty.
    const StartAuswahl a = KommandozeileAuswerten({dir.filePath("themen/Tiere.KDUSP")}, "", "/p/");
    EXPECT_EQ(a.themenordner, wurzel() + "themen/");
    EXPECT_EQ(a.serienpaket, wurzel() + "themen/Tiere.KDUSP");
    EXPECT_EQ(a.startdokument, "");
    EXPECT_EQ(KommandozeileAuswerten({dir.filePath("themen/Tiere.kdl")}, "", "/p/").serienpaket,
              "");
}

TEST_F(KommandozeileFixture, AMissingDocumentIsStillHandedToTheReader) {
    // The reader reports a missing file with its own message.
    const StartAuswahl a = KommandozeileAuswerten({dir.filePath("themen/Fehlt.kdl")}, "", "/p/");
    EXPECT_EQ(a.themenordner, wurzel() + "themen/");
    EXPECT_EQ(a.startdokument, wurzel() + "themen/Fehlt.kdl");
    // Nothing of this name exists, so only the slash at the end marks it as a folder. It becomes
    // the topic folder as it stands, with no start document.
    const StartAuswahl ordner = KommandozeileAuswerten({dir.filePath("fehlt/")}, "", "/p/");
    EXPECT_EQ(ordner.themenordner, wurzel() + "fehlt/");
    EXPECT_EQ(ordner.startdokument, "");
}

TEST(Kommandozeile, WithoutArgumentTheStartFolderOrTheProgramFolder) {
    // A start folder wins over the program folder; if it is empty, the program folder steps in.
    // Either way the result ends in a slash.
    EXPECT_EQ(KommandozeileAuswerten({}, "/srv/themen", "/prog/").themenordner, "/srv/themen/");
    EXPECT_EQ(KommandozeileAuswerten({}, "", "/prog/").themenordner, "/prog/");
    EXPECT_EQ(KommandozeileAuswerten({}, "", "/prog/").startdokument, "");
}

TEST(Arbeitsordner, WorkingFoldersMoveToTheUsersDataWhenTheProgramFolderIsReadOnly) {
    // The flag says whether the program folder can be written to. If so, the logs lie beside the
    // program; if not, the working folders move below the last argument, while "programm" keeps
    // naming the program's own folder.
    const Arbeitsordner schreibbar = ArbeitsordnerBestimmen("/opt/k", true, "", "/home/u/k");
    EXPECT_EQ(schreibbar.programm, "/opt/k/");
    EXPECT_EQ(schreibbar.protokolle, "/opt/k/protokolle/");
    const Arbeitsordner fest = ArbeitsordnerBestimmen("/usr/bin/", false, "", "/home/u/k");
    EXPECT_EQ(fest.chronik, "/home/u/k/chronik/");
    EXPECT_EQ(fest.tauschboerse, "/home/u/k/tauschboerse/");
    EXPECT_EQ(fest.bildergalerie, "/home/u/k/bildergalerie/");
    EXPECT_EQ(fest.protokolle, "/home/u/k/protokolle/");
    EXPECT_EQ(fest.bestenlisten, "/home/u/k/bestenlisten/");
    EXPECT_EQ(fest.kom, "/home/u/k/kom/");
    EXPECT_EQ(fest.programm, "/usr/bin/");
}

// The choice is made for each entry by itself. The help exists in both places and is taken beside
// the program, the sound exists only in the installed folder and is taken from there, and the
// setup folder exists in neither, which gives the path beside the program.
TEST(Arbeitsordner, DataIsTakenBesideTheProgramElseFromTheInstalledFolder) {
    QTemporaryDir prog, share;
    QDir().mkpath(prog.filePath("hilfe"));
    QDir().mkpath(share.filePath("hilfe"));
    QDir().mkpath(share.filePath("sound"));
    QFile ini(share.filePath("config.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    const Arbeitsordner o = ArbeitsordnerBestimmen(prog.path(), true, share.path(), "/x");
    EXPECT_EQ(o.hilfe, prog.path() + "/hilfe/");
    EXPECT_EQ(o.sound, share.path() + "/sound/");
    EXPECT_EQ(o.setup, prog.path() + "/setupbasissystem/");
    EXPECT_EQ(o.configIni, share.path() + "/config.ini");
}

// Installed as a package (bin/ beside share/kreidolin/), the program keeps its work in the
// user's data folder even where it could write beside itself.
TEST(Arbeitsordner, einInstalliertesProgrammSchreibtNieNebenSich) {
    QTemporaryDir wurzel;
    QDir().mkpath(wurzel.path() + "/usr/bin");
    QDir().mkpath(wurzel.path() + "/usr/share/kreidolin/hilfe");
    const Arbeitsordner o = ArbeitsordnerDesProgramms(wurzel.path() + "/usr/bin");
    EXPECT_EQ(o.hilfe, wurzel.path() + "/usr/share/kreidolin/hilfe/");
    // The user's data folder differs between machines, so the test only demands that the path lies
    // outside the installed tree.
    EXPECT_FALSE(o.protokolle.startsWith(wurzel.path())) << o.protokolle.toStdString();
    EXPECT_FALSE(o.chronik.startsWith(wurzel.path()));

    // Run from its build folder, with the help beside it, it works there.
    QDir().mkpath(wurzel.path() + "/usr/bin/hilfe");
    // The same call now gives another answer, because a help folder beside the program marks it as
    // not installed.
    EXPECT_EQ(ArbeitsordnerDesProgramms(wurzel.path() + "/usr/bin").protokolle,
              wurzel.path() + "/usr/bin/protokolle/");
}

TEST(Arbeitsordner, TrailingSlash) {
    EXPECT_EQ(MitSchraegstrich("/a/b"), "/a/b/");
    // Several slashes shrink to one and backslashes become slashes. An empty path stays empty, as
    // a lone slash would turn "no folder" into the root.
    EXPECT_EQ(MitSchraegstrich("/a/b//"), "/a/b/");
    EXPECT_EQ(MitSchraegstrich("C:\\Daten\\"), "C:/Daten/");
    EXPECT_EQ(MitSchraegstrich(""), "");
}

TEST(DokumentStartwerte, TheStartDocumentAndEveryNewHeaderTakeTheSettingsRatio) {
    Einstellungen e;
    e.DokSeitRatioArt = 2;
    e.DokSeitRatioBreite = 16;
    e.DokSeitRatioHoehe = 9;
    e.Schriftart = "DejaVu Serif";
    Dokument dok;
    StartwerteUebernehmen(e, dok);
    EXPECT_EQ(dok.Header.SeitenModus, 2);
    EXPECT_EQ(dok.Header.SeitenBreite, 16);
    EXPECT_EQ(dok.Header.SeitenHoehe, 9);
    EXPECT_EQ(dok.Schriftart, "DejaVu Serif");

    // A document that was read brings its own page; closing it gives the start ratio back.
    dok.Header.SeitenModus = 1;
    dok.Header.SeitenBreite = 4;
    dok.Header.SeitenHoehe = 3;
    // KopfZuruecksetzen receives no settings, so it depends on StartwerteUebernehmen having run
    // before and left the start ratio behind. The 4:3 page set above must give way to 16:9.
    KopfZuruecksetzen(dok);
    EXPECT_EQ(dok.Header.SeitenModus, 2);
    EXPECT_EQ(dok.Header.SeitenBreite, 16);
    EXPECT_EQ(dok.Header.SeitenHoehe, 9);

    dok.Schriftart = "Liberation Sans";
    // The opposite direction: the document's font goes back into the settings.
    StartschriftMerken(dok, e);
    EXPECT_EQ(e.Schriftart, "Liberation Sans");
}

TEST(Anzeigepruefung, WarnsBelowTheMinimumAndNamesTheCurrentMode) {
    struct Fall {
        int b, h, t;
        bool warnt;
    };
    // The limits are inclusive: 960 x 720 at 15 bit passes, while one pixel less in width or
    // height, or a depth of 8 bit, is enough for a warning on its own.
    const Fall faelle[] = {{1024, 768, 32, false},
                           {960, 720, 15, false},
                           {959, 768, 32, true},
                           {1024, 719, 32, true},
                           {1024, 768, 8, true}};
    for (const auto& f : faelle)
        EXPECT_EQ(AnzeigeWarnung(f.b, f.h, f.t).has_value(), f.warnt) << f.b << "x" << f.h;
    // Dereferencing needs a warning to be there; 800 x 600 lies below the minimum, although 24 bit
    // would do.
    const QString text = *AnzeigeWarnung(800, 600, 24);
    EXPECT_TRUE(text.startsWith("Ungeeigneter Grafikmodus! (Anzeigeeinstellungen des Desktops)"));
    EXPECT_FALSE(text.contains("Windows"));
    EXPECT_TRUE(text.contains("mindestens 960 x 720 Pixel (Bildpunkte) und einer Farbtiefe von "
                              "mindestens 15 Bit"));
    EXPECT_TRUE(text.contains("- Auflösung: 800 x 600 Pixel\r\n- Farbtiefe: 24 Bit\r\n\r\n"));
    EXPECT_TRUE(text.endsWith("Programm trotzdem starten?"));
}

TEST(Zusatzschriften, WingdingsOfTheWineFontsIsRegistered) {
    if (!QFileInfo::exists("/usr/share/wine/fonts/wingding.ttf"))
        GTEST_SKIP() << "fonts-wine is not installed";
    EXPECT_TRUE(ZusatzschriftenRegistrieren().contains("Wingdings"));
    EXPECT_TRUE(QFontDatabase::families().contains("Wingdings"));
    // A path without a file adds no family and yields an empty list.
    EXPECT_TRUE(ZusatzschriftenRegistrieren({"/gibt/es/nicht.ttf"}).isEmpty());
}
