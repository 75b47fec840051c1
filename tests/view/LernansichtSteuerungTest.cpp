/*
 * Works the buttons, check boxes and menu entries of the learning view and checks that paired
 * controls and the scene behind them stay in step. The fixture sets up a page of 400 x 300 with
 * one query label, hangs the controls on a bar and a menu, and counts the geaendert signals. It
 * builds the scene once before a test starts, so the controls act on a finished page.
 */
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "core/modell/ObjektTypen.h"
#include "view/SzenenFixture.h"
#include "view/ui/LernansichtSteuerung.h"

using namespace kreidolin;
using namespace kreidolin::test;

namespace {

struct SteuerungFixture : SzenenFixture {
    QWidget leiste;
    QMenu menue;
    // Takes the addresses of leiste and menue, so both have to be declared above it: they are then
    // built first and destroyed last.
    LernansichtSteuerung steuerung{szene, aufbau, &leiste, &menue};
    int geaendert = 0;

    SteuerungFixture() : SzenenFixture(400, 300) {
        menue.addAction(QStringLiteral("&Vollbild"));
        QObject::connect(&steuerung, &LernansichtSteuerung::geaendert, [this] { ++geaendert; });
        beschriftung(typ::AbfrageBeschriftung, QStringLiteral("Igel"), 0.5, 0.5);
        aufbau.SzeneAufbauen();
    }
};

} // namespace

TEST(LernansichtSteuerung, EbenenschalterUndMenueeintraegeGehenZusammen) {
    SteuerungFixture f;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        QCheckBox* c = f.steuerung.EbeneCheck[size_t(i)];
        QAction* a = f.steuerung.EbeneEintrag[size_t(i)];
        EXPECT_EQ(c->objectName(), QStringLiteral("Ebene%1Check").arg(i));
        ASSERT_TRUE(c->isChecked());
        ASSERT_TRUE(a->isChecked());
        // The menu entry toggles the check box ...
        a->trigger();
        EXPECT_FALSE(c->isChecked());
        EXPECT_FALSE(a->isChecked());
        EXPECT_FALSE(f.szene.Ebenen[size_t(i)]);
        // ... and the check box sets the entry's mark.
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        // The click went 6 pixels from the left edge, onto the box itself, because a check box
        // ignores clicks beside its box and label.
        EXPECT_TRUE(c->isChecked());
        EXPECT_TRUE(a->isChecked());
        EXPECT_TRUE(f.szene.Ebenen[size_t(i)]);
    }
    // Four layers with two changes each. Updating the partner control must not send a second
    // signal, or the count would be higher.
    EXPECT_EQ(f.geaendert, 8);
    EXPECT_EQ(f.steuerung.EbeneCheck[1]->text(), QStringLiteral(" Texte && Bilder "));
    EXPECT_EQ(f.steuerung.EbeneEintrag[1]->text(), QStringLiteral("&Texte und Bilder"));
}

TEST(LernansichtSteuerung, ZoomKnoepfeZeigenDieStufe) {
    SteuerungFixture f;
    struct Fall {
        int knopf, stufe;
    };
    // Button k stands for stage 2 * k: 0 is 100 %, 2 is 150 %, 4 is 200 %.
    for (const Fall& fall : {Fall{2, 4}, Fall{1, 2}, Fall{0, 0}}) {
        SCOPED_TRACE(fall.stufe);
        f.steuerung.ZoomPan[size_t(fall.knopf)]->click();
        EXPECT_EQ(f.szene.ZoomStufe, fall.stufe);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(f.steuerung.ZoomPan[size_t(k)]->isChecked(), k == fall.knopf);
            EXPECT_EQ(f.steuerung.ZoomEintrag[size_t(k)]->isChecked(), k == fall.knopf);
        }
    }
    // Scrolling at 200 % moves the window by a quarter of its size, within the page.
    f.steuerung.ZoomSetzen(4);
    f.menue.findChild<QAction*>("nachrechts1")->trigger();
    // At stage 4 the window is half the page and starts centred at 0.25; one step is 0.5 / 4 =
    // 0.125. The second step reaches 0.5, the last place where the window fits, so the third
    // changes nothing.
    EXPECT_DOUBLE_EQ(f.szene.Ausschnitt.links, 0.375);
    f.menue.findChild<QAction*>("nachrechts1")->trigger();
    f.menue.findChild<QAction*>("nachrechts1")->trigger();
    EXPECT_DOUBLE_EQ(f.szene.Ausschnitt.links, 0.5);
    f.menue.findChild<QAction*>("nachoben1")->trigger();
    EXPECT_DOUBLE_EQ(f.szene.Ausschnitt.oben, 0.125);
    // Back to stage 0, so that a single ZoomRein ends at stage 2, where the picture is 400 * 1.5 =
    // 600 wide.
    f.steuerung.ZoomSetzen(0);
    EXPECT_EQ(f.steuerung.ZoomPan[2]->objectName(), QStringLiteral("ZoomPan4"));
    EXPECT_EQ(f.steuerung.ZoomEintrag[2]->text(), QStringLiteral("&200 % "));
    f.steuerung.ZoomRein();
    EXPECT_EQ(f.szene.ZoomStufe, 2);
    EXPECT_EQ(f.szene.Szenenbild.width(), 600);
}

TEST(LernansichtSteuerung, NummerierungUndLoesung) {
    SteuerungFixture f;
    EXPECT_TRUE(f.steuerung.NummerMode[1]->isChecked());
    f.steuerung.NummerEintrag[0]->trigger();
    EXPECT_EQ(f.szene.NummerModus, nummermodus::Fragezeichen);
    EXPECT_TRUE(f.steuerung.NummerMode[0]->isChecked());
    EXPECT_FALSE(f.steuerung.NummerMode[1]->isChecked());
    EXPECT_EQ(f.obj(0).Nummer, 0);

    EXPECT_EQ(f.steuerung.AlleAufdeckenBtn->text(), QStringLiteral("Lösung"));
    f.steuerung.AlleAufdeckenBtn->click();
    // DeckStatus 0 means uncovered, -1 covered.
    EXPECT_EQ(f.obj(0).DeckStatus, 0);
    f.steuerung.AlleAbdeckenBtn->click();
    EXPECT_EQ(f.obj(0).DeckStatus, -1);
    // The entries stand before what the menu held.
    EXPECT_EQ(f.menue.actions().last()->text(), QStringLiteral("&Vollbild"));
}
