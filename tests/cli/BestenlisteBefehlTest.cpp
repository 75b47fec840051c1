/*
 * Exercises the tool's bestenliste command and the best-list entry that uebung makes with
 * --bestenliste. The helpers text, zahl and kommazahl build list files byte by byte, so reading is
 * tested against a format written independently of the program. BestenlisteBefehl puts such a file
 * in place for the reading tests, while BestenlisteUnterLast redirects the tool's settings to a
 * temporary folder and starts entry runs, also several at once. Results are read back through the
 * tool itself, as a table or as JSON.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

namespace {

struct Lauf {
    int code = -1;
    // Kept as raw bytes because the table's CR LF line ends are checked as well as its JSON.
    QByteArray aus;
    QString fehler;
};

Lauf werkzeug(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(KREIDOLIN_TOOL), args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

// A text is stored as a 32-bit little-endian byte count followed by the bytes, without a
// terminator: "Ida" becomes 03 00 00 00 49 64 61.
QByteArray text(const QByteArray& bytes) {
    char n[4];
    qToLittleEndian(qint32(bytes.size()), n);
    return QByteArray(n, 4) + bytes;
}

QByteArray zahl(qint32 wert) {
    char n[4];
    qToLittleEndian(wert, n);
    // The length is given explicitly because the bytes may contain zeros: 65000 is E8 FD 00 00.
    return QByteArray(n, 4);
}

QByteArray kommazahl(double wert) {
    quint64 bits;
    // Copying the bits into an integer of the same size lets the byte order be fixed without
    // changing the value.
    std::memcpy(&bits, &wert, 8);
    char n[8];
    qToLittleEndian(bits, n);
    return QByteArray(n, 8);
}

// A list as another computer wrote it: a name in 1252, an unknown key, a date of 1 May 2026 noon.
QByteArray liste() {
    // Signature, field names, then the records one after the other with nothing between them.
    // HSC-Neu is named but has no value in the records, so a reader that expected bytes for it
    // would lose its place before Ida's record.
    return text("QVR-HSC-1.00") +
           text("|HSC-Name|HSC-Rechner|HSC-Beginn|HSC-Dauer|HSC-Leistung|HSC-Neu|") +
           text("J\xf6rg") + text("PC-1") + kommazahl(46143.5) + zahl(65000) + kommazahl(0.5) +
           text("Ida") + text("PC-2") + kommazahl(46143.25) + zahl(30000) + kommazahl(0.875);
}

class BestenlisteBefehl : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    // Initialised from ordner, so it has to stay declared after it.
    QString pfad = ordner.filePath(QStringLiteral("Wald.hsc"));
    void SetUp() override {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(liste());
    }
};

} // namespace

TEST_F(BestenlisteBefehl, PrintsTheTextExportSortedBestFirst) {
    const Lauf l = werkzeug({QStringLiteral("bestenliste"), pfad});
    ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
    const QStringList zeilen = QString::fromUtf8(l.aus).split(QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.size(), 4); // header, two rows, the empty rest after the last CR LF
    EXPECT_EQ(zeilen[0], "Pos.\tName\tRechner\tLeistung\tZeit (Min:Sek)\tDatum/Uhrzeit");
    // Ida stands second in the file but leads with 0.875, shown as 87.5 %. Durations are
    // milliseconds: 30000 becomes 00:30 and 65000 becomes 01:05.
    EXPECT_TRUE(zeilen[1].startsWith("1\tIda\tPC-2\t87.5 %\t00:30\t"));
    EXPECT_TRUE(zeilen[2].startsWith("2\tJörg\tPC-1\t50.0 %\t01:05\t"));
}

TEST_F(BestenlisteBefehl, JsonHasEveryFieldInFileOrder) {
    const Lauf l = werkzeug({QStringLiteral("bestenliste"), pfad, QStringLiteral("--json")});
    ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
    const QJsonArray a = QJsonDocument::fromJson(l.aus).array();
    ASSERT_EQ(a.size(), 2);
    // Unlike the table, the JSON is not sorted, so the first entry is Jörg. The date counts days,
    // with the fraction as time of day: 46143.5 is noon.
    const QJsonObject e = a[0].toObject();
    EXPECT_EQ(e["Name"].toString(), "Jörg");
    EXPECT_EQ(e["Rechner"].toString(), "PC-1");
    EXPECT_EQ(e["Beginn"].toString(), "2026-05-01T12:00:00.000");
    EXPECT_EQ(e["Dauer"].toInt(), 65000);
    EXPECT_DOUBLE_EQ(e["Leistung"].toDouble(), 0.5);
}

TEST_F(BestenlisteBefehl, ForeignOrMissingFilesFailWithTheMessage) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The text is well formed but carries a different signature, so the file is refused for its
    // kind and not for a broken length.
    f.write(text("KDL-2.19") + "rest");
    f.close();
    const Lauf kaputt = werkzeug({QStringLiteral("bestenliste"), pfad});
    EXPECT_EQ(kaputt.code, 1);
    EXPECT_TRUE(kaputt.fehler.startsWith("Die Datei \"" + pfad + "\" kann nicht gelesen werden."))
        << kaputt.fehler.toStdString();
    const Lauf fehlt = werkzeug({QStringLiteral("bestenliste"), ordner.filePath("nix.hsc")});
    EXPECT_EQ(fehlt.code, 1);
    EXPECT_TRUE(fehlt.fehler.contains("existiert nicht."));
    // A call without a file name also has to fail.
    EXPECT_EQ(werkzeug({QStringLiteral("bestenliste")}).code, 1);
}

TEST(UebungMitBestenliste, TheSolvedRunIsGradedAndEnteredOnce) {
    QTemporaryDir ordner;
    const QString listen = ordner.filePath(QStringLiteral("listen/"));
    QDir().mkpath(listen);
    QDir().mkpath(ordner.filePath(QStringLiteral("cfg/Kreidolin")));
    {
        // The block closes the file, and so flushes it, before the tool reads its settings.
        QFile ini(ordner.filePath(QStringLiteral("cfg/Kreidolin/Kreidolin.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[General]\nOpt-BestListOrdner=" + listen + "\n").toUtf8());
    }
    const QString dokument =
        QStringLiteral(KREIDOLIN_BINARY_DIR "/samples/Sachunterricht/Sonnenblume.kdl");
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // Points the tool at the settings written above instead of those of the user running the
    // tests.
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), ordner.filePath(QStringLiteral("cfg")));
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(KREIDOLIN_TOOL),
            {QStringLiteral("uebung"), dokument, QStringLiteral("--solve"),
             QStringLiteral("--bestenliste")});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonObject j = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    EXPECT_EQ(j["Note"].toInt(), 1);
    EXPECT_EQ(j["Bewertung"].toString(), "sehr gut");
    EXPECT_TRUE(j["InBestenliste"].toBool());
    const QString protokoll = j["ProtokollText"].toString();
    EXPECT_TRUE(protokoll.startsWith("<tit>Übungsprotokoll\r\n"));
    EXPECT_TRUE(protokoll.contains("Bewertung:\tsehr gut\r\nNote:\t1\r\n"));
    EXPECT_TRUE(protokoll.contains("<tit>Detaillierter Ablauf\r\n"));

    const Lauf liste = werkzeug({QStringLiteral("bestenliste"), listen + "Sonnenblume.hsc"});
    ASSERT_EQ(liste.code, 0) << liste.fehler.toStdString();
    const QStringList zeilen = QString::fromUtf8(liste.aus).split(QStringLiteral("\r\n"));
    // Header, one row and the empty rest after the last CR LF: exactly one entry was made, in a
    // list named after the document.
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_TRUE(zeilen[1].startsWith("1\t(kein Name)\t")) << zeilen[1].toStdString();
    EXPECT_TRUE(zeilen[1].contains("\t100.0 %\t"));
}

namespace {

// The tool's best-list entry of a solved run, with settings that put the lists into `listen`.
class BestenlisteUnterLast : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    // Built from ordner, and liste from this, so the order of declaration matters. The trailing
    // slash lets file names be appended.
    QString listen = ordner.filePath(QStringLiteral("listen/"));
    QString liste = listen + QStringLiteral("Sonnenblume.hsc");

    void SetUp() override {
        QDir().mkpath(listen);
        QDir().mkpath(ordner.filePath(QStringLiteral("cfg/Kreidolin")));
        QFile ini(ordner.filePath(QStringLiteral("cfg/Kreidolin/Kreidolin.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[General]\nOpt-BestListOrdner=" + listen + "\n").toUtf8());
    }
    // Only starts the run and returns, which allows several at the same time; the caller owns p
    // and must wait for it.
    void eintragStarten(QProcess& p) {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), ordner.filePath(QStringLiteral("cfg")));
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral(KREIDOLIN_TOOL),
                {QStringLiteral("uebung"),
                 QStringLiteral(KREIDOLIN_BINARY_DIR "/samples/Sachunterricht/Sonnenblume.kdl"),
                 QStringLiteral("--solve"), QStringLiteral("--bestenliste")});
    }
};

// 100 000 entries: each writer holds the lock while it checks the whole list.
QByteArray grosseListe(int eintraege) {
    QByteArray d =
        text("QVR-HSC-1.00") + text("|HSC-Name|HSC-Rechner|HSC-Beginn|HSC-Dauer|HSC-Leistung|");
    // One record takes 12 + 8 + 8 + 4 + 8 = 40 bytes, so 100 000 of them come to about 4 MB. It is
    // built once and repeated.
    const QByteArray satz =
        text("Schueler") + text("PC-9") + kommazahl(46143.5) + zahl(1000) + kommazahl(0.5);
    d.reserve(d.size() + satz.size() * eintraege);
    for (int i = 0; i < eintraege; ++i)
        d += satz;
    return d;
}

} // namespace

TEST_F(BestenlisteUnterLast, SixteenWritersIntoALargeListLoseNothing) {
    constexpr int kEintraege = 100000;
    constexpr int kProzesse = 16;
    constexpr int kRunden = 3;
    {
        QFile f(liste);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(grosseListe(kEintraege));
    }
    for (int runde = 0; runde < kRunden; ++runde) {
        std::vector<std::unique_ptr<QProcess>> laeufe;
        // All processes of a round are started before the first is waited for, so that they
        // compete for the same list.
        for (int i = 0; i < kProzesse; ++i) {
            laeufe.push_back(std::make_unique<QProcess>());
            eintragStarten(*laeufe.back());
        }
        for (auto& p : laeufe) {
            // The limit is generous because a writer may have to wait for the others in turn.
            ASSERT_TRUE(p->waitForFinished(120000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        }
    }
    const Lauf json = werkzeug({QStringLiteral("bestenliste"), liste, QStringLiteral("--json")});
    ASSERT_EQ(json.code, 0) << json.fehler.toStdString();
    // 100 000 entries plus 16 writers in 3 rounds make 100 048. An update overwritten by another
    // writer would lower the count.
    EXPECT_EQ(QJsonDocument::fromJson(json.aus).array().size(), kEintraege + kProzesse * kRunden);
}

// The entry asked for and not made is a failure of the tool, with the reason.
TEST_F(BestenlisteUnterLast, AnEntryThatCannotBeMadeEndsTheToolWithStatus1) {
    {
        QFile f(liste);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A file with a foreign signature stands where the list belongs, so the run itself can
        // succeed but not its entry.
        f.write(text("KDL-2.19") + "kein Bestenlisteninhalt");
    }
    QProcess p;
    eintragStarten(p);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    // The JSON result is still printed in spite of the exit code and says that no entry was made;
    // the reason goes to standard error.
    const QJsonObject j = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    EXPECT_FALSE(j["InBestenliste"].toBool());
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(fehler.contains("Die Bestenliste konnte nicht gespeichert werden."))
        << fehler.toStdString();
}

TEST_F(BestenlisteBefehl, AnEmptyFileIsAnEmptyList) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    const Lauf tabelle = werkzeug({QStringLiteral("bestenliste"), pfad});
    ASSERT_EQ(tabelle.code, 0) << tabelle.fehler.toStdString();
    EXPECT_EQ(tabelle.aus.count("\r\n"), 2); // the header and one empty row
    const Lauf json = werkzeug({QStringLiteral("bestenliste"), pfad, QStringLiteral("--json")});
    ASSERT_EQ(json.code, 0);
    EXPECT_TRUE(QJsonDocument::fromJson(json.aus).array().isEmpty());
}

// Records of a single four-byte field: 8 million of them fit the byte budget, far more than a
// list may hold; the reader refuses them instead of taking gigabytes.
TEST_F(BestenlisteBefehl, AListOfMillionsOfTinyRecordsIsRefused) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray kopf = text("QVR-HSC-1.00") + text("|HSC-Dauer|");
    f.write(kopf);
    // The header takes 16 + 15 = 31 bytes and zeros fill the file to exactly 32 MiB. Every four of
    // them read as one record with duration 0, about 8.39 million in all.
    f.write(QByteArray((32 << 20) - kopf.size(), '\0'));
    f.close();
    // Table and JSON output must both refuse the list.
    for (const QStringList& mehr : {QStringList{}, QStringList{QStringLiteral("--json")}}) {
        const Lauf l = werkzeug(QStringList{QStringLiteral("bestenliste"), pfad} + mehr);
        EXPECT_EQ(l.code, 1);
        EXPECT_TRUE(l.fehler.contains("kann nicht gelesen werden")) << l.fehler.toStdString();
    }
}
