#include <gtest/gtest.h>

#include "exercise/Zeichenzahlhinweis.h"

using namespace kreidolin;

namespace {

TEST(Zeichenzahlhinweis, zaehltDieErwarteteAntwort) {
    EXPECT_EQ(Zeichenzahlhinweis("Blatt"), "<5>");
    EXPECT_EQ(Zeichenzahlhinweis("Haus-\r\ntür"), "<7>"); // as it must be typed: Haustür
}

struct Erste {
    const char* text; // the field after the first change of "<3>"
    const char* bleibt;
};

class ErsteAenderung : public ::testing::TestWithParam<Erste> {};

TEST_P(ErsteAenderung, nurDasGetippteBleibt) {
    EXPECT_EQ(EingabeOhneHinweis("<3>", QString::fromUtf8(GetParam().text)),
              QString::fromUtf8(GetParam().bleibt));
}

INSTANTIATE_TEST_SUITE_P(Cursorlagen, ErsteAenderung,
                         ::testing::Values(Erste{"<3>A", "A"}, // after the hint
                                           Erste{"A<3>", "A"}, // before it
                                           Erste{"<3A>", "A"}, // inside it
                                           Erste{"<A3>", "A"}, // inside, other place
                                           Erste{"Ä", "Ä"},    // the hint selected and typed over
                                           Erste{"<3", ""},    // a character of it deleted
                                           Erste{"", ""},      // all of it deleted
                                           Erste{"<3>Ast", "Ast"}, // pasted
                                           Erste{"<<3>", "<"},     // the hint's own character
                                           Erste{"<33>", "3"}));

} // namespace
