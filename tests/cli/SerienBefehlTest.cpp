/*
 * Drives the command-line tool as a separate process to check packed exercise series: packing a
 * folder, listing a package and running a script across its sub-exercises. The fixture builds and
 * packs two small documents in a temporary folder for each test, and tests that need another
 * series build it themselves and point paket at it before calling skript. Sources, scripts and
 * packages pass through files in that folder. What comes back is an exit code, the JSON object
 * from standard output and the text of standard error, and the tests judge only these and the
 * files left behind.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray quelle(const QStringList& beschriftungen, const QString& titel) {
    QByteArray objekte;
    double y = 0.2;
    for (const QString& b : beschriftungen) {
        // JSON allows no trailing comma, so the separator goes before every object but the first.
        if (!objekte.isEmpty()) objekte += ",";
        // One arg(y) fills both places marked %2. The label is inserted first, so it must not
        // contain a place marker itself, or the number would land in it.
        objekte += QStringLiteral(R"({"Typ": 0, "Ebene": 1, "Cap": "%1", "Kx": 0.3, "Ky": %2,
                                     "Sx": 0.3, "Sy": %2})")
                       .arg(b)
                       .arg(y)
                       .toUtf8();
        y += 0.3;
    }
    // Only the head goes through arg(); the objects are appended afterwards, so nothing in them
    // can be taken for a place marker.
    return QStringLiteral(R"({"header": {"titel": "%1", "DokTyp": 0}, "objects": [)")
               .arg(titel)
               .toUtf8() +
           objekte + R"(], "Basisbild": {"fill": 16777215, "width": 400, "height": 300}})";
}

// Two documents in a folder, packed by the tool; the folder is gone before the package runs.
struct Serie : ::testing::Test {
    QTemporaryDir dir;
    // The package that skript() runs. It is read at the time of the call, so a test switches to
    // another series by assigning it first.
    QString paket;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath("mappe"));
        baue("a.kdl", quelle({"Ast"}, "Baum"));
        baue("b.kdl", quelle({"Igel", "Dachs"}, "Tiere"));
        paket = dir.filePath("serie.kdusp");
        // The weight goes to both documents, which is where the sum of 4 in the script test comes
        // from. The info text holds a literal <tab>, which the listing returns unchanged and the
        // series protocol turns into a real tab.
        const Ergebnis e = lauf({"paket", dir.filePath("mappe"), paket, "--titel", "Wald", "--info",
                                 "Klasse: <tab>3b", "--gewichtung", "2"});
        ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
        ASSERT_TRUE(QDir(dir.filePath("mappe")).removeRecursively());
    }

    // Every document passes through the same q.json, so the calls must run one after the other. A
    // failed ASSERT leaves this helper, not its caller.
    void baue(const QString& name, const QByteArray& json) {
        schreibe("q.json", json);
        ASSERT_EQ(lauf({"build", dir.filePath("q.json"), dir.filePath("mappe/" + name)}).code, 0);
    }
    // The file is flushed and closed when f goes out of scope, so the content is complete before
    // the tool is started on it.
    void schreibe(const QString& name, const QByteArray& inhalt) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    }

    struct Ergebnis {
        // Stays apart from the tool's own exit codes: lauf() gives -1 when the process crashed.
        int code = -1;
        QJsonObject json;
        QString fehler;
    };
    Ergebnis lauf(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Keeps the user's own presets out of the run, since they could change the results the
        // tests expect.
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KREIDOLIN_TOOL), args);
        p.waitForFinished(60000);
        // Output that is not a JSON object becomes an empty one, so the fields then read as empty
        // strings and zeros instead of stopping the test here.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QJsonDocument::fromJson(p.readAllStandardOutput()).object(),
                QString::fromUtf8(p.readAllStandardError())};
    }
    Ergebnis skript(const QByteArray& aktionen) {
        schreibe("skript.json", aktionen);
        return lauf({"uebung", paket, "--script", dir.filePath("skript.json")});
    }
};

TEST_F(Serie, ListingShowsTheEntriesWithTheirOffsets) {
    const Ergebnis e = lauf({"paket", "--liste", paket});
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    EXPECT_EQ(e.json["SerienTitel"].toString(), "Wald");
    EXPECT_EQ(e.json["SerienInfo"].toString(), "Klasse: <tab>3b");
    const QJsonArray d = e.json["Dokumente"].toArray();
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(d[0]["Titel"].toString(), "Baum");
    EXPECT_EQ(d[1]["Dateiname"].toString(), "b.kdl");
    EXPECT_EQ(d[1]["Gewichtung"].toInt(), 2);
    // Only the order is checked, because the offsets themselves depend on the size of the packed
    // documents.
    EXPECT_GT(d[1]["PaketOffset"].toDouble(), d[0]["PaketOffset"].toDouble());
}

TEST_F(Serie, AScriptGoesOnToTheNextSubExerciseWithNaechste) {
    const Ergebnis e = skript(R"([
        {"ziehe": "Ast", "auf": "Ast"},
        {"naechste": true},
        {"ziehe": "Igel", "auf": "Dachs"},
        {"ziehe": "Dachs", "auf": "Igel"},
        {"ziehe": "Igel", "auf": "Igel"},
        {"ziehe": "Dachs", "auf": "Dachs"}
    ])");
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    EXPECT_TRUE(e.json["Beendet"].toBool());
    // The first document is answered without a fault, 100 %; in the second two of four drops are
    // right, 50 %. With weight 2 on both, (2 * 100 + 2 * 50) / 4 gives 75.
    EXPECT_EQ(e.json["Gesamtleistung"].toString(), "75.0 %");
    EXPECT_EQ(e.json["SummeGewichtung"].toDouble(), 4.0);
    const QJsonArray t = e.json["Teiluebungen"].toArray();
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[1]["GesamtleistungText"].toString(), "50.0 %");
    const QString prot = e.json["SerienProtokoll"].toString();
    EXPECT_TRUE(prot.startsWith("<tit>Gesamtprotokoll der Übungsserie\r\n\r\n<tit>Wald\r\n\r\n"
                                "Klasse: \t3b\r\n\r\n"));
    EXPECT_TRUE(prot.contains("Datei:\tb.kdl\r\n"));
}

TEST_F(Serie, AnActionWhileTheSeriesWaitsIsRefused) {
    const Ergebnis e =
        skript(R"([{"ziehe": "Ast", "auf": "Ast"}, {"ziehe": "Igel", "auf": "Igel"}])");
    // "Ast" is the only label of the first document, so its drop ends that sub-exercise, and
    // without "naechste" the drop after it is refused. Actions are counted from 0, so the second
    // one is "Aktion 1".
    EXPECT_EQ(e.code, 1);
    EXPECT_TRUE(e.fehler.contains("Aktion 1: die Teilübung ist beendet")) << e.fehler.toStdString();
}

// A cross connection keeps the series time like every other kind: after a minute the sub-exercise
// ends by the time limit and takes no further connection.
TEST_F(Serie, TheSeriesTimeEndsACrossConnection) {
    QDir().mkpath(dir.filePath("kreuz"));
    schreibe("kv.json", R"({"header": {"titel": "Paare", "DokTyp": 5, "LueckenTabelleZeilen": 2,
        "LueckenTabelleSpalten": 2},
      "LueckenTabelle": [[{"Zellentext": "Hund", "Zellenart": 1}, {"Zellentext": "dog", "Zellenart": 1}],
        [{"Zellentext": "Katze", "Zellenart": 1}, {"Zellentext": "cat", "Zellenart": 1}]],
      "objects": [], "Basisbild": {"fill": 16777215, "width": 400, "height": 300}})");
    ASSERT_EQ(lauf({"build", dir.filePath("kv.json"), dir.filePath("kreuz/kv.kdl")}).code, 0);
    paket = dir.filePath("kreuz.kdusp");
    ASSERT_EQ(lauf({"paket", dir.filePath("kreuz"), paket, "--minuten", "1"}).code, 0);
    // One of the two pairs stays open on purpose: with both connected the run would be complete
    // before the 61 seconds pass the one-minute limit.
    const Ergebnis e = skript(R"([{"verbinde": ["Hund", "dog"]}, {"warte": 61}])");
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    const QJsonArray t = e.json["Teiluebungen"].toArray();
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0]["EndeGrund"].toInt(), 3);
    EXPECT_EQ(t[0]["Richtig"].toDouble(), 1.0);
    // A new run of the same package, this time with the wait first, so the connection comes too
    // late and the script fails.
    const Ergebnis spaet = skript(R"([{"warte": 61}, {"verbinde": ["Katze", "cat"]}])");
    EXPECT_EQ(spaet.code, 1);
}

// Each sub-exercise lists the pupil's answers as a single run of its document does: with one try
// per position the wrong drops stay, each beside its right answer, and a position the run ended
// before is listed unanswered.
TEST_F(Serie, EachSubExerciseListsTheAnswersAsASingleRunDoes) {
    QDir().mkpath(dir.filePath("eins"));
    // b.kdl is built before a.kdl, yet the "Ast" document is expected as the first sub-exercise,
    // so the series does not follow the order of writing.
    schreibe("q.json", quelle({"Igel", "Dachs", "Fuchs"}, "Tiere"));
    ASSERT_EQ(lauf({"build", dir.filePath("q.json"), dir.filePath("eins/b.kdl")}).code, 0);
    schreibe("q.json", quelle({"Ast"}, "Baum"));
    ASSERT_EQ(lauf({"build", dir.filePath("q.json"), dir.filePath("eins/a.kdl")}).code, 0);
    paket = dir.filePath("eins.kdusp");
    ASSERT_EQ(lauf({"paket", dir.filePath("eins"), paket, "--modus", "1", "--minuten", "1"}).code,
              0);
    // Shared by the series and the single run below, so a difference can only come from the way
    // the document is run. The wait passes the minute while the position "Igel" is still open.
    const QByteArray zweiterTeil = R"({"ziehe": "Igel", "auf": "Dachs"},
        {"ziehe": "Fuchs", "auf": "Fuchs"}, {"warte": 61})";
    const Ergebnis e =
        skript(R"([{"ziehe": "Ast", "auf": "Ast"}, {"naechste": true}, )" + zweiterTeil + "]");
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    const QJsonArray t = e.json["Teiluebungen"].toArray();
    ASSERT_EQ(t.size(), 2);

    // Without the numbers, which each run draws anew.
    const auto ohneNummern = [](const QJsonArray& antworten) {
        QStringList zeilen;
        for (const QJsonValue& a : antworten) {
            const QJsonObject o = a.toObject();
            // keys() returns the names sorted, hence the alphabetical list; an additional field
            // fails the check as well.
            EXPECT_EQ(o.keys(), (QStringList{"Antwort", "Position", "Richtig", "RichtigeAntwort"}));
            EXPECT_TRUE(o["Position"].toString().startsWith("Nr. "))
                << o["Position"].toString().toStdString();
            zeilen << QStringLiteral("%1|%2|%3")
                          .arg(o["Antwort"].toString(), o["RichtigeAntwort"].toString(),
                               o["Richtig"].toBool() ? "ja" : "nein");
        }
        return zeilen;
    };
    EXPECT_EQ(ohneNummern(t[0]["MeineAntworten"].toArray()), QStringList{"Ast|Ast|ja"});
    const QStringList zweite = ohneNummern(t[1]["MeineAntworten"].toArray());
    EXPECT_EQ(zweite,
              (QStringList{"Igel|Dachs|nein", "Fuchs|Fuchs|ja", "(nicht beantwortet)|Igel|nein"}));

    schreibe("einzeln.json", "[" + zweiterTeil + "]");
    // The same conditions as in the package, given as options: ZeitLimitWert=60 is the one minute
    // of --minuten.
    const Ergebnis einzeln =
        lauf({"uebung", dir.filePath("eins/b.kdl"), "--script", dir.filePath("einzeln.json"),
              "--option", "ZuordnungFalschItemIndex=1", "--option", "ZuordnungszieleItemIndex=1",
              "--option", "ZeitLimitIndex=1", "--option", "ZeitLimitWert=60"});
    ASSERT_EQ(einzeln.code, 0) << einzeln.fehler.toStdString();
    EXPECT_EQ(ohneNummern(einzeln.json["MeineAntworten"].toArray()), zweite);
}

TEST_F(Serie, AWrongMagicIsAnInvalidFormat) {
    // The length is given because the data contains zero bytes; without it the array would end
    // after the first byte.
    schreibe("falsch.kdusp", QByteArray("\x06\0\0\0KDSUP+", 10));
    const Ergebnis e = lauf({"paket", "--liste", dir.filePath("falsch.kdusp")});
    EXPECT_EQ(e.code, 1);
    EXPECT_TRUE(e.fehler.contains("Ungültiges Dateiformat.")) << e.fehler.toStdString();
}

TEST_F(Serie, PackingAFolderThatDoesNotExistSaysSo) {
    const Ergebnis e = lauf({"paket", dir.filePath("fehlt"), dir.filePath("x.kdusp")});
    EXPECT_EQ(e.code, 1);
    EXPECT_TRUE(e.fehler.contains("Der angegebene Ordner für die Übungsserie ist ungültig."));
    // A refused folder must not leave a package file behind either.
    EXPECT_FALSE(QFile::exists(dir.filePath("x.kdusp")));
}

} // namespace
