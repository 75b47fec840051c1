/*
 * Checks what happens to protocols and best lists when a write fails for lack of space or because
 * a list is full. The parameterised tests fill a prepared folder, let one write fail, release the
 * space again and then look at the files and at the messages caught by a fake user interface. What
 * counts is that old content survives, that no useless file stays behind and that the user is told
 * once. The last test needs no full disk and checks the upper limit on entries.
 */
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "exercise/Bestenliste.h"
#include "exercise/Bestenlistendatei.h"
#include "exercise/Bestenlistenzugang.h"
#include "exercise/Protokolldatei.h"
#include "support/FakeUiPort.h"
#include "support/Platzmangel.h"

using namespace kreidolin;
using kreidolin::test::Platzmangel;
using kreidolin::test::VollerOrdner;

namespace {

const QDateTime kEnde(QDate(2026, 5, 6), QTime(10, 11, 12));

class ErgebnisseAufVollemDatentraeger : public ::testing::TestWithParam<Platzmangel> {
protected:
    // The folder depends on the test parameter, so it is built here and not as a plain member.
    // Skipping in SetUp also keeps the test body from running where the folder cannot be provided.
    void SetUp() override {
        ordner = std::make_unique<VollerOrdner>(GetParam());
        if (!ordner->verfuegbar()) GTEST_SKIP() << "no right to mount a file system here";
    }
    std::unique_ptr<VollerOrdner> ordner;
    test::FakeUiPort ui;
    BestListDataTyp eintrag{QStringLiteral("Ben"), QStringLiteral("PC-1"), kEnde, 1000, 0.5};
};

} // namespace

// A short automatic protocol was created empty and reported as saved.
TEST_P(ErgebnisseAufVollemDatentraeger, TheAutomaticProtocolIsNotLeftEmpty) {
    ordner->voll();
    const QString pfad =
        ProtokollAutomatischSpeichern(QStringLiteral("<tit>Übungsprotokoll\r\n"),
                                      ordner->pfad(QString()), kEnde, QStringLiteral("PC-1"), ui);
    ordner->frei();
    EXPECT_TRUE(pfad.isEmpty());
    // An empty path alone would not do: the file begun before the failure must be gone as well.
    EXPECT_EQ(QDir(ordner->pfad(QString())).entryList(QDir::Files), QStringList{});
    const QStringList fehler = ui.texte("fehler");
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].contains("kann nicht geschrieben werden. Auf dem Datenträger ist nicht "
                                   "genug Platz.\r\n\r\nDas Übungsprotokoll konnte nicht "
                                   "automatisch gespeichert werden."))
        << fehler[0].toStdString();
}

TEST_P(ErgebnisseAufVollemDatentraeger, ABestListKeepsItsEntriesAndNamesTheFullDisk) {
    const QString pfad = ordner->pfad(QStringLiteral("Wald.hsc"));
    // One whole page of the file system, so that the next record needs a new block.
    BestListDataTyp lang = eintrag;
    // A record grows by one byte for each "x". The sample record already counts the three letters
    // of "Ben", hence the + 3: header + (sample - 3) + name length comes to exactly 4096.
    lang.Name = QString(4096 - BestlisteKopf().size() - BestlisteSatz(eintrag).size() + 3, 'x');
    const QByteArray alt = BestlisteKopf() + BestlisteSatz(lang);
    ASSERT_EQ(alt.size(), 4096);
    ordner->dateiAnlegen(QStringLiteral("Wald.hsc"), alt);
    ordner->voll(alt.size() + 8);
    EXPECT_FALSE(TrageInBestenlisteEin(pfad, eintrag, false, ui));
    ordner->frei();
    // Byte for byte the old 4096: no part of the failed record may stay at the end, or later reads
    // would meet a torn entry.
    EXPECT_EQ(test::Dateiinhalt(pfad), alt);
    const QStringList fehler = ui.texte("fehler");
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].contains("Auf dem Datenträger ist nicht genug Platz.\r\n\r\nDie "
                                   "Bestenliste konnte nicht gespeichert werden."))
        << fehler[0].toStdString();
}

// The first entry of a list on a full disk leaves an empty file, which is an empty list.
TEST_P(ErgebnisseAufVollemDatentraeger, AFailedFirstEntryLeavesAListThatReads) {
    const QString pfad = ordner->pfad(QStringLiteral("Neu.hsc"));
    ordner->voll(0);
    EXPECT_EQ(BestlisteAnhaengen(pfad, eintrag), DateiZugriff::KeinPlatz);
    ordner->frei();
    std::vector<BestListDataTyp> liste;
    EXPECT_TRUE(LeseBestenliste(pfad, false, liste, ui));
    EXPECT_TRUE(liste.empty());
    // Reading the empty file must not raise a message either; it counts as a list without entries.
    EXPECT_TRUE(ui.meldungen.empty());
    // And takes the next entry as the first one.
    EXPECT_TRUE(TrageInBestenlisteEin(pfad, eintrag, false, ui));
    // The header must come with this entry, because the failed one left none behind.
    EXPECT_EQ(test::Dateiinhalt(pfad), BestlisteKopf() + BestlisteSatz(eintrag));
}

// Runs the tests above once for each way of running out of space; the suffix "tmpfs" or "fsize"
// tells in the test name which one failed.
INSTANTIATE_TEST_SUITE_P(Arten, ErgebnisseAufVollemDatentraeger,
                         ::testing::Values(Platzmangel::VollesDateisystem,
                                           Platzmangel::Dateigroessengrenze),
                         [](const auto& info) {
                             return std::string(
                                 info.param == Platzmangel::VollesDateisystem ? "tmpfs" : "fsize");
                         });

TEST(BestlisteVoll, AFullListTakesNoMoreEntries) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Voll.hsc"));
    QByteArray voll = BestlisteKopf();
    const QByteArray satz = BestlisteSatz({QStringLiteral("A"), {}, {}, 1, 0.5});
    // The full list is put together in memory and written in one go, which avoids a quarter of a
    // million separate appends.
    for (qint64 i = 0; i < kBestlisteMaxEintraege; ++i)
        voll += satz;
    {
        // The inner block closes the file, so its buffered bytes are on disk before the list is
        // opened again below.
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(voll);
    }
    test::FakeUiPort ui;
    EXPECT_FALSE(TrageInBestenlisteEin(pfad, {QStringLiteral("B"), {}, {}, 1, 0.5}, false, ui));
    EXPECT_EQ(QFileInfo(pfad).size(), voll.size());
    ASSERT_EQ(ui.texte("fehler").size(), 1);
    EXPECT_TRUE(ui.texte("fehler")[0].startsWith(
        "Die Datei \"" + pfad +
        "\" kann nicht geschrieben werden. Die Bestenliste ist voll: sie nimmt höchstens 250000 "
        "Einträge auf.\r\n\r\nDie Bestenliste konnte nicht gespeichert werden."));
}
