/*
 * Plays whole exercises in memory, both by dropping cards on positions and by typing labels. A
 * test places objects in the document, sets the options, starts the run and then makes moves;
 * afterwards it compares the cover states, the counters, the log and the reason for the end.
 * Objects and options have to be in place before the start, because the run builds its list of
 * cards and positions from them. Time comes from a clock that the tests move by hand, so limits
 * and durations need no waiting.
 */
#include <QRegularExpression>
#include <set>

#include "UebungsFixture.h"
#include "exercise/Vergleichsbezeichnung.h"

using namespace kreidolin;
using namespace kreidolin::test;

namespace {

// Adds an observer to the common fixture that keeps the report of each attempt, in order, so that
// a test can look at the record produced by a certain move.
struct Zuordnung : UebungsFixture {
    std::vector<Versuchsbericht> berichte;
    struct Mitschrift : Uebungsbeobachter {
        // A nested struct has no access to the object around it, so the constructor below hands it
        // this pointer before a run can report anything.
        Zuordnung* f;
        void versuch(const UebDataTyp&, const Versuchsbericht& b) override {
            f->berichte.push_back(b);
        }
    } mitschrift;

    Zuordnung() { mitschrift.f = this; }

    // The observer is registered between neu() and starten(), so it is in place before the first
    // attempt. Tests add their objects before calling this.
    bool los() {
        neu();
        lauf->beobachterAnmelden(&mitschrift);
        return starten();
    }
};

TEST_F(Zuordnung, zweiKartenGleicherBeschriftungPassenAufBeidePositionen) {
    const int a1 = objekt(typ::AbfrageBeschriftung, "Ast");
    const int a2 = objekt(typ::AbfrageBeschriftung, "Ast", 0.5, 0.5);
    ASSERT_TRUE(los());
    // An object's index stands for its card as well as for its position: the card comes first, the
    // target second. Card a1 on position a2 uncovers a2 and leaves a1 open, although the labels
    // are equal.
    art().zuordnen(a1, a2);
    EXPECT_EQ(status(a2), DeckStatus::Sichtbar);
    EXPECT_EQ(status(a1), DeckStatus::Offen);
    art().zuordnen(a2, a1);
    EXPECT_EQ(ueb().Richtig, 2.0);
    EXPECT_EQ(ueb().Fehlversuche, 0.0);
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Fertig);
}

TEST_F(Zuordnung, bildkarteOhneBildkennungPasstNurAufIhrePosition) {
    const int b1 = objekt(typ::AbfrageBild, "");
    const int b2 = objekt(typ::AbfrageBild, "", 0.5, 0.5);
    const int k1 = objekt(typ::AbfrageBild, "", 0.2, 0.7);
    const int k2 = objekt(typ::AbfrageBild, "", 0.7, 0.7);
    // The marking has to be set before the start, which turns "Igel" into the label "Igel
    // (Bildkennung)".
    for (int i : {k1, k2})
        dok.Objekte[std::size_t(i)].BildKenn = "Igel";
    ASSERT_TRUE(los());
    EXPECT_TRUE(dok.Objekte[std::size_t(b1)].Cap.endsWith(" (Zufallskennung für Bild)"));
    EXPECT_NE(dok.Objekte[std::size_t(b1)].Cap, dok.Objekte[std::size_t(b2)].Cap);
    EXPECT_EQ(dok.Objekte[std::size_t(k1)].Cap, "Igel (Bildkennung)");
    // Both pictures have no marking and received different random labels at the start, so one does
    // not fit the position of the other and the drop counts as a failure.
    art().zuordnen(b1, b2);
    EXPECT_EQ(ueb().Fehlversuche, 1.0);
    art().zuordnen(k1, k2); // the same identity: interchangeable
    EXPECT_EQ(status(k2), DeckStatus::Sichtbar);
    EXPECT_EQ(ueb().Richtig, 1.0);
}

TEST_F(Zuordnung, rotesKreuzSchliesstDiePositionEndgueltig) {
    // With this value a wrong drop costs the position: it is crossed out and takes no more cards.
    start.werte.ZuordnungFalsch = 1;
    const int a = objekt(typ::AbfrageBeschriftung, "Ast");
    const int b = objekt(typ::AbfrageBeschriftung, "Baum", 0.5, 0.5);
    ASSERT_TRUE(los());
    // The target is closed, not the position of the dropped card: "Baum" can still be placed on
    // its own position afterwards.
    art().zuordnen(b, a);
    EXPECT_EQ(status(a), DeckStatus::RotesKreuz);
    EXPECT_EQ(ablauf().last(),
              "FALSCH - Text-/Bildkärtchen \"Baum\" wird der Position von \"Ast\" zugeordnet");
    // No further attempt at the closed position.
    art().zuordnen(a, a);
    EXPECT_EQ(ueb().Richtig, 0.0);
    EXPECT_EQ(ueb().Fehlversuche, 1.0);
    art().zuordnen(b, b);
    // A crossed position counts as settled. With "Ast" crossed out and "Baum" uncovered none is
    // open, so the run ends as finished even though one card was never placed.
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Fertig);
    EXPECT_EQ(ueb().OffenePositionen, 0);
    // The card "Ast" is still in the column: it has no position left.
    EXPECT_EQ(art().ziehbareKarten(), std::vector<int>{a});
}

TEST_F(Zuordnung, einzelkarteKommtNachFehlversuchImZyklusWieder) {
    start.werte.AbfrageModus = abfragemodus::EinzelKarte;
    const int a = objekt(typ::AbfrageBeschriftung, "Ast");
    const int b = objekt(typ::AbfrageBeschriftung, "Baum", 0.5, 0.5);
    const int c = objekt(typ::AbfrageBeschriftung, "Zweig", 0.7, 0.7);
    ASSERT_TRUE(los());
    EXPECT_EQ(art().ziehbareKarten(), std::vector<int>{a}); // alphabetical, one at a time
    EXPECT_EQ(ablauf().last(),
              "Text-/Bildkärtchen \"Ast\" soll der richtigen Position zugeordnet werden");
    // The wrong drop leaves both positions open and moves "Ast" to the end of the round: "Baum"
    // and "Zweig" come first, then "Ast" again.
    art().zuordnen(a, b);
    EXPECT_EQ(art().ziehbareKarten(), std::vector<int>{b});
    art().zuordnen(b, b);
    // The last log entry is already the prompt for the next card, so the verdict on this one
    // stands just before it.
    EXPECT_EQ(ablauf()[ablauf().size() - 2],
              "RICHTIG - Text-/Bildkärtchen \"Baum\" wird richtig zugeordnet");
    EXPECT_EQ(art().ziehbareKarten(), std::vector<int>{c});
    art().zuordnen(c, c);
    EXPECT_EQ(art().ziehbareKarten(), std::vector<int>{a}); // the wrong card again
    EXPECT_EQ(ueb().OffenePositionen, 1);
    art().zuordnen(a, a);
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Fertig);
}

TEST_F(Zuordnung, letzteOffeneEinzelkarteKommtSofortWieder) {
    start.werte.AbfrageModus = abfragemodus::EinzelKarte;
    start.werte.ZuordnungFalsch = 1;
    const int a = objekt(typ::AbfrageBeschriftung, "Ast");
    const int b = objekt(typ::AbfrageBeschriftung, "Baum", 0.5, 0.5);
    ASSERT_TRUE(los());
    art().zuordnen(a, -1); // a drop beside every position is no attempt
    EXPECT_EQ(ueb().Fehlversuche, 0.0);
    art().zuordnen(a, b); // closes "Baum": "Ast" is the only open card
    EXPECT_EQ(ueb().Fehlversuche, 1.0);
    EXPECT_EQ(art().ziehbareKarten(), std::vector<int>{a});
    // The prompt is written again although the card is the same as before the failed attempt.
    EXPECT_EQ(ablauf().last(),
              "Text-/Bildkärtchen \"Ast\" soll der richtigen Position zugeordnet werden");
}

// Two gaps and two wrong words that belong to no gap. One of the wrong words, "fuhr", has the same
// text as a gap, so that only its type can tell them apart.
struct Luecken : Zuordnung {
    int fuhr, sahen, falsch1, falsch2;
    Luecken() {
        dok.Header.DokTyp = dok::Lueckentext;
        dok.Header.DokUnterTyp = dok::UnterLueckentextFalsch;
        fuhr = objekt(typ::Lueckenfeld, "fuhr", 0.1, 0.1);
        sahen = objekt(typ::Lueckenfeld, "sahen", 0.5, 0.1);
        falsch1 = objekt(typ::Falschwort, "lief");
        falsch2 = objekt(typ::Falschwort, "fuhr");
    }
};

TEST_F(Luecken, falschwortBleibtImmerFalschUndInDerSpalte) {
    ASSERT_TRUE(los());
    EXPECT_EQ(ueb().AnzFalschwoerter, 2);
    // Wrong words take a place in the list too: two gaps and two wrong words make four entries.
    EXPECT_EQ(lauf->liste().size(), 4u);
    art().zuordnen(falsch1, fuhr);
    // Even a wrong word that reads like the gap is wrong.
    art().zuordnen(falsch2, fuhr);
    EXPECT_EQ(ueb().Fehlversuche, 2.0);
    EXPECT_EQ(ablauf().last(),
              "FALSCH - Lückentext \"fuhr\" wird der Lücke von \"fuhr\" zugeordnet");
    // Two failures have not closed the gap here, unlike in the runs with ZuordnungFalsch = 1, so
    // its own card still fits.
    art().zuordnen(fuhr, fuhr);
    art().zuordnen(sahen, sahen);
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Fertig);
    const std::vector<int> rest = art().ziehbareKarten();
    // Compared as sets, because the order of the two words in the column does not matter here.
    EXPECT_EQ(std::set<int>(rest.begin(), rest.end()), (std::set<int>{falsch1, falsch2}));
}

TEST_F(Luecken, einzelpositionBeginntBeiDerErstenPositionUndNimmtNurSie) {
    start.werte.AbfrageModus = abfragemodus::EinzelPosition;
    start.werte.Zuordnungsziele = 1; // shuffled: wrong words may come first
    ASSERT_TRUE(los());
    // The order is shuffled, so either gap may come first. The rest of the test derives its
    // expected texts and the other gap from this value and holds for both cases.
    const int erste = art().markiertesZiel();
    ASSERT_GE(erste, 0);
    const int andere = erste == fuhr ? sahen : fuhr;
    EXPECT_EQ(ablauf()[1],
              QStringLiteral("Der Lücke \"%1\" soll der richtige Lückentext zugeordnet werden")
                  .arg(dok.Objekte[std::size_t(erste)].Cap));
    art().zuordnen(andere, andere); // not the marked position: no attempt
    EXPECT_EQ(ueb().Richtig, 0.0);
    art().zuordnen(erste, erste);
    // Entry 2 follows the prompt in entry 1 directly, which also shows that the ignored drop wrote
    // nothing to the log.
    EXPECT_EQ(ablauf()[2], QStringLiteral("RICHTIG - Der Lücke \"%1\" wird der richtige Lückentext "
                                          "zugeordnet")
                               .arg(dok.Objekte[std::size_t(erste)].Cap));
    EXPECT_EQ(art().markiertesZiel(), andere);
}

TEST_F(Zuordnung, ordnungUndNummernDerSpalten) {
    dok.Header.DokTyp = dok::Zuordnung;
    // The last two arguments are the horizontal and the vertical place. The objects are created in
    // an order that matches neither the expected cards nor the expected positions, except for the
    // first card.
    const int unten = objekt(typ::AbfrageBeschriftung, "apfel", 0.1, 0.9);
    const int rechts = objekt(typ::AbfrageBeschriftung, "Zitrone", 0.8, 0.2);
    const int links = objekt(typ::AbfrageBeschriftung, "Birne", 0.2, 0.2);
    ASSERT_TRUE(los());
    std::vector<int> karten, ziele;
    for (const AbfrageEintrag& e : lauf->liste()) {
        karten.push_back(e.karte);
        ziele.push_back(e.ziel);
    }
    // A plain comparison of character codes would put the lower-case "apfel" behind "Zitrone".
    EXPECT_EQ(karten, (std::vector<int>{unten, links, rechts})); // without regard to case
    // "Birne" and "Zitrone" share the height 0.2, so 0.2 against 0.8 across decides; "apfel" at
    // height 0.9 comes last. The numbers checked below count this order from 1.
    EXPECT_EQ(ziele, (std::vector<int>{links, rechts, unten}));  // top to bottom, left to right
    EXPECT_EQ(dok.Objekte[std::size_t(links)].Nummer, 1);
    EXPECT_EQ(dok.Objekte[std::size_t(unten)].Nummer, 3);
}

TEST_F(Zuordnung, fragezeichenUndGeordnetNachText) {
    start.werte.Zuordnungsziele = 2;
    const int b = objekt(typ::AbfrageBeschriftung, "b", 0.1, 0.1);
    ASSERT_TRUE(los());
    // With this choice of targets the position gets no running number; 0 stands for none.
    EXPECT_EQ(dok.Objekte[std::size_t(b)].Nummer, 0);
}

TEST_F(Zuordnung, aktionssatzNachJedemVersuch) {
    const int a = objekt(typ::AbfrageBeschriftung, "Ast");
    const int b = objekt(typ::AbfrageBeschriftung, "Baum", 0.5, 0.5);
    ASSERT_TRUE(los());
    ueb().TeilnehmerKennung = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD";
    // Set after the start, so that the record shows a known time instead of the one the run noted
    // itself.
    ueb().StartZeit = QDateTime(QDate(2026, 3, 2), QTime(8, 5, 9));
    // The grade is the run's own, on the scale it started with (the default bounds).
    ui.uhr += 3000;
    // The clock has moved on by 3000 ms since the start, which appears as "00:03" in field 11.
    art().zuordnen(a, b);
    ASSERT_EQ(berichte.size(), 1u);
    const QStringList& s = berichte[0].aktion;
    ASSERT_EQ(s.size(), 15);
    EXPECT_EQ(s[0], "TN-AKTION");
    EXPECT_EQ(s[1], "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD");
    EXPECT_EQ(s[2], QString::number(b));
    EXPECT_EQ(s[3], "-5");
    EXPECT_EQ(s[4], "1");
    EXPECT_EQ(s[5], "0");
    EXPECT_EQ(s[7], "2");
    EXPECT_EQ(s[8], "0");
    EXPECT_EQ(s[9], "1");
    EXPECT_EQ(s[10], "2");
    EXPECT_EQ(s[11], "00:03");
    EXPECT_EQ(s[12], "0.0");
    EXPECT_EQ(s[13], "0.0");
    EXPECT_EQ(s[14], "6");
    // The start as a time of day, to the second, without a date or a time zone.
    EXPECT_TRUE(s[6].contains("05:09")) << s[6].toStdString();
    EXPECT_FALSE(s[6].contains("2026")) << s[6].toStdString();
    // Three capitals in a row would be a time zone such as "CET".
    EXPECT_FALSE(s[6].contains(QRegularExpression("[A-Z]{3}"))) << s[6].toStdString();
    art().zuordnen(a, a);
    // One right drop in two attempts gives 50.0. The grade follows the second figure: 33.3 lies
    // between the bounds 25 and 40 and gives a 5, where 50.0 would have given a 4.
    EXPECT_EQ(berichte[1].aktion[12], "50.0");
    EXPECT_EQ(berichte[1].aktion[13], "33.3");
    EXPECT_EQ(berichte[1].aktion[14], "5");
}

// A run whose host plugs in no end still grades itself on its own scale.
TEST_F(Zuordnung, einLaufOhneEndeBenotetSichSelbst) {
    const int a = objekt(typ::AbfrageBeschriftung, "Ast");
    const int b = objekt(typ::AbfrageBeschriftung, "Baum", 0.5, 0.5);
    ASSERT_TRUE(los()); // the default bounds: 85 / 70 / 55 / 40 / 25 %
    art().zuordnen(a, b);
    art().zuordnen(a, a);
    art().zuordnen(b, b);
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Fertig);
    EXPECT_EQ(ueb().Note, 3); // 2 of 3: 66.7 %
    // The grade has to agree in three places: in the exercise data, as computed by the run, and in
    // the record of the last attempt. 66.7 lies between 55 and 70, hence the 3.
    EXPECT_EQ(ueb().Note, lauf->note());
    EXPECT_EQ(berichte.back().aktion[14], "3");
}

// Builds on the common fixture directly, without the observer: these tests read the log and the
// counters and start the run with starten().
struct Texteingabe : UebungsFixture {
    Texteingabe() {
        dok.Header.DokTyp = dok::Lueckentext;
        start.werte.AbfrageModus = abfragemodus::Texteingabe;
    }
    // Text is entered by place in the list, while the tests know their objects by index in the
    // document. This looks up the place; it needs a started run, and -1 means that the object has
    // no field, as with a picture.
    int feld(int ziel) {
        const AbfrageListe& l = lauf->liste();
        for (std::size_t j = 0; j < l.size(); ++j)
            if (l[j].ziel == ziel) return int(j);
        return -1;
    }
};

TEST_F(Texteingabe, leerzeichenEgalGrossKleinNicht) {
    const int baum = objekt(typ::AbfrageBeschriftung, "großer Baum");
    const int tuer = objekt(typ::Lueckenfeld, "Haus-\r\ntür", 0.3, 0.3);
    const int maus = objekt(typ::Lueckenfeld, "Maus", 0.6, 0.6);
    const int bild = objekt(typ::AbfrageBild, "", 0.8, 0.8);
    ASSERT_TRUE(starten());
    EXPECT_EQ(status(bild), DeckStatus::Sichtbar); // pictures are not typed
    EXPECT_EQ(lauf->liste().size(), 3u);
    ASSERT_GE(art().weiterObjekt(), 0);
    EXPECT_EQ(dok.Objekte[std::size_t(art().weiterObjekt())].Typ, typ::MCOkKnopf);
    // Surplus spaces and the line break do not count, so this equals "großer Baum". Case does
    // count, which makes "maus" wrong for "Maus" below.
    art().eingabeSetzen(feld(baum), "  großer  \r\n Baum ");
    art().eingabeSetzen(feld(tuer), "Haustür");
    art().eingabeSetzen(feld(maus), "maus");
    art().PruefeTexteingaben();
    EXPECT_EQ(ueb().Richtig, 2.0);
    EXPECT_EQ(ueb().Fehlversuche, 1.0);
    EXPECT_TRUE(ablauf().contains("FALSCH - Texteingabe \"maus\" statt \"Maus\" eingegeben"));
    EXPECT_TRUE(ablauf().contains("RICHTIG - Texteingabe \"Haustür\" wurde richtig eingegeben"));
    // The check settles the fields in one go: the wrongly filled one is uncovered as well, so the
    // run ends after it.
    for (int i : {baum, tuer, maus})
        EXPECT_EQ(status(i), DeckStatus::Sichtbar);
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Fertig);
}

// Text entry tells the pupil what to do on both kinds of document.
TEST_F(Texteingabe, anweisungAuchAufFreierZuordnung) {
    objekt(typ::AbfrageBeschriftung, "Blüte");
    dok.Header.DokTyp = dok::Zuordnung;
    ASSERT_TRUE(starten());
    EXPECT_EQ(art().anweisung(), "Schreibe die richtigen Beschriftungen in die Felder!");
}

TEST_F(Texteingabe, alternativenNurFuerLueckenfelder) {
    const int luecke = objekt(typ::Lueckenfeld, "Auto", 0.2, 0.2);
    const int karte = objekt(typ::AbfrageBeschriftung, "Auto", 0.6, 0.6);
    // Both objects get the same alternatives, so only the type can explain why "Wagen" is accepted
    // once and refused once.
    for (int i : {luecke, karte})
        dok.Objekte[std::size_t(i)].BildKenn = "|Auto|Wagen|";
    ASSERT_TRUE(starten());
    art().eingabeSetzen(feld(luecke), "Wagen");
    art().eingabeSetzen(feld(karte), "Wagen");
    art().PruefeTexteingaben();
    EXPECT_EQ(ablauf().mid(1, 2),
              (QStringList{"RICHTIG - alternative Texteingabe \"Wagen\" für \"Auto\" eingegeben",
                           "FALSCH - Texteingabe \"Wagen\" statt \"Auto\" eingegeben"}));
}

TEST_F(Texteingabe, vorgegebeneZeichenzahlUndZeitlimit) {
    start.werte.AnzZeichenVorgabe = true;
    start.werte.Zeitlimit = 1;
    start.werte.ZLimitMin = 0;
    start.werte.ZLimitSek = 5;
    const int maus = objekt(typ::Lueckenfeld, "Mäuse", 0.2, 0.2);
    ASSERT_TRUE(starten());
    // Characters are counted, not bytes: "Mäuse" gives 5 although its "ä" takes two bytes in
    // UTF-8.
    EXPECT_EQ(art().eingabe(feld(maus)), "<5>");
    ui.uhr += 5000;
    lauf->ZeitTimerTick();
    // The time limit checks the fields as "Weiter" would.
    EXPECT_EQ(ueb().EndeGrund, EndeGruende::Zeitlimit);
    // The pupil typed nothing, so the hint itself is still in the field and is judged as the
    // input.
    EXPECT_TRUE(ablauf().contains("FALSCH - Texteingabe \"<5>\" statt \"Mäuse\" eingegeben"));
    EXPECT_EQ(ui.texte(), (QStringList{"Das Zeitlimit ist erreicht, die Übung wird beendet.",
                                       "Die Übung ist beendet."}));
}

} // namespace
