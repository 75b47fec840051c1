/*
 * Checks the basket exercise, in which cards are sorted into numbered baskets and judged at once.
 * The fixture builds a table whose columns are the baskets; changes to the document or the start
 * values belong before los(), which sets up the run from them. Some tests call zuordnen with a
 * basket number directly, others go through karteGreifen, karteZiehen and karteLoslassen in that
 * order, so that the position on the panel decides. Results are read from the score, the card
 * states, the report lines and the recording panel.
 */
#include "FragenFixture.h"
#include "exercise/Clusteruebung.h"
#include "exercise/Vergleichsbezeichnung.h"

using namespace kreidolin;
using namespace kreidolin::test;

namespace {

struct Cluster : FragenFixture {
    Cluster() {
        // Basket titles in the first row (fixed texts), cards below; "Ei" in both baskets.
        tabelle(dok::Cluster, {{{"Tiere", 0}, {"Pflanzen", 0}},
                               {{"Hund", 1}, {"Rose", 1}},
                               {{"Katze", 1}, {"Ei", 1}},
                               {{"Ei", 1}, {"", 1}}});
    }
    // For use after los() has started a cluster run; for another kind of exercise the cast would
    // give null.
    Clusteruebung& art() { return *dynamic_cast<Clusteruebung*>(lauf->art()); }
    // Returns the object index, or -1 if nothing matches. The text alone is not enough because
    // "Ei" lies in both baskets: karte("Ei", 2) takes the one marked "Korb#2".
    int karte(const QString& text, int korb) {
        for (std::size_t i = 0; i < dok.Objekte.size(); ++i)
            if (dok.Objekte[i].Cap == text &&
                dok.Objekte[i].BildKenn == QStringLiteral("Korb#%1").arg(korb))
                return int(i);
        return -1;
    }
};

TEST_F(Cluster, korbtitelWerdenNieAbgefragt) {
    ASSERT_TRUE(los());
    // The table has 8 cells; less the 2 titles and the empty cell, 5 cards are left to ask.
    EXPECT_EQ(ueb().AbfragenUebung, 5);
    EXPECT_EQ(status(mitText(typ::ClusterFixText, "Tiere")), DeckStatus::Verdeckt);
    EXPECT_EQ(panel.anweisung, "Ziehe die Kärtchen in den jeweils richtigen Korb!");
    EXPECT_EQ(art().ziehbareKarten().size(), 5u);
    for (int k : art().ziehbareKarten())
        EXPECT_EQ(o(k).Nummer, 0) << "every position shows \"?\"";
}

TEST_F(Cluster, gleicherTextIstNurImEigenenKorbRichtig) {
    ASSERT_TRUE(los());
    const int eiTiere = karte("Ei", 1), eiPflanzen = karte("Ei", 2);
    struct Fall {
        int karte, korb;
        bool richtig;
    };
    // The wrong baskets come first, because a right assignment settles the card and takes it out
    // of play.
    for (const Fall& f : {Fall{eiTiere, 2, false}, Fall{eiPflanzen, 1, false},
                          Fall{eiTiere, 1, true}, Fall{eiPflanzen, 2, true}}) {
        const double vorher = ueb().Richtig;
        art().zuordnen(f.karte, f.korb);
        EXPECT_EQ(ueb().Richtig - vorher, f.richtig ? 1.0 : 0.0) << f.karte << " in " << f.korb;
    }
    EXPECT_EQ(ueb().Fehlversuche, 2.0);
    // This card was tried twice, once wrongly and once rightly, which leaves 1 in both counters.
    EXPECT_EQ(o(eiTiere).UebWert1, 1);
    EXPECT_EQ(o(eiTiere).UebWert2, 1);
    EXPECT_EQ(
        zeilen().mid(1, 3),
        (QStringList{"FALSCH - Text-/Bildkärtchen \"Ei\" wird dem falschen Korb zugeordnet",
                     "FALSCH - Text-/Bildkärtchen \"Ei\" wird dem falschen Korb zugeordnet",
                     "RICHTIG - Text-/Bildkärtchen \"Ei\" wird dem richtigen Korb zugeordnet"}));
}

TEST_F(Cluster, eineRichtigeKarteNimmtDenUnterstenOffenenPlatzIhresKorbs) {
    ASSERT_TRUE(los());
    const int hund = karte("Hund", 1), katze = karte("Katze", 1), ei = karte("Ei", 1);
    // The heights are read before the assignment because the two cards swap places: "Hund" takes
    // the lowest open place, held by "Ei", and "Ei" moves up to where "Hund" was.
    const double yHund = o(hund).Ky, yEi = o(ei).Ky;
    art().zuordnen(hund, 1);
    EXPECT_DOUBLE_EQ(o(hund).Ky, yEi);
    EXPECT_DOUBLE_EQ(o(ei).Ky, yHund);
    EXPECT_EQ(status(hund), DeckStatus::Sichtbar);
    EXPECT_FALSE(panel.karten.count(hund)) << "the dragged card is removed";
    const double yKatze = o(katze).Ky;
    art().zuordnen(katze, 1); // katze is now the lowest open card of its basket
    // A larger Ky lies further down, so the lowest open place is the maximum of the two cards
    // still open. If "Katze" already holds it, nothing has to move.
    EXPECT_DOUBLE_EQ(o(katze).Ky, std::max(yKatze, o(ei).Ky));
    EXPECT_LT(o(ei).Ky, o(katze).Ky);
}

TEST_F(Cluster, eineKarteNebenAllenKoerbenBleibtLiegen) {
    dok.Header.EinrueckRand = {0.1, 0.1, 0.1, 0.1};
    // The baskets are laid out from the margins, so they must be made anew after the margins
    // change and before the run starts.
    ErzeugeKoerbe(dok, QSize(870, 600));
    ASSERT_TRUE(los());
    const int rose = karte("Rose", 2);
    // Baskets count from 1, and 0 stands for no basket: the call succeeds, yet nothing is reported
    // or scored.
    EXPECT_TRUE(art().zuordnen(rose, 0));
    EXPECT_TRUE(berichte.empty());
    // Dragged by the panel into the left margin of the page: no basket is framed.
    lauf->art()->karteGreifen(rose);
    const QPoint start = panel.karten[rose].lage.topLeft();
    // karteZiehen expects the distance from where the card was picked up, not a target. Taking off
    // the start position puts the corner at exactly (0, 300).
    lauf->art()->karteZiehen(rose, QPoint(-start.x(), 300 - start.y()));
    EXPECT_EQ(art().korbUnterKarte(), -1);
    EXPECT_FALSE(panel.korbrahmen);
    lauf->art()->karteLoslassen(rose);
    EXPECT_TRUE(berichte.empty());
    EXPECT_EQ(panel.karten[rose].lage.topLeft(), QPoint(0, 300)) << "stays where it was dropped";
    EXPECT_EQ(ueb().Richtig + ueb().Fehlversuche, 0.0);
}

TEST_F(Cluster, derKorbUnterDerKartenmitteWirdGerahmtUndBeurteilt) {
    dok.Header.EinrueckRand = {0.1, 0.1, 0.1, 0.1};
    ErzeugeKoerbe(dok, QSize(870, 600));
    ASSERT_TRUE(los());
    const QRect rahmen = KorbRahmen(dok, 2, panel.bild);
    // Basket 2 spans 0.5 .. 0.9 of 1415 pixels, inset by 7 on the left and 6 on the right.
    EXPECT_EQ(rahmen.left(), 708 + 7);
    // QRect::right() is the last pixel inside, hence the + 1 to get the edge: 0.9 of 1415 is
    // 1273.5, rounded to 1274, less 6 gives 1268. Top and bottom have no inset, so 0.1 and 0.9 of
    // 900 stay 90 and 810.
    EXPECT_EQ(rahmen.right() + 1, 1274 - 6);
    EXPECT_EQ(rahmen.top(), 90);
    EXPECT_EQ(rahmen.bottom() + 1, 810);

    const int hund = karte("Hund", 1);
    lauf->art()->karteGreifen(hund);
    const QRect lage = panel.karten[hund].lage;
    // The distance between the two centres brings the middle of the card onto the middle of the
    // basket, and that middle decides which basket is meant.
    const QPoint ziel = rahmen.center() - lage.center();
    lauf->art()->karteZiehen(hund, ziel);
    EXPECT_EQ(art().korbUnterKarte(), 2);
    EXPECT_EQ(panel.korbrahmen, rahmen);
    lauf->art()->karteLoslassen(hund);
    EXPECT_FALSE(panel.korbrahmen);
    EXPECT_EQ(ueb().Fehlversuche, 1.0);
    // A wrong basket sends the card back to its start, unlike a drop beside the baskets, which
    // leaves it lying.
    EXPECT_EQ(panel.karten[hund].lage, lage) << "flown back home";
}

TEST_F(Cluster, einzelabfrageZeigtEineKarteUndNimmtEineFalscheSpaeterWieder) {
    start.werte.AbfrageModus = 1;
    ASSERT_TRUE(los());
    EXPECT_EQ(panel.anweisung, "Ziehe das Kärtchen in den richtigen Korb!");
    ASSERT_EQ(art().ziehbareKarten().size(), 1u);
    const int erste = art().ziehbareKarten()[0];
    EXPECT_EQ(zeilen().at(1), QStringLiteral("Text-/Bildkärtchen \"%1\" soll dem richtigen Korb "
                                             "zugeordnet werden")
                                  .arg(o(erste).Cap));
    const int falsch = o(erste).BildKenn == "Korb#1" ? 2 : 1;
    art().zuordnen(erste, falsch);
    ASSERT_EQ(art().ziehbareKarten().size(), 1u);
    // The wrongly placed card stays open and will be asked again, but another open card gets its
    // turn first.
    EXPECT_NE(art().ziehbareKarten()[0], erste);
    EXPECT_EQ(status(erste), DeckStatus::Offen);
}

TEST_F(Cluster, eineBildkarteTraegtDieKorbkennung) {
    // Row and column count from 0, so this is the empty cell below "Ei" in the second basket. The
    // picture turns it into a card; having no text, it is named after its basket in the reports.
    lueckentabellearrtyp& z = dok.Header.zelle(3, 1);
    z.Zellenart = 3;
    z.Zellenbild = QImage(20, 20, QImage::Format_ARGB32);
    ErzeugeKoerbe(dok, QSize(870, 600));
    ASSERT_TRUE(los());
    const int bild = vomTyp(typ::ClusterAbfrageBild).at(0);
    EXPECT_EQ(o(bild).Cap, "Korb#2 (Bildkennung)");
    art().zuordnen(bild, 1);
    EXPECT_EQ(zeilen().at(1), "FALSCH - Text-/Bildkärtchen \"Korb#2 (Bildkennung)\" wird dem "
                              "falschen Korb zugeordnet");
}

} // namespace
