/*
 * Runs whole exercises on the real panel widget and checks what a learner would see. The fixture
 * builds the run first, then the panel that refers to it, joins the two and starts the exercise.
 * Tests click cards with mouse events, find parts by their object name and read colours from
 * grabbed pixels. What is visible only during a feedback pause is checked from a hook that the UI
 * port calls while it waits.
 */
#include <QLabel>
#include <QTest>

#include "FragenFixture.h"
#include "exercise/Clusteruebung.h"
#include "exercise/Kreuzverbindungsuebung.h"
#include "exercise/MultipleChoiceUebung.h"
#include "exercise/ui/Kartenpanel.h"
#include "exercise/ui/Uebungsflaechenpanel.h"

using namespace kreidolin;
using namespace kreidolin::test;

namespace {

// The runs on the real exercise panel, offscreen; a pause of the feedback looks at the panel.
struct FragenPanel : FragenFixture {
    std::unique_ptr<Uebungsflaechenpanel> flaeche;
    // Called at the start of any pause as long as it is set, so a hook has to cope with several
    // calls in one step.
    std::function<void()> beimWarten;
    struct SchauendeUi : FakeUiPort {
        FragenPanel* f = nullptr;
        // The panel is looked at first, then the fake's own handling of the wait follows. The
        // pointer f is used unchecked, so aufPanel() sets it before the run exists.
        void warten(int ms, bool ruhig) override {
            if (f->beimWarten) f->beimWarten();
            FakeUiPort::warten(ms, ruhig);
        }
    } schauend;

    bool aufPanel() {
        schauend.f = this;
        lauf = std::make_unique<Uebungslauf>(
            dok, ansicht, einst,
            Uebungsordner{QStringLiteral("/opt/kreidolin/"), ordner.path() + QLatin1Char('/')},
            schauend, start);
        // A fixed seed, set before the start, keeps the random choices the same from run to run.
        lauf->zufall().seed(3);
        flaeche = std::make_unique<Uebungsflaechenpanel>(*lauf, dok, szene, nullptr);
        flaeche->resize(1600, 900);
        // Child widgets report isVisible() only when their parent is shown, and the checks on the
        // cards depend on that.
        flaeche->show();
        lauf->panelSetzen(flaeche.get());
        return lauf->StartUebung(false, false, UebungsArten::Individual);
    }

    template <typename T> T* kind(const char* name) {
        return flaeche->findChild<T*>(QString::fromLatin1(name));
    }
    // A press and release with the mouse on the card of an object.
    void maus(int objekt) {
        Kartenpanel* k = flaeche->karte(objekt);
        // A failed assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(k && k->isVisible());
        QTest::mouseClick(k, Qt::LeftButton, {}, k->rect().center());
    }
    // The colour close to the upper left corner, to read the fill of the card and not its text in
    // the middle.
    QColor ecke(int objekt) {
        Kartenpanel* k = flaeche->karte(objekt);
        return k->grab().toImage().pixelColor(4, 4);
    }
};

TEST_F(FragenPanel, haekchenbilanzStehtWaehrendDerPauseUnterDerAnweisung) {
    mcFragen({"\"Welche sind rund?\", \"+Kreis\r\n+Kugel\r\n-Würfel\"", "Zweite, \"+ja\""});
    ASSERT_TRUE(aufPanel());
    auto* art = dynamic_cast<MultipleChoiceUebung*>(lauf->art());
    const std::vector<int> boxen = art->antwortboxen();
    EXPECT_EQ(flaeche->karte(boxen[0])->cursor().shape(), Qt::PointingHandCursor);
    // One of the two right answers and the wrong one get a tick, the other right one gets none.
    // That makes 1 right, 1 wrong and 1 missing in the tally.
    maus(boxen[0]);
    maus(boxen[2]);
    bool gesehen = false;
    beimWarten = [&] {
        auto* pan = kind<QWidget>("RiFaPan3");
        // A pause without the tally is passed over; gesehen proves at the end that the checks
        // below did run.
        if (!pan->isVisible()) return;
        gesehen = true;
        EXPECT_EQ(kind<QLabel>("RiFa3TitelLab")->text(), "Antwort-Häkchen");
        EXPECT_EQ(kind<QLabel>("RiFa3RichtigCapLab")->text(), "Richtig:");
        EXPECT_EQ(kind<QLabel>("RiFa3RichtigAnzLab")->text(), "1");
        EXPECT_EQ(kind<QLabel>("RiFa3FalschAnzLab")->text(), "1");
        EXPECT_EQ(kind<QLabel>("RiFa3FehlendCapLab")->text(), "Fehlend:");
        EXPECT_EQ(kind<QLabel>("RiFa3FehlendAnzLab")->text(), "1");
        EXPECT_FALSE(kind<QWidget>("RiFaPan")->isVisible()) << "no wrong text beside it";
        EXPECT_GE(pan->y(), 100);
    };
    maus(art->weiterKarte(1));
    // The hook holds references to local variables, so it is removed as soon as its step is over.
    beimWarten = nullptr;
    EXPECT_TRUE(gesehen);
    EXPECT_FALSE(kind<QWidget>("RiFaPan3")->isVisible());
    EXPECT_EQ(dok.AktFrageNummer, 2);
    EXPECT_FALSE(flaeche->karte(boxen[0])->isVisible());
}

TEST_F(FragenPanel, kreuzverbindungsKartenZeigenAuswahlUndZiel) {
    tabelle(dok::Kreuzverbindung, {{{"Hund", 1}, {"dog", 1}}, {{"Katze", 1}, {"cat", 1}}});
    ASSERT_TRUE(aufPanel());
    const int hund = mitText(typ::KreuzAbfrageText, "Hund");
    const int katze = mitText(typ::KreuzAbfrageText, "Katze");
    const int cat = mitText(typ::KreuzAbfrageText, "cat");
    const QColor karte = zuQColor(0x90F3FF), marke = zuQColor(0x00C0FF);
    EXPECT_EQ(flaeche->karte(hund)->size(), QSize(40, 40));
    EXPECT_EQ(ecke(hund), karte);
    maus(hund);
    EXPECT_EQ(ecke(hund), marke);
    // Hund and Katze are both on the left side, so the second click starts no comparison but moves
    // the selection.
    maus(katze);
    EXPECT_EQ(ecke(hund), karte) << "the selection moved";
    EXPECT_EQ(ecke(katze), marke);
    bool beideMarkiert = false;
    // Keeps a hit from an earlier pause, because the colour may be gone again at the next one.
    beimWarten = [&] { beideMarkiert = beideMarkiert || ecke(cat) == zuQColor(0x8FFF9B); };
    maus(cat);
    EXPECT_TRUE(beideMarkiert) << "the right pair turns light green for the pause";
    EXPECT_FALSE(flaeche->karte(katze)->isVisible());
    EXPECT_FALSE(flaeche->karte(cat)->isVisible());
    EXPECT_EQ(ueb().Richtig, 1.0);
}

TEST_F(FragenPanel, derKorbUnterDerKarteWirdGerahmt) {
    tabelle(dok::Cluster, {{{"Hund", 1}, {"Rose", 1}}, {{"Katze", 1}, {"Tulpe", 1}}});
    ASSERT_TRUE(aufPanel());
    auto* art = dynamic_cast<Clusteruebung*>(lauf->art());
    const int hund = art->ziehbareKarten().front();
    maus(hund); // a click is a drop where the card lies: beside every basket
    EXPECT_EQ(ueb().Richtig + ueb().Fehlversuche, 0.0);
    art->karteGreifen(hund);
    const QRect lage = flaeche->karteLage(hund);
    const QRect korb = KorbRahmen(dok, 1, flaeche->bildLage());
    // The drag takes an offset, not a target. The difference of the centres puts the card in the
    // middle of the basket: from (100, 100) to (400, 300) it would be (300, 200).
    art->karteZiehen(hund, korb.center() - lage.center());
    auto* anker = kind<QWidget>("UebMoveAnker");
    EXPECT_TRUE(anker->isVisible());
    EXPECT_EQ(anker->geometry(), korb);
    art->karteLoslassen(hund);
    EXPECT_FALSE(anker->isVisible());
    // The sum is checked so that it does not matter whether basket 1 is the right one: the drop
    // counts as one attempt either way.
    EXPECT_EQ(ueb().Richtig + ueb().Fehlversuche, 1.0);
}

} // namespace
