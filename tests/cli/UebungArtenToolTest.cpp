/*
 * Plays exercises of document types 2 to 5 through the command-line tool and checks scores, log
 * lines and error texts. A test hands a JSON source and an action script to the fixture, which
 * builds the document, runs the script on it and returns the parsed result. Document types differ
 * in the actions they accept, so each has its own source constant, and the last test runs the
 * tool's own solver over all four.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Ergebnis {
    int code = -1;
    QJsonObject json;
    QString fehler;
};

Ergebnis werkzeug(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(KREIDOLIN_TOOL), args);
    p.waitForFinished(60000);
    // Trimming removes the final line break, so that error texts can be compared in full and not
    // just searched.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QJsonDocument::fromJson(p.readAllStandardOutput()).object(),
            QString::fromUtf8(p.readAllStandardError()).trimmed()};
}

// Runs a script on a document built from its JSON source, with the options fixed so that the
// order of questions, cards and answers is the document's.
struct UebungArtenTool : ::testing::Test {
    QTemporaryDir ordner;

    // Both file names are reused: opening with WriteOnly empties the old source, and the tool
    // writes over the old document. A returned path is therefore valid only until the next call.
    QString dokument(const char* quelle) {
        const QString json = ordner.filePath("d.json"), kdl = ordner.filePath("d.kdl");
        QFile f(json);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(quelle);
        f.close();
        const Ergebnis b = werkzeug({"build", json, kdl});
        EXPECT_EQ(b.code, 0) << b.fehler.toStdString();
        return kdl;
    }

    Ergebnis skript(const char* quelle, const char* aktionen) {
        const QString kdl = dokument(quelle);
        const QString s = ordner.filePath("s.json");
        QFile f(s);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aktionen);
        // The script must be flushed to disk before the tool starts.
        f.close();
        return werkzeug({"uebung", kdl, "--seed", "5", "--option", "ZuordnungszieleItemIndex=0",
                         "--option", "ZuordnungstexteItemIndex=0", "--option",
                         "ZuordnungFalschItemIndex=0", "--script", s});
    }

    // Splits the log into lines and cuts off the eight characters of a time stamp, so "00:02 -
    // RICHTIG" becomes "RICHTIG". A line without a colon at index 2 is kept whole, and empty lines
    // are dropped.
    static QStringList ablauf(const Ergebnis& e) {
        QStringList z;
        for (const QString& s : e.json.value("Ablauf").toString().split("\r\n", Qt::SkipEmptyParts))
            z << (s.size() > 8 && s.at(2) == u':' ? s.mid(8) : s);
        return z;
    }
};

// One question per line, with its answer after the two slashes. In a raw string the \r\n stays as
// typed and is decoded by the JSON parser.
const char* const kEinzelfragen = R"({"header": {"DokTyp": 2,
    "fragentext": "Hauptstadt von Italien? // Rom\r\nHauptstadt von Polen? // Warschau"}})";

// A plus marks a right answer and a minus a wrong one. Scripts address the answers from zero, so
// Kreis is 0 and Würfel is 2.
const char* const kMultipleChoice = R"({"header": {"DokTyp": 3}, "objects": [
    {"Typ": 20, "Ebene": 1, "Cap": "\"Welche sind rund?\", \"+Kreis\r\n+Kugel\r\n-Würfel\""},
    {"Typ": 20, "Ebene": 1, "Cap": "\"Ist 7 gerade?\", \"-ja\r\n+nein\""}]})";

// The cells of kind 0 in the first row head the baskets; the cells of kind 1 below them are the
// cards that belong there.
const char* const kCluster = R"({"header": {"DokTyp": 4, "LueckenTabelleZeilen": 2,
    "LueckenTabelleSpalten": 2}, "LueckenTabelle": [
    [{"Zellentext": "Tiere", "Zellenart": 0}, {"Zellentext": "Pflanzen", "Zellenart": 0}],
    [{"Zellentext": "Hund", "Zellenart": 1}, {"Zellentext": "Rose", "Zellenart": 1}]]})";

// The two cells of a row form a matching pair.
const char* const kKreuzverbindung = R"({"header": {"DokTyp": 5, "LueckenTabelleZeilen": 2,
    "LueckenTabelleSpalten": 2}, "LueckenTabelle": [
    [{"Zellentext": "Hund", "Zellenart": 1}, {"Zellentext": "dog", "Zellenart": 1}],
    [{"Zellentext": "Katze", "Zellenart": 1}, {"Zellentext": "cat", "Zellenart": 1}]]})";

TEST_F(UebungArtenTool, einzelfragenWerdenMitDerKarteIhrerBeschriftungBeantwortet) {
    // The first Warschau is given to the question about Italy and misses. That question then goes
    // behind the one about Poland, so the second Warschau hits, and Rom answers the question that
    // returns. Were it repeated at once, there would be two misses.
    const Ergebnis e = skript(kEinzelfragen, R"([{"antworte": "Warschau"}, {"antworte": "Warschau"},
        {"antworte": "Rom"}])");
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    EXPECT_EQ(e.json.value("Richtig").toDouble(), 2.0);
    EXPECT_EQ(e.json.value("Fehlversuche").toDouble(), 1.0);
    EXPECT_EQ(e.json.value("EndeGrund").toInt(), 1);
    EXPECT_TRUE(ablauf(e).contains("FALSCH - Gewählte Antwort: \"Warschau\""));
    EXPECT_TRUE(ablauf(e).contains("Antwortmöglichkeiten: \"Rom\" (Lösung), \"Warschau\""));
}

TEST_F(UebungArtenTool, multipleChoiceKreuztAnUndGibtZweiNachkommastellen) {
    const Ergebnis e = skript(kMultipleChoice, R"([{"kreuze": [0]}, {"weiter": true},
        {"kreuze": [0, 1]}, {"weiter": true}, {"kreuze": [0, 1]}, {"weiter": true},
        {"kreuze": [1]}, {"weiter": true}])");
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    // One of two right answers: half a point; one right and one wrong: none; then both right.
    EXPECT_EQ(e.json.value("RichtigText").toString(), "2.50");
    // Four rounds give 0.5 + 0 + 1 + 1 = 2.5 points, and what is lacking to a full point counts as
    // a miss: 0.5 + 1 = 1.5.
    EXPECT_EQ(e.json.value("FehlversucheText").toString(), "1.50");
    EXPECT_EQ(e.json.value("EndeGrund").toInt(), 1);
    EXPECT_TRUE(ablauf(e).contains("FALSCH bzw. NICHT KOMPLETT RICHTIG - Gewählte Antwort(en): "
                                   "\"ja\", \"nein\""));
}

TEST_F(UebungArtenTool, clusterKartenGehenInKoerbeDanebenZaehltNicht) {
    // Baskets are numbered from 1, and 0 means beside them. The first action thus costs nothing,
    // basket 2 is wrong for Hund, and the last two actions are right.
    const Ergebnis e = skript(kCluster, R"([{"korb": 0, "karte": "Hund"},
        {"korb": 2, "karte": "Hund"}, {"korb": 1, "karte": "Hund"}, {"korb": 2, "karte": "Rose"}])");
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    EXPECT_EQ(e.json.value("Richtig").toDouble(), 2.0);
    EXPECT_EQ(e.json.value("Fehlversuche").toDouble(), 1.0);
    EXPECT_EQ(e.json.value("EndeGrund").toInt(), 1);
}

TEST_F(UebungArtenTool, kreuzverbindungVerbindetZweiElemente) {
    const Ergebnis e = skript(kKreuzverbindung, R"([{"verbinde": ["Hund", "cat"]},
        {"verbinde": ["dog", "Hund"]}])");
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    // The first log line, which announces the start, is skipped. The second pair is named right to
    // left, so the order of the two elements does not matter.
    EXPECT_EQ(ablauf(e).mid(1), (QStringList{"FALSCH - \"Hund\" wird mit \"cat\" verbunden",
                                             "RICHTIG - \"dog\" wird mit \"Hund\" verbunden"}));
    // Katze and cat are still unconnected.
    EXPECT_EQ(e.json.value("OffenePositionen").toInt(), 1);
}

TEST_F(UebungArtenTool, unmoeglicheAktionenNennenIhrenFehler) {
    struct Fall {
        const char* quelle;
        const char* aktionen;
        const char* fehler;
    };
    // The numbers lie just past the valid range: answers run from 0 to 2 and baskets from 1 to 2.
    // The last case uses an action that belongs to labelled pictures.
    for (const Fall& f : {Fall{kMultipleChoice, R"([{"kreuze": [3]}])",
                               "Aktion 0: keine Antwort Nr. 3 (die Frage hat 3)"},
                          Fall{kEinzelfragen, R"([{"antworte": "Paris"}])",
                               "Aktion 0: kein Antwortkärtchen \"Paris\""},
                          Fall{kCluster, R"([{"korb": 3, "karte": "Hund"}])",
                               "Aktion 0: kein Korb 3 (das Dokument hat 2)"},
                          Fall{kKreuzverbindung, R"([{"verbinde": ["Hund", "Maus"]}])",
                               "Aktion 0: kein offenes Element \"Maus\""},
                          Fall{kCluster, R"([{"ziehe": "Hund", "auf": "Rose"}])",
                               "Aktion 0: diese Übungsart kennt die Aktion nicht"}}) {
        const Ergebnis e = skript(f.quelle, f.aktionen);
        EXPECT_EQ(e.code, 1);
        EXPECT_EQ(e.fehler, QString::fromUtf8(f.fehler));
    }
}

TEST_F(UebungArtenTool, solveLoestJedeArt) {
    for (const char* quelle : {kEinzelfragen, kMultipleChoice, kCluster, kKreuzverbindung}) {
        const Ergebnis e = werkzeug({"uebung", dokument(quelle), "--solve", "--seed", "2"});
        ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
        EXPECT_EQ(e.json.value("EndeGrund").toInt(), 1) << quelle;
        EXPECT_EQ(e.json.value("Fehlversuche").toDouble(), 0.0) << quelle;
        // The documents differ in size, so the hits are compared with the number of queries the
        // tool reports.
        EXPECT_EQ(e.json.value("Richtig").toDouble(), e.json.value("AbfragenUebung").toDouble());
    }
}

} // namespace
