/*
 * Checks which question a navigation button or a paging key leads to. NavigationsZiel works from
 * plain numbers and a random generator handed in by the caller, while FragentasteZiel reads type,
 * count and current question from a document and may answer that the key does not page at all.
 */
#include <gtest/gtest.h>
#include <set>

#include "core/modell/Dokument.h"
#include "core/modell/ObjektTypen.h"
#include "view/layout/Fragennavigation.h"

using namespace kreidolin;

namespace {

TEST(Fragennavigation, ButtonsStopAtTheEnds) {
    // A fixed seed gives the same random numbers in each run, so a failure can be repeated.
    std::mt19937 z(1);
    const struct {
        // At either end the target is the question already shown. A current number of -1 leads to
        // 1 in both directions, and so does a document with 0 questions; with a single question,
        // random has nowhere else to go.
        int typ, akt, anzahl, erwartet;
    } faelle[] = {
        {typ::NaviZurueck, 1, 5, 1}, {typ::NaviZurueck, 4, 5, 3}, {typ::NaviVor, 5, 5, 5},
        {typ::NaviVor, 2, 5, 3},     {typ::NaviErste, 4, 5, 1},   {typ::NaviLetzte, 2, 5, 5},
        {typ::NaviZufall, 1, 1, 1},  {typ::NaviVor, 1, 0, 1},     {typ::NaviZurueck, -1, 3, 1},
        {typ::NaviVor, -1, 3, 1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(NavigationsZiel(f.typ, f.akt, f.anzahl, z), f.erwartet)
            << f.typ << " at " << f.akt << " of " << f.anzahl;
}

TEST(Fragennavigation, RandomAlwaysChangesAndReachesEveryOtherQuestion) {
    std::mt19937 z(3);
    for (int i = 0; i < 50; ++i) {
        // With two questions the only allowed target is the other one, so the result is certain
        // despite the random draw.
        EXPECT_EQ(NavigationsZiel(typ::NaviZufall, 1, 2, z), 2);
        EXPECT_EQ(NavigationsZiel(typ::NaviZufall, 2, 2, z), 1);
    }
    std::set<int> gesehen;
    for (int i = 0; i < 200; ++i) {
        const int n = NavigationsZiel(typ::NaviZufall, 3, 5, z);
        EXPECT_NE(n, 3);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 5);
        gesehen.insert(n);
    }
    // Equality shows both sides: 3 was never drawn, and each of the other four came up within the
    // 200 draws.
    EXPECT_EQ(gesehen, (std::set<int>{1, 2, 4, 5}));
}

TEST(Fragentasten, PageOnlyInAQuestionDocumentWithQuestions) {
    struct Fall {
        const char* name;
        int dokTyp, anzahl, akt, taste;
        Qt::KeyboardModifiers mod;
        // Empty means the key does not page. That differs from staying put: left at the first
        // question still gives the target 1.
        std::optional<int> ziel;
    };
    const Fall faelle[] = {
        {"home", dok::Einzelfragen, 4, 3, Qt::Key_Home, Qt::NoModifier, 1},
        {"end", dok::MultipleChoice, 4, 2, Qt::Key_End, Qt::NoModifier, 4},
        {"left", dok::Einzelfragen, 4, 3, Qt::Key_Left, Qt::NoModifier, 2},
        {"left at the first", dok::Einzelfragen, 4, 1, Qt::Key_Left, Qt::NoModifier, 1},
        {"right at the last", dok::MultipleChoice, 4, 4, Qt::Key_Right, Qt::NoModifier, 4},
        {"another key", dok::Einzelfragen, 4, 2, Qt::Key_Up, Qt::NoModifier, std::nullopt},
        {"with shift", dok::Einzelfragen, 4, 2, Qt::Key_Right, Qt::ShiftModifier, std::nullopt},
        {"no questions", dok::Einzelfragen, 0, 0, Qt::Key_End, Qt::NoModifier, std::nullopt},
        {"gap text", dok::Lueckentext, 4, 2, Qt::Key_End, Qt::NoModifier, std::nullopt},
    };
    for (const Fall& f : faelle) {
        Dokument d;
        d.Header.DokTyp = f.dokTyp;
        d.Header.AnzFrageNummern = f.anzahl;
        d.AktFrageNummer = f.akt;
        EXPECT_EQ(FragentasteZiel(d, f.taste, f.mod), f.ziel) << f.name;
    }
}

} // namespace
