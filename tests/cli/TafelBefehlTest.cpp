/*
 * Drives the tool's drawing board with scripts and judges it by two results: the picture it writes
 * and the JSON report on standard output. The fixture builds one document in a temporary folder;
 * tafel() then writes a script, starts the tool on it and can load the picture for pixel checks.
 * Two of the tests put the same drawings first and append only the actions under test, so the
 * outcome is measured against a known board. Each call is a process of its own, so a board passes
 * from one call to another only as a saved document.
 */
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Ergebnis {
    // Set to -1 when the tool crashed, which keeps that case apart from its own exit codes 1 and
    // 2.
    int code = -1;
    QJsonObject bericht;
    QString fehler;
};

Ergebnis starten(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(KREIDOLIN_TOOL), args);
    p.waitForFinished(60000);
    // If standard output holds no JSON object, the report is empty and its counts read as 0, so
    // the tests check the exit code before they trust a count.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QJsonDocument::fromJson(p.readAllStandardOutput()).object(),
            QString::fromUtf8(p.readAllStandardError())};
}

// A white 400 x 250 page with one covered answer label in the middle.
const char* const kQuelle = R"({
  "header": {"titel": "Tafel", "DokTyp": 0},
  "objects": [
    {"Typ": 0, "Ebene": 1, "Cap": "Fuchs", "Kx": 0.5, "Ky": 0.5, "Sx": 0.5, "Sy": 0.5,
     "KAusr": 5}
  ],
  "Basisbild": {"fill": 16777215, "width": 400, "height": 250}
})";

// What every script below draws first: a red stroke across the field, a stamp, a text.
const char* const kZeichnen = R"(
  {"werkzeug": "Roter Stift, deckend"}, {"dicke": 2},
  {"strich": [[0.1, 0.5], [0.4, 0.45], [0.9, 0.55]]},
  {"stempel": 1, "bei": [0.2, 0.2]},
  {"text": "Rom", "bei": [0.6, 0.85]})";

class TafelBefehl : public testing::Test {
protected:
    QTemporaryDir ordner;

    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        schreiben("tafel.json", kQuelle);
        // Everything else runs on this document, so a failed build ends the test before its body
        // starts.
        ASSERT_EQ(starten({"build", pfad("tafel.json"), kdl()}).code, 0);
    }
    QString pfad(const QString& name) const { return ordner.filePath(name); }
    QString kdl() const { return pfad("tafel.kdl"); }
    void schreiben(const QString& name, const QByteArray& text) {
        QFile f(pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Runs a script (the actions between the brackets) and gives the view it wrote.
    Ergebnis tafel(const QString& name, const QByteArray& aktionen, QImage* ansicht = nullptr,
                   const QString& dokument = {}, const QString& groesse = "400x250") {
        // The brackets are added here, so callers can join fragments with commas, and an empty
        // text becomes the valid empty script "[]".
        schreiben(name + ".json", "[" + aktionen + "]");
        // Without a document of its own a call uses the fixture's. The default size equals the
        // page's 400 x 250, so a fraction converts directly to a pixel: 0.1 of the width is x =
        // 40.
        const Ergebnis e =
            starten({"tafel", dokument.isEmpty() ? kdl() : dokument, pfad(name + ".png"), "--size",
                     groesse, "--script", pfad(name + ".json")});
        // One fixed format makes pixels comparable with qRgb() and whole pictures with each other,
        // whatever format the PNG was loaded in.
        if (ansicht) *ansicht = QImage(pfad(name + ".png")).convertToFormat(QImage::Format_RGB32);
        return e;
    }
};

TEST_F(TafelBefehl, TheBoardLooksTheSameAfterEveryRebuild) {
    QImage gezeichnet;
    const Ergebnis e = tafel("gezeichnet", kZeichnen, &gezeichnet);
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    EXPECT_EQ(e.bericht["striche"].toInt(), 3);
    // The stroke starts at (0.1, 0.5), which is pixel (40, 125). Without this check a board that
    // draws nothing would pass, since all pictures below would be equally empty.
    EXPECT_EQ(gezeichnet.pixel(40, 125), qRgb(255, 0, 0));
    // Each case leaves the starting state and returns to it, so the board has to come back pixel
    // for pixel. The fragments begin with a comma because they continue kZeichnen.
    const struct {
        const char* name;
        const char* aktionen;
    } faelle[] = {
        {"zoom", R"(, {"zoom": 150}, {"zoom": 100})"},
        {"ebene", R"(, {"ebene": "Basisbild", "an": false}, {"ebene": "Basisbild", "an": true})"},
        {"groesse", R"(, {"groesse": [300, 200]}, {"groesse": [400, 250]})"},
        {"loesung", R"(, {"loesung": true}, {"loesung": false})"},
        {"rueckgaengig", R"(, {"rueckgaengig": true}, {"wiederholen": true})"},
    };
    for (const auto& f : faelle) {
        QImage ansicht;
        const Ergebnis r = tafel(f.name, QByteArray(kZeichnen) + f.aktionen, &ansicht);
        ASSERT_EQ(r.code, 0) << f.name << r.fehler.toStdString();
        EXPECT_EQ(ansicht, gezeichnet) << f.name;
        // The picture alone would not show a drawing recorded twice in the same place; the count
        // does.
        EXPECT_EQ(r.bericht["striche"].toInt(), 3) << f.name;
    }
}

TEST_F(TafelBefehl, UndoRedoAndClearingAreReported) {
    // The stroke, the stamp and the text are three steps; choosing the pen and its thickness adds
    // none. One undo leaves 2 drawings, 2 steps to undo and 1 to redo. Clearing is a step as well:
    // 0 drawings but 4 to undo, and undoing it brings the 3 back. A new sheet empties drawings and
    // history without asking.
    const struct {
        const char* aktionen;
        int striche, rueckgaengig, wiederholen;
        QStringList meldungen;
    } faelle[] = {
        {R"(, {"rueckgaengig": true})", 2, 2, 1, {}},
        {R"(, {"rueckgaengig": true}, {"rueckgaengig": true}, {"wiederholen": true})", 2, 2, 1, {}},
        {R"(, {"entfernen": true})", 0, 4, 0, {"Sollen alle Zeichnungen entfernt werden?"}},
        {R"(, {"entfernen": true}, {"rueckgaengig": true})",
         3,
         3,
         1,
         {"Sollen alle Zeichnungen entfernt werden?"}},
        {R"(, {"blatt": "Kariert"})", 0, 0, 0, {}},
    };
    for (const auto& f : faelle) {
        const Ergebnis r = tafel("bericht", QByteArray(kZeichnen) + f.aktionen);
        ASSERT_EQ(r.code, 0) << f.aktionen << r.fehler.toStdString();
        EXPECT_EQ(r.bericht["striche"].toInt(), f.striche) << f.aktionen;
        EXPECT_EQ(r.bericht["rueckgaengig"].toInt(), f.rueckgaengig) << f.aktionen;
        EXPECT_EQ(r.bericht["wiederholen"].toInt(), f.wiederholen) << f.aktionen;
        QStringList meldungen;
        for (const QJsonValue& m : r.bericht["meldungen"].toArray())
            meldungen << m.toString();
        // The whole list is compared, so a question that appears where none is expected fails too.
        EXPECT_EQ(meldungen, f.meldungen) << f.aktionen;
    }
}

TEST_F(TafelBefehl, ASheetAndASavedBoardReopenedAtAnotherSize) {
    QImage blatt;
    ASSERT_EQ(tafel("blatt",
                    R"({"blatt": "Kariert", "anzahl": 10},
        {"strich": [[0.2, 0.3], [0.8, 0.3]]}, {"speichern": ")" +
                        pfad("gespeichert.kdl").toUtf8() + R"("})",
                    &blatt)
                  .code,
              0);
    EXPECT_EQ(blatt.pixel(200, 0), qRgb(0xB8, 0xB8, 0xB8)); // the first line of squares
    EXPECT_EQ(blatt.pixel(200, 75), qRgb(255, 0, 0));       // the stroke
    // Reopened at twice the size the sheet and the stroke scale with it: the stroke is drawn once.
    QImage wieder;
    // The script is empty, so whatever the picture shows comes from the saved document.
    const Ergebnis r = tafel("wieder", "", &wieder, pfad("gespeichert.kdl"), "800x500");
    ASSERT_EQ(r.code, 0) << r.fehler.toStdString();
    ASSERT_EQ(wieder.size(), QSize(800, 500));
    // The stroke lies at 0.3 of the height: y = 75 on the 250 pixel board above, y = 150 here. The
    // white pixel 20 rows higher shows that it has not spread or been drawn there again.
    EXPECT_EQ(wieder.pixel(410, 150), qRgb(255, 0, 0));
    EXPECT_EQ(wieder.pixel(410, 130), qRgb(255, 255, 255));
    EXPECT_EQ(r.bericht["striche"].toInt(), 0); // flattened into the sheet
}

TEST_F(TafelBefehl, BadScriptsAreRefusedWithTheirPlace) {
    // Most values lie just outside what is accepted, such as stamp 11 of 10 or a point at 1.5 of
    // the page. The stroke comes second in its script, so its message names action 1, counted from
    // 0. The last case puts two actions into one object, which may hold only one.
    const struct {
        const char* aktionen;
        const char* meldung;
    } faelle[] = {
        {R"({"malen": true})", "Aktion 0: unbekannte Aktion"},
        {R"({"zoom": 130})", "Aktion 0: 100, 125, 150, 175 oder 200 erwartet"},
        {R"({"dicke": 2}, {"strich": [[0.1, 1.5]]})", "Aktion 1: Punkte"},
        {R"({"stempel": 11, "bei": [0.5, 0.5]})", "Aktion 0: Stempel 1 bis 10 erwartet"},
        {R"({"text": "x"})", "Aktion 0: \"bei\" braucht"},
        {R"({"ebene": "Hintergrund", "an": true})", "Aktion 0: Ebene: Basisbild"},
        {R"({"werkzeug": "Pinsel"})", "Unbekanntes Werkzeug: Pinsel"},
        {R"({"blatt": "Wellen"})", "Unbekanntes Blatt: Wellen"},
        {R"({"zoom": 150, "loesung": true})", "Aktion 0: mehr als eine Aktion"},
    };
    for (const auto& f : faelle) {
        const Ergebnis r = tafel("falsch", f.aktionen);
        EXPECT_EQ(r.code, 1) << f.aktionen;
        EXPECT_TRUE(r.fehler.contains(QString::fromUtf8(f.meldung))) << r.fehler.toStdString();
    }
    // A document that cannot be found gives code 2, unlike the faulty scripts above; leaving out
    // the script altogether gives 1 again.
    schreiben("leer.json", "[]");
    EXPECT_EQ(
        starten({"tafel", pfad("fehlt.kdl"), pfad("x.png"), "--script", pfad("leer.json")}).code,
        2);
    EXPECT_EQ(starten({"tafel", kdl(), pfad("x.png")}).code, 1);
}

} // namespace
