#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

// Three labels on a picture, built with the tool's own writer.
const char* const kQuelle = R"({
  "header": {"titel": "Baum", "DokTyp": 0},
  "objects": [
    {"Typ": 0, "Ebene": 1, "Cap": "Ast", "Kx": 0.2, "Ky": 0.2, "Sx": 0.2, "Sy": 0.2},
    {"Typ": 0, "Ebene": 1, "Cap": "Blatt", "Kx": 0.5, "Ky": 0.4, "Sx": 0.5, "Sy": 0.4},
    {"Typ": 0, "Ebene": 1, "Cap": "Wurzel", "Kx": 0.3, "Ky": 0.8, "Sx": 0.3, "Sy": 0.8}
  ],
  "Basisbild": {"fill": 16777215, "width": 400, "height": 300}
})";

// The labels keep their source order in the results, so index 0 is Ast, 1 is Blatt and 2 is
// Wurzel.
struct Uebung : ::testing::Test {
    QTemporaryDir ordner;
    QString dokument;

    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        schreibe("quelle.json", kQuelle);
        dokument = ordner.filePath("baum.kdl");
        ASSERT_EQ(lauf({"build", ordner.filePath("quelle.json"), dokument}).code, 0);
    }

    // The file is closed when f goes out of scope, so its content is complete before a following
    // call starts the tool.
    void schreibe(const QString& name, const QByteArray& inhalt) {
        QFile f(ordner.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    struct Ergebnis {
        int code = -1;
        QJsonObject json;
        QString fehler;
    };

    // The tool with settings of its own, so that the user's presets do not count.
    Ergebnis lauf(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", ordner.filePath("config"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KREIDOLIN_TOOL), args);
        p.waitForFinished(60000);
        // A crash yields -1, which differs from the codes 0, 1 and 2 used in the tests.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QJsonDocument::fromJson(p.readAllStandardOutput()).object(),
                QString::fromUtf8(p.readAllStandardError())};
    }

    // Extra arguments go behind the script, which lets a test override single options. A later
    // call replaces the script file.
    Ergebnis skript(const QByteArray& aktionen, QStringList mehr = {}) {
        schreibe("skript.json", aktionen);
        return lauf(QStringList{"uebung", dokument, "--script", ordner.filePath("skript.json")} +
                    mehr);
    }

    // A missing key gives an undefined value and thus an empty list, so a comparison with expected
    // messages fails and does not crash.
    static QStringList liste(const QJsonValue& v) {
        QStringList l;
        for (const QJsonValue& x : v.toArray())
            l << x.toString();
        return l;
    }
};

TEST_F(Uebung, loesenGibtJederPositionIhreAntwort) {
    const Ergebnis e = lauf({"uebung", dokument, "--solve", "--seed", "4"});
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    EXPECT_EQ(e.json["EndeGrund"].toInt(), 1);
    EXPECT_EQ(e.json["Richtig"].toDouble(), 3.0);
    EXPECT_EQ(e.json["GesamtleistungText"].toString(), "100.0 %");
    EXPECT_EQ(e.json["AbfragenUebung"].toInt(), 3);
    EXPECT_EQ(liste(e.json["Meldungen"]), QStringList{"Die Übung ist beendet."});
    const QJsonArray status = e.json["DeckStatus"].toArray();
    ASSERT_EQ(status.size(), 3);
    // Status 0 is what a correctly answered position ends with; compare -3 and -5 in the next
    // test.
    for (const QJsonValue& s : status)
        EXPECT_EQ(s.toInt(), 0);
    EXPECT_TRUE(e.json["Ablauf"].toString().startsWith("00:00 - Übung wird gestartet\r\n"));
}

TEST_F(Uebung, skriptMitFehlversuchUndAbbruch) {
    // Dropping Ast on Blatt is the one miss, since a drop beside the positions is not counted. The
    // answer Nein is kept for the next question and used up by the first abbrechen, so the
    // exercise goes on. The second abbrechen finds no prepared answer and ends it.
    const Ergebnis e = skript(R"([{"ziehe": "Ast", "auf": "Blatt"},
                                  {"ziehe": "Ast", "daneben": true},
                                  {"warte": 2.5},
                                  {"ziehe": "Ast", "auf": "Ast"},
                                  {"antworte": ["Nein"]}, {"abbrechen": true},
                                  {"abbrechen": true}])",
                              {"--option", "ZuordnungFalschItemIndex=1"});
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    EXPECT_EQ(e.json["EndeGrund"].toInt(), 2);
    EXPECT_EQ(e.json["Fehlversuche"].toDouble(), 1.0);
    EXPECT_EQ(e.json["Richtig"].toDouble(), 1.0);
    // Of three positions one is right and one has failed for good under this option, which leaves
    // Wurzel open.
    EXPECT_EQ(e.json["OffenePositionen"].toInt(), 1);
    // The position failed at got the red cross; the run was left as it stood.
    EXPECT_EQ(e.json["DeckStatus"].toArray()[1].toInt(), -3);
    EXPECT_EQ(e.json["DeckStatus"].toArray()[2].toInt(), -5);
    const QString frage = "Die aktuelle Übung ist noch nicht beendet.\r\nÜbung wirklich abbrechen?";
    // Both attempts to stop ask the same question, so it appears twice.
    EXPECT_EQ(liste(e.json["Meldungen"]), (QStringList{frage, frage}));
    // The wait of 2.5 seconds shows as 00:02, because the log drops the fraction.
    EXPECT_TRUE(e.json["Ablauf"].toString().contains(
        "00:02 - RICHTIG - Text-/Bildkärtchen \"Ast\" wird der richtigen Position zugeordnet"));
}

// A drop by place runs the mouse's hit test: centred on "Ast" it counts, on "Wurzel" it is a
// failed attempt, beside every position nothing happens.
TEST_F(Uebung, abwurfNachOrt) {
    const Ergebnis e = skript(R"([{"ziehe": "Ast", "bei": [0.2, 0.2]},
                                  {"ziehe": "Blatt", "bei": [0.3, 0.8]},
                                  {"ziehe": "Wurzel", "bei": [0.95, 0.05]}])");
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    EXPECT_EQ(e.json["Richtig"].toDouble(), 1.0);
    EXPECT_EQ(e.json["Fehlversuche"].toDouble(), 1.0);
    const QJsonArray status = e.json["DeckStatus"].toArray();
    EXPECT_EQ(status[0].toInt(), 0);
    EXPECT_EQ(status[2].toInt(), -5);
    const Ergebnis ausserhalb = skript(R"([{"ziehe": "Ast", "bei": [1.5, 0.2]}])");
    EXPECT_NE(ausserhalb.code, 0);
    EXPECT_TRUE(ausserhalb.fehler.contains("Seitenanteile")) << ausserhalb.fehler.toStdString();
}

// The keyboard as the panel takes it: Tab to the first card ("Ast"), Space takes it and stands
// on the first position (the top one, "Ast"), Space drops it; Tab walks on to the next card
// ("Wurzel"), Space takes it and stands on the first open position, whichever card is taken
// ("Blatt", not its own), Space drops it there.
TEST_F(Uebung, tastatur) {
    const Ergebnis e = skript(R"([{"taste": "Tab"}, {"taste": "Leertaste"}, {"taste": "Leertaste"},
                                  {"taste": "Tab"}, {"taste": "Leertaste"},
                                  {"taste": "Leertaste"}])");
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    EXPECT_EQ(e.json["Richtig"].toDouble(), 1.0);
    EXPECT_EQ(e.json["Fehlversuche"].toDouble(), 1.0);
    EXPECT_EQ(e.json["DeckStatus"].toArray()[0].toInt(), 0);
    const Ergebnis falsch = skript(R"([{"taste": "F1"}])");
    EXPECT_NE(falsch.code, 0);
    EXPECT_TRUE(falsch.fehler.contains("unbekannte Taste \"F1\"")) << falsch.fehler.toStdString();
}

TEST_F(Uebung, zeitlimitUndTexteingabe) {
    // Waiting 4 seconds passes the limit of 3, so the run ends by itself with reason 3.
    const Ergebnis e = skript(R"([{"tippe": "Ast", "text": "Ast"}, {"warte": 4}])",
                              {"--option", "AbfrageModusItemIndex=3", "--option",
                               "ZeitLimitIndex=1", "--option", "ZeitLimitWert=3"});
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    EXPECT_EQ(e.json["EndeGrund"].toInt(), 3);
    EXPECT_EQ(e.json["RestZeit"].toInt(), 0);
    EXPECT_EQ(e.json["Richtig"].toDouble(), 1.0);
    // The two positions still open when time runs out count as misses.
    EXPECT_EQ(e.json["Fehlversuche"].toDouble(), 2.0);
    EXPECT_EQ(liste(e.json["Meldungen"]).first(),
              "Das Zeitlimit ist erreicht, die Übung wird beendet.");
}

TEST_F(Uebung, startwertWiederholtDenLauf) {
    const QStringList args{"uebung",
                           dokument,
                           "--solve",
                           "--seed",
                           "11",
                           "--option",
                           "ZuordnungstexteItemIndex=1",
                           "--option",
                           "AbfrageModusItemIndex=1"};
    const Ergebnis a = lauf(args);
    const Ergebnis b = lauf(args);
    ASSERT_EQ(a.code, 0);
    // The log holds the answers in the order they were given, so equal logs mean that both runs
    // took the same course.
    EXPECT_EQ(a.json["Ablauf"], b.json["Ablauf"]);
}

TEST_F(Uebung, fehlerhafteEingaben) {
    struct Fall {
        QStringList args;
        int code;
        QString meldung;
    };
    // The list is built inside the test because the paths exist only after SetUp. A wrong option
    // or missing mode ends with code 1, a document that cannot be found with code 2.
    const std::vector<Fall> faelle = {
        {{"uebung", dokument, "--solve", "--option", "Quatsch=1"}, 1, "Unbekannte Option: Quatsch"},
        {{"uebung", dokument, "--solve", "--option", "AbfrageModusItemIndex=9"},
         1,
         "Ungültiger Wert für AbfrageModusItemIndex: 9"},
        {{"uebung", dokument}, 1, "Gebrauch:"},
        {{"uebung", ordner.filePath("fehlt.kdl"), "--solve"}, 2, "fehlt.kdl"},
    };
    for (const Fall& f : faelle) {
        const Ergebnis e = lauf(f.args);
        EXPECT_EQ(e.code, f.code) << f.args.join(' ').toStdString();
        EXPECT_TRUE(e.fehler.contains(f.meldung)) << e.fehler.toStdString();
    }
    // The first drag uses up the card Ast, so action 1, counted from zero, no longer finds it.
    const Ergebnis keineKarte = skript(R"([{"ziehe": "Ast", "auf": "Ast"},
                                           {"ziehe": "Ast", "auf": "Blatt"}])");
    EXPECT_EQ(keineKarte.code, 1);
    EXPECT_TRUE(keineKarte.fehler.contains("Aktion 1: kein offenes Kärtchen \"Ast\""))
        << keineKarte.fehler.toStdString();
    // After abbrechen there is no running exercise, and even waiting is refused.
    const Ergebnis vorbei = skript(R"([{"abbrechen": true}, {"warte": 1}])");
    EXPECT_EQ(vorbei.code, 1);
    EXPECT_TRUE(vorbei.fehler.contains("Aktion 1: die Übung läuft nicht"));
}

// A wait jumps the clock to the tick at which the time limit runs out, as the 100 ms steps of
// the clock's timer would reach it; days of waiting cost nothing.
TEST_F(Uebung, langeWartezeitenSpringenZumZeitlimit) {
    const Ergebnis e = skript(R"([{"warte": 30}, {"warte": 86400}])",
                              {"--option", "ZeitLimitIndex=1", "--option", "ZeitLimitWert=90"});
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    EXPECT_EQ(e.json["EndeGrund"].toInt(), 3);
    EXPECT_EQ(e.json["RestZeit"].toInt(), 0);
    // The limit is seen at the first tick with less than a second left: 89.1 s.
    EXPECT_TRUE(e.json["Ablauf"].toString().contains(
        "01:29 - Das Zeitlimit ist erreicht, die Übung wird beendet."))
        << e.json["Ablauf"].toString().toStdString();

    // Without a limit nothing waits on the clock: ten thousand days, then the run goes on.
    QByteArray tage = "[";
    for (int i = 0; i < 10000; ++i)
        tage += R"({"warte": 86400}, )";
    tage += R"({"ziehe": "Ast", "auf": "Ast"}])";
    const Ergebnis lang = skript(tage);
    ASSERT_EQ(lang.code, 0) << lang.fehler.toStdString();
    EXPECT_EQ(lang.json["Richtig"].toDouble(), 1.0);
    EXPECT_EQ(lang.json["EndeGrund"].toInt(), 0);
}

TEST_F(Uebung, einZuGrossesSkriptWirdMitEigenerMeldungAbgelehnt) {
    QByteArray gross = "[";
    while (gross.size() <= (4 << 20))
        gross += R"({"warte": 1}, )";
    gross += R"({"warte": 1}])";
    const Ergebnis e = skript(gross);
    EXPECT_EQ(e.code, 1);
    EXPECT_TRUE(e.fehler.contains("das Skript ist größer als 4 MiB")) << e.fehler.toStdString();
    EXPECT_FALSE(e.fehler.contains("unterminated"));
}

} // namespace
