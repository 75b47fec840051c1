/*
 * Checks the binary best list, first as bytes in memory and then as a file shared by several
 * writers. The content is a magic string, a key list and then the records end to end, with no
 * separators; the key list decides which fields a record has. BestlisteKopf and BestlisteSatz
 * build such bytes, and BestlisteLesen and BestlistePruefen must accept or reject them alike. The
 * fixture tests go through BestlisteAnhaengen and BestlisteDateiLesen, which add locking and
 * repeated tries.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

#include "core/datei/Cp1252.h"
#include "exercise/Bestenliste.h"
#include "exercise/Bestenlistendatei.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;

namespace {

// The start time has a fixed default, so two calls with the same arguments give equal entries and
// equal record bytes.
BestListDataTyp eintrag(const QString& name, double leistung, qint32 dauer,
                        const QDateTime& beginn = QDateTime(QDate(2026, 3, 9), QTime(8, 15, 30))) {
    return {name, QStringLiteral("PC-07"), beginn, dauer, leistung};
}

// Builds a string as the format stores it: a four-byte length, then the bytes without a
// terminator. The magic has 12 characters and so takes 16 bytes, which is why a test below cuts it
// off with mid(16).
QByteArray text(const QByteArray& bytes) {
    QByteArray t(4, '\0');
    const qint32 n = qint32(bytes.size());
    std::memcpy(t.data(), &n, 4);
    return t + bytes;
}

// A file that can't be opened gives the same empty result as an empty file.
QByteArray datei(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString& pfad, const QByteArray& daten) {
    QFile f(pfad);
    // A failed ASSERT leaves this helper but not the calling test, which runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(daten);
}

// Folds all failures into false; a test that must tell a locked file from other failures calls
// BestlisteAnhaengen itself.
bool anhaengen(const QString& pfad, const BestListDataTyp& e) {
    return BestlisteAnhaengen(pfad, e) == DateiZugriff::Erfolg;
}

} // namespace

TEST(BestlisteFormat, RecordsReadBackWithEveryField) {
    // The entries sit at the edges: an umlaut, an empty name, day number zero, the largest 32-bit
    // duration and a date before day zero, whose number is negative.
    const std::vector<BestListDataTyp> eintraege = {
        eintrag(QStringLiteral("Jörg Müller"), 0.8125, 61234),
        eintrag(QString(), 0.0, 0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))),
        eintrag(QStringLiteral("Ana"), 1.0, 2147483647, QDateTime(QDate(1850, 1, 2), QTime(6, 0)))};
    QByteArray daten = BestlisteKopf();
    for (const auto& e : eintraege)
        daten += BestlisteSatz(e);
    // The header is also compared with bytes built by hand. Otherwise a change made to writer and
    // reader alike would pass unnoticed, though existing files could no longer be read.
    ASSERT_TRUE(daten.startsWith(text("QVR-HSC-1.00") +
                                 text("|HSC-Name|HSC-Rechner|HSC-Beginn|HSC-Dauer|HSC-Leistung|")));
    const auto inhalt = BestlisteLesen(daten);
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(inhalt->eintraege, eintraege);
}

TEST(BestlisteFormat, DatesAreDaysSinceTheEndOf1899) {
    EXPECT_DOUBLE_EQ(TageszahlAusDatum(QDateTime(QDate(1899, 12, 30), QTime(12, 0))), 0.5);
    EXPECT_DOUBLE_EQ(TageszahlAusDatum(QDateTime(QDate(1900, 1, 1), QTime(18, 0))), 2.75);
    // Before day zero the fraction still counts forward from midnight: 29 December is day -1, and
    // 6:00 adds a quarter to the amount, giving -1.25 and not -0.75.
    EXPECT_DOUBLE_EQ(TageszahlAusDatum(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_EQ(DatumAusTageszahl(2.75), QDateTime(QDate(1900, 1, 1), QTime(18, 0)));
    // Numbers that stand for no date give an invalid QDateTime, not an arbitrary one.
    EXPECT_FALSE(DatumAusTageszahl(std::nan("")).isValid());
    EXPECT_FALSE(DatumAusTageszahl(1e300).isValid());
}

TEST(BestlisteFormat, NewerFileWithMoreKeysReadsTheKnownFields) {
    // HSC-Klasse is a key the reader does not know, and the record holds no bytes for it. The
    // known fields must still be read in full.
    const QByteArray daten = text("QVR-HSC-1.00") +
                             text("|HSC-Name|HSC-Rechner|HSC-Beginn|HSC-Dauer|HSC-Leistung|HSC-"
                                  "Klasse|") +
                             BestlisteSatz(eintrag(QStringLiteral("Eva"), 0.5, 1000));
    const auto inhalt = BestlisteLesen(daten);
    ASSERT_TRUE(inhalt);
    ASSERT_EQ(inhalt->eintraege.size(), 1u);
    EXPECT_EQ(inhalt->eintraege[0], eintrag(QStringLiteral("Eva"), 0.5, 1000));
}

TEST(BestlisteFormat, FieldsMissingFromTheKeyListStayEmptyAndAreNotRead) {
    BestlisteFelder ohneRechnerUndDauer;
    ohneRechnerUndDauer.Rechner = false;
    ohneRechnerUndDauer.Dauer = false;
    // The keys stand in another order than in BestlisteKopf, while BestlisteSatz is told only
    // which fields to leave out. The list therefore says which fields exist, not in what order
    // they are stored.
    const QByteArray daten =
        text("QVR-HSC-1.00") + text("|HSC-Leistung|HSC-Name|HSC-Beginn|") +
        BestlisteSatz(eintrag(QStringLiteral("Udo"), 0.25, 999), ohneRechnerUndDauer) +
        BestlisteSatz(eintrag(QStringLiteral("Ida"), 0.75, 5), ohneRechnerUndDauer);
    const auto inhalt = BestlisteLesen(daten);
    ASSERT_TRUE(inhalt);
    ASSERT_EQ(inhalt->eintraege.size(), 2u);
    // The second record is the telling one: had the first used up bytes for a missing field, this
    // one would start in the wrong place.
    EXPECT_EQ(inhalt->eintraege[1].Name, "Ida");
    EXPECT_EQ(inhalt->eintraege[1].Rechner, "");
    EXPECT_EQ(inhalt->eintraege[1].Dauer, 0);
    EXPECT_DOUBLE_EQ(inhalt->eintraege[1].Leistung, 0.75);
}

TEST(BestlisteFormat, DamagedOrForeignContentIsRejected) {
    const QByteArray gut = BestlisteKopf() + BestlisteSatz(eintrag(QStringLiteral("A"), 0.5, 1));
    QByteArray langerName = BestlisteKopf() + text("B");
    // These bytes are the length 2147483647 in little-endian order, standing where the second
    // string of the record begins.
    langerName.append("\xff\xff\xff\x7f", 4);
    QByteArray negativ = BestlisteKopf();
    // Four 0xff bytes are the length -1.
    negativ.append("\xff\xff\xff\xff", 4);
    // Each row breaks one rule. In the last one a record without fields would take no bytes, so
    // reading records could never get past the "x".
    const struct {
        const char* fall;
        QByteArray daten;
    } faelle[] = {
        {"wrong magic", text("QVR-HSC-2.00") + gut.mid(16)},
        {"document", text("KDL-2.19") + gut.mid(16)},
        {"record cut short", gut.left(gut.size() - 1)},
        {"string longer than the file", langerName},
        {"negative length", negativ},
        {"no keys but data", text("QVR-HSC-1.00") + text("||") + "x"},
    };
    for (const auto& f : faelle) {
        EXPECT_FALSE(BestlisteLesen(f.daten)) << f.fall;
        EXPECT_FALSE(BestlistePruefen(f.daten)) << f.fall;
    }
    // A header without records is a valid, empty list.
    EXPECT_TRUE(BestlisteLesen(BestlisteKopf()));
}

// A first entry that could not be written on a full disk leaves the file empty.
TEST(BestlisteFormat, AnEmptyFileIsAnEmptyList) {
    const auto inhalt = BestlisteLesen(QByteArray());
    ASSERT_TRUE(inhalt);
    EXPECT_TRUE(inhalt->eintraege.empty());
    ASSERT_TRUE(BestlistePruefen(QByteArray()));
    // BestlistePruefen reports the number of entries, where BestlisteLesen returns the entries
    // themselves.
    EXPECT_EQ(BestlistePruefen(QByteArray())->eintraege, 0);
}

// Records of a single four-byte field: the entry count, not the byte budget, bounds them.
TEST(BestlisteFormat, TheNumberOfEntriesIsBounded) {
    const QByteArray kopf = text("QVR-HSC-1.00") + text("|HSC-Dauer|");
    const QByteArray voll = kopf + QByteArray(4 * kBestlisteMaxEintraege, '\x01');
    // Makes sure the byte budget is not what rejects the longer list below; with it in the way the
    // entry bound would go untested.
    ASSERT_LT(voll.size(), kBestlisteBudget);
    const auto inhalt = BestlisteLesen(voll);
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(qint64(inhalt->eintraege.size()), kBestlisteMaxEintraege);
    // Four bytes of 0x01 read as 0x01010101 in either byte order, so the last record was read
    // whole.
    EXPECT_EQ(inhalt->eintraege.back().Dauer, 0x01010101);
    EXPECT_EQ(BestlistePruefen(voll)->eintraege, kBestlisteMaxEintraege);
    const QByteArray zuViel = voll + QByteArray(4, '\x01');
    EXPECT_FALSE(BestlisteLesen(zuViel));
    EXPECT_FALSE(BestlistePruefen(zuViel));
    // The 8.4 million records the byte budget would allow.
    EXPECT_FALSE(BestlisteLesen(kopf + QByteArray(kBestlisteBudget - kopf.size(), '\0')));
}

TEST(BestlisteFormat, LongNamesAreCutWhereTheyEnter) {
    BestListDataTyp e = eintrag(QString(100000, QLatin1Char('x')), 0.5, 1);
    e.Rechner = QString(300, QLatin1Char('r'));
    // The second record guards the cut: if the stored length and the bytes skipped did not agree,
    // Eva's record would be looked for among the x's of the first name.
    const auto inhalt = BestlisteLesen(BestlisteKopf() + BestlisteSatz(e) +
                                       BestlisteSatz(eintrag(QStringLiteral("Eva"), 0.5, 2)));
    ASSERT_TRUE(inhalt);
    ASSERT_EQ(inhalt->eintraege.size(), 2u);
    EXPECT_EQ(inhalt->eintraege[0].Name, QString(kBestlisteMaxTextlaenge, QLatin1Char('x')));
    EXPECT_EQ(inhalt->eintraege[0].Rechner.size(), kBestlisteMaxTextlaenge);
    EXPECT_EQ(inhalt->eintraege[1].Name, "Eva");
}

TEST(BestlisteFormat, OutOfRangeFiguresAreBoundedWhereTheyEnter) {
    BestListDataTyp e = eintrag(QStringLiteral("X"), 0.0, 0);
    // A record ends with the duration in four bytes and the performance in eight. Overwriting them
    // from the end puts the bad values straight into the bytes, so it is the reader that has to
    // bound them.
    QByteArray satz = BestlisteSatz(e);
    const double nan = std::nan("");
    std::memcpy(satz.data() + satz.size() - 8, &nan, 8); // Leistung
    const qint32 minus = -5;
    std::memcpy(satz.data() + satz.size() - 12, &minus, 4); // Dauer
    const auto inhalt = BestlisteLesen(BestlisteKopf() + satz);
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(inhalt->eintraege[0].Leistung, 0.0);
    EXPECT_EQ(inhalt->eintraege[0].Dauer, 0);
}

TEST(BestlisteSortierung, PerformanceThenTimeThenFileOrder) {
    // "aelter" and "juenger" are equal in performance and time, so only their order in the file
    // separates them, which calls for a stable sort. "bester" leads in spite of the longest time.
    std::vector<BestListDataTyp> liste = {
        eintrag(QStringLiteral("langsam"), 0.9, 5000), eintrag(QStringLiteral("schwach"), 0.5, 100),
        eintrag(QStringLiteral("aelter"), 0.9, 3000),  eintrag(QStringLiteral("bester"), 1.0, 9000),
        eintrag(QStringLiteral("juenger"), 0.9, 3000),
    };
    BestlisteSortieren(liste);
    QStringList namen;
    for (const auto& e : liste)
        namen << e.Name;
    EXPECT_EQ(namen.join(','), "bester,aelter,juenger,langsam,schwach");
}

// Gives every test its own empty folder, in which the list does not exist yet. pfad is built from
// ordner, so ordner has to be declared first.
class BestlisteDatei : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    test::FakeUiPort ui;
    QString pfad = ordner.filePath(QStringLiteral("Tiere.hsc"));
};

TEST_F(BestlisteDatei, FirstEntryWritesMagicAndKeyList) {
    ASSERT_TRUE(anhaengen(pfad, eintrag(QStringLiteral("A"), 0.5, 1)));
    ASSERT_TRUE(anhaengen(pfad, eintrag(QStringLiteral("B"), 0.7, 2)));
    // The second entry goes directly behind the first, without another header.
    EXPECT_EQ(datei(pfad), BestlisteKopf() + BestlisteSatz(eintrag(QStringLiteral("A"), 0.5, 1)) +
                               BestlisteSatz(eintrag(QStringLiteral("B"), 0.7, 2)));
    BestlisteInhalt inhalt;
    ASSERT_TRUE(BestlisteDateiLesen(pfad, inhalt));
    EXPECT_EQ(inhalt.eintraege.size(), 2u);
    EXPECT_TRUE(ui.meldungen.empty());
}

TEST_F(BestlisteDatei, NothingIsAppendedBehindGarbage) {
    // The magic is right, but the three bytes after it are too few even for the length of the key
    // list.
    const QByteArray fremd = text("QVR-HSC-1.00") + QByteArray("\x01\x02\x03", 3);
    schreiben(pfad, fremd);
    EXPECT_FALSE(anhaengen(pfad, eintrag(QStringLiteral("A"), 0.5, 1)));
    // The refused append must leave the file byte for byte as it was.
    EXPECT_EQ(datei(pfad), fremd);
    BestlisteInhalt inhalt;
    EXPECT_FALSE(BestlisteDateiLesen(pfad, inhalt));
}

TEST_F(BestlisteDatei, AnOlderKeyListGetsRecordsOfItsOwnShape) {
    // This key list knows two fields, so the new record may hold no more than those. A full record
    // would shift the reading of everything behind it; the duration 7 is dropped and comes back as
    // 0.
    schreiben(pfad, text("QVR-HSC-1.00") + text("|HSC-Name|HSC-Leistung|"));
    ASSERT_TRUE(anhaengen(pfad, eintrag(QStringLiteral("Ole"), 0.5, 7)));
    BestlisteInhalt inhalt;
    ASSERT_TRUE(BestlisteDateiLesen(pfad, inhalt));
    ASSERT_EQ(inhalt.eintraege.size(), 1u);
    EXPECT_EQ(inhalt.eintraege[0].Name, "Ole");
    EXPECT_DOUBLE_EQ(inhalt.eintraege[0].Leistung, 0.5);
    EXPECT_EQ(inhalt.eintraege[0].Dauer, 0);
}

TEST_F(BestlisteDatei, ALockHeldElsewhereCostsFiveTriesWithPauses) {
    // Another holder of the write lock: a second open file of the same path.
    ASSERT_TRUE(anhaengen(pfad, eintrag(QStringLiteral("A"), 0.5, 1)));
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDWR);
    ASSERT_GE(fd, 0);
    // An open file description lock belongs to this descriptor, not to the process, so it also
    // blocks a second open of the file in the same process. An ordinary fcntl lock would not. The
    // zeroed start and length cover the whole file.
    struct flock sperre {};
    sperre.l_type = F_WRLCK;
    sperre.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &sperre), 0);
    // The waits are real, whatever the UI port's clock says.
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_EQ(BestlisteAnhaengen(pfad, eintrag(QStringLiteral("B"), 0.5, 1)), DateiZugriff::Belegt);
    BestlisteInhalt inhalt;
    EXPECT_FALSE(BestlisteDateiLesen(pfad, inhalt));
    // Five tries each waiting for the lock, four pauses between them; twice.
    EXPECT_GE(uhr.elapsed(), 2 * (5 * kBestlisteSperrWarteMs + 4 * kBestlistePauseMs));
    EXPECT_EQ(ui.uhr, 0);
    ::close(fd);
    // Closing the descriptor released the lock, so reading works again. Entry "B" was not written,
    // which leaves one.
    EXPECT_TRUE(BestlisteDateiLesen(pfad, inhalt));
    EXPECT_EQ(inhalt.eintraege.size(), 1u);
}

TEST_F(BestlisteDatei, EightProcessesAppendingLoseAndTearNothing) {
    constexpr int kProzesse = 8;
    constexpr int kJe = 100;
    std::vector<pid_t> kinder;
    for (int p = 0; p < kProzesse; ++p) {
        // The file does not exist yet, so the children also compete to write the header.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child counts its failures and reports them through the exit code, since a failed
        // check in it would not reach the parent. It ends with _exit so that it does not run the
        // fixture's destructor, which would remove the folder the others are still using.
        if (pid == 0) {
            int fehler = 0;
            for (int i = 0; i < kJe; ++i)
                if (!anhaengen(pfad,
                               eintrag(QStringLiteral("P%1-%2").arg(p).arg(i), (i % 10) / 10.0, i)))
                    ++fehler;
            ::_exit(fehler == 0 ? 0 : 1);
        }
        kinder.push_back(pid);
    }
    for (const pid_t pid : kinder) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    BestlisteInhalt inhalt;
    ASSERT_TRUE(BestlisteDateiLesen(pfad, inhalt));
    // The count alone would miss one entry lost and another written twice; 800 different names
    // rule that out.
    std::set<QString> namen;
    for (const auto& e : inhalt.eintraege)
        namen.insert(e.Name);
    EXPECT_EQ(inhalt.eintraege.size(), size_t(kProzesse * kJe));
    EXPECT_EQ(namen.size(), size_t(kProzesse * kJe));
}
