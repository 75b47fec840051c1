/*
 * Pins down how a performance between 0 and 1 turns into a grade or a number of points, and how
 * the bounds behind it appear as words, coloured bands and a protocol line. It also covers copying
 * the bounds to and from the settings and checking them as percentages. Scales 0, 1 and 3 give
 * grades, scales 2 and 4 give points, and on scale 3 the order is turned round so that 5 is the
 * best. Tests that need bounds take the defaults of Notenskala through one helper, so changing
 * those defaults changes the expected values here.
 */
#include <gtest/gtest.h>

#include "core/einstellungen/Einstellungen.h"
#include "exercise/Notenskala.h"

using namespace kreidolin;

namespace {

// Sets only the scale number; the bounds stay at the defaults of Notenskala.
Notenskala skala(int nummer) {
    Notenskala s;
    s.BewertSkala = nummer;
    return s;
}

} // namespace

TEST(Notenskala, GradesAtAndAroundTheDefaultBounds) {
    struct Fall {
        int skala;
        double leistung;
        int note;
    };
    // A bound belongs to the better grade: on scale 0, 0.85 still earns a 1 and 0.8499 a 2. Scale
    // 1 has no grade 6, so everything below 0.40 is a 5. Scale 4 ends at 12 points, which 0.80
    // reaches just as 1.0 does.
    const Fall faelle[] = {
        {0, 1.0, 1},     {0, 0.85, 1},   {0, 0.8499, 2}, {0, 0.70, 2},   {0, 0.6999, 3},
        {0, 0.25, 5},    {0, 0.2499, 6}, {0, 0.0, 6},    {1, 0.85, 1},   {1, 0.40, 4},
        {1, 0.3999, 5},  {1, 0.0, 5},    {3, 0.85, 5},   {3, 0.8499, 4}, {3, 0.40, 2},
        {3, 0.3999, 1},  {3, 0.0, 1},    {2, 1.0, 15},   {2, 0.95, 15},  {2, 0.9499, 14},
        {2, 0.25, 1},    {2, 0.2499, 0}, {2, 0.0, 0},    {4, 1.0, 12},   {4, 0.80, 12},
        {4, 0.7999, 11}, {4, 0.25, 1},   {4, 0.0, 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(BerechneNote(f.leistung, skala(f.skala)), f.note)
            << "Skala " << f.skala << ", L " << f.leistung;
}

TEST(Notenskala, ReversedScaleIsSixMinusTheFiveGradeScale) {
    // Dividing a whole number keeps rounding errors from adding up over the 1001 steps and hits
    // both ends exactly. At 0.85, for example, scale 1 gives 1 and scale 3 must give 6 - 1 = 5.
    for (int tausendstel = 0; tausendstel <= 1000; ++tausendstel) {
        const double l = tausendstel / 1000.0;
        EXPECT_EQ(BerechneNote(l, skala(3)), 6 - BerechneNote(l, skala(1))) << l;
    }
}

TEST(Notenskala, NoAttemptGivesTheWorstResultOnEveryScale) {
    // L is 0 when nothing was answered and nothing is open; a broken figure grades the same.
    for (int s = 0; s < BewertSkalen::Anzahl; ++s) {
        EXPECT_EQ(BerechneNote(0.0, skala(s)), SchlechtesteNote(s)) << s;
        // NaN fails every ordered comparison, so this result depends on which way round
        // BerechneNote asks its questions. Turning a comparison there can make a broken figure
        // come out as the best grade.
        EXPECT_EQ(BerechneNote(std::nan(""), skala(s)), SchlechtesteNote(s)) << s;
    }
}

TEST(Notenskala, VerbalGradesPerScale) {
    struct Fall {
        int skala;
        int note;
        const char* wort;
    };
    // Points share a word in groups of three counted from the top: 15 to 13 are "sehr gut" on
    // scale 2, 12 to 10 on scale 4, where a single point is still "ausreichend". Scale 3 reads
    // backwards, so 5 is "sehr gut". A value outside its scale, such as 6 on scale 1 or 13 on
    // scale 4, gives an empty text.
    const Fall faelle[] = {
        {0, 1, "sehr gut"},
        {0, 6, "ungenügend"},
        {1, 5, "mangelhaft"},
        {1, 6, ""},
        {3, 5, "sehr gut"},
        {3, 1, "mangelhaft"},
        {3, 0, ""},
        {2, 15, "sehr gut"},
        {2, 13, "sehr gut"},
        {2, 12, "gut"},
        {2, 7, "befriedigend"},
        {2, 4, "ausreichend"},
        {2, 3, "mangelhaft"},
        {2, 1, "mangelhaft"},
        {2, 0, "ungenügend"},
        {4, 12, "sehr gut"},
        {4, 10, "sehr gut"},
        {4, 9, "gut"},
        {4, 1, "ausreichend"},
        {4, 0, "mangelhaft"},
        {4, 13, ""},
        {2, -1, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Notenwort(f.note, f.skala), QString::fromUtf8(f.wort))
            << "Skala " << f.skala << ", Note " << f.note;
    EXPECT_EQ(NotenBezeichnung(0), "Note");
    EXPECT_EQ(NotenBezeichnung(3), "Note");
    EXPECT_EQ(NotenBezeichnung(2), "Punkte");
    EXPECT_EQ(NotenBezeichnung(4), "Punkte");
}

TEST(Notenskala, BandsCoverTheWholeRangeWithoutGaps) {
    for (int s = 0; s < BewertSkalen::Anzahl; ++s) {
        const auto baender = Notenbaender(skala(s));
        // Has to stop the test, because front() and back() on an empty container are undefined.
        ASSERT_FALSE(baender.empty());
        // The bands run from best to worst, so the first must reach up to 1.0 and the last down to
        // 0.0.
        EXPECT_EQ(baender.front().wert, BesteNote(s)) << s;
        EXPECT_EQ(baender.back().wert, SchlechtesteNote(s)) << s;
        EXPECT_DOUBLE_EQ(baender.front().oben, 1.0) << s;
        EXPECT_DOUBLE_EQ(baender.back().unten, 0.0) << s;
        // Each upper edge has to equal the lower edge of the band before it. The loop starts at 1
        // because the first band has no predecessor.
        for (size_t i = 1; i < baender.size(); ++i)
            EXPECT_DOUBLE_EQ(baender[i].oben, baender[i - 1].unten) << s << " band " << i;
    }
    // Colours: grade 1 green, 6 red; points by their group of three.
    const auto noten = Notenbaender(skala(0));
    // The lowest byte of the colour is red and the next one green, so 0x0000FF is red and not
    // blue.
    EXPECT_EQ(noten[0].farbe, 0x00FF00u);
    EXPECT_EQ(noten[5].farbe, 0x0000FFu);
    const auto umgekehrt = Notenbaender(skala(3));
    // The first band is the best one on the reversed scale too: it carries the value 5 and is
    // still green.
    EXPECT_EQ(umgekehrt[0].wert, 5);
    EXPECT_EQ(umgekehrt[0].farbe, 0x00FF00u);
    const auto punkte = Notenbaender(skala(2));
    // The index counts down from the top, so 12 points stand at 15 - 12 = 3.
    EXPECT_EQ(punkte[0].farbe, 0x00FF00u);  // 15
    EXPECT_EQ(punkte[3].farbe, 0x00FFBFu);  // 12
    EXPECT_EQ(punkte[15].farbe, 0x0000FFu); // 0
}

TEST(Notenskala, BoundsLineOfTheProtocolHead) {
    // The line lists lower bounds from the best result down. On the grade scales the worst grade
    // has no entry, which leaves five bounds for six grades and four for five. Scale 4 does end
    // with its 0.0%, giving 13 entries for 12 to 0 points.
    EXPECT_EQ(GrenzenZeile(skala(0)), "Notengrenzen bzgl. Gesamtleistung:\t85.0% / 70.0% / 55.0% / "
                                      "40.0% / 25.0%");
    EXPECT_EQ(GrenzenZeile(skala(1)),
              "Notengrenzen bzgl. Gesamtleistung:\t85.0% / 70.0% / 55.0% / 40.0%");
    EXPECT_EQ(GrenzenZeile(skala(3)),
              "Notengrenzen bzgl. Gesamtleistung:\t85.0% / 70.0% / 55.0% / 40.0%");
    EXPECT_EQ(GrenzenZeile(skala(4)),
              "Punktegrenzen bzgl. Gesamtleistung:\t80.0% / 75.0% / 70.0% / 65.0% / 60.0% / "
              "55.0% / 50.0% / 45.0% / 40.0% / 35.0% / 30.0% / 25.0% / 0.0%");
    EXPECT_TRUE(
        GrenzenZeile(skala(2)).startsWith("Punktegrenzen bzgl. Gesamtleistung:\t95.0% / 90.0% / "));
}

TEST(Notenskala, SettingsCarryOnlyTheAdjustableBounds) {
    Einstellungen e;
    e.NoteMinQuote[0] = 0.9;     // grade 1
    e.PunkteMinQuote[14] = 0.97; // 15 points
    e.BewertSkala = 7;           // not a scale
    // The indices shift by one on the way. The settings hold grade 1 at index 0, the scale holds
    // it at index 1; 15 points move from index 14 to 15. The outer entries of the scale are fixed
    // at 1.0 and 0.0 and do not come from the settings.
    const Notenskala s = NotenskalaAusEinstellungen(e);
    EXPECT_DOUBLE_EQ(s.NoteMinQuote[0], 1.0);
    EXPECT_DOUBLE_EQ(s.NoteMinQuote[1], 0.9);
    EXPECT_DOUBLE_EQ(s.NoteMinQuote[6], 0.0);
    EXPECT_DOUBLE_EQ(s.PunkteMinQuote[0], 0.0);
    EXPECT_DOUBLE_EQ(s.PunkteMinQuote[15], 0.97);
    EXPECT_DOUBLE_EQ(s.PunkteMinQuote[16], 1.0);
    // An unknown scale number falls back to scale 0.
    EXPECT_EQ(s.BewertSkala, 0);

    Notenskala geaendert = s;
    geaendert.BewertSkala = 4;
    geaendert.NoteMinQuote[5] = 0.1;
    Einstellungen zurueck;
    // The way back shifts the index down again, so grade 5 lands at index 4, and the 0.97 survives
    // the round trip.
    NotenskalaInEinstellungen(geaendert, zurueck);
    EXPECT_EQ(zurueck.BewertSkala, 4);
    EXPECT_DOUBLE_EQ(zurueck.NoteMinQuote[4], 0.1);
    EXPECT_DOUBLE_EQ(zurueck.PunkteMinQuote[14], 0.97);
}

TEST(Notenskala, DialogBoundsReportTheFirstViolation) {
    // These bounds are percentages, not fractions. The grades run downwards from grade 1 at index
    // 0 to grade 6 at index 5, the points upwards with the number of points as index.
    const std::array<double, 6> noten = {85, 70, 55, 40, 25, 0};
    const std::array<double, 16> punkte = {0,  25, 30, 35, 40, 45, 50, 55,
                                           60, 65, 70, 75, 80, 85, 90, 95};
    EXPECT_EQ(NotengrenzenFehler(noten, punkte, 0), QString());
    struct Fall {
        const char* fall;
        int skala, note, punkt;
        double wert;
        const char* meldung;
    };
    const char* kNote2 =
        "Alle Werte müssen im Bereich von 0 bis 100% liegen.\r\nDer Wert für Note 2 "
        "darf nicht kleiner sein als der Wert für Note 3.";
    // A value out of range, one that is not a number and a wrong order all give the same message,
    // which names the entry and its next worse neighbour. So 100.5 for grade 1 is reported against
    // grade 2 although it is larger. A -1 in note or punkt leaves that table as it is.
    const Fall faelle[] = {
        {"grade 2 below grade 3", 0, 2, -1, 50, kNote2},
        {"grade 2 not a number", 0, 2, -1, std::nan(""), kNote2},
        {"grade 1 above 100", 0, 1, -1, 100.5,
         "Alle Werte müssen im Bereich von 0 bis 100% liegen.\r\nDer Wert für Note 1 darf nicht "
         "kleiner sein als der Wert für Note 2."},
        {"grade 5 negative", 1, 5, -1, -1,
         "Alle Werte müssen im Bereich von 0 bis 100% liegen.\r\nDer Wert für Note 5 darf nicht "
         "kleiner sein als der Wert für Note 6."},
        {"15 points below 14", 2, -1, 15, 89,
         "Alle Werte müssen im Bereich von 0 bis 100% liegen.\r\nDer Wert für 15 Punkte darf "
         "nicht kleiner sein als der Wert für 14 Punkte."},
        {"15 points do not count on the 12-point scale", 4, -1, 15, 1, ""},
        {"1 point below 0", 2, -1, 1, -0.1,
         "Alle Werte müssen im Bereich von 0 bis 100% liegen.\r\nDer Wert für 1 Punkte darf "
         "nicht kleiner sein als der Wert für 0 Punkte."},
    };
    for (const auto& f : faelle) {
        auto n = noten;
        auto p = punkte;
        if (f.note > 0) n[size_t(f.note - 1)] = f.wert;
        if (f.punkt >= 0) p[size_t(f.punkt)] = f.wert;
        EXPECT_EQ(NotengrenzenFehler(n, p, f.skala), QString::fromUtf8(f.meldung)) << f.fall;
    }
    // Grades are checked before points.
    auto n = noten;
    auto p = punkte;
    // Grade 4 at 80 lies above grade 3 at 55, and 2 points at 10 lie below 1 point at 25. Both
    // tables are wrong, and only the grade may be reported.
    n[3] = 80;
    p[2] = 10;
    EXPECT_TRUE(NotengrenzenFehler(n, p, 2).contains("Note 4"));
}
