#include "exercise/Tastenfuehrung.h"
#include "FragenFixture.h"
#include "exercise/Clusteruebung.h"
#include "exercise/Einzelfragenuebung.h"
#include "exercise/Kreuzverbindungsuebung.h"
#include "exercise/MultipleChoiceUebung.h"
#include "exercise/Vergleichsbezeichnung.h"
#include "exercise/Zuordnungsuebung.h"

using namespace kreidolin;
using namespace kreidolin::test;

namespace {

// Runs of every kind that chooses, by keyboard alone.
struct Tastatur : FragenFixture {
    std::unique_ptr<Tastenfuehrung> tasten;
    bool start() {
        if (!los()) return false;
        tasten = std::make_unique<Tastenfuehrung>(*lauf);
        return true;
    }
    bool taste(Taste t, int ziffer = 0) { return tasten->taste(t, ziffer); }
    // Tab until the keyboard stands on `ziel`; false when it never gets there.
    bool tabBis(int ziel) {
        for (int i = 0; i < 64; ++i) {
            if (tasten->fokus() == ziel) return true;
            if (!taste(Taste::Vor)) return false;
        }
        return tasten->fokus() == ziel;
    }
    QString text(int i) { return Vergleichsbezeichnung(o(i)); }
};

TEST_F(Tastatur, einzelfragenMitZiffernUndTabLeertaste) {
    einzelfragen(QStringLiteral("2 + 2? // 4\r\n3 + 3? // 6\r\n4 + 4? // 8\r\n"));
    ASSERT_TRUE(start());
    auto& art = *dynamic_cast<Einzelfragenuebung*>(lauf->art());
    // The number key chooses the card in that grid place.
    const auto karteAmPlatz = [&](const QString& loesung, bool richtig) {
        for (int k : art.gezeigteKarten())
            if ((text(k) == loesung) == richtig) return art.platz(k);
        return 0;
    };
    const QString erste = text(art.aktuellesZiel());
    ASSERT_TRUE(taste(Taste::Ziffer, karteAmPlatz(erste, true)));
    EXPECT_EQ(ueb().Richtig, 1.0);
    EXPECT_FALSE(taste(Taste::Ziffer, 9)) << "no ninth card";
    // Tab to the wrong answer, Space.
    const QString zweite = text(art.aktuellesZiel());
    int falsch = -1;
    for (int k : art.gezeigteKarten())
        if (text(k) != zweite) falsch = k;
    ASSERT_TRUE(tabBis(falsch));
    EXPECT_EQ(panel.fokus, falsch);
    ASSERT_TRUE(taste(Taste::Waehlen));
    EXPECT_EQ(ueb().Fehlversuche, 1.0);
}

TEST_F(Tastatur, multipleChoiceKreuztMitZiffernUndWeiterMitEnter) {
    mcFragen({QStringLiteral("\"Säugetiere?\", \"+Hund\r\n+Katze\r\n-Hai\"")});
    ASSERT_TRUE(start());
    auto& art = *dynamic_cast<MultipleChoiceUebung*>(lauf->art());
    const std::vector<int> boxen = art.antwortboxen();
    ASSERT_EQ(boxen.size(), 3u);
    // Boxes in the order they stand; the third is the wrong one.
    ASSERT_TRUE(taste(Taste::Ziffer, 1));
    ASSERT_TRUE(taste(Taste::Vor));
    ASSERT_TRUE(taste(Taste::Waehlen));
    EXPECT_TRUE(art.angekreuzt(boxen[0]));
    EXPECT_TRUE(art.angekreuzt(boxen[1]));
    EXPECT_FALSE(art.angekreuzt(boxen[2]));
    ASSERT_TRUE(taste(Taste::Bestaetigen));
    EXPECT_EQ(ueb().Richtig, 1.0);
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Fertig);
}

TEST_F(Tastatur, kreuzverbindungMitTabUndLeertaste) {
    tabelle(dok::Kreuzverbindung, {{{"Hund", 1}, {"dog", 1}}, {{"Katze", 1}, {"cat", 1}}});
    ASSERT_TRUE(start());
    const int hund = mitText(typ::KreuzAbfrageText, "Hund");
    const int dog = mitText(typ::KreuzAbfrageText, "dog");
    ASSERT_TRUE(tabBis(hund));
    ASSERT_TRUE(taste(Taste::Waehlen));
    ASSERT_TRUE(tabBis(dog));
    ASSERT_TRUE(taste(Taste::Waehlen));
    EXPECT_EQ(ueb().Richtig, 1.0);
    // The pair is closed: the keyboard no longer reaches it.
    EXPECT_FALSE(tabBis(hund));
}

TEST_F(Tastatur, karteNehmenZurPositionUndAblegen) {
    const int ast = objekt(typ::AbfrageBeschriftung, "Ast", 0.2, 0.2);
    const int blatt = objekt(typ::AbfrageBeschriftung, "Blatt", 0.5, 0.5);
    ASSERT_TRUE(start());
    auto& art = *dynamic_cast<Zuordnungsuebung*>(lauf->art());
    const auto karteMit = [&](const QString& t) {
        for (int k : art.ziehbareKarten())
            if (text(k) == t) return k;
        return -1;
    };
    // Take "Blatt", walk to the position of "Ast": a failed attempt, judged as a drop there.
    ASSERT_TRUE(tabBis(karteMit("Blatt")));
    ASSERT_TRUE(taste(Taste::Waehlen));
    EXPECT_EQ(art.genommeneKarte(), karteMit("Blatt"));
    ASSERT_TRUE(tabBis(ast));
    EXPECT_EQ(panel.markiert, o(ast).Umriss);
    ASSERT_TRUE(taste(Taste::Waehlen));
    EXPECT_EQ(ueb().Fehlversuche, 1.0);
    EXPECT_EQ(art.genommeneKarte(), -1);
    // Now right, with Enter standing for Space.
    ASSERT_TRUE(tabBis(karteMit("Blatt")));
    ASSERT_TRUE(taste(Taste::Bestaetigen));
    EXPECT_EQ(art.genommeneKarte(), karteMit("Blatt"));
    ASSERT_TRUE(tabBis(blatt));
    EXPECT_EQ(panel.markiert, o(blatt).Umriss);
    ASSERT_TRUE(taste(Taste::Waehlen));
    EXPECT_EQ(ueb().Richtig, 1.0);
    EXPECT_EQ(status(blatt), DeckStatus::Sichtbar);
}

TEST_F(Tastatur, genommeneKarteZeigtNichtAufIhreEigenePosition) {
    // Labels are card and position at once; "Blatt" lies below "Ast" in reading order.
    const int ast = objekt(typ::AbfrageBeschriftung, "Ast", 0.2, 0.2);
    const int blatt = objekt(typ::AbfrageBeschriftung, "Blatt", 0.5, 0.5);
    ASSERT_TRUE(start());
    auto& art = *dynamic_cast<Zuordnungsuebung*>(lauf->art());
    ASSERT_TRUE(tabBis(blatt));
    ASSERT_TRUE(taste(Taste::Waehlen));
    ASSERT_EQ(art.genommeneKarte(), blatt);
    // The walk starts at the first position, whichever card is in hand, and the card keeps
    // its frame so that the pupil sees what is carried.
    EXPECT_EQ(tasten->fokus(), ast);
    EXPECT_EQ(panel.markiert, o(ast).Umriss);
    EXPECT_EQ(panel.fokus, blatt);
    // Space at once is a drop on that first position, not a free right answer.
    ASSERT_TRUE(taste(Taste::Waehlen));
    EXPECT_EQ(ueb().Richtig, 0.0);
    EXPECT_EQ(ueb().Fehlversuche, 1.0);
    // Back among the cards, no card is framed as carried.
    EXPECT_EQ(art.genommeneKarte(), -1);
    EXPECT_EQ(panel.markiert, std::nullopt);
}

TEST_F(Tastatur, clusterKarteNehmenZumKorbUndAblegen) {
    tabelle(dok::Cluster, {{{"Tiere", 0}, {"Pflanzen", 0}}, {{"Hund", 1}, {"Rose", 1}}});
    ASSERT_TRUE(start());
    auto& art = *dynamic_cast<Clusteruebung*>(lauf->art());
    const int n = int(dok.Objekte.size());
    const int hund = mitText(typ::ClusterAbfrageText, "Hund");
    const int tiere = n + 1, pflanzen = n + 2;
    EXPECT_FALSE(tabBis(tiere)) << "no basket before a card is taken";
    // Take "Hund": now only the two baskets are reached, left to right.
    ASSERT_TRUE(tabBis(hund));
    ASSERT_TRUE(taste(Taste::Waehlen));
    EXPECT_EQ(art.genommeneKarte(), hund);
    EXPECT_EQ(art.tastenziele(), (std::vector<int>{tiere, pflanzen}));
    ASSERT_TRUE(tabBis(pflanzen));
    const auto rahmen = art.tastenzielUmriss(pflanzen);
    ASSERT_TRUE(rahmen);
    EXPECT_EQ(panel.markiert, rahmen);
    EXPECT_GT(rahmen->links, art.tastenzielUmriss(tiere)->links);
    // Dropped into the wrong basket: judged as a mouse drop there.
    ASSERT_TRUE(taste(Taste::Waehlen));
    EXPECT_EQ(ueb().Fehlversuche, 1.0);
    EXPECT_EQ(art.genommeneKarte(), -1);
    EXPECT_EQ(o(hund).UebWert1, 1);
    ASSERT_TRUE(tabBis(hund));
    ASSERT_TRUE(taste(Taste::Waehlen));
    ASSERT_TRUE(tabBis(tiere));
    ASSERT_TRUE(taste(Taste::Waehlen));
    EXPECT_EQ(ueb().Richtig, 1.0);
    EXPECT_EQ(status(hund), DeckStatus::Sichtbar);
    EXPECT_EQ(
        zeilen().mid(1, 2),
        (QStringList{"FALSCH - Text-/Bildkärtchen \"Hund\" wird dem falschen Korb zugeordnet",
                     "RICHTIG - Text-/Bildkärtchen \"Hund\" wird dem richtigen Korb zugeordnet"}));
}

} // namespace
