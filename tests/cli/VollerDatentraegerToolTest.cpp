/*
 * Starts the command line tool as a child process on a folder that has run out of room and checks
 * how it fails. The fixture builds the sources in an ordinary temporary folder; a case then writes
 * an old file, takes the room away, runs one command, gives the room back and compares. The
 * parameter pairs a kind of shortage with an index into the command table. A separate test sends
 * the tool's standard output to a file on such a folder.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "support/Platzmangel.h"

using kreidolin::test::Platzmangel;
using kreidolin::test::VollerOrdner;

namespace {

const QByteArray kAlt = "der alte Inhalt, der bleiben muss";

struct Befehl {
    // Becomes the end of the test name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* ziel;
    // The arguments with the source folder and the target path.
    std::function<QStringList(const QString&, const QString&)> argumente;
};

// The tests reach the entries by index, and the range of indices is taken from the size of the
// table, so a new entry gets its cases without further changes.
const Befehl kBefehle[] = {
    {"build", "alt.kdl",
     [](const QString& quelle, const QString& ziel) {
         return QStringList{"build", quelle + "/dok.json", ziel};
     }},
    {"blatt", "blatt.png",
     [](const QString&, const QString& ziel) {
         return QStringList{"blatt", "kariert", "1", ziel, "--size", "320x200"};
     }},
    {"paket", "serie.kdusp",
     [](const QString& quelle, const QString& ziel) {
         return QStringList{"paket", quelle + "/dokumente", ziel, "--titel", "Tiere"};
     }},
};

// A JSON source and, in "dokumente/", the document built from it.
void quelleAnlegen(const QTemporaryDir& quelle) {
    QFile json(quelle.filePath("dok.json"));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(R"({"header": {"titel": "Baum"}, "objects": [{"Typ": 0, "Cap": "Ast"}],
                   "Basisbild": {"fill": 16777215, "width": 40, "height": 30}})");
    // Closing writes out what QFile still buffers; the tool, a separate process, could otherwise
    // read an incomplete source.
    json.close();
    QDir().mkpath(quelle.filePath("dokumente"));
    QProcess p;
    p.start(QStringLiteral(KREIDOLIN_TOOL),
            {"build", quelle.filePath("dok.json"), quelle.filePath("dokumente/baum.kdl")});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0);
}

class WerkzeugAufVollemDatentraeger
    : public ::testing::TestWithParam<std::tuple<Platzmangel, std::size_t>> {
protected:
    void SetUp() override {
        ordner = std::make_unique<VollerOrdner>(std::get<0>(GetParam()));
        // A skip in SetUp also keeps the test body from running, so the body can rely on a usable
        // folder.
        if (!ordner->verfuegbar()) GTEST_SKIP() << "no right to mount a file system here";
        quelleAnlegen(quelle);
    }

    QTemporaryDir quelle;
    std::unique_ptr<VollerOrdner> ordner;
};

// The tool run with no room for its file: exit status 1, the old file as it was, the reason on
// stderr.
TEST_P(WerkzeugAufVollemDatentraeger, FailsAndKeepsTheOldFile) {
    const Befehl& b = kBefehle[std::get<1>(GetParam())];
    const QString ziel = ordner->pfad(QString::fromLatin1(b.ziel));
    ordner->dateiAnlegen(QString::fromLatin1(b.ziel), kAlt);
    QProcess p;
    ordner->voll();
    p.start(QStringLiteral(KREIDOLIN_TOOL), b.argumente(quelle.path(), ziel));
    const bool fertig = p.waitForFinished(60000);
    // Comes before the first ASSERT, which could leave the test with the room still taken, and
    // before the second run, which needs the room.
    ordner->frei();
    ASSERT_TRUE(fertig);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_EQ(kreidolin::test::Dateiinhalt(ziel), kAlt);
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(fehler.contains("Auf dem Datenträger ist nicht genug Platz."))
        << fehler.toStdString();
    // With room the same command writes its file.
    QProcess q;
    // A success here shows that the failure above came from the shortage and not from the
    // arguments.
    q.start(QStringLiteral(KREIDOLIN_TOOL), b.argumente(quelle.path(), ziel));
    ASSERT_TRUE(q.waitForFinished(60000));
    EXPECT_EQ(q.exitCode(), 0) << q.readAllStandardError().toStdString();
    EXPECT_NE(kreidolin::test::Dateiinhalt(ziel), kAlt);
}

// Two shortages times three commands give six cases: VollesDateisystem with index 0 is named
// tmpfs_build, Dateigroessengrenze with index 2 fsize_paket.
INSTANTIATE_TEST_SUITE_P(Befehle, WerkzeugAufVollemDatentraeger,
                         ::testing::Combine(::testing::Values(Platzmangel::VollesDateisystem,
                                                              Platzmangel::Dateigroessengrenze),
                                            ::testing::Range<std::size_t>(0, std::size(kBefehle))),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ==
                                                        Platzmangel::VollesDateisystem
                                                    ? "tmpfs_"
                                                    : "fsize_") +
                                    kBefehle[std::get<1>(info.param)].name;
                         });

// What the tool prints into a file on a full disk is lost in its buffer: the command fails.
TEST(WerkzeugausgabeAufVollemDatentraeger, FailsWithTheReason) {
    QTemporaryDir quelle;
    quelleAnlegen(quelle);
    for (const Platzmangel art :
         {Platzmangel::VollesDateisystem, Platzmangel::Dateigroessengrenze}) {
        VollerOrdner ordner(art);
        // Passes over a kind that cannot be set up here; GTEST_SKIP would leave the test and drop
        // the other kind too.
        if (!ordner.verfuegbar()) continue;
        SCOPED_TRACE(int(art));
        QProcess p;
        // Has to be set before start(). The error stream stays on its pipe, so the reason can
        // still be read.
        p.setStandardOutputFile(ordner.pfad("dump.json"));
        ordner.voll();
        p.start(QStringLiteral(KREIDOLIN_TOOL), {"dump", quelle.filePath("dokumente/baum.kdl")});
        const bool fertig = p.waitForFinished(60000);
        ordner.frei();
        ASSERT_TRUE(fertig);
        EXPECT_EQ(p.exitCode(), 1);
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(fehler.contains("Die Ausgabe kann nicht geschrieben werden. Auf dem "
                                    "Datenträger ist nicht genug Platz."))
            << fehler.toStdString();
    }
}

} // namespace
