/*
 * Tests the text flow that wraps marked-up text, lays out gaps and obeys position tags. Flussbett
 * supplies a white page, a document that receives the gap fields and a record of the drawn pieces;
 * lauf builds a fresh Textfluss from its settings and returns the y below the text. Expected
 * positions are computed from widths and heights measured with the same font, so the checks do not
 * depend on fixed pixel numbers for glyphs. Most tests compare the recorded pieces; pixels are
 * examined where the painting itself matters.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <map>
#include <random>

#include "core/modell/Dokument.h"
#include "core/modell/Runden.h"
#include "core/zeichnen/RasterFlaeche.h"
#include "core/zeichnen/Textfluss.h"
#include "core/zeichnen/Textzeichnen.h"
#include "support/Testparameter.h"

using namespace kreidolin;

// Lets googletest print a QString as readable text in failure messages. It stands in the global
// namespace, where argument-dependent lookup for QString finds it.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

constexpr int kHoehe = 20; // character height of the fixtures

// Measures with the font and height the flow uses, so expectations follow whichever font stands in
// for Arial on the machine.
int breite(const QString& text, int stil = 0) {
    return TextMessen(Schriftwahl{QStringLiteral("Arial"), kHoehe, stil, 0}, text).width();
}

// The height of "0" is the base from which the expected line height, first offset and gap position
// are derived.
int hoeheNull() {
    return TextMessen(Schriftwahl{QStringLiteral("Arial"), kHoehe, 0, 0}, "0").height();
}

// A page, a document for gap fields and a flow over them, recording what it draws.
struct Flussbett {
    // Must come before flaeche, which is built on it. The constructor later assigns a new image to
    // the same object, so the reference stays valid.
    QImage bild;
    RasterFlaeche flaeche{bild};
    Dokument dok;
    std::vector<TextflussAusgabe> ausgabe;
    TextflussEinstellungen e;

    // Without a page width the image is 20 pixels wider than the right margin, so a position
    // relative to the margin can be told from one relative to the image.
    explicit Flussbett(int rechterRand, int modus = lueckenmodus::Keine, int seitenBreite = 0) {
        bild =
            QImage(seitenBreite > 0 ? seitenBreite : rechterRand + 20, 400, QImage::Format_ARGB32);
        bild.fill(Qt::white);
        e.leinwand = &flaeche;
        e.rechterRand = rechterRand;
        e.schrifthoehe = kHoehe;
        e.lueckenModus = modus;
        e.lueckenErzeugen = true;
        e.seitenHoehe = 400;
        e.dokument = &dok;
    }

    int lauf(const QString& text, int y = 0) {
        Textfluss fluss(e);
        fluss.ausgabeAufzeichnen(&ausgabe);
        return fluss.text(text, y);
    }

    // The drawn lines as text, a gap as "[its text]", a line as "----".
    QStringList zeilen() const {
        // Pieces with the same y form one line in the order they were recorded, and the map
        // returns the lines from top to bottom.
        std::map<int, QString> zeilen;
        for (const auto& a : ausgabe) {
            if (a.art == TextflussAusgabe::Art::Text)
                zeilen[a.y] += a.text;
            else if (a.art == TextflussAusgabe::Art::Luecke)
                zeilen[a.y] += u'[' + a.text.trimmed() + u']';
        }
        QStringList aus;
        // The blank at a break may stay at the end of the drawn piece; it is cut so that the cases
        // list only visible text.
        for (const auto& [y, z] : zeilen)
            aus << QString(z).replace(QRegularExpression(QStringLiteral(" +$")), QString());
        return aus;
    }
};

} // namespace

// ---- Wrapping and gaps: what ends up on which line ----

struct UmbruchFall {
    const char* name;
    const char* text;
    int modus;
    const char* passt; // the line is exactly wide enough for this text
    QStringList erwartet;
};

void PrintTo(const UmbruchFall& f, std::ostream* os) {
    *os << f.name;
}

class Umbruch : public ::testing::TestWithParam<UmbruchFall> {};

TEST_P(Umbruch, LinesHoldTheExpectedText) {
    const UmbruchFall& f = GetParam();
    // The right margin comes from the measured width of passt, which places the break at the same
    // letter whatever the font's real widths are.
    Flussbett bett(breite(QString::fromUtf8(f.passt)) + 11, f.modus);
    bett.lauf(QString::fromUtf8(f.text));
    EXPECT_EQ(bett.zeilen(), f.erwartet);
}

// In passt a row of X only reserves room for a gap. In "aaaa Hau<<s>>" the margin fits "aaaa Hau"
// but not the gap, so "Hau" moves down with it. In "aaaa <b>bbbb</b> c" half the bold word would
// still fit, yet it must move whole because a space precedes it. In the mode 2 case the letters
// around the gaps are not recorded, so only "[u][e]" remains.
INSTANTIATE_TEST_SUITE_P(
    Textfluss, Umbruch,
    ::testing::Values(
        UmbruchFall{
            "BreaksAtTheLastSpace", "aaaa bbbb cccc", 0, "aaaa bbbb", {"aaaa bbbb", "cccc"}},
        UmbruchFall{"SkipsTheSpacesAfterABreak", "aaaa    bbbb", 0, "aaaa", {"aaaa", "bbbb"}},
        UmbruchFall{
            "LongWordBreaksWhereItOverflows", "abcdefghijkl", 0, "abcdef", {"abcdef", "ghijkl"}},
        UmbruchFall{"StyledWordAfterASpaceMovesWhole",
                    "aaaa <b>bbbb</b> c",
                    0,
                    "aaaa bb",
                    {"aaaa", "bbbb c"}},
        UmbruchFall{"ColourTagsVanish", "<@COL=FF00aa>rot</@COL> und", 0, "rot und", {"rot und"}},
        UmbruchFall{"ModeZeroPrintsTheBrackets",
                    "ein <<Wort>> hier",
                    0,
                    "ein <<Wort>> hier",
                    {"ein <<Wort>> hier"}},
        UmbruchFall{
            "GapAtLineEndMovesWithItsLetters", "aaaa Hau<<s>>", 99, "aaaa Hau", {"aaaa", "Hau[s]"}},
        UmbruchFall{"PunctuationSticksToTheGap",
                    "es sind <<vier|Vier|4>>. Ja",
                    99,
                    "es sind XXXXXXXXXXXX. Ja",
                    {"es sind [vier|Vier|4]. Ja"}},
        UmbruchFall{"UnknownAngleBracketIsText", "a < b <x> c", 99, "a < b <x> c", {"a < b <x> c"}},
        UmbruchFall{"TwoGapsInOneWord", "Ha<<u>>s<<e>>n", 2, "HaXXXXsXXXXn XX", {"[u][e]"}},
        UmbruchFall{"SolutionModeDrawsTheAnswers",
                    "ein <<Wort|Satz>> hier",
                    3,
                    "ein XXXXXXXX hier",
                    {"ein [Wort] hier"}}),
    test::GedruckterName{});

TEST(Textfluss, UpperAndLowerCaseTagsGiveTheSameOutput) {
    auto zeichnen = [](const QString& text) {
        Flussbett bett(600);
        bett.lauf(text);
        return std::make_pair(bett.bild, bett.ausgabe);
    };
    // The two texts differ only in the case of their tags, so images and records can be compared
    // directly.
    const auto [klein, kleinAus] = zeichnen("Ein <b>fetter</b>, <i>schiefer</i> und <u>Strich</u>");
    const auto [gross, grossAus] = zeichnen("Ein <B>fetter</B>, <I>schiefer</I> und <U>Strich</U>");
    EXPECT_EQ(klein, gross);
    ASSERT_EQ(kleinAus.size(), grossAus.size());
    for (std::size_t i = 0; i < kleinAus.size(); ++i) {
        EXPECT_EQ(kleinAus[i].x, grossAus[i].x);
        EXPECT_EQ(kleinAus[i].text, grossAus[i].text);
        EXPECT_EQ(kleinAus[i].stil, grossAus[i].stil);
    }
    // and the styles really change: the bold run is wider than the same text plain
    ASSERT_GE(kleinAus.size(), 2u);
    // Piece 0 is "Ein ", piece 1 the bold word.
    EXPECT_EQ(kleinAus[1].stil, stil::Fett);
    EXPECT_GT(kleinAus[1].breite, breite("fetter"));
}

// ---- Vertical metrics ----

TEST(Textfluss, LineHeightAndFirstLineOffset) {
    const int h = hoeheNull();
    // The first line starts this far below the given y. With h = 23, 1.25 * 23 * 0.02 / 0.055 =
    // 10.45 gives 10; a line is 28.75, rounded to 29, and in the gap modes 29 * 1.1 = 31.9,
    // rounded to 32.
    const int versatz = runden(1.25 * h * 0.02 / 0.055);
    const int ohneLuecken = runden(1.25 * h);
    const int mitLuecken = runden(ohneLuecken * 1.1);
    // If both heights rounded to the same number, the gap part of this test would prove nothing.
    ASSERT_NE(ohneLuecken, mitLuecken);

    Flussbett textBett(breite("aaaa") + 11, lueckenmodus::Keine);
    // Only "aaaa" fits, so there are two lines. With h = 23 the result is 7 + 10 + 2 * 29 = 75.
    EXPECT_EQ(textBett.lauf("aaaa bbbb", 7), 7 + versatz + 2 * ohneLuecken);
    ASSERT_EQ(textBett.ausgabe.size(), 2u);
    EXPECT_EQ(textBett.ausgabe[0].y, 7 + versatz);
    EXPECT_EQ(textBett.ausgabe[1].y, 7 + versatz + ohneLuecken);

    Flussbett lueckenBett(breite("aaaa") + 11, lueckenmodus::Lernansicht);
    EXPECT_EQ(lueckenBett.lauf("aaaa bbbb", 7), 7 + versatz + 2 * mitLuecken);

    // every line of a multi-line text is a flow of its own, an empty one included
    Flussbett mehr(600);
    // Each of the three lines gets the first offset again, the empty one too: 3 * (10 + 29) = 117
    // for h = 23.
    EXPECT_EQ(mehr.lauf("eins\r\n\r\ndrei", 0), 3 * (versatz + ohneLuecken));
}

TEST(Textfluss, MeasuringDrawsNothingButAdvancesTheSameWay) {
    // One text with a style, a gap, a line and a right-aligned field, so that measuring has to
    // follow each of these branches.
    const QString text = "Ein <b>Text</b> mit <<Lücke|Luecke>>, <@LINIE>Linie und <@REB=02>7";
    Flussbett zeichnend(200, lueckenmodus::Beides);
    const int yGezeichnet = zeichnend.lauf(text, 5);

    Flussbett messend(200, lueckenmodus::Lernansicht);
    messend.e.nurMessen = true;
    const QImage vorher = messend.bild;
    // The height is compared in the same gap mode as the drawn flow, since the mode can change the
    // line height. The learning-view fixture above serves to show that measuring creates no gap
    // fields either.
    Flussbett messend3(200, lueckenmodus::Beides);
    messend3.e.nurMessen = true;
    EXPECT_EQ(messend3.lauf(text, 5), yGezeichnet);
    messend.lauf(text, 5);

    EXPECT_EQ(messend.bild, vorher);
    EXPECT_EQ(messend3.bild, vorher);
    EXPECT_TRUE(messend.ausgabe.empty());
    EXPECT_TRUE(messend.dok.Objekte.empty());
    // Counter-check: the same text does leave marks when drawn, so the unchanged images above mean
    // something.
    EXPECT_NE(zeichnend.bild, vorher);
}

// ---- Gaps ----

TEST(Textfluss, GapWithThreeAlternativesMakesOneFieldAndTheStopFollowsIt) {
    Flussbett bett(800, lueckenmodus::Lernansicht);
    bett.dok.Header.TextCol = 0x123456;
    const int yStart = 10;
    bett.lauf("Es sind <<vier|Vier|4>>.", yStart);

    ASSERT_EQ(bett.dok.Objekte.size(), 1u);
    const ObjDataTyp& feld = bett.dok.Objekte[0];
    EXPECT_EQ(feld.Typ, typ::Lueckenfeld);
    EXPECT_EQ(feld.Ebene, ebene::TexteBilder);
    EXPECT_EQ(feld.Cap, "vier");
    // The field shows the first alternative in Cap, while BildKenn keeps all of them in order,
    // each closed in by bars.
    EXPECT_EQ(feld.BildKenn, "|vier|Vier|4|");
    EXPECT_EQ(feld.DeckStatus, -1);
    EXPECT_EQ(feld.KAusr, kausr::Oben);
    EXPECT_EQ(feld.TAusr, 0);
    EXPECT_EQ(feld.Sline, 0);
    EXPECT_EQ(feld.Fsize, 0);

    const int lueckeX = breite("Es sind ");
    // A gap is as wide as the widest of its first answer and the minimum widths, each measured
    // with a leading space.
    const int lueckeB = std::max({breite(" vier"), breite(" XX"), breite(" XXX")});
    // Kx is the centre of the gap as a fraction of the right margin, 800 here, not of the 820
    // pixel image.
    EXPECT_NEAR(feld.Kx * 800, lueckeX + lueckeB / 2.0, 1.0);
    const int zeileY = yStart + runden(1.25 * hoeheNull() * 0.02 / 0.055);
    // Ky is a fraction of the page height 400. With h = 23 the line starts at 10 + 10 = 20, which
    // gives (23 + 20 + 4) / 400 = 0.1175.
    EXPECT_DOUBLE_EQ(feld.Ky, (hoeheNull() + zeileY + 4) / 400.0);
    EXPECT_EQ(feld.Sx, feld.Kx);
    EXPECT_EQ(feld.Sy, feld.Ky);

    // the full stop stands right after the gap; nothing is drawn for the gap itself
    ASSERT_FALSE(bett.ausgabe.empty());
    const auto& punkt = bett.ausgabe.back();
    EXPECT_EQ(punkt.text, ".");
    // One pixel of tolerance, because widths measured piece by piece may round differently from
    // the flow's own sum.
    EXPECT_NEAR(punkt.x, lueckeX + lueckeB, 1);
}

TEST(Textfluss, GapWidthRule) {
    struct Fall {
        const char* text;
        int minLuecke;
        int kaestchen;
        int modus;
        QString breitesterText; // the widest of " answer", " XX" and " X..X"
        // The percentage expected to take effect. It differs from kaestchen in the last row, where
        // the learning view ignores the box size.
        int prozent;
    };
    const Fall faelle[] = {
        {"<<ab>>", 5, 100, 99, " XXXXX", 100}, // short answer: MinLuecke letters
        {"<<a>>", 1, 100, 99, " XX", 100},     // never narrower than " XX"
        {"<<Donaudampf>>", 3, 100, 99, " Donaudampf", 100},
        {"<<Donaudampf>>", 3, 150, 1, " Donaudampf", 150}, // worksheet box size scales
        {"<<ab>>", 3, 50, 3, " XXX", 50},
        {"<<ab>>", 3, 150, 99, " XXX", 100}, // but not in the learning view
    };
    for (const Fall& f : faelle) {
        Flussbett bett(800, f.modus);
        bett.e.minLuecke = f.minLuecke;
        bett.e.kaestchengroesse = f.kaestchen;
        // The gap starts at x = 0, so the x of the following bar is the gap's width.
        bett.lauf(QString(f.text) + "|");
        const int b = breite(f.breitesterText);
        // At 150 percent and b = 81 the addition is runden(40.5) = 40, giving 121; at 50 percent
        // the same term is negative and narrows the gap.
        const int erwartet = b + runden(b * (f.prozent - 100) / 100.0);
        ASSERT_FALSE(bett.ausgabe.empty()) << f.text;
        // the "|" after the gap stands where the gap ends
        EXPECT_NEAR(bett.ausgabe.back().x, erwartet, 1) << f.text << " mode " << f.modus;
    }
}

TEST(Textfluss, WorksheetModesDrawUnderlineAndRedAnswer) {
    const int h = hoeheNull();
    Flussbett linie(800, lueckenmodus::Arbeitsblatt);
    linie.lauf("<<Antwort>>");
    ASSERT_EQ(linie.ausgabe.size(), 1u);
    EXPECT_EQ(linie.ausgabe[0].art, TextflussAusgabe::Art::Linie);
    const int zeileY = runden(1.25 * h * 0.02 / 0.055);
    EXPECT_EQ(linie.ausgabe[0].y, zeileY + h);
    EXPECT_EQ(linie.bild.pixel(3, zeileY + h), qRgb(0, 0, 0));
    // White directly below the line shows that it is one pixel thick.
    EXPECT_EQ(linie.bild.pixel(3, zeileY + h + 1), qRgb(255, 255, 255));

    Flussbett loesung(800, lueckenmodus::Loesung);
    // In the learning view the words around the gap are left out. The solution case in the
    // wrapping table does not set this mode and therefore expects them.
    loesung.e.ansichtModus = ansicht::Lernansicht;
    loesung.lauf("vorne <<Antwort>> hinten");
    // solution mode: only the answer, red, at the gap's place
    ASSERT_EQ(loesung.ausgabe.size(), 1u);
    EXPECT_EQ(loesung.ausgabe[0].text, " Antwort");
    // Red sits in the low byte of this colour value; the pixel search below confirms that it
    // really appears red.
    EXPECT_EQ(loesung.ausgabe[0].farbe, 0x0000FFu);
    EXPECT_NEAR(loesung.ausgabe[0].x, breite("vorne "), 1);
    bool rot = false;
    for (int y = 0; y < loesung.bild.height() && !rot; ++y)
        for (int x = 0; x < loesung.bild.width() && !rot; ++x) {
            // Thresholds instead of an exact value, since smoothed glyph edges mix the red with
            // the white page.
            const QColor c = loesung.bild.pixelColor(x, y);
            rot = c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_TRUE(rot);

    Flussbett leer(800, lueckenmodus::Leerraum);
    leer.lauf("vorne <<Antwort>> hinten");
    EXPECT_TRUE(leer.ausgabe.empty()); // nothing drawn outside an exercise
    leer.e.ansichtModus = ansicht::UebungLaeuft;
    leer.lauf("vorne <<Antwort>> hinten");
    ASSERT_EQ(leer.ausgabe.size(), 2u);
    // Although no answer is shown, " hinten" must start behind the full width of the gap.
    EXPECT_NEAR(leer.ausgabe[1].x, breite("vorne ") + breite(" Antwort"), 1);
}

TEST(Textfluss, LearningViewTextFollowsTheLayerSwitchButGapsAreLaidOut) {
    Flussbett bett(800, lueckenmodus::Lernansicht);
    bett.e.texteBilderSichtbar = false;
    const QImage vorher = bett.bild;
    bett.lauf("Der <<Hund>> bellt.");
    EXPECT_EQ(bett.bild, vorher);
    // The page stays blank, but the field still has to exist, because the layer switch affects
    // drawing and not layout.
    EXPECT_EQ(bett.dok.Objekte.size(), 1u);

    bett.e.ansichtModus = ansicht::UebungLaeuft; // in an exercise the text shows
    // The field from the first run is already in the document; a second run that creates fields
    // would add another.
    bett.e.lueckenErzeugen = false;
    bett.lauf("Der <<Hund>> bellt.");
    EXPECT_NE(bett.bild, vorher);
}

TEST(Textfluss, MovingReusesTheGapFieldsInListOrder) {
    Flussbett bett(800, lueckenmodus::Lernansicht);
    bett.lauf("<<eins>> und <<zwei>>");
    ASSERT_EQ(bett.dok.Objekte.size(), 2u);
    // another object between the two fields is skipped, not moved
    ObjektHinzufuegen(bett.dok, typ::FixeBeschriftung, 1, "fix", -1, 0.5, 0.5, 0, 0);
    // Puts the fixed label between the two fields: "eins", "fix", "zwei". The second gap must find
    // its field at index 2.
    std::swap(bett.dok.Objekte[1], bett.dok.Objekte[2]);

    // With creation off, the flow repositions the fields it finds, taking them in list order for
    // the gaps in the text.
    bett.e.lueckenErzeugen = false;
    bett.e.rechterRand = 400;
    bett.lauf("<<eins>> und <<zwei>>", 100);
    ASSERT_EQ(bett.dok.Objekte.size(), 3u);
    EXPECT_EQ(bett.dok.Objekte[1].Kx, 0.5);
    EXPECT_EQ(bett.dok.Objekte[0].Cap, "eins");
    EXPECT_GT(bett.dok.Objekte[0].Ky, 100.0 / 400);
    EXPECT_EQ(bett.dok.Objekte[2].Ky, bett.dok.Objekte[0].Ky);
    const int eins = std::max({breite(" eins"), breite(" XX"), breite(" XXX")});
    const int zwei = std::max({breite(" zwei"), breite(" XX"), breite(" XXX")});
    // The centre of the second gap: first gap, the words between, then half of the second gap. It
    // is divided by the new margin 400, although the image keeps its old width.
    const double zweiX = (eins + breite(" und ") + zwei / 2.0) / 400.0;
    EXPECT_NEAR(bett.dok.Objekte[2].Kx, zweiX, 2.0 / 400);
}

// ---- Position tags ----

TEST(Textfluss, RightAlignTagRightAlignsInAFieldOfDigitWidths) {
    Flussbett bett(800);
    bett.e.linksX = 30;
    bett.lauf("<@REB=03>5");
    ASSERT_EQ(bett.ausgabe.size(), 1u);
    EXPECT_EQ(bett.ausgabe[0].text, "5");
    // The field starts at linksX and is three digits wide. With a digit width of 11 the "5" has to
    // end at 30 + 33 = 63.
    EXPECT_NEAR(bett.ausgabe[0].x + bett.ausgabe[0].breite, 30 + 3 * breite("0"), 1);

    Flussbett zwei(800);
    zwei.lauf("<@REB=04>12 Stück");
    ASSERT_EQ(zwei.ausgabe.size(), 2u);
    // The field takes the next four characters whatever they are, the space included, and the rest
    // follows as normal text.
    EXPECT_EQ(zwei.ausgabe[0].text, "12 S");

    // a tag ends the field early: the digits before it are right-aligned
    Flussbett tabelle(800);
    tabelle.lauf("<@REB=03>7<@POSX=20%>Ware");
    ASSERT_EQ(tabelle.ausgabe.size(), 2u);
    EXPECT_EQ(tabelle.ausgabe[0].text, "7");
    EXPECT_NEAR(tabelle.ausgabe[0].x + tabelle.ausgabe[0].breite, 3 * breite("0"), 1);
    EXPECT_EQ(tabelle.ausgabe[1].text, "Ware ");
    // 20 percent of the right margin 800 is 160, independent of where the digit field ended.
    EXPECT_EQ(tabelle.ausgabe[1].x, 160);
}

TEST(Textfluss, TabAndLineTags) {
    Flussbett tab(500);
    tab.lauf("a<@POSX=40%>b");
    ASSERT_EQ(tab.ausgabe.size(), 2u);
    // 40 percent of the margin 500, not of the 520 pixel image.
    EXPECT_EQ(tab.ausgabe[1].x, 200);

    const int h = hoeheNull();
    const int zeilenhoehe = runden(1.25 * h);
    Flussbett linie(500);
    linie.lauf("ab<@LINIE>cd");
    ASSERT_EQ(linie.ausgabe.size(), 3u);
    const auto& strich = linie.ausgabe[1];
    EXPECT_EQ(strich.art, TextflussAusgabe::Art::Linie);
    EXPECT_NEAR(strich.x, breite("ab"), 1);
    EXPECT_EQ(strich.x + strich.breite, 500);
    // The line runs through the middle of its text line. The division is an integer one: a height
    // of 29 puts it 14 - 1 = 13 below the top.
    EXPECT_EQ(strich.y, linie.ausgabe[0].y + zeilenhoehe / 2 - 1);
    // The line ends at 500, so 499 is its last pixel.
    EXPECT_EQ(linie.bild.pixel(499, strich.y), qRgb(0, 0, 0));
    // the text after the line starts the next line
    EXPECT_EQ(linie.ausgabe[2].x, 0);
    EXPECT_EQ(linie.ausgabe[2].y, linie.ausgabe[0].y + zeilenhoehe);
}

// ---- Helpers ----

TEST(InfoTags, RemovesOnlyTheStyleTags) {
    // The tags are mixed in case on purpose. The position tag and the single "<" are not style
    // tags and must survive.
    EXPECT_EQ(InfoTagsEntfernen("<B>Fett</b> <i>schräg</I> <U>unter</u> <@LINIE> a<b"),
              "Fett schräg unter <@LINIE> a<b");
}

TEST(TextAlsBild, CropsToTheHeightUsed) {
    const QImage bild = TextAlsBild("Zeile eins\r\nZeile zwei", 300, 14, 0xFFFFFF);
    const int h = TextMessen(Schriftwahl{"Arial", ZeichenhoeheAusPunkten(14), 0, 0}, "0").height();
    EXPECT_EQ(bild.width(), 300);
    // Each of the two lines has its own first offset, and nothing is left below the last one.
    EXPECT_EQ(bild.height(), 2 * (runden(1.25 * h * 0.02 / 0.055) + runden(1.25 * h)));
    bool dunkel = false;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            dunkel |= qGray(bild.pixel(x, y)) < 100;
    EXPECT_TRUE(dunkel);
    EXPECT_EQ(bild.pixel(299, 0), qRgb(255, 255, 255));
}

TEST(Textfluss, CallerCanPaintOnThePictureBetweenLines) {
    Flussbett bett(600);
    Textfluss fluss(bett.e);
    const int y = fluss.zeile(u"erste Zeile", 0);
    {
        QPainter p(&bett.bild);
        // Only one QPainter can be active on an image at a time, so this shows that the flow has
        // let go of the picture after zeile.
        EXPECT_TRUE(p.isActive());
        p.fillRect(QRect(0, y, 10, 10), Qt::blue);
    }
    // The inner scope has ended the test's painter by now, which frees the image for the flow to
    // paint on again.
    fluss.zeile(u"zweite Zeile", y + 10);
    EXPECT_EQ(bett.bild.pixel(5, y + 5), qRgb(0, 0, 255));
}

TEST(Textfluss, AnyMarkupAtAnyWidthEndsWithOneFieldPerGap) {
    // Damaged or odd markup, areas narrower than one letter: the flow always finishes, moves
    // down, and makes exactly one gap field per opened gap.
    const QString teile[] = {"Wort",
                             " ",
                             "  ",
                             "<<",
                             ">>",
                             "<b>",
                             "</B>",
                             "<i>",
                             "<@LINIE>",
                             "<@POSX=95%>",
                             "<@REB=05>",
                             "<@COL=12ab",
                             "<@COL=00ff00>",
                             "|",
                             ".",
                             "Donaudampfschifffahrt",
                             "<",
                             "<<a|b>>",
                             "<U>"};
    // The fixed seed gives the same 300 texts in each run, so a failure can be repeated.
    std::mt19937 zufall(4711);
    for (int fall = 0; fall < 300; ++fall) {
        QString text;
        int luecken = 0;
        bool inLuecke = false;
        // Zero to thirteen parts. An empty text counts as a case too and must still move y down.
        const int n = int(zufall() % 14);
        for (int k = 0; k < n; ++k) {
            const QString& t = teile[zufall() % std::size(teile)];
            text += t;
        }
        // count the gaps the way the flow opens them
        for (qsizetype i = 0; i + 1 < text.size();) {
            // The joined text is scanned, since neighbouring parts can form brackets together: "<"
            // followed by "<" opens a gap. Inside an open gap a further "<<" is plain text, so
            // "<<a<<b>>" counts as one, and a gap that is never closed counts as well.
            if (!inLuecke && text.mid(i, 2) == "<<") {
                ++luecken, inLuecke = true, i += 2;
            } else if (inLuecke && text.mid(i, 2) == ">>") {
                inLuecke = false, i += 2;
            } else {
                ++i;
            }
        }
        // Margins from 0 to 299 include ones narrower than a letter, where a wrap that insisted on
        // fitting a whole character would never end. The page stays 320 wide throughout.
        const int rand = int(zufall() % 300);
        Flussbett bett(rand, lueckenmodus::Lernansicht, 320);
        const int y = bett.lauf(text, 3);
        EXPECT_GT(y, 3) << text.toStdString() << " at " << rand;
        EXPECT_EQ(int(bett.dok.Objekte.size()), luecken) << text.toStdString();
    }
}
