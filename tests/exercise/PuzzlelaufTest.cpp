/*
 * Follows the sliding puzzle from start to solution, abort or resize without real widgets. A
 * recording panel, a variable holding the options and a list of status values stand around the
 * Puzzlelauf, and the tests call Klick(), ZeitTimerTick() and NeuAnordnen() themselves. Time
 * passes by adding to the fake port's clock, so nothing has to wait.
 */
#include <gtest/gtest.h>

#include "UebungsFixture.h"
#include "exercise/Puzzlelauf.h"

using namespace kreidolin;

namespace {

// The panel as the puzzle drives it: what was laid out and shown, in order.
struct FakePuzzlepanel : Puzzlepanel {
    QSize flaeche{1000, 700};
    int angelegt = 0;
    int gelegt = 0;
    int gezeigtesTeil = -1;
    bool gezeichnetVorMeldung = false;
    // sofortZeichnen() reads through this pointer, so the fixture sets it before the puzzle gets
    // the panel.
    test::FakeUiPort* ui = nullptr;
    bool geleert = false;

    QSize groesse() const override { return flaeche; }
    void teileAnlegen(const QImage&, const Schiebepuzzle&, const PuzzleMasse&) override {
        ++angelegt;
    }
    void teileLegen(const Schiebepuzzle&, const PuzzleMasse&) override { ++gelegt; }
    void teilZeigen(int teil) override { gezeigtesTeil = teil; }
    // Records the order of drawing and message: true means that no message had been shown when the
    // panel was told to draw.
    void sofortZeichnen() override { gezeichnetVorMeldung = ui->meldungen.empty(); }
    void leeren() override { geleert = true; }
};

struct PuzzlelaufFixture : test::UebungsFixture {
    FakePuzzlepanel panel;
    // Read at each start, so a test can change it beforehand; empty stands for a closed dialog.
    std::optional<PuzzleOptionen> optionen = PuzzleOptionen{0, true};
    std::vector<PuzzleStatuswerte> status;
    std::vector<bool>& uhr = wirt.uhr;
    std::unique_ptr<Puzzlelauf> puzzle;

    PuzzlelaufFixture() {
        panel.ui = &ui;
        szene.Anzeigebild = QImage(600, 400, QImage::Format_ARGB32_Premultiplied);
        neu();
        PuzzleDienste d;
        d.optionenDialog = [this] { return optionen; };
        d.statusZeigen = [this](const PuzzleStatuswerte& w) { status.push_back(w); };
        puzzle = std::make_unique<Puzzlelauf>(*lauf, ui, std::move(d));
        puzzle->panelSetzen(&panel);
        puzzle->zufallSetzen(5);
    }

    // A board one move from solved: tile 7 beside the hole in the bottom row.
    void einenZugVorDemZiel() {
        // brett() gives read access, so the cast is what lets a test lay out a board of its own.
        Schiebepuzzle& p = const_cast<Schiebepuzzle&>(puzzle->brett());
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                p.Brett[c][r] = r * 3 + c;
        // After the loop tile 7 lies in column 1 and tile 8 in column 2 of the bottom row. The
        // swap moves 8, the missing tile, to column 1. The hole's column and row and the counts do
        // not follow by themselves, so they are set and recounted below.
        std::swap(p.Brett[1][2], p.Brett[2][2]);
        p.LochSpalte = 1;
        p.LochZeile = 2;
        p.Zaehle();
    }
};

} // namespace

TEST_F(PuzzlelaufFixture, AStartShowsTheFullStatusAndRunsTheClock) {
    ASSERT_TRUE(puzzle->Schiebepuzzle1Click());
    EXPECT_EQ(szene.AnsichtModus, ansicht::Schiebepuzzle);
    EXPECT_EQ(uebungenBtn, std::vector<bool>{true});
    EXPECT_EQ(uhr, std::vector<bool>{true});
    EXPECT_EQ(panel.angelegt, 1);
    ASSERT_FALSE(status.empty());
    const PuzzleStatuswerte& w = status.back();
    EXPECT_EQ(w.gesamt, QStringLiteral("von  9"));
    EXPECT_EQ(w.zuege, QStringLiteral("0"));
    EXPECT_EQ(w.zeit, QStringLiteral("00:00"));
    // The two counts add up to all nine places, so the missing tile is counted as well.
    EXPECT_EQ(w.richtig.toInt() + w.falsch.toInt(), 9);
    EXPECT_GT(w.falsch.toInt(), 0);
    // The board centred in the panel for the picture's 3 : 2.
    EXPECT_EQ(puzzle->masse().TeilBreite, 326);
    // The width decides: three tiles of 326 take 978 of the 1000 pixels. At 3 : 2 that is a height
    // of 652, or 217 for each tile after rounding down, which fits into 700.
    EXPECT_EQ(puzzle->masse().TeilHoehe, 217);
}

TEST_F(PuzzlelaufFixture, ClosingTheOptionsStartsNothing) {
    optionen.reset();
    EXPECT_FALSE(puzzle->Schiebepuzzle1Click());
    EXPECT_EQ(szene.AnsichtModus, ansicht::Lernansicht);
    // The first entry comes from the start, the second takes it back once the options are closed.
    EXPECT_EQ(uebungenBtn, (std::vector<bool>{true, false}));
    EXPECT_EQ(panel.angelegt, 0);
}

TEST_F(PuzzlelaufFixture, ARunningExerciseOrPuzzleRefusesASecondStart) {
    for (int modus : {ansicht::UebungLaeuft, ansicht::Schiebepuzzle}) {
        // The mode alone must be enough for the refusal; no run or puzzle is really started here.
        szene.AnsichtModus = modus;
        ui.meldungen.clear();
        EXPECT_FALSE(puzzle->Schiebepuzzle1Click());
        EXPECT_EQ(ui.texte(), QStringList{QStringLiteral(
                                  "Die aktuelle Übung ist noch nicht beendet.\r\nWählen Sie "
                                  "\"Übung abbrechen\", um die aktuelle Übung vorzeitig "
                                  "abzubrechen.")});
    }
}

TEST_F(PuzzlelaufFixture, TheClockIsWrittenOnlyWhenItsTextChanges) {
    ASSERT_TRUE(puzzle->Schiebepuzzle1Click());
    const size_t vorher = status.size();
    // 400 ms leave the text at "00:00" and no status is sent. The further 700 make 1100 ms, so the
    // text becomes "00:01" and exactly one status follows.
    ui.uhr += 400;
    puzzle->ZeitTimerTick();
    EXPECT_EQ(status.size(), vorher);
    ui.uhr += 700;
    puzzle->ZeitTimerTick();
    ASSERT_EQ(status.size(), vorher + 1);
    EXPECT_EQ(status.back().zeit, QStringLiteral("00:01"));
}

TEST_F(PuzzlelaufFixture, TheLastMoveShowsTheMissingTileBeforeTheMessageAndLeaves) {
    ASSERT_TRUE(puzzle->Schiebepuzzle1Click());
    einenZugVorDemZiel();
    // Tile 7 slides from column 2 into the hole in column 1, which leaves the hole at the place of
    // tile 8 and solves the board.
    puzzle->Klick(7);
    EXPECT_EQ(panel.gezeigtesTeil, 8);
    // The completed picture has to be on the screen before the message, because a modal message
    // would otherwise cover an unfinished board.
    EXPECT_TRUE(panel.gezeichnetVorMeldung);
    EXPECT_EQ(ui.texte(), QStringList{QStringLiteral("Das Schiebepuzzle ist gelöst!")});
    EXPECT_EQ(uhr.back(), false);
    EXPECT_EQ(szene.AnsichtModus, ansicht::Lernansicht);
    EXPECT_TRUE(panel.geleert);
    EXPECT_EQ(status.back().quote, QStringLiteral("100.0 %"));
    // The board was laid out by hand, so the click is the one move counted.
    EXPECT_EQ(status.back().zuege, QStringLiteral("1"));
}

TEST_F(PuzzlelaufFixture, AResizeKeepsBoardMovesAndClock) {
    ASSERT_TRUE(puzzle->Schiebepuzzle1Click());
    einenZugVorDemZiel();
    const auto brett = puzzle->brett().Brett;
    panel.flaeche = QSize(500, 500);
    puzzle->NeuAnordnen();
    // The tiles are created a second time, since their size changes with the panel.
    EXPECT_EQ(panel.angelegt, 2);
    EXPECT_EQ(puzzle->brett().Brett, brett);
    EXPECT_EQ(puzzle->masse().TeilBreite, 160);
    // Three tiles of 160 take 480 of the 500 pixels, and half of the remaining 20 lies on the
    // left.
    EXPECT_EQ(puzzle->masse().Links, 10);
}

TEST_F(PuzzlelaufFixture, AConfirmedAbortBeforeADocumentChangeLeavesThePuzzle) {
    ASSERT_TRUE(puzzle->Schiebepuzzle1Click());
    // Used up in order: the first question is refused, so the puzzle stays and the document must
    // not change; the second is confirmed and clears the panel.
    ui.bestaetigungen = {false, true};
    EXPECT_FALSE(lauf->abbruchVorDokumentwechsel());
    EXPECT_EQ(szene.AnsichtModus, ansicht::Schiebepuzzle);
    EXPECT_TRUE(lauf->abbruchVorDokumentwechsel());
    EXPECT_EQ(szene.AnsichtModus, ansicht::Lernansicht);
    EXPECT_TRUE(panel.geleert);
    EXPECT_EQ(ui.texte(QStringLiteral("bestaetigung")).value(0),
              QStringLiteral("Das aktuelle Schiebepuzzle ist noch nicht gelöst.\r\nÜbung wirklich "
                             "abbrechen?"));
}
