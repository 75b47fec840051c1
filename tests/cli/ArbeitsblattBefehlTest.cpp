/*
 * Runs the real command-line tool with its arbeitsblatt command and checks what it leaves behind:
 * exit code, JSON on standard output, messages on standard error and the written PNG or PDF. Each
 * test works in its own temporary directory and goes through blatt(), which starts one process and
 * packs its results into an Ergebnis. The PDF test also needs the external program pdfinfo.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Ergebnis {
    int code = -1;
    QJsonObject json;
    QString fehler;
};

const QString kProbe = QStringLiteral(KREIDOLIN_BINARY_DIR "/samples/Englisch/Animals.kdl");

// A crashed run is reported as -1, which no regular exit code equals. Output that is not a JSON
// object gives an empty one, whose values read as 0 or an empty text.
Ergebnis blatt(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(KREIDOLIN_TOOL), QStringList{QStringLiteral("arbeitsblatt")} + args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QJsonDocument::fromJson(p.readAllStandardOutput()).object(),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(ArbeitsblattBefehl, PngIstDieVorschauMitEinstellungen) {
    QTemporaryDir dir;
    // The upper-case ending shows that the output format is chosen without regard to case.
    const QString png = dir.filePath("blatt.PNG");
    const Ergebnis e = blatt({kProbe, png, "--orient", "1", "--seed", "42", "--mode", "1",
                              "--kaestchengroesse", "150 %", "--basisbild-x", "25,5"});
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    EXPECT_EQ(e.json.value("Arbeitsblatt").toString(), "150 %|1|0|1|1|20.0|0.0|100.0|0|1|");
    EXPECT_EQ(e.json.value("Breite").toInt(), 1625);
    EXPECT_EQ(e.json.value("Hoehe").toInt(), 1000);
    EXPECT_EQ(e.json.value("Blattmodus").toInt(), 3);
    EXPECT_EQ(e.json.value("Seed").toInt(), 42);
    const QImage bild(png);
    // The image is one column wider than the reported Breite: 1625 against 1626. Columns count
    // from 0, so pixel 1625 lies in that extra last column, which must be white.
    EXPECT_EQ(bild.size(), QSize(1626, 1000));
    EXPECT_EQ(bild.pixel(1625, 500), qRgb(255, 255, 255));

    // One seed, one sheet.
    const QString zweites = dir.filePath("zwei.png");
    ASSERT_EQ(blatt({kProbe, zweites, "--orient", "1", "--seed", "42", "--mode", "1",
                     "--kaestchengroesse", "150 %", "--basisbild-x", "25,5"})
                  .code,
              0);
    // QImage compares size and pixels, so differences in the encoded files would not matter.
    EXPECT_EQ(QImage(zweites), bild);
}

TEST(ArbeitsblattBefehl, FalscheEingabenSchreibenNichts) {
    QTemporaryDir dir;
    const struct {
        QStringList args;
        QString meldung;
    } faelle[] = {
        {{kProbe, dir.filePath("blatt.doc")},
         "Speichern fehlgeschlagen wegen ungültiger Dateinamenserweiterung."},
        {{kProbe, dir.filePath("blatt.png"), "--mode", "4"}, "--mode"},
        {{kProbe, dir.filePath("blatt.png"), "--ab-frage", "0"}, "--ab-frage"},
        {{kProbe, dir.filePath("blatt.png"), "--max-font-size", "11"}, "--max-font-size"},
        {{kProbe, dir.filePath("blatt.png"), "--kaestchengroesse", "115 %"}, "--kaestchengroesse"},
        {{kProbe, dir.filePath("blatt.png"), "--spalten", "21"}, "--spalten"},
        {{kProbe, dir.filePath("blatt.png"), "--name", "2"}, "--name"},
        {{kProbe, dir.filePath("blatt.png"), "--seed", "10001"}, "--seed"},
    };
    // All cases share one directory, so the single check after the loop shows that none of them
    // left a file. Apart from the wrong file ending, each message must name the option at fault.
    for (const auto& f : faelle) {
        const Ergebnis e = blatt(f.args);
        EXPECT_EQ(e.code, 1) << f.meldung.toStdString();
        EXPECT_TRUE(e.fehler.contains(f.meldung)) << e.fehler.toStdString();
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(ArbeitsblattBefehl, DruckenAlsPdfA4) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("druck.pdf");
    const Ergebnis e = blatt({kProbe, pdf, "--drucken", "--orient", "1"});
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished(30000);
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    // A4 is 210 by 297 mm, which is 595.28 by 841.89 points at 72 per inch; landscape puts the
    // longer side first. The second form allows for rounded page sizes.
    EXPECT_TRUE(text.contains("841.89 x 595.28") || text.contains("842 x 595"))
        << text.toStdString();
    // The line break in the pattern makes the number complete, so 1 does not also match 10 or 12.
    EXPECT_TRUE(text.contains(QRegularExpression("Pages:\\s+1\\n"))) << text.toStdString();
    // A file makes no copies of its own: one page each.
    ASSERT_EQ(blatt({kProbe, pdf, "--drucken", "--kopien", "3"}).code, 0);
    info.start("pdfinfo", {pdf});
    info.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression("Pages:\\s+3\\n")));
}
