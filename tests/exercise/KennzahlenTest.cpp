/*
 * Checks how raw exercise data turn into what the learner reads: clock texts, quotas and status
 * values. The functions are called without a panel or a run. KennzahlenBerechnen writes its
 * results back into the UebDataTyp, and StatuswerteBilden makes the display values from that same
 * record.
 */
#include <gtest/gtest.h>

#include "exercise/Kennzahlen.h"

using namespace kreidolin;

namespace {

// Minutes are not carried into hours, so 6000 s gives 100:00, and a negative time is shown as
// zero.
TEST(Uhrtext, minutenUndSekundenZweistellig) {
    const std::pair<qint64, const char*> faelle[] = {{0, "00:00"},     {5, "00:05"},
                                                     {185, "03:05"},   {3599, "59:59"},
                                                     {6000, "100:00"}, {-3, "00:00"}};
    for (const auto& [sekunden, text] : faelle)
        EXPECT_EQ(Uhrtext(sekunden), text) << sekunden;
}

TEST(Uhr, zeigtRestzeitNieNegativUndSonstDieBenoetigteZeit) {
    UebDataTyp u;
    u.ZeitLimitIndex = 1;
    u.ZeitLimitWert = 10;
    // The limit is in seconds, the second argument in milliseconds.
    EXPECT_EQ(UhrSekunden(u, 0), 10);
    EXPECT_EQ(UhrSekunden(u, 2500), 7); // 7.5 s left shows 7
    EXPECT_EQ(UhrSekunden(u, 10001), 0);
    EXPECT_EQ(UhrSekunden(u, 99999), 0);
    EXPECT_EQ(UhrSekunden(u, -500), 10); // a clock that went back counts as the start
    u.ZeitLimitIndex = 0;
    EXPECT_EQ(UhrSekunden(u, 2999), 2);
    u.ZeitLimitIndex = 2;
    EXPECT_EQ(UhrSekunden(u, 61000), 61); // no clock shown, the time is still measured
}

TEST(Kennzahlen, quotenUndTexte) {
    UebDataTyp u;
    // With no attempts and no open positions there is nothing to divide by; the quotas must still
    // come out as 0.
    KennzahlenBerechnen(u, false);
    EXPECT_EQ(u.Erfolgsquote, 0.0);
    EXPECT_EQ(u.GesamtleistungText, "0.0 %");
    u.Richtig = 3;
    u.Fehlversuche = 1;
    u.OffenePositionen = 2;
    KennzahlenBerechnen(u, false);
    // Open positions lower the overall figure but not the success rate: 3 / (3 + 1) = 0.75, while
    // 3 / (3 + 1 + 2) = 0.5.
    EXPECT_DOUBLE_EQ(u.Erfolgsquote, 0.75);
    EXPECT_DOUBLE_EQ(u.Gesamtleistung, 0.5);
    EXPECT_EQ(u.RichtigText, "3");
    EXPECT_EQ(u.ErfolgsquoteText, "75.0 %");
    EXPECT_EQ(u.GesamtleistungText, "50.0 %");
    u.Richtig = 1.5;
    // true gives the counts two decimals, so that fractional points stay readable.
    KennzahlenBerechnen(u, true);
    EXPECT_EQ(u.RichtigText, "1.50");
    EXPECT_EQ(u.FehlversucheText, "1.00");
}

TEST(Status, ohneRueckmeldungFragezeichenUndNamen) {
    UebDataTyp u;
    u.AbfragenUebung = 12;
    u.TeilnehmerName = "  ";
    KennzahlenBerechnen(u, false);
    Statuswerte s = StatuswerteBilden(u);
    EXPECT_EQ(s.gesamtAnzahl, "von  12");
    EXPECT_EQ(s.name, "-");
    EXPECT_EQ(s.richtig, "0");
    EXPECT_EQ(s.zeitModus, "Benötigte Zeit:");
    u.ZuordnungFalschItemIndex = 2;
    u.ZeitLimitIndex = 1;
    u.UebungsArt = UebungsArten::NetzTeilnahme;
    u.NetzTeilnehmerName = "Mia";
    s = StatuswerteBilden(u);
    EXPECT_EQ(s.richtig, "?");
    EXPECT_EQ(s.gesamtleistung, "?");
    EXPECT_EQ(s.name, "Mia");
    EXPECT_EQ(s.zeitModus, "Verbleibende Zeit:");
    u.ZeitLimitIndex = 2;
    EXPECT_FALSE(StatuswerteBilden(u).zeitSichtbar);
}

} // namespace
