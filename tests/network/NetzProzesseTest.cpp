/*
 * Runs a teacher and pupils as separate processes and judges them by exit code, by the JSON on
 * standard output and by the files they leave. The teacher stays up while the pupils take part and
 * is steered by lines on its standard input; its result arrives when it ends, so the pupils have
 * to be finished before that. Most tests exchange files in a temporary folder of their own. The
 * last one uses the network method and is skipped where the system allows no private namespace.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// Teacher and pupils as real processes of the tool on this machine: the folder method needs no
// network; the mailslot method runs inside a network namespace of its own, where the only
// interface is loopback.
namespace {

// The build defines the macros behind both paths; the tests use the tool and the sample document
// it produced.
const QString kTool = QStringLiteral(KREIDOLIN_TOOL);
const QString kDokument =
    QStringLiteral(KREIDOLIN_BINARY_DIR "/samples/Sachunterricht/Sonnenblume.kdl");

struct Ergebnis {
    int code = -1;
    QJsonObject json;
    QString fehler;
};

// A crash gives -1, so it cannot pass for a regular exit code. Output that is no JSON object gives
// an empty one, and lookups in it then yield empty values.
Ergebnis beenden(QProcess& p, int ms = 60000) {
    p.waitForFinished(ms);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QJsonDocument::fromJson(p.readAllStandardOutput()).object(),
            QString::fromUtf8(p.readAllStandardError())};
}

Ergebnis tool(const QStringList& args) {
    QProcess p;
    p.start(kTool, args);
    return beenden(p);
}

// A teacher run by `leiten`, controlled through its standard input.
struct Lehrer {
    QProcess p;
    explicit Lehrer(const QStringList& args) {
        p.start(kTool, QStringList{"leiten", kDokument, "--dauer", "120"} + args);
        // "Bereit" follows the permission file.
        p.setReadChannel(QProcess::StandardError);
        // The text is collected because "Bereit" may arrive in pieces. The loop also ends when the
        // process has stopped, so a teacher that fails to start does not hang the test. What is
        // read here is missing from the error text returned at the end.
        QByteArray fehler;
        while (!fehler.contains("Bereit") && p.state() != QProcess::NotRunning) {
            // Waits on the current read channel, which is why it was switched to standard error
            // before the loop.
            p.waitForReadyRead(200);
            fehler += p.readAllStandardError();
        }
        p.setReadChannel(QProcess::StandardOutput);
    }
    void sagen(const char* zeile) {
        p.write(zeile);
        // No event loop runs here, so without this wait the line could stay in the buffer of
        // QProcess.
        p.waitForBytesWritten();
    }
    Ergebnis ende() {
        sagen("ende\n");
        return beenden(p);
    }
};

// Takes one column out of the grid of participants. Row 0 holds the headings, so callers skip it
// with mid(1) or start at index 1.
QStringList spalte(const QJsonObject& j, int c) {
    QStringList s;
    for (const QJsonValue& z : j["Gitter"].toArray())
        s << z.toArray()[c].toString();
    return s;
}

// Counts the sent messages of one kind. The line break belongs to the comparison, so a kind whose
// name merely begins with the same letters is not counted.
int gesendet(const QJsonObject& j, const QString& art) {
    int n = 0;
    for (const QJsonValue& g : j["Gesendet"].toArray())
        n += g.toObject()["Text"].toString().startsWith(art + "\r\n");
    return n;
}

} // namespace

TEST(NetzProzesse, DreiSchuelerUeberDenOrdner) {
    QTemporaryDir dir;
    Lehrer lehrer({"--ordner", dir.path(), "--kanal", "K7", "--verfahren", "0"});
    ASSERT_EQ(lehrer.p.state(), QProcess::Running);
    // QProcess can be neither copied nor moved, hence the pointers. The three are started before
    // the first is waited for, so they take part side by side.
    std::vector<std::unique_ptr<QProcess>> schueler;
    for (const char* name : {"Anna", "Bert", "Cem"}) {
        schueler.push_back(std::make_unique<QProcess>());
        schueler.back()->start(kTool, {"teilnehmen", "--ordner", dir.path(), "--kanal", "K7",
                                       "--verfahren", "0", "--name", name, "--solve"});
    }
    for (auto& s : schueler) {
        const Ergebnis e = beenden(*s);
        ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
        EXPECT_EQ(gesendet(e.json, "TN-FERTIG"), 1);
        // The last part of the path is the file name, and its first 20 characters are exactly this
        // prefix. What follows differs from pupil to pupil and stays unchecked.
        EXPECT_EQ(
            e.json["Gesendet"].toArray()[0].toObject()["Ziel"].toString().section('/', -1).left(20),
            "K7-qvrnetzuebung-TN-");
    }
    const Ergebnis e = lehrer.ende();
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    EXPECT_EQ(e.json["TeilnehmerListe"].toArray().size(), 3);
    QStringList namen = spalte(e.json, 2).mid(1);
    // The order in which the three arrive is open, so the names are sorted before comparing.
    namen.sort();
    EXPECT_EQ(namen, QStringList({"Anna", "Bert", "Cem"}));
    EXPECT_EQ(spalte(e.json, 3).mid(1), QStringList({"fertig", "fertig", "fertig"}));
    EXPECT_EQ(e.json["Bestenliste"].toArray().size(), 3);
    // One line for the headings and one for each of the three pupils.
    EXPECT_EQ(e.json["GitterText"].toString().count("\r\n"), 4);
    // Ending deleted the channel files; the best list stays.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"K7-qvrnetzuebung.hsc"}));
}

TEST(NetzProzesse, ZeitlimitEinmalGemeldet_Restzeit) {
    QTemporaryDir dir;
    Lehrer lehrer({"--ordner", dir.path(), "--verfahren", "0", "--option", "ZeitLimitIndex=1",
                   "--option", "ZeitLimitWert=5"});
    QFile skript(dir.filePath("warte.json"));
    skript.open(QIODevice::WriteOnly);
    // The pupil only waits and solves nothing, so it is the time limit that has to end the run.
    skript.write(R"([{"warte": 30}])");
    skript.close();
    const Ergebnis s = tool({"teilnehmen", "--ordner", dir.path(), "--verfahren", "0", "--name",
                             "Dora", "--script", skript.fileName()});
    ASSERT_EQ(s.code, 0) << s.fehler.toStdString();
    EXPECT_EQ(s.json["EndeGrund"].toInt(), 3);
    EXPECT_EQ(gesendet(s.json, "TN-FERTIG"), 1);
    EXPECT_EQ(gesendet(s.json, "TN-BESTLIST"), 1);
    const Ergebnis e = lehrer.ende();
    EXPECT_EQ(spalte(e.json, 5)[0], "Restzeit");
    EXPECT_EQ(spalte(e.json, 3)[1], "timeout");
    EXPECT_EQ(e.json["Bestenliste"].toArray().size(), 1);
}

TEST(NetzProzesse, AnmeldungNichtZugelassen_WiederholungTrittErneutBei) {
    QTemporaryDir dir;
    Lehrer lehrer({"--ordner", dir.path(), "--verfahren", "0"});
    lehrer.sagen("zulassen 0\n");
    // sagen() returns once the line is written, not once it is obeyed; the pause gives the teacher
    // time to close the admission.
    QTest::qWait(300);
    const Ergebnis zu = tool(
        {"teilnehmen", "--ordner", dir.path(), "--verfahren", "0", "--name", "Emil", "--solve"});
    EXPECT_EQ(zu.code, 3);
    lehrer.sagen("zulassen 1\n");
    QFile skript(dir.filePath("zweimal.json"));
    skript.open(QIODevice::WriteOnly);
    // Abort, repeat, abort: two runs in one process. The repetition signs in afresh, so two
    // sign-ins are sent and the teacher lists two participants, both aborted.
    skript.write(R"([{"abbrechen": true}, {"wiederholen": true}, {"abbrechen": true}])");
    skript.close();
    const Ergebnis s = tool({"teilnehmen", "--ordner", dir.path(), "--verfahren", "0", "--warte",
                             "5", "--name", "Emil", "--script", skript.fileName()});
    ASSERT_EQ(s.code, 0) << s.fehler.toStdString();
    EXPECT_EQ(gesendet(s.json, "TN-INIT"), 2);
    EXPECT_EQ(gesendet(s.json, "TN-BESTLIST"), 0); // aborted runs enter nothing
    const Ergebnis e = lehrer.ende();
    EXPECT_EQ(e.json["TeilnehmerListe"].toArray().size(), 2);
    EXPECT_EQ(spalte(e.json, 3).mid(1), QStringList({"abgebr.", "abgebr."}));
}

TEST(NetzProzesse, FalscheEingabenUndUnlesbareEinstellungen) {
    QTemporaryDir dir;
    const QStringList basis = {"teilnehmen", "--ordner", dir.path(), "--verfahren", "0", "--solve"};
    // Unusable names and channels end with 1 although no teacher is running. A valid name in the
    // same situation gives 3 further down, so the arguments are judged before the exercise is
    // looked for.
    EXPECT_EQ(tool(basis + QStringList{"--name", ""}).code, 1);
    EXPECT_EQ(tool(basis + QStringList{"--name", "a\nb"}).code, 1);
    EXPECT_EQ(tool(basis + QStringList{"--name", "Anna", "--kanal", "a*b"}).code, 1);
    EXPECT_EQ(
        tool({"leiten", kDokument, "--ordner", dir.path(), "--kanal", "../x", "--dauer", "0"}).code,
        1);
    EXPECT_EQ(tool(basis + QStringList{"--name", "Anna"}).code, 3);
    // The exercise is there, its settings file damaged: the error, nothing sent.
    Lehrer lehrer({"--ordner", dir.path(), "--verfahren", "0"});
    QFile dat(dir.filePath("MASTER-1-qvrnetzuebung.dat"));
    // The owner's write permission is set first, so that the settings file can be opened for
    // overwriting whatever rights the teacher gave it.
    QFile::setPermissions(dat.fileName(), QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(dat.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dat.write("kaputt");
    dat.close();
    const Ergebnis s = tool(basis + QStringList{"--name", "Anna"});
    EXPECT_EQ(s.code, 2);
    EXPECT_EQ(s.json["Meldungen"].toArray()[0].toString(),
              "Fehler beim Einlesen der Datei \"" + dir.path() + "/MASTER-1-qvrnetzuebung.dat\"");
    // The teacher saw nobody: the pupil stopped at the unreadable settings before signing in.
    EXPECT_TRUE(lehrer.ende().json["TeilnehmerListe"].toArray().isEmpty());
}

TEST(NetzProzesse, MailslotImEigenenNetzwerkNamensraum) {
    QProcess probe;
    // A namespace of our own with its loopback up; without one the test cannot keep off the
    // real network.
    probe.start("unshare", {"-rn", "ip", "link", "set", "lo", "up"});
    // If unshare is missing, waitForFinished fails too, so that case also leads to the skip.
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
        GTEST_SKIP() << "no network namespace available";
    QTemporaryDir dir;
    // Loopback is the only interface; the teacher's address is one more address on it.
    const QString skript =
        QStringLiteral(
            "set -e; ip link set lo up; ip addr add 10.200.0.1/8 dev lo; T='%1'; D='%2'; O='%3';"
            "$T leiten \"$D\" --ordner $O --verfahren 1 --dauer 4 </dev/null >$O/lehrer.json "
            "2>/dev/null &"
            "while [ ! -e $O/MASTER-1-qvrnetzuebung.okx ]; do sleep 0.1; done;"
            "set +e; $T leiten \"$D\" --ordner $O --kanal ZWEI --verfahren 1 --dauer 0 </dev/null"
            " >$O/zweiter.json 2>/dev/null; echo $? >$O/zweiter.rc;"
            "$T teilnehmen --ordner $O --name Fritz --solve >$O/schueler.json 2>/dev/null;"
            "echo $? >$O/schueler.rc; wait")
            .arg(kTool, kDokument, dir.path());
    QProcess p;
    // The script starts one teacher in the background and waits for its permission file before
    // anything else. Then "set +e" is needed, because the second teacher is meant to fail and
    // would otherwise end the script. The pupil follows, and the final "wait" holds the shell
    // until the first teacher has written its result.
    p.start("unshare", {"-rn", "sh", "-c", skript});
    ASSERT_TRUE(p.waitForFinished(60000)) << "namespace run hung";
    // A missing file reads as empty, so a step of the script that did not run shows up as a failed
    // comparison below.
    auto lesen = [&](const char* name) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    // The second teacher uses another channel but the same port, which the first one still holds.
    EXPECT_EQ(lesen("zweiter.rc").trimmed(), "3");
    EXPECT_TRUE(QString::fromUtf8(lesen("zweiter.json")).contains("Der Port 41583 (UDP)"));
    ASSERT_EQ(lesen("schueler.rc").trimmed(), "0");
    const QJsonObject s = QJsonDocument::fromJson(lesen("schueler.json")).object();
    EXPECT_EQ(s["Gesendet"].toArray()[0].toObject()["Ziel"].toString(), "10.200.0.1:41583");
    const QJsonObject l = QJsonDocument::fromJson(lesen("lehrer.json")).object();
    // value(1) gives an empty string if no pupil was listed, where [1] would reach beyond the end
    // of the list.
    EXPECT_EQ(spalte(l, 2).value(1), "Fritz");
    EXPECT_EQ(spalte(l, 3).value(1), "fertig");
    EXPECT_EQ(l["Bestenliste"].toArray().size(), 1);
    EXPECT_TRUE(l["Takte"].toArray().isEmpty()); // no message files with the mailslot
}
