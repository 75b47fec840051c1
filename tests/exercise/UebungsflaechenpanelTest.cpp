#include <QApplication>
#include <QLineEdit>
#include <QPointingDevice>
#include <QTest>
#include <functional>

#include "UebungsFixture.h"
#include "exercise/Kartenauslage.h"
#include "exercise/Kartenspalte.h"
#include "exercise/ui/Kartenpanel.h"
#include "exercise/ui/Uebungsflaechenpanel.h"
#include "support/Beruehrungsbrett.h"
#include "view/szene/Szenenaufbau.h"

using namespace kreidolin;

using namespace kreidolin::test;

namespace {

// The real panel on a real scene: the fields' outlines come from drawing them.
struct Panel : UebungsFixture {
    std::unique_ptr<Szenenaufbau> aufbau;
    // Ownership stays here; the run is handed the bare pointer in starten(). It is null until
    // then, so no test may touch it earlier.
    std::unique_ptr<Uebungsflaechenpanel> panel;
    // Indexes into dok.Objekte, not object numbers; card(), status and target checks use the same
    // indexes.
    int ast, blatt;
    // The main window lays itself out anew when the exercise view appears.
    bool groesseBeimAnzeigen = false;

    Panel() {
        dok.Basisbild = QImage(800, 600, QImage::Format_ARGB32);
        // QImage leaves new pixels uninitialised, so the picture needs a fill before it is drawn.
        dok.Basisbild.fill(Qt::white);
        ast = objekt(typ::AbfrageBeschriftung, "Ast", 0.2, 0.2);
        blatt = objekt(typ::AbfrageBeschriftung, "Blatt", 0.5, 0.6);
        aufbau = std::make_unique<Szenenaufbau>(dok, szene);
    }

    // The window around the panel: the scene at the panel's size.
    struct Panelwirt : Uebungswirt {
        Panel* p = nullptr;
        void szeneNeuZeichnen() override {
            p->szene.Leinwand = QSize(p->lauf->daten().BildBreite, p->panel->height());
            p->aufbau->SzeneAufbauen();
        }
        void objektNeuZeichnen(int i) override { p->aufbau->ObjektNeuZeichnen(i); }
        void uebungsansichtZeigen() override {
            if (p->groesseBeimAnzeigen) p->lauf->panelNeuAngeordnet();
        }
    } panelwirt;

    void starten(int modus = abfragemodus::Frei) {
        start.werte.AbfrageModus = modus;
        start.werte.AnzZeichenVorgabe = true;
        panelwirt.p = this;
        lauf = std::make_unique<Uebungslauf>(
            dok, ansicht, einst,
            Uebungsordner{QStringLiteral("/opt/kreidolin/"), ordner.path() + QLatin1Char('/')}, ui,
            start, &panelwirt);
        lauf->zufall().seed(7);
        panel = std::make_unique<Uebungsflaechenpanel>(*lauf, dok, szene, nullptr);
        panel->resize(1000, 600);
        lauf->panelSetzen(panel.get());
        panel->show();
        ASSERT_TRUE(lauf->StartUebung(false, false, 0));
    }

    // Gives the middle of an object's outline in panel pixels. The outline is held in fractions of
    // the picture, so an outline from 0.4 to 0.6 on a picture 815 wide gives 0.5 * 815, cut to
    // 407, plus the picture's left edge. It needs a drawn scene, since drawing fills the outline.
    QPoint mitteVon(int objekt) const {
        const DRechteck& u = dok.Objekte[std::size_t(objekt)].Umriss;
        const QRect b = panel->bildLage();
        return b.topLeft() + QPoint(int((u.links + u.rechts) / 2 * b.width()),
                                    int((u.oben + u.unten) / 2 * b.height()));
    }
};

TEST_F(Panel, karteZiehenMarkiertDasZielUndWirdBeurteilt) {
    starten();
    // Of the 1000 pixels 185 go to the card column, and the card itself takes 180 of them.
    EXPECT_EQ(lauf->daten().BildBreite, 1000 - 185);
    // With an outline still at zero, mitteVon() would aim at the picture's top left corner.
    ASSERT_GT(dok.Objekte[std::size_t(blatt)].Umriss.rechts, 0.0);
    Kartenpanel* k = panel->karte(blatt);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->size(), QSize(180, 46));
    const QPoint heim = k->pos();
    EXPECT_EQ(heim.x(), 1000 - 180);
    const QPoint griff(1, 23);
    QTest::mousePress(k, Qt::LeftButton, {}, griff);
    // karteZiehen() takes a distance, not a place: the way from the grip point's present position
    // to the middle of the field.
    const QPoint ziel = mitteVon(blatt) - k->mapTo(panel.get(), griff);
    lauf->art()->karteZiehen(blatt, ziel);
    EXPECT_EQ(lauf->AktZiel, blatt);
    EXPECT_TRUE(panel->findChild<QFrame*>("UebMoveAnker")->isVisible());
    // The drag has only marked the target so far; letting go is what gets the card judged.
    QTest::mouseRelease(k, Qt::LeftButton, {}, griff);
    EXPECT_EQ(status(blatt), DeckStatus::Sichtbar);
    EXPECT_EQ(lauf->daten().Richtig, 1.0);
}

TEST_F(Panel, falscheKarteFliegtHeim) {
    starten();
    Kartenpanel* k = panel->karte(ast);
    ASSERT_NE(k, nullptr);
    const QPoint heim = k->pos();
    QTest::mousePress(k, Qt::LeftButton, {}, QPoint(1, 23));
    lauf->art()->karteZiehen(ast, mitteVon(blatt) - k->mapTo(panel.get(), QPoint(1, 23)));
    // The field under the card becomes the target even though it belongs to another card. Right or
    // wrong is decided on release.
    ASSERT_EQ(lauf->AktZiel, blatt);
    QTest::mouseRelease(k, Qt::LeftButton, {}, QPoint(1, 23));
    EXPECT_EQ(lauf->daten().Fehlversuche, 1.0);
    EXPECT_EQ(k->pos(), heim);
    EXPECT_EQ(status(blatt), DeckStatus::Offen);
}

TEST_F(Panel, nebenJedesFeldBleibtDieKarteLiegen) {
    starten();
    Kartenpanel* k = panel->karte(ast);
    QTest::mousePress(k, Qt::LeftButton, {}, QPoint(1, 23));
    lauf->art()->karteZiehen(ast, QPoint(-300, -200));
    const QPoint abgelegt = k->pos();
    EXPECT_EQ(lauf->AktZiel, -1);
    // With no target there is nothing to judge, so the card stays where it was dropped and no
    // failed try is counted.
    QTest::mouseRelease(k, Qt::LeftButton, {}, QPoint(1, 23));
    EXPECT_EQ(k->pos(), abgelegt);
    EXPECT_EQ(lauf->daten().Fehlversuche, 0.0);
}

TEST_F(Panel, texteingabeMitZeichenzahlUndWeiter) {
    starten(abfragemodus::Texteingabe);
    QLineEdit* feld = nullptr;
    // The order of the run's list is not taken for granted, so the field is looked up by its
    // target object.
    for (int j = 0; j < 2; ++j)
        if (lauf->liste()[std::size_t(j)].ziel == ast) feld = panel->textfeld(j);
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->text(), "<3>");
    feld->setFocus();
    // The cursor stands behind the three characters of "<3>". If the hint were not removed, typing
    // would give "<3>Ast".
    feld->setCursorPosition(3);
    QTest::keyClicks(feld, "Ast");
    EXPECT_EQ(feld->text(), "Ast"); // the hint went with the first change
    Kartenpanel* weiter = panel->findChild<Kartenpanel*>("WeiterKarte");
    ASSERT_NE(weiter, nullptr);
    // QRect::right() is the last column inside the rectangle, so 998 in a panel 1000 wide leaves
    // one free column at the edge.
    EXPECT_EQ(weiter->geometry().right(), panel->width() - 2);
    // One click judges both fields: "Ast" is right, while the untouched field for "Blatt" counts
    // as a failed try, and the exercise is finished.
    QTest::mouseClick(weiter, Qt::LeftButton);
    EXPECT_EQ(lauf->daten().Richtig, 1.0);
    EXPECT_EQ(lauf->daten().Fehlversuche, 1.0);
    EXPECT_EQ(lauf->daten().EndeGrund, EndeGruende::Fertig);
}

// The right answer typed into its field shows whole, its first letter not scrolled away.
TEST_F(Panel, texteingabeZeigtDieGanzeAntwort) {
    for (const char* wort : {"Samen", "Wurzel", "Mittelmeer", "Ii"})
        objekt(typ::AbfrageBeschriftung, wort, 0.1, 0.7);
    starten(abfragemodus::Texteingabe);
    for (std::size_t j = 0; j < lauf->liste().size(); ++j) {
        QLineEdit* feld = panel->textfeld(int(j));
        ASSERT_NE(feld, nullptr);
        const QString antwort = dok.Objekte[std::size_t(lauf->liste()[j].ziel)].Cap;
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, antwort);
        ASSERT_EQ(feld->text(), antwort);
        const int mitte = feld->height() / 2;
        EXPECT_EQ(feld->cursorPositionAt(QPoint(2, mitte)), 0) << antwort.toStdString();
    }
}

// Text entry without the mouse: Enter goes from field to field and on to "Weiter", which Enter
// presses.
TEST_F(Panel, texteingabeGanzMitDerTastatur) {
    starten(abfragemodus::Texteingabe);
    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    QLineEdit* erstes = panel->textfeld(0);
    QLineEdit* zweites = panel->textfeld(1);
    ASSERT_NE(erstes, nullptr);
    ASSERT_NE(zweites, nullptr);
    auto* weiter = panel->findChild<Kartenpanel*>("WeiterKarte");
    ASSERT_NE(weiter, nullptr);
    erstes->setFocus();
    for (int j = 0; j < 2; ++j) {
        QLineEdit* feld = panel->textfeld(j);
        ASSERT_EQ(QApplication::focusWidget(), feld) << j;
        feld->selectAll();
        QTest::keyClicks(feld, lauf->liste()[std::size_t(j)].ziel == ast ? "Ast" : "Blatt");
        QTest::keyClick(feld, Qt::Key_Return);
    }
    ASSERT_EQ(QApplication::focusWidget(), weiter);
    EXPECT_EQ(lauf->daten().EndeGrund, EndeGruende::Laeuft);
    QTest::keyClick(weiter, Qt::Key_Return);
    EXPECT_EQ(lauf->daten().EndeGrund, EndeGruende::Fertig);
    EXPECT_EQ(lauf->daten().Fehlversuche, 0.0);
}

// Text entry by keyboard alone: typing, Tab from field to field and on to "Weiter", Enter.
TEST_F(Panel, texteingabeNurMitDerTastatur) {
    starten(abfragemodus::Texteingabe);
    QLineEdit* erstes = panel->textfeld(0);
    ASSERT_NE(erstes, nullptr);
    // The window's focus widget, whether or not the test machine made the window active.
    erstes->setFocus();
    Kartenpanel* weiter = panel->findChild<Kartenpanel*>("WeiterKarte");
    ASSERT_NE(weiter, nullptr);
    EXPECT_EQ(weiter->focusPolicy(), Qt::StrongFocus);
    // Each field the focus reaches gets its answer; Tab goes on until "Weiter".
    for (int schritt = 0; schritt < 4 && panel->focusWidget() != weiter; ++schritt) {
        auto* feld = qobject_cast<QLineEdit*>(panel->focusWidget());
        ASSERT_NE(feld, nullptr) << schritt;
        int ziel = -1;
        for (int j = 0; j < 2; ++j)
            if (panel->textfeld(j) == feld) ziel = lauf->liste()[std::size_t(j)].ziel;
        feld->selectAll();
        QTest::keyClicks(feld, ziel == ast ? "Ast" : "Blatt");
        QTest::keyClick(feld, Qt::Key_Tab);
    }
    ASSERT_EQ(panel->focusWidget(), weiter);
    QTest::keyClick(weiter, Qt::Key_Return);
    EXPECT_EQ(lauf->daten().Richtig, 2.0);
    EXPECT_EQ(lauf->daten().EndeGrund, EndeGruende::Fertig);
}

// The panel takes the keys of a drag run: Tab to a card, Space, Tab to a position, Space.
TEST_F(Panel, karteMitDerTastaturAblegen) {
    starten();
    panel->setFocus();
    const auto tabBis = [&](const std::function<bool()>& erreicht) {
        for (int i = 0; i < 8 && !erreicht(); ++i)
            QTest::keyClick(panel.get(), Qt::Key_Tab);
        return erreicht();
    };
    ASSERT_TRUE(tabBis([&] { return panel->karte(blatt)->fokussiert(); }));
    QTest::keyClick(panel.get(), Qt::Key_Space);
    const QFrame* anker = panel->findChild<QFrame*>("UebMoveAnker");
    ASSERT_NE(anker, nullptr);
    ASSERT_TRUE(
        tabBis([&] { return anker->isVisible() && anker->geometry().contains(mitteVon(blatt)); }));
    QTest::keyClick(panel.get(), Qt::Key_Space);
    EXPECT_EQ(lauf->daten().Richtig, 1.0);
    EXPECT_EQ(status(blatt), DeckStatus::Sichtbar);
}

// A card dragged by the mouse or by a finger on a touch board: both reach the card's handlers
// and both are judged the same way.
enum class Zeiger { Maus, Finger };

// One drag to play: what moves the card, and whether it ends on the card's own field or beside the
// fields.
struct Ziehfall {
    Zeiger zeiger;
    bool aufsZiel;
};

class Ziehen : public Panel, public ::testing::WithParamInterface<Ziehfall> {
protected:
    // Drags the card of `objekt` in a few steps so that its grip point ends at `ende` (panel
    // pixels), then lets go.
    void ziehen(Kartenpanel* k, QPoint ende) {
        const QPoint griff(1, 23);
        const QPoint anfang = k->mapTo(panel.get(), griff);
        constexpr int kSchritte = 5;
        if (GetParam().zeiger == Zeiger::Maus) {
            QTest::mousePress(k, Qt::LeftButton, {}, griff);
            for (int i = 1; i <= kSchritte; ++i) {
                // Multiplying before dividing makes the last step land exactly on the end point: a
                // way of 100 pixels goes 20, 40, 60, 80, 100.
                const QPoint p = anfang + (ende - anfang) * i / kSchritte;
                // The move is given in card coordinates, and the card travels along, so its
                // position is read afresh for every step.
                QTest::mouseMove(k, p - k->pos());
            }
            QTest::mouseRelease(k, Qt::LeftButton, {}, ende - k->pos());
            return;
        }
        QPointingDevice* brett = Beruehrungsbrett();
        // Touch points are given in panel coordinates and need no conversion. The sequence object
        // sends its event when it is destroyed at the end of the statement, so each statement is
        // one event.
        QTest::touchEvent(panel.get(), brett).press(0, anfang, panel.get());
        for (int i = 1; i <= kSchritte; ++i)
            QTest::touchEvent(panel.get(), brett)
                .move(0, anfang + (ende - anfang) * i / kSchritte, panel.get());
        QTest::touchEvent(panel.get(), brett).release(0, ende, panel.get());
    }
};

TEST_P(Ziehen, karteFolgtDemZeigerBisZumAbwurf) {
    starten();
    Kartenpanel* k = panel->karte(blatt);
    ASSERT_NE(k, nullptr);
    const QPoint heim = k->pos();
    const QPoint ende = GetParam().aufsZiel ? mitteVon(blatt) : QPoint(heim.x() - 60, 300);
    // Whatever lies under the drop point, the grip point stays under the pointer.
    const QPoint griffVersatz = k->mapTo(panel.get(), QPoint(1, 23)) - heim;
    ziehen(k, ende);
    if (GetParam().aufsZiel) {
        EXPECT_EQ(lauf->daten().Richtig, 1.0);
        EXPECT_EQ(status(blatt), DeckStatus::Sichtbar);
    } else {
        EXPECT_EQ(lauf->daten().Richtig + lauf->daten().Fehlversuche, 0.0);
        EXPECT_EQ(k->pos(), ende - griffVersatz);
        EXPECT_EQ(status(blatt), DeckStatus::Offen);
    }
}

INSTANTIATE_TEST_SUITE_P(MausUndFinger, Ziehen,
                         ::testing::Values(Ziehfall{Zeiger::Maus, true},
                                           Ziehfall{Zeiger::Maus, false},
                                           Ziehfall{Zeiger::Finger, true},
                                           Ziehfall{Zeiger::Finger, false}));

TEST_F(Panel, einZweiterFingerVerschiebtDieKarteNicht) {
    starten();
    Kartenpanel* k = panel->karte(blatt);
    ASSERT_NE(k, nullptr);
    const QPoint heim = k->pos();
    const QPoint a = k->mapTo(panel.get(), QPoint(10, 23));
    const QPoint b = k->mapTo(panel.get(), QPoint(150, 23));
    QPointingDevice* brett = Beruehrungsbrett();
    QTest::touchEvent(panel.get(), brett).press(0, a, panel.get());
    // Finger 0 is listed as stationary so that it still counts as down when finger 1 lands on the
    // same card.
    QTest::touchEvent(panel.get(), brett).stationary(0).press(1, b, panel.get());
    QTest::touchEvent(panel.get(), brett).stationary(0).move(1, b - QPoint(200, 100), panel.get());
    EXPECT_EQ(k->pos(), heim);
    // One event moves the first finger and lifts the second. The card may follow only the first,
    // by 30 and 40 pixels, and not the 200 and 100 of the other.
    QTest::touchEvent(panel.get(), brett)
        .move(0, a - QPoint(30, 40), panel.get())
        .release(1, b - QPoint(200, 100), panel.get());
    EXPECT_EQ(k->pos(), heim - QPoint(30, 40));
    QTest::touchEvent(panel.get(), brett).release(0, a - QPoint(30, 40), panel.get());
    EXPECT_EQ(lauf->daten().Richtig + lauf->daten().Fehlversuche, 0.0);
}

TEST_F(Panel, textfelderFolgenIhrenLueckenBeimVergroessern) {
    starten(abfragemodus::Texteingabe);
    int j = -1;
    for (int i = 0; i < 2; ++i)
        if (lauf->liste()[std::size_t(i)].ziel == blatt) j = i;
    QLineEdit* feld = panel->textfeld(j);
    ASSERT_NE(feld, nullptr);
    QTest::keyClicks(feld, "Bl");
    const int hoeheVorher = feld->height();
    panel->resize(1600, 1000);
    lauf->daten().BildBreite = 1600 - 185;
    lauf->wirt().szeneNeuZeichnen();
    lauf->panelNeuAngeordnet();
    EXPECT_EQ(panel->textfeld(j), feld); // the same field, with what was typed
    EXPECT_EQ(feld->text(), "Bl");
    EXPECT_LE(std::abs(feld->geometry().center().x() - mitteVon(blatt).x()), 1);
    EXPECT_LE(std::abs(feld->geometry().center().y() - mitteVon(blatt).y()), 1);
    EXPECT_GT(feld->height(), hoeheVorher); // the label's font grew with the picture
}

// 26 cards do not fit one column of 600 pixels: every card stays in sight beside the page,
// which keeps most of its size, and the narrower cards still count when dropped.
TEST_F(Panel, vieleKartenLiegenNebeneinanderNebenDerSeite) {
    std::vector<int> felder{ast, blatt};
    for (int i = 0; i < 24; ++i)
        felder.push_back(objekt(typ::AbfrageBeschriftung, QStringLiteral("W%1").arg(i),
                                0.02 + 0.08 * (i % 12), 0.3 + 0.1 * (i / 12)));
    starten();
    const int bildBreite = lauf->daten().BildBreite;
    EXPECT_LT(bildBreite, 1000 - 185);
    EXPECT_GE(panel->bildLage().width(), kMindestSeitenanteil * (1000 - 185));
    std::vector<QRect> lagen;
    for (int f : felder) {
        Kartenpanel* k = panel->karte(f);
        ASSERT_NE(k, nullptr);
        ASSERT_TRUE(k->isVisible());
        EXPECT_GE(k->x(), bildBreite + 5);
        for (const QRect& r : lagen)
            EXPECT_FALSE(r.intersects(k->geometry()));
        lagen.push_back(k->geometry());
    }
    Kartenpanel* k = panel->karte(blatt);
    EXPECT_LT(k->width(), kKartenBreite);
    const QPoint griff = k->rect().center();
    QTest::mousePress(k, Qt::LeftButton, {}, griff);
    QTest::mouseMove(k, griff + (mitteVon(blatt) - k->geometry().center()));
    QTest::mouseRelease(k, Qt::LeftButton, {}, k->mapFromParent(mitteVon(blatt)));
    EXPECT_EQ(lauf->daten().Richtig, 1.0);
    // A larger window: the picture takes the new room, the cards keep their band at the
    // bottom right; the card on its position stays there.
    const int band = 1000 - bildBreite;
    const QPoint vorher = panel->karte(ast)->pos();
    const QPoint gelegt = k->pos();
    panel->resize(1400, 800);
    lauf->bildBreiteAnpassen();
    EXPECT_EQ(lauf->daten().BildBreite, 1400 - band);
    EXPECT_EQ(panel->karte(ast)->pos(), vorher + QPoint(400, 200));
    if (k->isVisible()) EXPECT_EQ(k->pos(), gelegt);
}

// A narrower picture card shows its picture as large as a full-width card would.
TEST(Kartenpanel, schmalsteBildkarteZeigtDasBildGleichGross) {
    struct Fall {
        QSize bild;
        int hoehe, breite;
    };
    const Fall faelle[] = {
        {{60, 30}, 46, 60 + 16},     // small: shown at its own size
        {{400, 100}, 46, 180},       // wide: scaled to the full card's inside, 168 x 42
        {{200, 400}, 276, 136 + 16}, // a tall card that adapts to its picture
        {{84, 84}, 46, 42 + 16},     // square: the card's height sets the size
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Kartenpanel::mindestbreite(QImage(f.bild, QImage::Format_ARGB32), f.hoehe),
                  f.breite)
            << f.bild.width() << "x" << f.bild.height();
}

TEST_F(Panel, groessenwechselBeimUmschaltenVorDenFeldern) {
    // The layout call now arrives during the start, before there are text fields to place. The
    // start has to cope with that and still create both.
    groesseBeimAnzeigen = true;
    starten(abfragemodus::Texteingabe);
    EXPECT_NE(panel->textfeld(0), nullptr);
    EXPECT_NE(panel->textfeld(1), nullptr);
}

} // namespace
