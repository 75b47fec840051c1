#include <QLineEdit>
#include <QTest>

#include "UebungsFixture.h"
#include "exercise/ui/Kartenpanel.h"
#include "exercise/ui/Uebungsflaechenpanel.h"
#include "view/szene/Szenenaufbau.h"

using namespace kreidolin;
using namespace kreidolin::test;

namespace {

// The real panel on a real scene: the fields' outlines come from drawing them.
struct Panel : UebungsFixture {
    std::unique_ptr<Szenenaufbau> aufbau;
    std::unique_ptr<Uebungsflaechenpanel> panel;
    int ast, blatt;

    Panel() {
        dok.Basisbild = QImage(800, 600, QImage::Format_ARGB32);
        dok.Basisbild.fill(Qt::white);
        ast = objekt(typ::AbfrageBeschriftung, "Ast", 0.2, 0.2);
        blatt = objekt(typ::AbfrageBeschriftung, "Blatt", 0.5, 0.6);
        aufbau = std::make_unique<Szenenaufbau>(dok, szene);
    }

    void starten(int modus = abfragemodus::Frei) {
        start.werte.AbfrageModus = modus;
        start.werte.AnzZeichenVorgabe = true;
        neu();
        panel = std::make_unique<Uebungsflaechenpanel>(*lauf, dok, szene, nullptr);
        panel->resize(1000, 600);
        lauf->panelSetzen(panel.get());
        UebungslaufDienste& d = lauf->dienste();
        d.szeneNeuZeichnen = [this] {
            szene.Leinwand = QSize(lauf->daten().BildBreite, panel->height());
            aufbau->SzeneAufbauen();
        };
        d.objektNeuZeichnen = [this](int i) { aufbau->ObjektNeuZeichnen(i); };
        panel->show();
        ASSERT_TRUE(lauf->StartUebung(false, false, 0));
    }

    QPoint mitteVon(int objekt) const {
        const DRechteck& u = dok.Objekte[std::size_t(objekt)].Umriss;
        const QRect b = panel->bildLage();
        return b.topLeft() + QPoint(int((u.links + u.rechts) / 2 * b.width()),
                                    int((u.oben + u.unten) / 2 * b.height()));
    }
};

TEST_F(Panel, karteZiehenMarkiertDasZielUndWirdBeurteilt) {
    starten();
    EXPECT_EQ(lauf->daten().BildBreite, 1000 - 185);
    ASSERT_GT(dok.Objekte[std::size_t(blatt)].Umriss.rechts, 0.0);
    Kartenpanel* k = panel->karte(blatt);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->size(), QSize(180, 46));
    const QPoint heim = k->pos();
    EXPECT_EQ(heim.x(), 1000 - 180);
    const QPoint griff(1, 23);
    QTest::mousePress(k, Qt::LeftButton, {}, griff);
    const QPoint ziel = mitteVon(blatt) - k->mapTo(panel.get(), griff);
    lauf->art()->karteZiehen(blatt, ziel);
    EXPECT_EQ(lauf->AktZiel, blatt);
    EXPECT_TRUE(panel->findChild<QFrame*>("UebMoveAnker")->isVisible());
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
    QTest::mouseRelease(k, Qt::LeftButton, {}, QPoint(1, 23));
    EXPECT_EQ(k->pos(), abgelegt);
    EXPECT_EQ(lauf->daten().Fehlversuche, 0.0);
}

TEST_F(Panel, texteingabeMitZeichenzahlUndWeiter) {
    starten(abfragemodus::Texteingabe);
    QLineEdit* feld = nullptr;
    for (int j = 0; j < 2; ++j)
        if (lauf->liste()[std::size_t(j)].ziel == ast) feld = panel->textfeld(j);
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->text(), "<3>");
    feld->setFocus();
    feld->setCursorPosition(3);
    QTest::keyClicks(feld, "Ast");
    EXPECT_EQ(feld->text(), "Ast"); // the hint went with the first change
    Kartenpanel* weiter = panel->findChild<Kartenpanel*>("WeiterKarte");
    ASSERT_NE(weiter, nullptr);
    EXPECT_EQ(weiter->geometry().right(), panel->width() - 2);
    QTest::mouseClick(weiter, Qt::LeftButton);
    EXPECT_EQ(lauf->daten().Richtig, 1.0);
    EXPECT_EQ(lauf->daten().Fehlversuche, 1.0);
    EXPECT_EQ(lauf->daten().EndeGrund, EndeGruende::Fertig);
}

} // namespace
