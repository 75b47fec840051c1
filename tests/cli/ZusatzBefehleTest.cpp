/*
 * Builds a small document with the tool itself and then runs the commands eigenschaften, notiz and
 * mail as a user would on the command line. Each run is a separate process whose exit code and two
 * output streams are collected into one value, and the tests judge the run by that value. The
 * fixture gives each test its own temporary folder and a freshly built document, so files that one
 * test adds are not seen by the others.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

struct Lauf {
    // Is -1 after a crash, which keeps a crash apart from the tool's own failure code 1.
    int code = -1;
    QString aus;
    QString fehler;
};

Lauf werkzeug(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(KREIDOLIN_TOOL), args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// A document built by the tool from a small source.
class ZusatzBefehle : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString dok;
    void SetUp() override {
        const QString quelle = dir.filePath("quelle.json");
        QFile f(quelle);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Title, author, footer and the set password come back in the lines expected by the
        // eigenschaften test, so both places change together.
        f.write(R"({"header": {"titel": "Teile der Pflanze", "autor": "Frau Berger",
                    "NumArt": 1, "BilderPasswort": "x", "Fusszeile": "Schule am See"},
                    "Basisbild": {"fill": 16777215, "width": 40, "height": 30}})");
        f.close();
        dok = dir.filePath("Pflanze.kdl");
        ASSERT_EQ(werkzeug({"build", quelle, dok}).code, 0);
    }
};

} // namespace

TEST_F(ZusatzBefehle, EigenschaftenShowsWhatTheWindowShows) {
    const Lauf l = werkzeug({"eigenschaften", dok});
    ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
    // Whole lines are compared, so a line with extra text behind its value does not match.
    const QStringList zeilen = l.aus.split(u'\n');
    for (const QString& z : {QString("Datei: Pflanze.kdl"), "Ordner: " + dir.path() + "/",
                             QString("Titel: Teile der Pflanze"), QString("Autor: Frau Berger"),
                             QString("Nummerierung: Buchstaben: A, B, C, ..."),
                             QString("Passwort für Bildexport: Passwort gesetzt"),
                             QString("Fußzeile: Schule am See"), QString("Größe des Logos: 20")})
        EXPECT_TRUE(zeilen.contains(z)) << z.toStdString();
    // The size depends on the built file, so just the form of this line is checked.
    EXPECT_TRUE(l.aus.contains(QRegularExpression("\nGröße: [0-9.,]+ Bytes\n")));
    EXPECT_EQ(werkzeug({"eigenschaften"}).code, 1);
}

TEST_F(ZusatzBefehle, NotizReadsAFileAsTheNoteBoxDoes) {
    const QString rtf =
        QStringLiteral(KREIDOLIN_SOURCE_DIR "/tests/core/daten/libreoffice-notiz.rtf");
    const Lauf text = werkzeug({"notiz", rtf});
    ASSERT_EQ(text.code, 0);
    EXPECT_TRUE(text.aus.startsWith("Hausaufgaben für Montag\nFett und kursiv"));
    const Lauf json = werkzeug({"notiz", "--json", rtf});
    ASSERT_EQ(json.code, 0);
    const QJsonArray absaetze = QJsonDocument::fromJson(json.aus.toUtf8()).array();
    ASSERT_EQ(absaetze.size(), 4);
    // Index 1 is the paragraph after "Hausaufgaben für Montag"; its text "Fett und kursiv" is
    // split into runs, and the first run holds just "Fett".
    const QJsonObject fett = absaetze[1].toObject()["laeufe"].toArray()[0].toObject();
    EXPECT_EQ(fett["text"].toString(), "Fett");
    EXPECT_TRUE(fett["fett"].toBool());
    EXPECT_EQ(fett["punkte"].toDouble(), 16.0);
    EXPECT_EQ(absaetze[2].toObject()["ausrichtung"].toString(), "mittig");

    const Lauf fehlt = werkzeug({"notiz", dir.filePath("fehlt.rtf")});
    EXPECT_EQ(fehlt.code, 1);
    EXPECT_TRUE(fehlt.fehler.contains("kann nicht gelesen werden"));
}

TEST_F(ZusatzBefehle, MailShowsTheMessageWithTheInstallerOfTheOption) {
    const QString setup = dir.filePath("setup");
    QDir().mkpath(setup);
    QFile zip(setup + "/setup-Kreidolin450basis.zip");
    ASSERT_TRUE(zip.open(QIODevice::WriteOnly));
    // Opening and closing leaves an empty file, which is enough because the test looks at the
    // installer's path and name.
    zip.close();
    const Lauf l = werkzeug({"mail", dok, "--option", "2", "--setup", setup});
    ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.isEmpty()) << "a trial run reports no hand-over";
    const QJsonObject j = QJsonDocument::fromJson(l.aus.toUtf8()).object();
    EXPECT_EQ(j["programm"].toString(), "xdg-email");
    const QJsonArray a = j["argumente"].toArray();
    ASSERT_EQ(a.size(), 6);
    EXPECT_EQ(a[2].toString(), dok);
    EXPECT_EQ(a[4].toString(), setup + "/setup-Kreidolin450basis.zip");
    // Cuts the first eight characters, the length of "mailto:?", so that QUrlQuery gets just the
    // fields; FullyDecoded turns escaped line breaks back into CR LF.
    const QUrlQuery felder(a[5].toString().mid(8));
    EXPECT_TRUE(felder.queryItemValue("body", QUrl::FullyDecoded)
                    .startsWith("Kreidolin-Themendokument: Pflanze.kdl\r\nKreidolin-Basissystem: "
                                "setup-Kreidolin450basis.zip\r\n\r\n- Information -"));

    // The folder holds just the installer that option 2 finds, so option 1 fails for want of its
    // own.
    const Lauf ohne = werkzeug({"mail", dok, "--option", "1", "--setup", setup});
    EXPECT_EQ(ohne.code, 1);
    EXPECT_TRUE(ohne.fehler.contains("(Setup für das Kreidolin-Basissystem) nicht gefunden."));
    EXPECT_EQ(werkzeug({"mail", dok, "--option", "3"}).code, 1);
}
