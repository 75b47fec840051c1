/*
 * Checks the calculations behind the main window without opening one: the layout of its parts, the
 * place of the first window on a screen, its least size, and the caption texts. Each test fills in
 * the inputs that matter, leaves the others at their defaults and compares the result with pixel
 * values. `QRect::right()` is the last column inside the rectangle, left + width - 1, which is
 * where the -1 and +1 in the expected values come from.
 */
#include <gtest/gtest.h>

#include "app/Fensteraufteilung.h"
#include "app/Titelleiste.h"
#include "core/modell/Dokument.h"

using namespace kreidolin;

TEST(Fensteraufteilung, ToolBarOnEitherSideWithTheCanvasBeside) {
    Aufteilungsvorgaben v;
    v.flaeche = {1000, 700};
    v.titelHoehe = 40;

    const Fensteraufteilung rechts = FensterAufteilen(v);
    // The tool bar takes 118 of the 1000 pixels, so the canvas panel gets 882; both get 700 - 40 =
    // 660 in height. The picture is 17 narrower than its panel, 865, and its position counts from
    // the panel's corner, not the window's.
    EXPECT_EQ(rechts.werkzeugleiste, QRect(882, 40, 118, 660));
    EXPECT_EQ(rechts.lernKartPan, QRect(0, 40, 882, 660));
    EXPECT_EQ(rechts.lernKartPicImg, QRect(0, 0, 865, 660));
    EXPECT_EQ(rechts.klappKnopf.left(), 1000 - 24);

    v.werkzeugLinks = true;
    const Fensteraufteilung links = FensterAufteilen(v);
    // On the left the bar starts after a gap of 8 and is 110 wide, so it still takes 118 in all
    // and the canvas keeps its 882.
    EXPECT_EQ(links.werkzeugleiste, QRect(8, 40, 110, 660));
    EXPECT_EQ(links.lernKartPan, QRect(118, 40, 882, 660));
    EXPECT_EQ(links.klappKnopf.left(), 8);
}

TEST(Fensteraufteilung, AFoldedToolBarLeavesTheWholeWidthToTheCanvas) {
    Aufteilungsvorgaben v;
    v.flaeche = {1000, 700};
    v.geklappt = true;
    const Fensteraufteilung a = FensterAufteilen(v);
    EXPECT_FALSE(a.werkzeugleisteSichtbar);
    EXPECT_EQ(a.lernKartPan.width(), 1000);
    // The 17 pixels beside the picture stay free here too: 1000 - 17 = 983.
    EXPECT_EQ(a.lernKartPicImg.width(), 983);
    EXPECT_EQ(a.klappKnopf.left(), 976); // the fold button stays where it was
}

TEST(Fensteraufteilung, TheFoldButtonPointsWhereTheToolBarWillGo) {
    struct Fall {
        bool links, geklappt;
        const char *pfeil, *hinweis, *menue;
    };
    // The arrow turns when either the side or the folded state changes, so changing both gives the
    // same arrow again. The hint and the menu text depend on the folded state alone.
    const Fall faelle[] = {
        {false, false, "›", "Werkzeugleiste zuklappen", "Werkzeugleiste zu&klappen"},
        {false, true, "‹", "Werkzeugleiste aufklappen", "Werkzeugleiste auf&klappen"},
        {true, false, "‹", "Werkzeugleiste zuklappen", "Werkzeugleiste zu&klappen"},
        {true, true, "›", "Werkzeugleiste aufklappen", "Werkzeugleiste auf&klappen"},
    };
    for (const Fall& f : faelle) {
        Aufteilungsvorgaben v;
        v.flaeche = {1000, 700};
        v.werkzeugLinks = f.links;
        v.geklappt = f.geklappt;
        const Fensteraufteilung a = FensterAufteilen(v);
        EXPECT_EQ(a.klappPfeil, QString::fromUtf8(f.pfeil)) << f.links << f.geklappt;
        EXPECT_EQ(a.klappHinweis, QString::fromUtf8(f.hinweis)) << f.links << f.geklappt;
        EXPECT_EQ(a.klappMenueText, QString::fromUtf8(f.menue)) << f.links << f.geklappt;
    }
}

// A column higher than the room beside the canvas scrolls in the window's height: the tool bar
// grows by the scroll bar, and the fold button stays clear of it.
TEST(Fensteraufteilung, eineHoehereSpalteRolltStattDieFensterhoeheZuBestimmen) {
    Aufteilungsvorgaben v;
    v.flaeche = {1000, 500};
    v.titelHoehe = 44;
    v.logoGroesse = {32, 32};
    // Under the title there are 500 - 44 = 456 pixels, so a column of 700 has to scroll and the
    // bar widens from 118 to 118 + 14 = 132.
    v.werkzeugInhaltHoehe = 700;
    v.rollbalkenBreite = 14;
    const Fensteraufteilung a = FensterAufteilen(v);
    EXPECT_TRUE(a.werkzeugleisteRollt);
    EXPECT_EQ(a.werkzeugleiste, QRect(1000 - 132, 44, 132, 456));
    EXPECT_EQ(a.lernKartPan.height(), 456);
    // The button's left edge moves from 976 to 1000 - 24 - 14 = 962; with 16 for its width, the
    // last column is 977.
    EXPECT_EQ(a.klappKnopf.right(), 1000 - 24 - 14 + 16 - 1);

    v.werkzeugInhaltHoehe = 456; // fits exactly: no scroll bar
    EXPECT_FALSE(FensterAufteilen(v).werkzeugleisteRollt);
    EXPECT_EQ(FensterAufteilen(v).werkzeugleiste.width(), 118);
}

TEST(Fensteraufteilung, TheLogoKeepsItsPlace) {
    Aufteilungsvorgaben v;
    v.flaeche = {1000, 500};
    v.titelHoehe = 44;
    v.logoGroesse = {32, 32};
    const Fensteraufteilung a = FensterAufteilen(v);
    // Nine columns stay free at the right edge, so the logo's last column is 990.
    EXPECT_EQ(a.logo.right(), 1000 - 9 - 1);
    // Five columns lie between the title panel and the logo.
    EXPECT_EQ(a.titelPanel.right() + 1, a.logo.left() - 5);

    // A hidden title gives up its room although `titelHoehe` is still 44.
    v.titelSichtbar = false;
    EXPECT_EQ(FensterAufteilen(v).lernKartPan.top(), 0);
}

TEST(Fensteraufteilung, TheToolBarGrowsToWhatItsControlsNeed) {
    struct Fall {
        int inhalt;
        bool links;
        int breite;
    };
    // A content of 90 fits the usual 118 on either side. A content of 150 widens the bar to 150 on
    // the right, and to 150 + 8 = 158 on the left, where the gap is added.
    for (const Fall& fall :
         {Fall{90, false, 118}, Fall{90, true, 118}, Fall{150, false, 150}, Fall{150, true, 158}}) {
        Aufteilungsvorgaben v;
        v.flaeche = {1000, 700};
        v.werkzeugInhaltBreite = fall.inhalt;
        v.werkzeugLinks = fall.links;
        const Fensteraufteilung a = FensterAufteilen(v);
        EXPECT_EQ(a.lernKartPan.width(), 1000 - fall.breite) << fall.inhalt << fall.links;
        EXPECT_GE(a.werkzeugleiste.width(), fall.inhalt);
    }
}

// The first window fits the screen's free area; the usual size stays where it fits.
TEST(Startfenster, FitsTheAvailableAreaAndKeepsTheUsualSizeWhereItFits) {
    struct Fall {
        const char* name;
        QRect verfuegbar;
        QRect lage;
    };
    const QSize mindest(470, 460);
    // The expected places leave at least 16 pixels of the width free and, while the least size
    // allows it, 48 of the height. Full HD is centred: (1920 - 1076) / 2 = 422 and (1050 - 780 -
    // 48) / 2 = 111. On 800 × 570 the window shrinks to 784 × 522. In the last case the least
    // height of 460 is more than the screen has, so the window takes all 350.
    for (const Fall& fall : {
             Fall{"full HD", QRect(0, 0, 1920, 1050), QRect(422, 111, 1076, 780)},
             Fall{"full HD at scale 1.5", QRect(0, 0, 1280, 700), QRect(102, 0, 1076, 652)},
             Fall{"800 x 600 with a panel", QRect(0, 30, 800, 570), QRect(8, 30, 784, 522)},
             Fall{"4K", QRect(0, 0, 3840, 2130), QRect(1382, 651, 1076, 780)},
             Fall{"4K at scale 2", QRect(0, 0, 1920, 1050), QRect(422, 111, 1076, 780)},
             Fall{"1024 x 768 with a panel", QRect(0, 0, 1024, 740), QRect(8, 0, 1008, 692)},
             Fall{"below the least size", QRect(0, 0, 500, 350), QRect(8, 0, 484, 350)},
         }) {
        SCOPED_TRACE(fall.name);
        const QRect r = StartfensterLage(fall.verfuegbar, mindest);
        EXPECT_EQ(r, fall.lage);
        EXPECT_TRUE(fall.verfuegbar.contains(r));
    }
    // The column's height does not count: it scrolls.
    EXPECT_EQ(FensterMindestgroesse({100, 900}, 44, 24, 14), QSize(118 + 14 + 320, 24 + 44 + 240));
}

TEST(Titelleiste, CaptionAndLabelFollowTheDocument) {
    Dokument dok;
    Titeltexte t = TitelBerechnen(dok, false);
    EXPECT_EQ(t.fenster, "Kreidolin - Basissystem");
    EXPECT_EQ(t.label, " (ohne Titel)");
    EXPECT_EQ(t.hinweis, "Titel verbergen");

    dok.Header.Dateiname = "/themen/Tiere.kdl";
    dok.Header.titel = "Tiere im Wald";
    // `Listenposition` counts from 0 while the label counts from 1, hence "(5)".
    dok.Listenposition = 4;
    t = TitelBerechnen(dok, false);
    EXPECT_EQ(t.fenster, "Kreidolin - Basissystem - /themen/Tiere.kdl");
    EXPECT_EQ(t.label, "(5) Tiere im Wald");

    // Hiding replaces just the title by "?"; the number stays, and the hint offers the opposite
    // action.
    t = TitelBerechnen(dok, true);
    EXPECT_EQ(t.label, "(5) ?");
    EXPECT_EQ(t.hinweis, "Titel anzeigen");
}
