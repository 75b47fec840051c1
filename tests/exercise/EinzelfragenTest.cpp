/*
 * Plays whole runs of single questions and checks what they ask, offer, log and count. Text lines
 * of the form "question // answer" become the deck through einzelfragen, los starts the run, and
 * klick answers with a card picked by karte. Results are read from the run data, the status of the
 * questions, the panel and the fake clock, which the feedback pauses move forward. Tests that play
 * several runs leave the exercise view before starting the next one.
 */
#include <set>

#include "FragenFixture.h"
#include "exercise/Einzelfragenuebung.h"
#include "exercise/Fragenraster.h"
#include "exercise/Uebungsende.h"
#include "exercise/Vergleichsbezeichnung.h"

using namespace kreidolin;
using namespace kreidolin::test;

namespace {

struct Einzelfragen : FragenFixture {
    // Needs a run of this kind to be started: for any other kind the cast gives a null pointer.
    Einzelfragenuebung& art() { return *dynamic_cast<Einzelfragenuebung*>(lauf->art()); }
    QStringList gezeigt() {
        QStringList t;
        for (int k : art().gezeigteKarten())
            t << Vergleichsbezeichnung(o(k));
        return t;
    }
    // The card of the right answer of the question shown, or of a wrong one.
    int karte(bool richtig) {
        // Compared by text, not by card number, because several questions can share an answer such
        // as "Berlin". If no card fits, as when a wrong one is wanted and just the right one is
        // shown, the result is -1.
        const QString loesung = Vergleichsbezeichnung(o(art().aktuellesZiel()));
        for (int k : art().gezeigteKarten())
            if ((Vergleichsbezeichnung(o(k)) == loesung) == richtig) return k;
        return -1;
    }
};

// Eight questions with eight different answers, more than the six cards that are shown at once.
const QString kHauptstaedte =
    QStringLiteral("Hauptstadt von Frankreich? // Paris\r\nHauptstadt von Italien? // Rom\r\n"
                   "Hauptstadt von Spanien? // Madrid\r\nHauptstadt von Deutschland? // Berlin\r\n"
                   "Hauptstadt von Polen? // Warschau\r\nHauptstadt von Ungarn? // Budapest\r\n"
                   "Hauptstadt von Portugal? // Lissabon\r\nHauptstadt von Irland? // Dublin\r\n");

TEST_F(Einzelfragen, eineZeileOhneTrennerErwartetDreiStriche) {
    // The blank line makes no question, so two remain. The first has no separator and gets "---"
    // as its answer, which is also offered as a choice.
    einzelfragen("Was ist ohne Antwort?\r\n\r\nWie viel ist 2 + 2? // 4");
    ASSERT_TRUE(los());
    EXPECT_EQ(ueb().AbfragenUebung, 2);
    EXPECT_EQ(dok.AktFrageNummer, 1);
    EXPECT_EQ(panel.anweisung, "Klicke auf die richtige Antwort!");
    EXPECT_EQ(zeilen().join("\n"), "Übung wird gestartet\n\nFrage Nr. 1\nWas ist ohne Antwort?\n"
                                   "Antwortmöglichkeiten: \"---\" (Lösung), \"4\"");
    const int k = karte(true);
    EXPECT_EQ(Vergleichsbezeichnung(o(k)), "---");
    klick(k);
    EXPECT_EQ(zeilen().at(5), "RICHTIG - Gewählte Antwort: \"---\"");
    EXPECT_EQ(ueb().Richtig, 1.0);
    EXPECT_EQ(dok.AktFrageNummer, 2);
}

TEST_F(Einzelfragen, gleicheAntworttexteWerdenNieDoppeltAngeboten) {
    // Ten questions now share eight answers, three of them "Berlin"; picking cards by question
    // would sooner or later show it twice.
    einzelfragen(kHauptstaedte + "Regierungssitz Deutschlands? // Berlin\r\n"
                                 "Größte Stadt Deutschlands? // Berlin\r\n");
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        ASSERT_TRUE(los());
        // Set after the start, so the seed governs the draws from here on, not those made while
        // starting.
        lauf->zufall().seed(seed);
        for (int frage = 0; frage < 10 && lauf->laeuft(); ++frage) {
            const QStringList t = gezeigt();
            EXPECT_EQ(std::set<QString>(t.begin(), t.end()).size(), std::size_t(t.size()));
            EXPECT_EQ(t.size(), 6) << "eight different answers give six cards";
            klick(karte(true));
        }
        EXPECT_EQ(ueb().EndeGrund, EndeGruende::Fertig);
        lauf->uebungsansichtVerlassen();
    }
}

TEST_F(Einzelfragen, wenigeVerschiedeneAntwortenGebenWenigerKarten) {
    struct Fall {
        const char* text;
        int karten;
    };
    // With fewer than six different answers there is one card for each: x, x and y give two.
    for (const Fall& f : {Fall{"Eins? // 1", 1}, Fall{"A? // x\r\nB? // x\r\nC? // y", 2},
                          Fall{"A? // a\r\nB? // b\r\nC? // c", 3}}) {
        dok.Objekte.clear();
        einzelfragen(f.text);
        ASSERT_TRUE(los());
        EXPECT_EQ(art().gezeigteKarten().size(), std::size_t(f.karten)) << f.text;
        lauf->uebungsansichtVerlassen();
    }
}

TEST_F(Einzelfragen, eineFalscheAntwortNachDerWiederholungsregel) {
    struct Fall {
        int falsch;      // ZuordnungFalsch of the questions dialog
        int status;      // of the question after the wrong answer
        int frageDanach; // the question asked next
        qint64 pause;
    };
    // Setting 0 leaves the question open for another try, setting 1 closes it as wrong. Question 2
    // follows in both rows, since even a question to be repeated waits while another is open. The
    // pause is 1000 ms in both.
    for (const Fall& f : {Fall{0, DeckStatus::Offen, 2, 100 + 900},
                          Fall{1, DeckStatus::FalschBeantwortet, 2, 100 + 900}}) {
        dok.Objekte.clear();
        einzelfragen("A? // a\r\nB? // b");
        start.werte.ZuordnungFalsch = f.falsch;
        ASSERT_TRUE(los());
        const int q = art().aktuellesZiel();
        const qint64 vorher = ui.uhr;
        klick(karte(false));
        EXPECT_EQ(ui.uhr - vorher, f.pause);
        EXPECT_EQ(status(q), f.status);
        EXPECT_EQ(o(q).UebWert1, 1);
        EXPECT_EQ(ueb().Fehlversuche, 1.0);
        EXPECT_EQ(dok.AktFrageNummer, f.frageDanach);
        // The first question is A, so with two answers the wrong card can only be "b".
        EXPECT_TRUE(ablauf().contains("FALSCH - Gewählte Antwort: \"b\""));
        EXPECT_EQ(panel.rueckmeldungen, QStringList{"Falsch!"});
        EXPECT_TRUE(panel.sichtbareKarten().size() == 2) << "the next question's cards";
        panel.rueckmeldungen.clear();
        lauf->uebungsansichtVerlassen();
    }
}

TEST_F(Einzelfragen, wiederholenBisRichtigStelltDieLetzteFrageSofortWieder) {
    einzelfragen("A? // a\r\nB? // b");
    ASSERT_TRUE(los());
    klick(karte(true));
    const qint64 vorher = ui.uhr;
    EXPECT_EQ(dok.AktFrageNummer, 2);
    // A is already answered, which leaves B as the one open question, and it is asked again at
    // once.
    klick(karte(false));
    EXPECT_EQ(dok.AktFrageNummer, 2);
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Laeuft);
    klick(karte(true));
    // The wrong answer costs 100 + 900 ms and the right one 750 + 500 ms, 2250 in all. The first
    // right answer came before the clock was read.
    EXPECT_EQ(ui.uhr - vorher, 100 + 900 + 750 + 500);
    EXPECT_EQ(ueb().Richtig, 2.0);
    EXPECT_EQ(ueb().Fehlversuche, 1.0);
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Fertig);
}

TEST_F(Einzelfragen, jedeFrageNurEinmalEndetNachDerLetztenWieAuchImmer) {
    einzelfragen(kHauptstaedte);
    start.werte.ZuordnungFalsch = 1;
    start.werte.Zuordnungsziele = 1;
    ASSERT_TRUE(los());
    std::set<int> gefragt;
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(lauf->laeuft());
        // Noted before the click, which moves on to the next question. Eight different numbers
        // after eight clicks show that nothing was repeated.
        gefragt.insert(dok.AktFrageNummer);
        // Right and wrong take turns, giving four of each; a wrong answer must use up its question
        // as well.
        klick(karte(i % 2 == 0));
    }
    EXPECT_EQ(gefragt.size(), 8u);
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Fertig);
    EXPECT_EQ(ueb().Richtig, 4.0);
    EXPECT_EQ(ueb().Fehlversuche, 4.0);
}

// A partial repeat of three questions still offers six answers: the others' answers stay
// choices, so that the three cannot be told apart by elimination.
TEST_F(Einzelfragen, teilwiederholungBietetAlleAntwortenAn) {
    einzelfragen(kHauptstaedte);
    start.werte.ZuordnungFalsch = 1;
    ASSERT_TRUE(los());
    // The first three answers are wrong and the other five right, so three questions are left for
    // the repeat.
    for (int i = 0; i < 8; ++i)
        klick(karte(i >= 3));
    ASSERT_EQ(ueb().Fehlversuche, 3.0);
    // The second argument asks for the partial repeat, which needs the results of the run before
    // it.
    ASSERT_TRUE(lauf->StartUebung(false, true, UebungsArten::Individual));
    EXPECT_EQ(ueb().AbfragenUebung, 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(lauf->laeuft());
        EXPECT_EQ(gezeigt().size(), 6) << i;
        // Cards whose questions are not part of this run must be shown on the panel as well.
        for (int k : art().gezeigteKarten())
            EXPECT_TRUE(panel.karteSichtbar(k));
        klick(karte(true));
    }
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Fertig);
    EXPECT_EQ(ueb().Richtig, 3.0);
}

// The time limit ends a run with questions never asked: the partial repeat offers them.
TEST_F(Einzelfragen, zeitlimitLaesstDieUngefragtenZurTeilwiederholung) {
    einzelfragen(kHauptstaedte);
    start.werte.Zeitlimit = 1;
    start.werte.ZLimitMin = 0;
    start.werte.ZLimitSek = 10;
    ASSERT_TRUE(los());
    OffenesEnde ende; // the end window stands open
    lauf->endeSetzen(&ende);
    klick(karte(true));
    klick(karte(true));
    // Moves the clock past the limit of 10 seconds by hand; the tick that follows makes the run
    // notice it.
    ui.uhr += 11000;
    lauf->ZeitTimerTick();
    ASSERT_EQ(ueb().EndeGrund, EndeGruende::Zeitlimit);
    // Nothing was answered wrongly, so it is the unasked questions alone that make the repeat
    // available.
    EXPECT_EQ(ueb().Fehlversuche, 0.0);
    EXPECT_TRUE(EndfensterwerteBilden(ueb(), QString()).wiederholenWaehlbar);
    ASSERT_TRUE(lauf->StartUebung(false, true, UebungsArten::Individual));
    // Two of the eight questions were answered, which leaves six to ask; the total stays at eight.
    EXPECT_EQ(ueb().AbfragenUebung, 6);
    EXPECT_EQ(ueb().AbfragenGesamt, 8);
}

TEST_F(Einzelfragen, nurDruckUndLoslassenAufDerselbenKarteAntworten) {
    einzelfragen(kHauptstaedte);
    ASSERT_TRUE(los());
    const std::vector<int> k = art().gezeigteKarten();
    lauf->art()->karteLoslassen(k[0]); // a release without a press
    lauf->art()->karteGreifen(k[0]);
    lauf->art()->karteLoslassen(k[1]); // released over another card
    // The sum is used because the test does not know whether the first card is right. The press on
    // the first card is used up by the release over the second.
    EXPECT_EQ(ueb().Richtig + ueb().Fehlversuche, 0.0);
    klick(k[0]);
    EXPECT_EQ(ueb().Richtig + ueb().Fehlversuche, 1.0);
}

TEST_F(Einzelfragen, karteSitzenImRasterGeordnetOderZufaellig) {
    einzelfragen(kHauptstaedte);
    dok.Header.EinrueckRand = {0.05, 0.06, 0.05, 0.05};
    const Fragenraster r = FragenrasterBerechnen(dok.Header.EinrueckRand, panel.bild);
    // 0.32 of 1273.5 pixels, 0.1 of 801, 0.02 of 1273.5; (L, T + 0.415 l) moved 4 to the right
    EXPECT_EQ(r.karte, QSize(408, 80));
    EXPECT_EQ(r.abstand, 25);
    EXPECT_EQ(r.ursprung, QPoint(71 + 4, 54 + 519));
    // Places count from 1, three to a row, so place 6 is two steps to the right and one down.
    EXPECT_EQ(r.platz(6), r.ursprung + QPoint(2 * (408 + 25), 80 + 25));

    // 0 puts the cards in alphabetical order, 1 in random order.
    start.werte.Zuordnungstexte = 0;
    ASSERT_TRUE(los());
    const std::vector<int> karten = art().gezeigteKarten();
    ASSERT_EQ(karten.size(), 6u);
    QStringList texte = gezeigt(), sortiert = gezeigt();
    sortiert.sort(Qt::CaseInsensitive);
    EXPECT_EQ(texte, sortiert) << "cards in alphabetical order";
    for (std::size_t i = 0; i < karten.size(); ++i) {
        // The shown cards are listed in the order of their places, the first one at place 1.
        EXPECT_EQ(art().platz(karten[i]), int(i) + 1);
        EXPECT_EQ(panel.karten[karten[i]].lage, QRect(r.platz(int(i) + 1), r.karte));
        EXPECT_TRUE(panel.karten[karten[i]].anklickbar);
    }
    lauf->uebungsansichtVerlassen();

    start.werte.Zuordnungstexte = 1;
    std::set<std::vector<int>> belegungen;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        ASSERT_TRUE(los());
        lauf->zufall().seed(seed);
        // The start has already dealt the first question, so another one is dealt to make the seed
        // count.
        lauf->art()->naechsteAbfrage();
        std::vector<int> plaetze;
        for (int k : art().gezeigteKarten())
            plaetze.push_back(art().platz(k));
        // Whatever the order, the six cards must fill places 1 to 6 with none used twice.
        EXPECT_EQ(std::set<int>(plaetze.begin(), plaetze.end()), (std::set<int>{1, 2, 3, 4, 5, 6}));
        belegungen.insert(plaetze);
        lauf->uebungsansichtVerlassen();
    }
    // A deal that ignored the random numbers would give the same arrangement for all six seeds.
    EXPECT_GT(belegungen.size(), 1u);
}

TEST_F(Einzelfragen, ohnePanelLaeuftDieUebungGleich) {
    einzelfragen("A? // a\r\nB? // b");
    // Started without a panel, the run must still count, finish and send one report for each
    // answer.
    ASSERT_TRUE(los(false));
    klick(karte(true));
    klick(karte(true));
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Fertig);
    EXPECT_EQ(berichte.size(), 2u);
    // The third value of a report's action is the number of the card chosen, here the first answer
    // of the deck.
    EXPECT_EQ(berichte[0].aktion.at(2).toInt(), vomTyp(typ::EinzelAntwort)[0]);
}

TEST_F(Einzelfragen, ohneRueckmeldungGibtEsWederTexteNochPausen) {
    einzelfragen("A? // a\r\nB? // b\r\nC? // c");
    // The run is set up step by step here instead of with los, because the observer has to be
    // registered before StartUebung.
    neu();
    lauf->panelSetzen(&panel);
    // As a series without feedback sets them.
    struct OhneRueckmeldung : Uebungsbeobachter {
        // Changes the options of the run while it starts, after the values of the dialogs; index 2
        // switches off the feedback for right and for wrong answers.
        void optionenErgaenzen(UebDataTyp& u) override {
            u.ZuordnungRichtigItemIndex = 2;
            u.ZuordnungFalschItemIndex = 2;
        }
    } ohneRueckmeldung;
    lauf->beobachterAnmelden(&ohneRueckmeldung);
    ASSERT_TRUE(lauf->StartUebung(false, false, UebungsArten::Individual));
    const int erste = art().aktuellesZiel();
    klick(karte(true));
    const int zweite = art().aktuellesZiel();
    klick(karte(false));
    // The fake clock moves with the feedback pauses, so 0 means there was none.
    EXPECT_EQ(ui.uhr, 0);
    EXPECT_TRUE(panel.rueckmeldungen.isEmpty());
    // A right answer gets a status of its own in such a run, while a wrong one is marked as in a
    // run with feedback.
    EXPECT_EQ(status(erste), DeckStatus::OhneRueckmeldung);
    EXPECT_EQ(status(zweite), DeckStatus::FalschBeantwortet);
}

} // namespace
