/*
 * Follows Chronik from storing screenshots to the question at exit. Ablegen writes a numbered PNG
 * into the given folder and returns its path and caption, or nothing on failure; Beenden asks
 * whether the stored files shall go and returns false when the user cancels. The counter rises
 * with stored pictures and is back at 0 after deletion.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "board/Chronik.h"
#include "core/zeichnen/Bildoperationen.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

namespace {

TEST(Chronik, TheThirdPictureIsNamedAndCaptionedByItsTimeAndCounter) {
    QTemporaryDir dir;
    FakeUiPort ui;
    Chronik c;
    const QString ordner = dir.path() + "/chronik/";
    // One-digit month, day, hour, minute and second show that each is padded with a zero: 20260309
    // and 080507.
    const QDateTime zeit(QDate(2026, 3, 9), QTime(8, 5, 7));
    const QImage bild = BildErzeugen(40, 30, 0x0000FF);
    // All three pictures get the same time, so only the counter keeps their names apart.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(c.Ablegen(bild, ordner, zeit, ui));
    const auto dritte = c.Ablegen(bild, ordner, zeit, ui);
    ASSERT_TRUE(dritte);
    EXPECT_EQ(dritte->datei, ordner + "20260309-080507-003.png");
    EXPECT_EQ(dritte->beschriftung, "Nr. 003 - 08:05 Uhr");
    EXPECT_EQ(c.zaehler(), 3);
    const QImage gelesen(dritte->datei);
    EXPECT_EQ(gelesen.size(), QSize(40, 30));
    // The colour passed in carries red in its lowest byte, so 0x0000FF reads back as red. Setting
    // the top byte makes the comparison independent of alpha.
    EXPECT_EQ(gelesen.pixel(3, 3) | 0xFF000000u, qRgb(255, 0, 0));
}

TEST(Chronik, AFolderThatCannotBeMadeStoresNothing) {
    QTemporaryDir dir;
    // A plain file takes the name of the parent folder, so no folder can be created below it,
    // whatever the user's rights.
    QFile datei(dir.path() + "/belegt");
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    FakeUiPort ui;
    Chronik c;
    const QString ordner = dir.path() + "/belegt/chronik/";
    EXPECT_FALSE(c.Ablegen(BildErzeugen(4, 4), ordner, QDateTime::currentDateTime(), ui));
    EXPECT_EQ(c.zaehler(), 0);
    ASSERT_FALSE(ui.meldungen.empty());
    EXPECT_EQ(ui.meldungen.back().text,
              "Verzeichnis für Chronik-Screenshots konnte nicht erstellt werden:\r\n" + ordner);
}

TEST(Chronik, ExitQuestionInSingularAndPluralAndDeletingTheRunsFiles) {
    EXPECT_EQ(ChronikFrage(1, "/c/"), "1 Chronik-Screenshot wurde im Ordner /c/ als "
                                      "PNG-Bilddatei abgelegt.\r\nSoll diese jetzt gelöscht "
                                      "werden?");
    EXPECT_EQ(ChronikFrage(2, "/c/"), "2 Chronik-Screenshots wurden im Ordner /c/ als "
                                      "PNG-Bilddateien abgelegt.\r\nSollen diese jetzt gelöscht "
                                      "werden?");
    QTemporaryDir dir;
    FakeUiPort ui;
    Chronik c;
    const QString ordner = dir.path() + "/";
    EXPECT_TRUE(c.Beenden(ordner, ui)); // nothing stored: nothing asked
    EXPECT_TRUE(ui.meldungen.empty());
    const auto e = c.Ablegen(BildErzeugen(4, 4), ordner, QDateTime::currentDateTime(), ui);
    ASSERT_TRUE(e);
    // Used in order: cancelling keeps the file and reports false, and the second call deletes it
    // and reports true.
    ui.antworten = {Antwort::Abbrechen, Antwort::Ja};
    EXPECT_FALSE(c.Beenden(ordner, ui));
    EXPECT_TRUE(QFile::exists(e->datei));
    EXPECT_TRUE(c.Beenden(ordner, ui));
    EXPECT_FALSE(QFile::exists(e->datei));
    EXPECT_EQ(c.zaehler(), 0);
}

} // namespace
