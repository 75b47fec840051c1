/*
 * Checks the links to programs and files, including the one for the on-screen keyboard: validating
 * paths, wording messages, moving entries between settings and the editable copy, and launching.
 * The injected starten only records what would be started, so no process runs. Executable files go
 * to starten, other files to the port's own opening, and a failure on either way ends in the same
 * message.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "board/Programmverknuepfung.h"
#include "core/einstellungen/Einstellungen.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

namespace {

class Programmverknuepfung : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiPort ui;
    QStringList gestartet;
    bool startGelingt = true;
    // Joins program and arguments with a bar, so an entry ending in the bar shows that no
    // arguments were passed. It reads startGelingt at the time of the call, so a test can switch
    // it later.
    Programmstart starten = [this](const QString& programm, const QStringList& argumente) {
        gestartet << programm + "|" + argumente.join(' ');
        return startGelingt;
    };

    QString datei(const QString& name, bool ausfuehrbar) {
        const QString pfad = dir.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        // The execute permission alone makes the difference between a program and a document here;
        // the content is the same.
        if (ausfuehrbar) f.setPermissions(f.permissions() | QFile::ExeOwner);
        return pfad;
    }
};

TEST_F(Programmverknuepfung, TheFirstPathThatIsNoFileNamesItsField) {
    const QString gut = datei("tafel.sh", true);
    const struct {
        std::array<QString, 4> pfade;
        int erwartet;
    } faelle[] = {
        {{"", "", "", ""}, -1},
        {{gut, "  ", " " + gut + " ", gut}, -1},
        {{gut, dir.filePath("fehlt"), dir.path(), gut}, 1},
        {{"", "", "", dir.path()}, kTastaturfeld}, // a folder is no file
        {{"", "", "", "sh"}, -1},                  // a program on the search path
        {{dir.filePath("fehlt"), "", "", "onboard-fehlt"}, 0},
    };
    // Blank fields count as unused and spaces around a path are ignored. With several bad fields
    // the lowest index is reported: in the third case field 1 is missing and field 2 is a folder,
    // and the answer is 1.
    for (const auto& f : faelle) {
        Verknuepfungsangaben a;
        a.pfad = f.pfade;
        EXPECT_EQ(UngueltigeVerknuepfung(a), f.erwartet) << f.pfade[0].toStdString();
    }
}

TEST(Verknuepfungstexte, NameTheFieldOrTheKeyboard) {
    EXPECT_EQ(VerknuepfungUngueltigText(0),
              "Die für Verknüpfungsfeld V1 angegebene Datei ist ungültig.");
    EXPECT_EQ(VerknuepfungUngueltigText(2),
              "Die für Verknüpfungsfeld V3 angegebene Datei ist ungültig.");
    EXPECT_EQ(VerknuepfungUngueltigText(kTastaturfeld),
              "Die für Verknüpfungsfeld für Bildschirmtastatur angegebene Datei ist ungültig.");
    EXPECT_EQ(VerknuepfungDateiTitel(1), "Datei für Verknüpfungsfeld V2 auswählen");
    EXPECT_EQ(VerknuepfungDateiTitel(kTastaturfeld),
              "Datei für Verknüpfungsfeld für Bildschirmtastatur auswählen");
}

TEST(Verknuepfungsangaben, ClearingRestoresTheDefaultsAndWritingTrims) {
    Einstellungen e;
    e.Verknuepfung[1] = "/usr/bin/xcalc";
    e.VerknuepfungName[1] = "Rechner";
    e.VerknuepfungT = "/usr/bin/onboard";
    // Works on a copy: the settings keep their old values until VerknuepfungenSchreiben puts the
    // copy back.
    Verknuepfungsangaben a = VerknuepfungenLesen(e);
    EXPECT_EQ(a.name[1], "Rechner");
    EXPECT_EQ(a.pfad[kTastaturfeld], "/usr/bin/onboard");
    VerknuepfungLoeschen(a, 1);
    VerknuepfungLoeschen(a, kTastaturfeld);
    a.name[2] = "  Atlas ";
    VerknuepfungenSchreiben(a, e);
    EXPECT_EQ(e.Verknuepfung[1], "");
    // Index 1 is the second field, so its default name is V2 and its default hint ends in 2. The
    // keyboard has settings of its own outside the arrays, though the copy holds it at
    // kTastaturfeld.
    EXPECT_EQ(e.VerknuepfungName[1], "V2");
    EXPECT_EQ(e.VerknuepfungHint[1], "Programmverknüpfung 2");
    EXPECT_EQ(e.VerknuepfungName[2], "Atlas");
    EXPECT_EQ(e.VerknuepfungT, "");
    EXPECT_EQ(e.VerknuepfungHintT, "Bildschirmtastatur");
}

TEST_F(Programmverknuepfung, ProgramsStartWithoutAShellOtherFilesOpenWithTheirProgram) {
    // A shell would split this name at the blanks and the semicolon; it must arrive as one
    // unbroken program path.
    const QString programm = datei("mein programm; rm -rf x", true);
    EXPECT_TRUE(VerknuepfungAusfuehren(programm, ui, starten));
    EXPECT_EQ(gestartet, QStringList{programm + "|"});

    const QString blatt = datei("Karte.png", false);
    EXPECT_TRUE(VerknuepfungAusfuehren(blatt, ui, starten));
    EXPECT_EQ(ui.geoeffnet, QStringList{blatt});

    gestartet.clear();
    EXPECT_TRUE(VerknuepfungAusfuehren("sh", ui, starten));
    ASSERT_EQ(gestartet.size(), 1);
    // A bare name is looked up on the search path. Its folder depends on the system, so just the
    // end of the path is compared.
    EXPECT_TRUE(gestartet[0].endsWith("/sh|"));
    EXPECT_TRUE(ui.texte("fehler").isEmpty());
}

TEST_F(Programmverknuepfung, AFailureNamesTheFile) {
    const QString blatt = datei("Karte.png", false);
    const QString programm = datei("prog", true);
    const QString fehlt = dir.filePath("fehlt.exe");
    ui.oeffnenGelingt = false;
    startGelingt = false;
    // Four ways to fail: the port cannot open the document, the program does not start, the path
    // does not exist, and the bare name is not on the search path.
    for (const QString& pfad : {blatt, programm, fehlt, QString("kein-solches-programm-xyz")}) {
        ui.meldungen.clear();
        EXPECT_FALSE(VerknuepfungAusfuehren(pfad, ui, starten)) << pfad.toStdString();
        EXPECT_EQ(ui.texte("fehler"),
                  QStringList{"Die Datei \"" + pfad + "\" kann nicht geöffnet werden."});
    }
}

} // namespace
