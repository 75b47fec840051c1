/*
 * Runs TafelVerlassen through a table of cases and records which of its services it calls. The
 * services change the document as closing and reopening do: closing clears the header and the
 * question number, reopening sets type and question count. The function therefore has to remember
 * the question number before it closes and fit it to the reopened document before it shows the
 * question.
 */
#include <gtest/gtest.h>

#include "board/Tafelverlassen.h"
#include "core/modell/Dokument.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

namespace {

struct Verlassensfall {
    const char* name;
    bool startinfo;
    bool abgelegt;
    bool antwortJa;    // to the chronicle question, when asked
    bool schliessenOk; // the save question of closing
    int frageVorher;   // `AktFrageNummer` on the board
    int dokTyp;        // of the reopened document
    int anzFragen;
    bool gefragt;
    bool abgelegtDanach;
    bool wiederGeoeffnet;
    int frageDanach; // −1: not shown
};

class TafelVerlassenTest : public ::testing::TestWithParam<Verlassensfall> {};

TEST_P(TafelVerlassenTest, AsksStoresClosesAndReturnsToTheQuestion) {
    const Verlassensfall& f = GetParam();
    Dokument dok;
    dok.AktFrageNummer = f.frageVorher;
    FakeUiPort ui;
    // The answer is queued even in cases that expect no question; there it simply stays unused.
    ui.bestaetigungen.push_back(f.antwortJa);
    bool abgelegt = false, geoeffnet = false;
    int gezeigt = -1;
    TafelverlassenDienste d;
    d.startinfoSichtbar = [&] { return f.startinfo; };
    d.inChronikAbgelegt = [&] { return f.abgelegt; };
    d.chronikAblegen = [&] { abgelegt = true; };
    d.schliessen = [&] {
        // A cancelled save returns before anything is reset. The last case shows the consequence:
        // the board had been stored already, but no document is reopened and no question shown.
        if (!f.schliessenOk) return false;
        // Closing resets the header as a real close does.
        dok.Header = HeaderDataTyp{};
        dok.AktFrageNummer = 0;
        return true;
    };
    d.zuvorGezeigtOeffnen = [&] {
        geoeffnet = true;
        dok.Header.DokTyp = f.dokTyp;
        dok.Header.AnzFrageNummern = f.anzFragen;
    };
    // Reads the number at the moment of the call, so it must have been set by then. With 4
    // questions, 9 becomes 4 and 0 becomes 1. The start value -1 remains when no question is
    // shown.
    d.frageZeigen = [&] { gezeigt = dok.AktFrageNummer; };

    TafelVerlassen(dok, ui, d);

    EXPECT_EQ(ui.texte("bestaetigung"),
              f.gefragt ? QStringList{kChronikAblegenFrage} : QStringList{});
    EXPECT_EQ(abgelegt, f.abgelegtDanach);
    EXPECT_EQ(geoeffnet, f.wiederGeoeffnet);
    EXPECT_EQ(gezeigt, f.frageDanach);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faelle, TafelVerlassenTest,
    ::testing::Values(
        Verlassensfall{"UnstoredBoardStoredOnYes", false, false, true, true, 3, 2, 5, true, true, true, 3},
        Verlassensfall{"UnstoredBoardKeptOutOnNo", false, false, false, true, 3, 3, 5, true, false, true, 3},
        Verlassensfall{"RightAfterStoringNothingIsAsked", false, true, true, true, 2, 2, 4, false, false, true, 2},
        Verlassensfall{"StartPageAsksNothing", true, false, true, true, 1, 0, 0, false, false, true, -1},
        Verlassensfall{"QuestionClampedToTheLast", false, true, true, true, 9, 2, 4, false, false, true, 4},
        Verlassensfall{"QuestionClampedToTheFirst", false, true, true, true, 0, 3, 4, false, false, true, 1},
        Verlassensfall{"PlainDocumentShowsNoQuestion", false, true, true, true, 2, 1, 4, false, false, true, -1},
        Verlassensfall{"DocumentWithoutQuestions", false, true, true, true, 2, 2, 0, false, false, true, -1},
        Verlassensfall{"CancelledSaveKeepsTheBoard", false, false, true, false, 2, 2, 4, true, true, false, -1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
