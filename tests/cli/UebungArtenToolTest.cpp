/*
 * Runs scripts on several kinds of exercise through the command-line tool and checks the score,
 * the protocol and the list of answers it reports. Each test turns a JSON source into a document
 * with the build command, starts the exercise command on it and reads the JSON object it prints.
 * The scripted runs fix the seed and the order options, which is what lets the expected lines be
 * written out word for word. The sources are shared between the tests, so a change to one of them
 * shifts the expected numbers in several places.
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
    // Set to -1 when the process crashed, so that a crash is not mistaken for the exit code 1 of a
    // refused script.
    int code = -1;
    QJsonObject json;
    QString fehler;
};

Ergebnis werkzeug(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(KREIDOLIN_TOOL), args);
    p.waitForFinished(60000);
    // The error text is trimmed so that tests can compare a whole message for equality, without
    // the line end of the output.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QJsonDocument::fromJson(p.readAllStandardOutput()).object(),
            QString::fromUtf8(p.readAllStandardError()).trimmed()};
}

// Runs a script on a document built from its JSON source, with the options fixed so that the
// order of questions, cards and answers is the document's.
struct UebungArtenTool : ::testing::Test {
    QTemporaryDir ordner;

    // Each call overwrites d.json and d.kdl, so the returned path stands for this source only
    // until the next call. The checks are EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    QString dokument(const char* quelle) {
        const QString json = ordner.filePath("d.json"), kdl = ordner.filePath("d.kdl");
        QFile f(json);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(quelle);
        // Writes the buffered text out before the tool, a separate process, reads the file.
        f.close();
        const Ergebnis b = werkzeug({"build", json, kdl});
        EXPECT_EQ(b.code, 0) << b.fehler.toStdString();
        return kdl;
    }

    // The script is passed as a complete JSON array with its brackets. The seed and the three
    // options set to 0 apply to every run started here; a test that needs other options has to
    // build its own command line.
    Ergebnis skript(const char* quelle, const char* aktionen) {
        const QString kdl = dokument(quelle);
        const QString s = ordner.filePath("s.json");
        QFile f(s);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aktionen);
        f.close();
        return werkzeug({"uebung", kdl, "--seed", "5", "--option", "ZuordnungszieleItemIndex=0",
                         "--option", "ZuordnungstexteItemIndex=0", "--option",
                         "ZuordnungFalschItemIndex=0", "--script", s});
    }

    // Gives the protocol as lines without their time. A stamp such as "00:02 - " is 8 characters
    // long with a colon at index 2, so "00:02 - RICHTIG" becomes "RICHTIG"; lines without a stamp
    // stay whole, and empty ones are dropped.
    static QStringList ablauf(const Ergebnis& e) {
        QStringList z;
        for (const QString& s : e.json.value("Ablauf").toString().split("\r\n", Qt::SkipEmptyParts))
            z << (s.size() > 8 && s.at(2) == u':' ? s.mid(8) : s);
        return z;
    }
};

// One question per line with its answer after "//". The \r\n is a JSON escape, since the raw
// string leaves it untouched, and becomes a line break only when the tool parses the source.
const char* const kEinzelfragen = R"({"header": {"DokTyp": 2,
    "fragentext": "Hauptstadt von Italien? // Rom\r\nHauptstadt von Polen? // Warschau"}})";

// Each "Cap" holds the question and then its options, one per line, "+" marking a right one and
// "-" a wrong one. The first question has two right options out of three, the second one out of
// two.
const char* const kMultipleChoice = R"({"header": {"DokTyp": 3}, "objects": [
    {"Typ": 20, "Ebene": 1, "Cap": "\"Welche sind rund?\", \"+Kreis\r\n+Kugel\r\n-Würfel\""},
    {"Typ": 20, "Ebene": 1, "Cap": "\"Ist 7 gerade?\", \"-ja\r\n+nein\""}]})";

// The first row holds the baskets' headings, and each card below belongs to the heading of its
// column: "Hund" to "Tiere", "Rose" to "Pflanzen".
const char* const kCluster = R"({"header": {"DokTyp": 4, "LueckenTabelleZeilen": 2,
    "LueckenTabelleSpalten": 2}, "LueckenTabelle": [
    [{"Zellentext": "Tiere", "Zellenart": 0}, {"Zellentext": "Pflanzen", "Zellenart": 0}],
    [{"Zellentext": "Hund", "Zellenart": 1}, {"Zellentext": "Rose", "Zellenart": 1}]]})";

// Each row is one pair, the left element beside its partner.
const char* const kKreuzverbindung = R"({"header": {"DokTyp": 5, "LueckenTabelleZeilen": 2,
    "LueckenTabelleSpalten": 2}, "LueckenTabelle": [
    [{"Zellentext": "Hund", "Zellenart": 1}, {"Zellentext": "dog", "Zellenart": 1}],
    [{"Zellentext": "Katze", "Zellenart": 1}, {"Zellentext": "cat", "Zellenart": 1}]]})";

TEST_F(UebungArtenTool, einzelfragenWerdenMitDerKarteIhrerBeschriftungBeantwortet) {
    // A question answered wrongly is put back behind the others: "Warschau" is wrong for Italy,
    // then right for Poland, and "Rom" answers Italy when it returns. Were Italy asked again at
    // once, the second "Warschau" would be another failure.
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
    // The questions alternate: neither first check is fully right, so both questions return, and
    // the third and fourth checks answer them completely.
    const Ergebnis e = skript(kMultipleChoice, R"([{"kreuze": [0]}, {"weiter": true},
        {"kreuze": [0, 1]}, {"weiter": true}, {"kreuze": [0, 1]}, {"weiter": true},
        {"kreuze": [1]}, {"weiter": true}])");
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    // One of two right answers: half a point; one right and one wrong: none; then both right.
    EXPECT_EQ(e.json.value("RichtigText").toString(), "2.50");
    // What a check lacks to a full point counts as failed: 0.5 for the first and 1 for the second.
    // Together with 0.5 + 0 + 1 + 1 = 2.50 right this makes 4, one for each check.
    EXPECT_EQ(e.json.value("FehlversucheText").toString(), "1.50");
    EXPECT_EQ(e.json.value("EndeGrund").toInt(), 1);
    EXPECT_TRUE(ablauf(e).contains("FALSCH bzw. NICHT KOMPLETT RICHTIG - Gewählte Antwort(en): "
                                   "\"ja\", \"nein\""));
}

TEST_F(UebungArtenTool, clusterKartenGehenInKoerbeDanebenZaehltNicht) {
    // Baskets are counted from 1, and 0 stands for a drop beside them. That drop adds nothing, so
    // the one failure is "Hund" in basket 2, after which the card can still be placed correctly.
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
    // mid(1) skips the line that records the start. The second pair is named right to left and
    // still counts, and "Hund" is free again after the wrong connection.
    EXPECT_EQ(ablauf(e).mid(1), (QStringList{"FALSCH - \"Hund\" wird mit \"cat\" verbunden",
                                             "RICHTIG - \"dog\" wird mit \"Hund\" verbunden"}));
    // "Katze" and "cat" remain unconnected.
    EXPECT_EQ(e.json.value("OffenePositionen").toInt(), 1);
}

TEST_F(UebungArtenTool, unmoeglicheAktionenNennenIhrenFehler) {
    struct Fall {
        const char* quelle;
        const char* aktionen;
        const char* fehler;
    };
    // Options are counted from 0, so 3 is the first number beyond a question with three of them;
    // baskets are counted from 1, so 3 is the first beyond two. The last case uses an action that
    // other kinds know, on a kind that does not.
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
        // Compares the whole text, so any further output on standard error fails the case too.
        EXPECT_EQ(e.fehler, QString::fromUtf8(f.fehler));
    }
}

TEST_F(UebungArtenTool, solveLoestJedeArt) {
    for (const char* quelle : {kEinzelfragen, kMultipleChoice, kCluster, kKreuzverbindung}) {
        // The order options are left at the tool's defaults here, which is why the checks below
        // rest on totals and not on the order of the questions.
        const Ergebnis e = werkzeug({"uebung", dokument(quelle), "--solve", "--seed", "2"});
        ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
        EXPECT_EQ(e.json.value("EndeGrund").toInt(), 1) << quelle;
        EXPECT_EQ(e.json.value("Fehlversuche").toDouble(), 0.0) << quelle;
        // Compares with the number the run itself reports, so the same check fits all four sources
        // whatever their size.
        EXPECT_EQ(e.json.value("Richtig").toDouble(), e.json.value("AbfragenUebung").toDouble());
    }
}

} // namespace

// "MeineAntworten": every position as the pupil left it — the last answer where one was given,
// "(nicht beantwortet)" where the run ended before — with the right answer.
TEST_F(UebungArtenTool, meineAntwortenZeigenJedePositionWieSieZuletztStand) {
    const char* const kZuordnung = R"({"header": {"DokTyp": 0}, "objects": [
        {"Typ": 0, "Ebene": 1, "Cap": "Ast", "Kx": 0.2, "Ky": 0.2, "Sx": 0.2, "Sy": 0.2},
        {"Typ": 0, "Ebene": 1, "Cap": "Blatt", "Kx": 0.5, "Ky": 0.4, "Sx": 0.5, "Sy": 0.4},
        {"Typ": 0, "Ebene": 1, "Cap": "Wurzel", "Kx": 0.3, "Ky": 0.8, "Sx": 0.3, "Sy": 0.8}],
        "Basisbild": {"fill": 16777215, "width": 400, "height": 300}})";
    // The same page with lettered positions. If the header text above changes, the replacement
    // finds nothing, and the case below fails because its positions are still numbered.
    const std::string kZuordnungBuchstaben =
        QString::fromUtf8(kZuordnung)
            .replace(R"("DokTyp": 0})", R"("DokTyp": 0, "NumArt": 1})")
            .toStdString();
    // Breaks the run off and closes the array, so a case that appends it must bring the opening
    // bracket and end with a comma. Stopping early is what leaves positions unanswered.
    const char* const kAbbruch = R"({"abbrechen": true}, {"antworte": ["Ja"]}])";
    struct Fall {
        const char* name;
        std::string quelle;
        // Owned strings, because many cases join their script from two parts and the table has to
        // outlive those temporaries.
        std::string aktionen;
        // Options added to the command line for this case alone.
        QStringList mehr;
        QStringList zeilen; // position | answer | right answer | right
    };
    // Answered positions come first and the unanswered ones after them, so "Nr. 2" can stand
    // before "Nr. 1". The text entry case finishes with "weiter" instead of breaking off, so its
    // empty field reads "(leer)" and not "(nicht beantwortet)". In multiple choice each option is
    // judged by itself: with options 0 and 2 ticked, "Kreis" is right, "Kugel" is missing and
    // "Würfel" is ticked wrongly.
    const std::vector<Fall> faelle = {
        {"wrong drop, then the right card on the same position",
         kZuordnung,
         std::string(R"([{"ziehe": "Ast", "auf": "Blatt"}, {"ziehe": "Blatt", "auf": "Blatt"},)") +
             kAbbruch,
         {},
         {"Nr. 2|Blatt|Blatt|1", "Nr. 1|(nicht beantwortet)|Ast|0",
          "Nr. 3|(nicht beantwortet)|Wurzel|0"}},
        {"positions the page letters are named by their letters",
         kZuordnungBuchstaben,
         std::string(R"([{"ziehe": "Ast", "auf": "Blatt"},)") + kAbbruch,
         {},
         {"Nr. B|Ast|Blatt|0", "Nr. A|(nicht beantwortet)|Ast|0",
          "Nr. C|(nicht beantwortet)|Wurzel|0"}},
        {"text entry: right, wrong and empty fields",
         kZuordnung,
         R"([{"tippe": "Ast", "text": "Ast"}, {"tippe": "Blatt", "text": "Blüte"},
             {"weiter": true}])",
         {"--option", "AbfrageModusItemIndex=3"},
         {"Nr. 1|Ast|Ast|1", "Nr. 2|Blüte|Blatt|0", "Nr. 3|(leer)|Wurzel|0"}},
        {"single questions",
         kEinzelfragen,
         std::string(R"([{"antworte": "Warschau"},)") + kAbbruch,
         {},
         {"Hauptstadt von Italien?|Warschau|Rom|0",
          "Hauptstadt von Polen?|(nicht beantwortet)|Warschau|0"}},
        {"multiple choice: every option of a checked question, the rest unanswered",
         kMultipleChoice,
         std::string(R"([{"kreuze": [0, 2]}, {"weiter": true},)") + kAbbruch,
         {},
         {"Welche sind rund? – Kreis|angekreuzt|angekreuzt|1",
          "Welche sind rund? – Kugel|nicht angekreuzt|angekreuzt|0",
          "Welche sind rund? – Würfel|angekreuzt|nicht angekreuzt|0",
          "Ist 7 gerade? – ja|(nicht beantwortet)|nicht angekreuzt|0",
          "Ist 7 gerade? – nein|(nicht beantwortet)|angekreuzt|0"}},
        {"baskets by their heading; a drop beside them is no answer",
         kCluster,
         std::string(R"([{"korb": 0, "karte": "Rose"}, {"korb": 2, "karte": "Hund"},)") + kAbbruch,
         {},
         {"Hund|Korb „Pflanzen“|Korb „Tiere“|0", "Rose|(nicht beantwortet)|Korb „Pflanzen“|0"}},
        {"cross connection: a wrong pair replaced by the right one, by the left element",
         kKreuzverbindung,
         std::string(R"([{"verbinde": ["Hund", "cat"]}, {"verbinde": ["Katze", "cat"]},)") +
             kAbbruch,
         {},
         {"Hund|cat|dog|0", "Katze|cat|cat|1"}},
    };
    for (const Fall& f : faelle) {
        // Adds the name of the case to every failure in this round; the loop would otherwise not
        // show which entry failed.
        SCOPED_TRACE(f.name);
        const QString kdl = dokument(f.quelle.c_str());
        const QString s = ordner.filePath("s.json");
        QFile datei(s);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(f.aktionen.c_str());
        datei.close();
        // Built here because skript() takes no further options. It also leaves
        // ZuordnungFalschItemIndex at the tool's default.
        const Ergebnis e = werkzeug(QStringList{"uebung", kdl, "--seed", "5", "--option",
                                                "ZuordnungszieleItemIndex=0", "--option",
                                                "ZuordnungstexteItemIndex=0", "--script", s} +
                                    f.mehr);
        ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
        QStringList zeilen;
        for (const QJsonValue& v : e.json.value("MeineAntworten").toArray()) {
            const QJsonObject o = v.toObject();
            // The three texts are filled in by one call, so a text that looks like a place marker
            // is not replaced by the next one. The flag then takes %4 as 1 or 0.
            zeilen << QStringLiteral("%1|%2|%3|%4")
                          .arg(o.value("Position").toString(), o.value("Antwort").toString(),
                               o.value("RichtigeAntwort").toString())
                          .arg(o.value("Richtig").toBool() ? 1 : 0);
        }
        // Compares order and length as well, so a position listed twice or left out fails.
        EXPECT_EQ(zeilen, f.zeilen);
    }
}
