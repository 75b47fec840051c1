/*
 * Plays the sliding puzzle on its real tile surface: Puzzlelauf holds the board and its measures,
 * Puzzleflaeche shows them as child widgets, and a press on a tile returns through the geklickt
 * signal to Klick(). The fixture connects the two and answers the options question itself. The
 * last test operates the options form alone.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "UebungsFixture.h"
#include "exercise/Puzzlelauf.h"
#include "exercise/ui/Puzzleflaeche.h"
#include "exercise/ui/TSPuzzleOptForm.h"

using namespace kreidolin;

namespace {

struct PuzzleflaecheFixture : test::UebungsFixture {
    // Declared ahead of the surface and the puzzle, so it is destroyed after both; likewise the
    // puzzle goes before the surface it points to.
    QWidget uebungPan;
    std::unique_ptr<Puzzleflaeche> flaeche;
    std::unique_ptr<Puzzlelauf> puzzle;

    PuzzleflaecheFixture() {
        uebungPan.resize(1000, 700);
        QImage bild(600, 400, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::blue);
        szene.Anzeigebild = bild;
        neu();
        flaeche = std::make_unique<Puzzleflaeche>(&uebungPan);
        PuzzleDienste d;
        // Takes the place of the dialog: index 0 is the 3 x 3 board, and true allows clicks on
        // neighbours of the hole.
        d.optionenDialog = [] { return PuzzleOptionen{0, true}; };
        puzzle = std::make_unique<Puzzlelauf>(*lauf, ui, std::move(d));
        puzzle->panelSetzen(flaeche.get());
        puzzle->zufallSetzen(11);
        QObject::connect(flaeche.get(), &Puzzleflaeche::geklickt,
                         [this](int teil) { puzzle->Klick(teil); });
        // A child widget reports isVisible() just while its parents are shown, and the tile test
        // asks for that.
        uebungPan.show();
    }

    QWidget* kachel(int teil) {
        return flaeche->findChild<QWidget*>(QStringLiteral("SPuzzlePan%1").arg(teil));
    }
};

} // namespace

TEST_F(PuzzleflaecheFixture, EveryTileButTheMissingOneLiesOnTheBoard) {
    ASSERT_TRUE(puzzle->Schiebepuzzle1Click());
    const Schiebepuzzle& p = puzzle->brett();
    const PuzzleMasse& m = puzzle->masse();
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            // Looked up by board position, so the check follows the shuffled order and not the
            // tile numbers.
            QWidget* k = kachel(p.teilAn(c, r));
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->pos(), QPoint(m.Links + c * m.TeilBreite, m.Oben + r * m.TeilHoehe));
            EXPECT_EQ(k->size(), QSize(m.TeilBreite + 1, m.TeilHoehe + 1));
            // The missing tile has a widget in the hole's cell too, but it stays hidden.
            EXPECT_EQ(k->isVisible(), p.teilAn(c, r) != p.LochTeil);
            EXPECT_EQ(k->cursor().shape(), p.IstBeweglich(p.teilAn(c, r)).beweglich
                                               ? Qt::PointingHandCursor
                                               : Qt::ArrowCursor);
        }
    }
}

TEST_F(PuzzleflaecheFixture, APressOnATileBesideTheHoleMovesItThere) {
    ASSERT_TRUE(puzzle->Schiebepuzzle1Click());
    const Schiebepuzzle& p = puzzle->brett();
    const QPoint lochVorher(p.LochSpalte, p.LochZeile);
    // Takes the tile left of the hole, or the one in column 1 when the hole is in column 0, so
    // there is a neighbour in any case.
    const int nachbar = p.teilAn(p.LochSpalte > 0 ? p.LochSpalte - 1 : 1, p.LochZeile);
    // Read before the click, while the hidden tile still marks the hole's place.
    const QPoint ziel = kachel(p.LochTeil)->pos();
    QTest::mouseClick(kachel(nachbar), Qt::RightButton);
    EXPECT_EQ(p.Zuege, 1);
    EXPECT_EQ(p.teilAn(lochVorher.x(), lochVorher.y()), nachbar);
    EXPECT_EQ(kachel(nachbar)->pos(), ziel);
}

TEST(TSPuzzleOptForm, OffersTheBoardSizesAndClickability) {
    TSPuzzleOptForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Einstellungen zum Schiebepuzzle"));
    QStringList texte;
    for (auto* r : form.findChildren<QRadioButton*>())
        texte << r->text();
    EXPECT_EQ(texte, (QStringList{" 3 x 3", " 4 x 4", " 5 x 5", " 6 x 6",
                                  " Nur Nachbarteile anklickbar ", " Jedes Teil anklickbar "}));
    // Queued before erfragen(), which does not return until the form is closed. Button 2 is " 5 x
    // 5" and button 5 " Jedes Teil anklickbar ", counted through both groups.
    QTimer::singleShot(0, &form, [&form] {
        form.findChildren<QRadioButton*>()[2]->setChecked(true);
        form.findChildren<QRadioButton*>()[5]->setChecked(true);
        form.findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
    });
    const std::optional<PuzzleOptionen> o = form.erfragen();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->teileIndex, 2);
    EXPECT_FALSE(o->nurNachbarn);
    QTimer::singleShot(0, &form, [&form] {
        form.findChild<QPushButton*>(QStringLiteral("SchliessenBtn"))->click();
    });
    EXPECT_FALSE(form.erfragen());
}
