/*
 * Exercises multiple choice questions, from the bare counting of ticks up to whole runs on a test
 * panel. Questions are written as quoted text, turned into question, box and answer objects, and
 * answered by pressing boxes and then "Weiter", which triggers the check. The tests follow the
 * outcome through the log, the score, the question's status, the card colours and the time spent
 * waiting. Settings and changes to the document have to be made before the start, since the start
 * reads them and may rearrange the answers.
 */
#include <set>

#include "FragenFixture.h"
#include "exercise/MultipleChoiceUebung.h"
#include "exercise/Rueckmeldung.h"

using namespace kreidolin;
using namespace kreidolin::test;

namespace {

struct MultipleChoice : FragenFixture {
    // Dereferences the cast unchecked, so a run must have been started before.
    MultipleChoiceUebung& art() { return *dynamic_cast<MultipleChoiceUebung*>(lauf->art()); }
    // Ticks the answers of the question shown (0-based in document order), then "Weiter".
    void antworten(std::initializer_list<int> haekchen) {
        // The boxes are fetched anew on each call because they belong to the question on show,
        // which changes after a check. A number beyond the last box throws through at().
        const std::vector<int> boxen = art().antwortboxen();
        // A press toggles the box, so a number given twice would leave it unticked.
        for (int h : haekchen)
            klick(boxen.at(std::size_t(h)));
        klick(art().weiterKarte(dok.AktFrageNummer));
    }
};

// The first quoted part is the question, the second its answers, one per line: "+" marks a right
// answer, "-" a wrong one. Numbers 0 to 2 are right here, 3 and 4 wrong.
const QString kTiere = QStringLiteral(
    "\"Welche Tiere sind Säugetiere?\", \"+Hund\r\n+Katze\r\n+Wal\r\n-Hai\r\n-Forelle\"");

// Here r counts right ticks, f wrong ticks and m right answers left unticked. The expected credit
// fits (r - f) / (r + m), never below 0: ticks 0, 1 and 3 give (2 - 1) / 3, while one right and
// two wrong ticks give 0 instead of -1. Without any right answer that division has no meaning, so
// the credit is 1 for no ticks and 0 otherwise.
TEST(MCPruefungTest, zaehltHaekchenUndRechnetTeilpunkte) {
    struct Fall {
        const char* antworten;
        std::vector<int> haekchen;
        bool richtig;
        int r, f, m;
        double anrechnung;
    };
    const std::vector<Fall> faelle = {
        {"+a\r\n+b\r\n+c\r\n-d", {0, 1, 2}, true, 3, 0, 0, 1.0},
        {"+a\r\n+b\r\n+c\r\n-d", {0, 1, 3}, false, 2, 1, 1, 1.0 / 3.0},
        {"+a\r\n+b\r\n+c\r\n-d", {3}, false, 0, 1, 3, 0.0},
        {"+a\r\n+b\r\n+c\r\n-d", {}, false, 0, 0, 3, 0.0},
        {"+a\r\n-b\r\n-c", {0, 1, 2}, false, 1, 2, 0, 0.0},
        {"-a\r\n-b", {}, true, 0, 0, 0, 1.0},
        {"-a\r\n-b", {1}, false, 0, 1, 0, 0.0},
    };
    for (const Fall& f : faelle) {
        Dokument dok;
        ObjektHinzufuegen(dok, typ::MCFrage, ebene::TexteBilder,
                          QStringLiteral("Frage, \"%1\"").arg(f.antworten), 0, 0.1, 0.1, 1, 0);
        ErzeugeMCFragen(dok, true);
        // There is one flag per object, indexed by object and not by answer, so the size can be
        // taken only after the question has been expanded into its objects.
        std::vector<char> angekreuzt(dok.Objekte.size(), 0);
        std::vector<int> boxen;
        for (std::size_t i = 0; i < dok.Objekte.size(); ++i)
            if (dok.Objekte[i].Typ == typ::MCAntwortBox) boxen.push_back(int(i));
        // Translates an answer number into the index of its box object.
        for (int h : f.haekchen)
            angekreuzt[std::size_t(boxen[std::size_t(h)])] = 1;
        const MCPruefung p = PruefeMC(dok, 1, angekreuzt);
        SCOPED_TRACE(f.antworten);
        EXPECT_EQ(p.richtig, f.richtig);
        EXPECT_EQ(p.r, f.r);
        EXPECT_EQ(p.f, f.f);
        EXPECT_EQ(p.m, f.m);
        EXPECT_DOUBLE_EQ(p.anrechnung(), f.anrechnung);
    }
}

TEST_F(MultipleChoice, richtigeAntwortProtokolliertHaekchenUndGewaehlteAntworten) {
    mcFragen({kTiere, "\"Ist ein Hai ein Fisch?\", \"+ja\r\n-nein\""});
    ASSERT_TRUE(los());
    EXPECT_EQ(panel.anweisung, "Markiere alle zutreffenden Antworten!");
    EXPECT_EQ(panel.sichtbareKarten().size(), 6u) << "five boxes and \"Weiter\"";
    antworten({0, 1, 2});
    // The first log line is skipped. Question 2 is already logged at this point because the right
    // answer moved the run on.
    EXPECT_EQ(zeilen().mid(1).join("\n"),
              "\nFrage Nr. 1\nWelche Tiere sind Säugetiere?\n"
              "Antwortmöglichkeiten: \"Hund\" (zutreffend), \"Katze\" (zutreffend), "
              "\"Wal\" (zutreffend), \"Hai\", \"Forelle\"\n"
              "RICHTIG - Gewählte Antwort(en): \"Hund\", \"Katze\", \"Wal\"\n"
              "Häkchen - richtig: 3 - falsch: 0 - fehlend: 0\n"
              "\nFrage Nr. 2\nIst ein Hai ein Fisch?\n"
              "Antwortmöglichkeiten: \"ja\" (zutreffend), \"nein\"");
    EXPECT_EQ(status(vomTyp(typ::MCFrage)[0]), DeckStatus::Sichtbar);
    EXPECT_EQ(dok.AktFrageNummer, 2);
    // Two boxes and "Weiter" are left; the cards of the first question are no longer visible.
    EXPECT_EQ(panel.sichtbareKarten().size(), 3u);
    for (int b : art().antwortboxen())
        EXPECT_FALSE(art().angekreuzt(b));
}

TEST_F(MultipleChoice, teilweiseRichtigZeigtDieHaekchenbilanzStattDesFalschTexts) {
    einst.MCRichtigText = "Gut:";
    mcFragen({kTiere, "\"Ist ein Hai ein Fisch?\", \"+ja\r\n-nein\""});
    ASSERT_TRUE(los());
    const qint64 vorher = ui.uhr;
    // Two right ticks, one wrong and one missing give a credit of (2 - 1) / 3. The remaining two
    // thirds count as failed tries, so one check always adds 1 to the two scores together.
    antworten({0, 1, 3});
    // The pause is 2000 in all, twice as long as after an answer without any credit, and the tally
    // is shown during it.
    EXPECT_EQ(ui.uhr - vorher, 100 + 1900);
    EXPECT_EQ(panel.bilanzGezeigt, 1);
    EXPECT_FALSE(panel.bilanz) << "hidden with the cards";
    EXPECT_TRUE(panel.rueckmeldungen.isEmpty());
    EXPECT_TRUE(zeilen().contains("FALSCH bzw. NICHT KOMPLETT RICHTIG - Gewählte Antwort(en): "
                                  "\"Hund\", \"Katze\", \"Hai\""));
    EXPECT_TRUE(zeilen().contains("Häkchen - richtig: 2 - falsch: 1 - fehlend: 1"));
    EXPECT_DOUBLE_EQ(ueb().Richtig, 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(ueb().Fehlversuche, 2.0 / 3.0);
    EXPECT_EQ(ueb().RichtigText, "0.33");
    EXPECT_EQ(ueb().FehlversucheText, "0.67");
    EXPECT_EQ(status(vomTyp(typ::MCFrage)[0]), DeckStatus::Offen) << "asked again later";
    EXPECT_EQ(o(vomTyp(typ::MCFrage)[0]).UebWert1, 1);
}

// In the pause after a wrong check each option shows whether it was answered right.
TEST_F(MultipleChoice, jedeAntwortZeigtInDerPauseObSiePasste) {
    mcFragen({kTiere});
    ASSERT_TRUE(los());
    const std::vector<int> boxen = art().antwortboxen();
    std::vector<std::optional<Farbe>> farben;
    // The colours exist only during the pause, so they are read from inside the wait. The first
    // wait alone is recorded; a further one would append a second set and spoil the comparison.
    ui.waehrendWarten = [&] {
        if (!farben.empty()) return;
        for (int b : boxen)
            farben.push_back(panel.karten[b].farbe);
    };
    antworten({0, 1, 3}); // Hund, Katze, Hai ticked; Wal missing; Forelle rightly left
    const std::vector<std::optional<Farbe>> erwartet = {
        rueckmeldefarbe::KarteRichtig, rueckmeldefarbe::KarteRichtig, rueckmeldefarbe::KarteFalsch,
        rueckmeldefarbe::KarteFalsch, rueckmeldefarbe::KarteRichtig};
    EXPECT_EQ(farben, erwartet);
    for (int b : boxen)
        EXPECT_FALSE(panel.karten[b].farbe) << "own colour again after the pause";
}

// A press on an answer's text ticks its box, as a press on the box does; beside every answer
// nothing is hit.
TEST_F(MultipleChoice, dieGanzeAntwortIstDasZiel) {
    mcFragen({kTiere});
    ASSERT_TRUE(los());
    const std::vector<int> boxen = art().antwortboxen();
    for (std::size_t j = 0; j < boxen.size(); ++j) {
        const double y = 0.3 + 0.1 * double(j);
        // Row j starts at y 0.3 + 0.1 * j, so the third row covers 0.50 to 0.54 and the point
        // (0.30, 0.52) falls on its text. Each text object directly follows its box, hence the +
        // 1.
        o(boxen[j]).Umriss = {0.10, y, 0.13, y + 0.04};
        o(boxen[j] + 1).Umriss = {0.15, y, 0.40, y + 0.04};
    }
    EXPECT_EQ(art().karteAnStelle(0.30, 0.52), boxen[2]) << "the text of the third answer";
    EXPECT_EQ(art().karteAnStelle(0.11, 0.31), boxen[0]) << "the box itself";
    // This point is level with the first row but right of its text, which ends at x 0.40; the next
    // one lies above the first row.
    EXPECT_EQ(art().karteAnStelle(0.60, 0.31), -1);
    EXPECT_EQ(art().karteAnStelle(0.30, 0.25), -1);
    klick(art().karteAnStelle(0.30, 0.52));
    EXPECT_TRUE(art().angekreuzt(boxen[2]));
}

TEST_F(MultipleChoice, nurFalscheHaekchenGebenDenFalschTextUndKeinePunkte) {
    mcFragen({kTiere, "\"Ist ein Hai ein Fisch?\", \"+ja\r\n-nein\""});
    start.werte.ZuordnungFalsch = 1;
    ASSERT_TRUE(los());
    const qint64 vorher = ui.uhr;
    // Both ticks are wrong and no right one is set, so the credit is 0 and the question counts as
    // one failed try, not one per tick.
    antworten({3, 4});
    EXPECT_EQ(ui.uhr - vorher, 100 + 900);
    EXPECT_EQ(panel.bilanzGezeigt, 0);
    EXPECT_EQ(panel.rueckmeldungen, QStringList{"Falsch!"});
    EXPECT_EQ(ueb().Richtig, 0.0);
    EXPECT_EQ(ueb().Fehlversuche, 1.0);
    // With this setting the question is closed instead of staying open, so the run ends after the
    // second question although neither was answered rightly.
    EXPECT_EQ(status(vomTyp(typ::MCFrage)[0]), DeckStatus::FalschBeantwortet);
    antworten({1});
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Fertig) << "each question once";
    EXPECT_EQ(ueb().Fehlversuche, 2.0);
}

TEST_F(MultipleChoice, alleAntwortenFalschIstRichtigOhneHaekchen) {
    mcFragen({"\"Welche Zahl ist gerade?\", \"-1\r\n-3\r\n-5\"", "Leer"});
    ASSERT_TRUE(los());
    // No tick is the full answer here, because none of the three answers is right; pressing
    // "Weiter" alone earns the point.
    antworten({});
    EXPECT_TRUE(zeilen().contains("RICHTIG - Gewählte Antwort(en): - keine -"));
    EXPECT_EQ(ueb().Richtig, 1.0);
    // A question without answers has the single right answer "Antwort".
    EXPECT_TRUE(zeilen().contains("Antwortmöglichkeiten: \"Antwort\" (zutreffend)"));
    antworten({0});
    EXPECT_EQ(ueb().Richtig, 2.0);
    EXPECT_EQ(ueb().RichtigText, "2.00");
}

TEST_F(MultipleChoice, einLoslassenAufDerBoxPrueftNichtsUndEinZweiterDruckNimmtDasHaekchen) {
    mcFragen({kTiere});
    ASSERT_TRUE(los());
    const int box = art().antwortboxen()[0];
    klick(box);
    EXPECT_TRUE(art().angekreuzt(box));
    // The second character follows the tick while the first stays: "++" becomes "+-" after the
    // second press.
    EXPECT_EQ(panel.karten[box].bild.text, "++");
    EXPECT_EQ(panel.karten[box].bild.bild, AntwortkastenBild(true));
    klick(box);
    EXPECT_FALSE(art().angekreuzt(box));
    EXPECT_EQ(panel.karten[box].bild.text, "+-");
    // Ticking alone scores nothing; the check waits for "Weiter".
    EXPECT_EQ(ueb().Richtig + ueb().Fehlversuche, 0.0);
    const int weiter = art().weiterKarte(1);
    EXPECT_EQ(panel.karten[weiter].bild.text, "Weiter");
    // Each box is a square beside its answer position.
    const ObjDataTyp& b = o(box);
    // The box scales with the picture: 34 pixels at a width of 870, and in proportion at other
    // widths.
    const int seite = qRound(panel.bild.width() * 34.0 / 870.0);
    EXPECT_EQ(panel.karten[box].lage,
              QRect(qRound(b.Kx * panel.bild.width()) + 10,
                    qRound(b.Ky * panel.bild.height()) - seite / 2, seite, seite));
}

TEST_F(MultipleChoice, gemischteAntwortenBehaltenIhreBoxen) {
    mcFragen({kTiere, "\"Ist ein Hai ein Fisch?\", \"+ja\r\n-nein\""});
    // The places are noted before the start, because the start does the mixing.
    std::vector<std::pair<double, double>> vorher;
    for (int b : vomTyp(typ::MCAntwortBox))
        vorher.emplace_back(o(b).Kx, o(b).Ky);
    start.werte.Zuordnungstexte = 1;
    ASSERT_TRUE(los());
    // Sets ignore the order, so they compare which places are used and not who stands there.
    std::set<std::pair<double, double>> plaetze1, plaetze2;
    bool bewegt = false;
    const std::vector<int> boxen = vomTyp(typ::MCAntwortBox);
    for (std::size_t i = 0; i < boxen.size(); ++i) {
        const ObjDataTyp& b = o(boxen[i]);
        const ObjDataTyp& t = o(boxen[i] + 1);
        // Box and text have to move together: the text stays 0.06 to the right of its box and at
        // the same height, or a tick would seem to belong to another answer.
        EXPECT_DOUBLE_EQ(t.Kx - b.Kx, 0.06);
        EXPECT_DOUBLE_EQ(t.Ky, b.Ky);
        (b.FrageNummer == 1 ? plaetze1 : plaetze2).insert({b.Kx, b.Ky});
        bewegt = bewegt || vorher[i] != std::pair(b.Kx, b.Ky);
    }
    // The first five boxes belong to the first question and the other two to the second. Each
    // question must keep exactly its own places, so answers never wander between questions.
    EXPECT_EQ(plaetze1, std::set(vorher.begin(), vorher.begin() + 5));
    EXPECT_EQ(plaetze2, std::set(vorher.begin() + 5, vorher.end()));
    // Unmoved answers would pass every check above, so at least one box must have changed its
    // place.
    EXPECT_TRUE(bewegt);
}

TEST_F(MultipleChoice, frageMitBildWirdSoProtokolliert) {
    const int f =
        ObjektHinzufuegen(dok, typ::MCFrageBild, ebene::TexteBilder,
                          "\"Was zeigt das Bild?\", \"+Haus\r\n-Baum\"", 0, 0.1, 0.1, 1, 0);
    dok.Objekte[std::size_t(f)].Bild = QImage(40, 30, QImage::Format_ARGB32);
    dok.Header.DokTyp = dok::MultipleChoice;
    ErzeugeMCFragen(dok, true);
    ASSERT_TRUE(los());
    EXPECT_EQ(zeilen().at(3), "Was zeigt das Bild? (Bild)");
}

// "Weiter" keeps clear of every answer box of its question, whatever the layout: text or
// picture answers, with or without a question picture, few or many answers, wide or small panel.
TEST_F(MultipleChoice, weiterBeruehrtKeinenAntwortkasten) {
    struct Fall {
        bool frageBild, bildAntworten;
        int antworten;
        QRect bild;
    };
    const std::vector<Fall> faelle = {
        {false, false, 3, {0, 0, 1415, 900}}, {false, false, 8, {0, 0, 760, 520}},
        {true, true, 4, {0, 0, 1415, 900}},   {true, true, 4, {0, 0, 760, 520}},
        {true, true, 4, {0, 0, 1415, 620}},   {false, true, 6, {0, 0, 760, 520}},
        {true, false, 5, {0, 0, 760, 520}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.frageBild << f.bildAntworten << " " << f.antworten
                                        << " " << f.bild.width() << "x" << f.bild.height());
        // Document and cards start afresh for each case, so no box of the previous layout can take
        // part in the comparison.
        dok = Dokument{};
        panel.karten.clear();
        panel.bild = f.bild;
        // Inside the loop this list hides the fixture's zeilen(), which reads the log.
        QStringList zeilen;
        // Right and wrong answers alternate, beginning with a right one.
        for (int a = 0; a < f.antworten; ++a)
            zeilen << (a % 2 ? QStringLiteral("-A%1") : QStringLiteral("+A%1")).arg(a);
        const QString kommatext = QStringLiteral("\"Frage?\", \"%1\"").arg(zeilen.join("\r\n"));
        const int q = ObjektHinzufuegen(dok, f.frageBild ? typ::MCFrageBild : typ::MCFrage,
                                        ebene::TexteBilder, kommatext, 0, 0.1, 0.1, 1, 0);
        QImage bild(120, 90, QImage::Format_RGB32);
        bild.fill(Qt::darkGreen);
        if (f.frageBild) o(q).Bild = bild;
        if (f.bildAntworten) {
            o(q).Untertyp = 1;
            for (int a = 0; a < f.antworten; ++a)
                o(q).BildAntw[std::size_t(a)] = bild;
        }
        dok.Header.DokTyp = dok::MultipleChoice;
        ErzeugeMCFragen(dok, true);
        ASSERT_TRUE(los());
        const int weiter = art().weiterKarte(1);
        // The card has to exist before its position is asked for.
        ASSERT_GE(weiter, 0);
        const QRect w = panel.karteLage(weiter);
        EXPECT_TRUE(f.bild.contains(w)) << "Weiter stays on the picture";
        const std::vector<int> boxen = art().antwortboxen();
        ASSERT_EQ(int(boxen.size()), f.antworten);
        for (int b : boxen) {
            const QRect r = panel.karteLage(b);
            // The box is widened by 4 pixels on every side, so "Weiter" must keep a visible gap
            // and not merely avoid overlapping.
            EXPECT_FALSE(w.intersects(r.adjusted(-4, -4, 4, 4)))
                << "box at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height()
                << ", Weiter at " << w.x() << "," << w.y();
        }
        // Ends this run before the next case replaces the document under it.
        lauf->uebungsansichtVerlassen();
    }
}

} // namespace
