/*
 * Exercises the connection game by building a word table, starting a run and then connecting
 * elements, either with presses as a pupil makes them or by handing two elements straight to the
 * check. Each test then reads the result from several sides: the objects' status and line width,
 * the cards on the test panel, the log lines, the reports and the score. Objects are found by
 * their text, which works because no word occurs twice. A table has to be built before the run is
 * started, and the exercise object can be used only after that start.
 */
#include "FragenFixture.h"
#include "exercise/Kreuzverbindungsuebung.h"
#include "exercise/Vergleichsbezeichnung.h"

using namespace kreidolin;
using namespace kreidolin::test;

namespace {

struct Kreuzverbindung : FragenFixture {
    // Each row holds a German word and its English partner, so row j is pair j + 1. The word lists
    // have five entries, so n must not exceed 5.
    void paare(int n) {
        std::vector<std::vector<std::pair<QString, int>>> zeilen;
        const QStringList de{"Hund", "Katze", "Pferd", "Kuh", "Maus"};
        const QStringList en{"dog", "cat", "horse", "cow", "mouse"};
        for (int j = 0; j < n; ++j)
            zeilen.push_back({{de[j], 1}, {en[j], 1}});
        tabelle(dok::Kreuzverbindung, zeilen);
    }
    // The cast result is dereferenced unchecked, so this may be called only while a run of this
    // kind of exercise is started.
    Kreuzverbindungsuebung& art() { return *dynamic_cast<Kreuzverbindungsuebung*>(lauf->art()); }
    int element(const QString& text) { return mitText(typ::KreuzAbfrageText, text); }
    bool verbinde(const QString& a, const QString& b) {
        return art().zuordnen(element(a), element(b));
    }
    // Compares the current height with the stored one exactly; that holds because an element put
    // back gets the very same value.
    bool daheim(int rechts) { return o(rechts).Ky == o(rechts).Sy; }
};

// A plain shuffle of two elements would leave them in place about half the time. Eight seeds with
// two pairs show that the swap is forced, while a single pair has nothing to swap with.
TEST_F(Kreuzverbindung, einPaarBleibtZweiPaareWerdenImmerGetauscht) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        for (int n : {1, 2}) {
            // The rounds share one document, so the old elements must go before the next table is
            // built.
            dok.Objekte.clear();
            paare(n);
            neu();
            lauf->panelSetzen(&panel);
            // The start does the shuffling, so the seed has to be set before it.
            lauf->zufall().seed(seed);
            ASSERT_TRUE(lauf->StartUebung(false, false, UebungsArten::Individual));
            EXPECT_EQ(ueb().OffenePositionen, n);
            EXPECT_EQ(daheim(element("dog")), n == 1) << "seed " << seed << ", " << n << " pairs";
            if (n == 2) EXPECT_FALSE(daheim(element("cat")));
            lauf->uebungsansichtVerlassen();
        }
    }
}

// The element is the target, not only its small square.
TEST_F(Kreuzverbindung, dasElementIstDasZiel) {
    // The outlines are set by hand so that the points are known: x 0.2 lies in "Hund" (0.1 to
    // 0.3), 0.7 in "dog" (0.6 to 0.8) and 0.45 in the gap between them.
    paare(2);
    ASSERT_TRUE(los());
    o(element("Hund")).Umriss = {0.1, 0.2, 0.3, 0.3};
    o(element("dog")).Umriss = {0.6, 0.2, 0.8, 0.3};
    EXPECT_EQ(art().karteAnStelle(0.2, 0.25), element("Hund"));
    EXPECT_EQ(art().karteAnStelle(0.45, 0.25), -1);
    klick(art().karteAnStelle(0.2, 0.25));
    klick(art().karteAnStelle(0.7, 0.25));
    EXPECT_EQ(ueb().Richtig, 1.0);
    EXPECT_EQ(art().karteAnStelle(0.2, 0.25), -1) << "connected elements are done";
}

TEST_F(Kreuzverbindung, startOeffnetDieElementeOhneLinienMitKleinenKarten) {
    paare(3);
    ASSERT_TRUE(los());
    EXPECT_EQ(panel.anweisung, "Klicke zusammengehörige Elemente nacheinander an, um diese mit "
                               "einer Linie zu verbinden!");
    for (const QString& t : {"Hund", "dog"}) {
        const int e = element(t);
        EXPECT_EQ(status(e), DeckStatus::VerbindungOffen);
        EXPECT_EQ(o(e).Sline, 0);
        const QRect lage = panel.karten.at(e).lage;
        EXPECT_EQ(lage.size(), QSize(40, 40));
        // A left card starts 9 pixels right of its anchor. A right card is 40 wide and starts 50
        // pixels left of its anchor, which leaves 10 pixels free. Both are centred on the anchor's
        // height.
        const int ankerX = qRound(o(e).Kx * panel.bild.width());
        EXPECT_EQ(lage.left(), t == QStringLiteral("Hund") ? ankerX + 9 : ankerX - 50);
        EXPECT_EQ(lage.top(), qRound(o(e).Ky * panel.bild.height()) - 20);
        EXPECT_TRUE(panel.karten.at(e).anklickbar);
    }
}

TEST_F(Kreuzverbindung, zweiKlicksInEinerSpalteVerschiebenDieAuswahl) {
    paare(3);
    ASSERT_TRUE(los());
    klick(element("Hund"));
    EXPECT_EQ(art().auswahl(), element("Hund"));
    EXPECT_EQ(panel.karten[element("Hund")].bild.text, "X");
    EXPECT_EQ(panel.karten[element("Hund")].farbe, Farbe(0x00C0FF));
    klick(element("Katze"));
    EXPECT_EQ(art().auswahl(), element("Katze"));
    EXPECT_EQ(panel.karten[element("Hund")].bild.text, "");
    EXPECT_FALSE(panel.karten[element("Hund")].farbe);
    klick(element("Katze")); // the same element again: still the selection
    EXPECT_EQ(art().auswahl(), element("Katze"));
    // Presses within one column only move the selection; nothing is checked until an element of
    // the other column follows.
    EXPECT_TRUE(berichte.empty());
    klick(element("cat"));
    ASSERT_EQ(berichte.size(), 1u);
    EXPECT_TRUE(berichte[0].richtig);
}

TEST_F(Kreuzverbindung, einRichtigesPaarZeigtSeineLinieEinFalschesBleibtOffen) {
    paare(3);
    ASSERT_TRUE(los());
    // A wrong pair counts as one failed try, but both of its elements record it, which a later
    // partial repetition depends on.
    verbinde("Hund", "cat");
    EXPECT_EQ(zeilen().at(1), "FALSCH - \"Hund\" wird mit \"cat\" verbunden");
    EXPECT_EQ(ueb().Fehlversuche, 1.0);
    for (const QString& t : {"Hund", "cat"}) {
        EXPECT_EQ(status(element(t)), DeckStatus::VerbindungOffen);
        EXPECT_EQ(o(element(t)).UebWert1, 1);
        EXPECT_EQ(o(element(t)).UebWert2, 1);
        EXPECT_FALSE(panel.karten[element(t)].farbe) << "marks cleared";
    }
    EXPECT_EQ(art().auswahl(), -1);

    verbinde("dog", "Hund"); // from the right column too
    EXPECT_EQ(zeilen().at(2), "RICHTIG - \"dog\" wird mit \"Hund\" verbunden");
    // Only the right element carries the line, whichever of the two was pressed first.
    EXPECT_EQ(o(element("dog")).Sline, 5);
    EXPECT_EQ(o(element("Hund")).Sline, 0);
    EXPECT_EQ(status(element("dog")), DeckStatus::Sichtbar);
    EXPECT_EQ(status(element("Hund")), DeckStatus::Sichtbar);
    EXPECT_FALSE(panel.karten[element("dog")].sichtbar);
    EXPECT_EQ(ueb().OffenePositionen, 2);
    // The record names the element without a question number: the left one.
    EXPECT_EQ(berichte.back().ziel, element("Hund"));
    EXPECT_EQ(berichte.back().aktion.at(2).toInt(), element("Hund"));
    EXPECT_EQ(berichte.front().ziel, element("Hund"));

    verbinde("Katze", "cat");
    verbinde("Pferd", "horse");
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Fertig);
    EXPECT_EQ(ueb().Richtig, 3.0);
}

TEST_F(Kreuzverbindung, einBildelementHeisstNachSeinemPaar) {
    paare(2);
    // Row 1, column 1 counted from 0 is the place of "cat", the second pair, hence "Paar#2" in the
    // log.
    lueckentabellearrtyp& z = dok.Header.zelle(1, 1);
    z.Zellenart = 3;
    z.Zellenbild = QImage(20, 20, QImage::Format_ARGB32);
    ErzeugeKreuzverbindung(dok, QSize(870, 600));
    ASSERT_TRUE(los());
    const int bild = vomTyp(typ::KreuzAbfrageBild).at(0);
    art().zuordnen(element("Hund"), bild);
    EXPECT_EQ(zeilen().at(1), "FALSCH - \"Hund\" wird mit \"Paar#2 (Bildkennung)\" verbunden");
}

TEST_F(Kreuzverbindung, dasVerlassenDerAnsichtStelltDieSpalteWiederHer) {
    paare(4);
    ASSERT_TRUE(los());
    verbinde("Hund", "dog");
    // The answer must be queued before the press, because leaving a running exercise asks for
    // confirmation.
    ui.bestaetigungen.push_back(true);
    lauf->Lernkarte1Click();
    ASSERT_EQ(ui.texte("bestaetigung").size(), 1);
    EXPECT_EQ(szene.AnsichtModus, ansicht::Lernansicht);
    // "dog" is already connected and the other three are still open; leaving must bring all four
    // home with their lines shown.
    for (const QString& t : {"dog", "cat", "horse", "cow"}) {
        const int e = element(t);
        ASSERT_GE(e, 0);
        EXPECT_TRUE(daheim(e)) << t.toStdString();
        EXPECT_EQ(o(e).Sline, 5);
        EXPECT_EQ(status(e), DeckStatus::Sichtbar);
    }
}

TEST_F(Kreuzverbindung, teilwiederholungFragtNurDieFalschVerbundenenPaare) {
    paare(3);
    ASSERT_TRUE(los());
    OffenesEnde ende; // the end window stays open
    lauf->endeSetzen(&ende);
    // This one mistake touches two pairs, through "Hund" and through "cat". So "Katze" with "cat"
    // is asked again although it was connected rightly at once, and 2 of the 3 pairs come back.
    verbinde("Hund", "cat");
    verbinde("Hund", "dog");
    verbinde("Katze", "cat");
    verbinde("Pferd", "horse");
    ASSERT_EQ(ueb().EndeGrund, EndeGruende::Fertig);
    ASSERT_TRUE(lauf->StartUebung(false, true, UebungsArten::Individual));
    EXPECT_EQ(ueb().AbfragenUebung, 2);
    EXPECT_EQ(ueb().AbfragenGesamt, 3);
    EXPECT_EQ(status(element("Pferd")), DeckStatus::Sichtbar);
    EXPECT_EQ(status(element("Hund")), DeckStatus::VerbindungOffen);
    EXPECT_EQ(status(element("cat")), DeckStatus::VerbindungOffen);
}

} // namespace
