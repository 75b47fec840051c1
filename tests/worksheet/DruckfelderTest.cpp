/*
 * Tests the rules behind the print dialog without opening it: turning lengths into text and back,
 * coupling width and height by the ratio, checking typed measures and naming the job. The
 * functions get their locale passed in, so German and American formats are tested side by side.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include "worksheet/Ansichtsdruck.h"
#include "worksheet/Druckfelder.h"

using namespace kreidolin;

namespace {

// Two locales with opposite decimal signs, so a result in the wrong format cannot pass unnoticed.
const QLocale kDeutsch(QLocale::German, QLocale::Germany);
const QLocale kEnglisch(QLocale::English, QLocale::UnitedStates);

} // namespace

TEST(Druckfelder, LengthsShowOneDecimalInTheUsersFormat) {
    struct Fall {
        double cm;
        QLocale locale;
        QString text;
    };
    // The two large values also show that thousands are not grouped: "1234,6", not "1.234,6".
    const Fall faelle[] = {
        {17.0 / (16.0 / 9.0), kDeutsch, "9,6"}, // 9.5625
        {2.0, kDeutsch, "2,0"},
        {2.0, kEnglisch, "2.0"},
        {0.25, kDeutsch, "0,2"}, // 2.5 tenths: the even neighbour
        {1234.56, kDeutsch, "1234,6"},
        {1234.56, kEnglisch, "1234.6"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ZentimeterText(f.cm, f.locale), f.text) << f.cm;
}

TEST(Druckfelder, TheViewsDialogStartsAtTwoCentimetresAndSeventeenSquare) {
    const Druckfelder f = AnsichtsdruckVorgabe(kDeutsch);
    EXPECT_EQ(f.LiRand, "2,0");
    EXPECT_EQ(f.ObRand, "2,0");
    EXPECT_EQ(f.Breite, "17,0");
    EXPECT_EQ(f.Hoehe, "17,0");
    EXPECT_TRUE(f.SeitRatio);
    EXPECT_EQ(f.Kopien, 1);
}

// The ratio is width divided by height. A height of 9 therefore gives 9 * 16 / 9 = 16,0, and a
// width of 12.5 at ratio 0.5 gives 25.0. An input that cannot be used yields no value, which tells
// the caller to leave the other field alone.
TEST(Druckfelder, TheOtherSizeFollowsTheRatioWhileTheTextIsANumber) {
    const double breitbild = 16.0 / 9.0;
    EXPECT_EQ(HoeheZurBreite("17,0", breitbild, kDeutsch), "9,6");
    EXPECT_EQ(HoeheZurBreite("17.0", breitbild, kDeutsch), "9,6"); // "." is read as well
    EXPECT_EQ(BreiteZurHoehe("9", breitbild, kDeutsch), "16,0");
    EXPECT_EQ(HoeheZurBreite("12,5", 0.5, kEnglisch), std::nullopt) << "a comma is no point";
    EXPECT_EQ(HoeheZurBreite("12.5", 0.5, kEnglisch), "25.0");
    // Half typed, wrong or absurd: the other field stays as it is.
    for (const char* text : {"", "-", "abc", "-3", "1e300", "nan"})
        EXPECT_EQ(HoeheZurBreite(text, breitbild, kDeutsch), std::nullopt) << text;
    // No usable ratio counts as square.
    EXPECT_EQ(HoeheZurBreite("10", 0.0, kDeutsch), "10,0");
    EXPECT_EQ(HoeheZurBreite("10", std::numeric_limits<double>::infinity(), kDeutsch), "10,0");
}

// Covers the accepted edges: surrounding blanks, a point despite the German format, a margin of 0
// and the upper limit of 200, which is itself allowed.
TEST(Druckfelder, TypedMeasuresAreReadInTheUsersFormat) {
    Druckfelder f = AnsichtsdruckVorgabe(kDeutsch);
    f.LiRand = " 2,5 ";
    f.ObRand = "0";
    f.Breite = "17.25";
    f.Hoehe = "200";
    const auto gelesen = DruckmasseLesen(f, kDeutsch);
    ASSERT_TRUE(std::holds_alternative<Druckmasse>(gelesen));
    const Druckmasse m = std::get<Druckmasse>(gelesen);
    EXPECT_DOUBLE_EQ(m.linksCm, 2.5);
    EXPECT_DOUBLE_EQ(m.obenCm, 0.0);
    EXPECT_DOUBLE_EQ(m.breiteCm, 17.25);
    EXPECT_DOUBLE_EQ(m.hoeheCm, 200.0);
}

TEST(Druckfelder, AWrongMeasureNamesItsFieldAndWhatIsExpected) {
    struct Fall {
        // Pointing to the member lets one loop put the wrong text into any of the fields.
        QString Druckfelder::*feld;
        QString text;
        Druckfeld gemeldet;
        QString meldung;
    };
    // Margins may be 0,0, whereas width and height start at 0,1, so "0" is an error for the width
    // only. An empty field is an error too and is quoted as empty.
    const Fall faelle[] = {
        {&Druckfelder::LiRand, "abc", Druckfeld::LiRand,
         "Ungültige Angabe für „Linker Rand“: „abc“.\r\n"
         "Bitte geben Sie eine Zahl zwischen 0,0 und 200,0 cm ein."},
        {&Druckfelder::ObRand, "-1", Druckfeld::ObRand,
         "Ungültige Angabe für „Oberer Rand“: „-1“.\r\n"
         "Bitte geben Sie eine Zahl zwischen 0,0 und 200,0 cm ein."},
        {&Druckfelder::Breite, "0", Druckfeld::Breite,
         "Ungültige Angabe für „Breite“: „0“.\r\n"
         "Bitte geben Sie eine Zahl zwischen 0,1 und 200,0 cm ein."},
        {&Druckfelder::Hoehe, "", Druckfeld::Hoehe,
         "Ungültige Angabe für „Höhe“: „“.\r\n"
         "Bitte geben Sie eine Zahl zwischen 0,1 und 200,0 cm ein."},
        {&Druckfelder::Hoehe, "1e9", Druckfeld::Hoehe,
         "Ungültige Angabe für „Höhe“: „1e9“.\r\n"
         "Bitte geben Sie eine Zahl zwischen 0,1 und 200,0 cm ein."},
    };
    for (const Fall& f : faelle) {
        // Starts from valid presets and spoils a single field, so the reported field can only be
        // that one.
        Druckfelder felder = AnsichtsdruckVorgabe(kDeutsch);
        felder.*f.feld = f.text;
        const auto gelesen = DruckmasseLesen(felder, kDeutsch);
        ASSERT_TRUE(std::holds_alternative<Druckfeldfehler>(gelesen)) << f.text.toStdString();
        EXPECT_EQ(std::get<Druckfeldfehler>(gelesen).feld, f.gemeldet);
        EXPECT_EQ(std::get<Druckfeldfehler>(gelesen).meldung, f.meldung);
    }
}

// Blanks at the end of the title are dropped, and a title of nothing but blanks falls back to
// "Ansicht", so the job does not go without a name.
TEST(Druckfelder, TheJobIsNamedAfterTheDocument) {
    EXPECT_EQ(AnsichtsdruckAuftrag("Die Hauptstädte "), "Die Hauptstädte");
    EXPECT_EQ(AnsichtsdruckAuftrag("  "), "Ansicht");
}
