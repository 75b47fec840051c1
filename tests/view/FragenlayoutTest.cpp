/*
 * Checks the objects that ErzeugeEinzelfragen and ErzeugeMCFragen generate from a document's
 * question text or question objects: their order, captions, positions, text sizes and question
 * numbers. The tests build a small document with round margins, run the generator and pick the
 * results out by type with ObjekteVomTyp, so expected positions can be worked out by hand. Running
 * a generator again has to replace its earlier output and leave the other objects alone, while a
 * call with false only corrects the current question number. KommatextLesen, which splits quoted
 * text into items, is tested on its own.
 */
#include <gtest/gtest.h>

#include "LayoutTestHilfen.h"
#include "core/modell/ObjektTypen.h"
#include "support/Testparameter.h"
#include "view/layout/Fragenlayout.h"

using namespace kreidolin;
using test::ObjekteVomTyp;

namespace {

// One generated object as it should come out. A frage of -1 marks objects that belong to no single
// question, such as the navigation buttons.
struct Erwartet {
    int typ;
    const char* cap;
    double kx, ky;
    int fsize;
    int frage;
};

// Positions are results of floating-point sums and so get a tolerance, while everything else must
// match exactly. The trace names the caption in a failure, which stays blank for the buttons
// because they have none.
void vergleichen(const ObjDataTyp& o, const Erwartet& e) {
    SCOPED_TRACE(e.cap);
    EXPECT_EQ(o.Typ, e.typ);
    EXPECT_EQ(o.Cap, QString::fromUtf8(e.cap));
    EXPECT_NEAR(o.Kx, e.kx, 1e-9);
    EXPECT_NEAR(o.Ky, e.ky, 1e-9);
    EXPECT_EQ(o.Fsize, e.fsize);
    EXPECT_EQ(o.FrageNummer, e.frage);
    EXPECT_EQ(o.KAusr, kausr::Rechts);
}

// Margins chosen so that the question block's scale l = (1 - T - B) / 0.64 is exactly 1.
Dokument einzelfragenDokument(const QString& fragentext) {
    Dokument dok;
    dok.Header.DokTyp = dok::Einzelfragen;
    // With T = 0.165 and B = 0.195 the height left is 0.64, so offsets inside the block can be
    // read off as plain differences from T.
    dok.Header.EinrueckRand = {0.1, 0.165, 0.05, 0.195};
    dok.Header.fragentext = fragentext;
    return dok;
}

} // namespace

TEST(Einzelfragen, ButtonsAndOneBlockPerQuestionAtTheirPlaces) {
    // Covers the line rules in one text: "//" parts question from answer, blank lines make no
    // question, and outer blanks are dropped. The last line has no "//", so its answer becomes
    // "---".
    Dokument dok = einzelfragenDokument(
        "Hauptstadt von Frankreich? // Paris\r\n\r\n   \r\n  Wie viele Beine hat eine Spinne?  ");
    ErzeugeEinzelfragen(dok, true);

    // The order counts: five buttons shared by all questions, then four objects per question. Both
    // questions use the same places, at T + 0.01 for the title, T + 0.22 for the question and T +
    // 0.435 for the answer.
    const Erwartet erwartet[] = {
        {typ::NaviErste, "", 0.1, 0.775, 0, -1},
        {typ::NaviZurueck, "", 0.16, 0.775, 0, -1},
        {typ::NaviVor, "", 0.22, 0.775, 0, -1},
        {typ::NaviLetzte, "", 0.28, 0.775, 0, -1},
        {typ::NaviZufall, "", 0.34, 0.775, 0, -1},
        {typ::FrageBeschriftung, "Frage Nr. 1 von 2", 0.1, 0.175, -5, 1},
        {typ::EinzelFrage, "Hauptstadt von Frankreich?", 0.1, 0.385, 5, 1},
        {typ::FrageBeschriftung, "Antwort:", 0.1, 0.6, 0, 1},
        {typ::EinzelAntwort, "Paris", 0.225, 0.6, 0, 1},
        {typ::FrageBeschriftung, "Frage Nr. 2 von 2", 0.1, 0.175, -5, 2},
        {typ::EinzelFrage, "Wie viele Beine hat eine Spinne?", 0.1, 0.385, 5, 2},
        {typ::FrageBeschriftung, "Antwort:", 0.1, 0.6, 0, 2},
        {typ::EinzelAntwort, "---", 0.225, 0.6, 0, 2},
    };
    // Stops the test on a wrong count, because the loop below uses the same index for both lists
    // and would run past the end of the shorter one.
    ASSERT_EQ(dok.Objekte.size(), std::size(erwartet));
    for (std::size_t i = 0; i < dok.Objekte.size(); ++i)
        vergleichen(dok.Objekte[i], erwartet[i]);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(dok.Objekte[std::size_t(i)].Ebene, ebene::Infopunkte);
    // Answers must not start with DeckStatus 0, the value that stands for uncovered.
    for (const ObjDataTyp* a : ObjekteVomTyp(dok, typ::EinzelAntwort))
        EXPECT_EQ(a->DeckStatus, -1);
    EXPECT_EQ(dok.Header.AnzFrageNummern, 2);
    EXPECT_EQ(dok.AktFrageNummer, 1);
}

// The first build leaves 14 objects: the added Infopunkt, five buttons and two blocks of four.
// Dropping one question takes away exactly one block, which leaves 10. Buttons piling up or a lost
// Infopunkt would show in the counts that follow.
TEST(Einzelfragen, RebuildingReplacesOnlyTheGeneratedObjects) {
    Dokument dok = einzelfragenDokument("A // 1\r\nB // 2");
    ObjektHinzufuegen(dok, typ::Infopunkt, ebene::Infopunkte, "Info", -1, 0.5, 0.5, 0, 0);
    ErzeugeEinzelfragen(dok, true);
    const std::size_t anzahl = dok.Objekte.size();
    dok.Header.fragentext = "A // 1";
    ErzeugeEinzelfragen(dok, true);
    EXPECT_EQ(dok.Objekte.size(), anzahl - 4);
    EXPECT_EQ(ObjekteVomTyp(dok, typ::Infopunkt).size(), 1u);
    EXPECT_EQ(ObjekteVomTyp(dok, typ::NaviErste).size(), 1u);
    EXPECT_EQ(dok.Header.AnzFrageNummern, 1);
}

namespace {

struct Bereich {
    int anzahl;
    int vorher;
    int nachher;
};

// Has to stand in the same namespace as Bereich for GoogleTest to find it. GedruckterName makes
// the test's name from this text: "3 questions, current -1 becomes 1" turns into
// "3_questions_current_m1_becomes_1", so texts must differ from case to case.
void PrintTo(const Bereich& b, std::ostream* os) {
    *os << b.anzahl << " questions, current " << b.vorher << " becomes " << b.nachher;
}

class AktuelleFrage : public ::testing::TestWithParam<Bereich> {};

} // namespace

// Both generators have to treat the current question alike when called with false: they correct
// the number and add no objects.
TEST_P(AktuelleFrage, IsForcedIntoRangeWithoutRebuilding) {
    const Bereich& b = GetParam();
    Dokument dok = einzelfragenDokument("");
    dok.Header.AnzFrageNummern = b.anzahl;
    dok.AktFrageNummer = b.vorher;
    ErzeugeEinzelfragen(dok, false);
    EXPECT_EQ(dok.AktFrageNummer, b.nachher);
    EXPECT_TRUE(dok.Objekte.empty());
    // The first call has already corrected the number, so the out-of-range value is put back to
    // give the second generator the same start.
    dok.AktFrageNummer = b.vorher;
    ErzeugeMCFragen(dok, false);
    EXPECT_EQ(dok.AktFrageNummer, b.nachher);
    EXPECT_TRUE(dok.Objekte.empty());
}

// Below the range the number becomes 1, above it the last question, and inside it stays. Without
// questions there is no valid number, so the result is -1 whatever was there before.
INSTANTIATE_TEST_SUITE_P(Fragen, AktuelleFrage,
                         ::testing::Values(Bereich{3, 0, 1}, Bereich{3, 2, 2}, Bereich{3, 9, 3},
                                           Bereich{3, -1, 1}, Bereich{0, 2, -1}, Bereich{0, 0, -1}),
                         test::GedruckterName{});

namespace {

struct Komma {
    const char* name;
    const char* text;
    QStringList items;
};

void PrintTo(const Komma& k, std::ostream* os) {
    *os << k.name;
}

class Kommatext : public ::testing::TestWithParam<Komma> {};

} // namespace

TEST_P(Kommatext, SplitsIntoItems) {
    EXPECT_EQ(KommatextLesen(QString::fromUtf8(GetParam().text)), GetParam().items);
}

// Quotes protect commas and line breaks inside an item, and a doubled quote inside them stands for
// one. Unquoted items lose blanks and line breaks at their ends. A trailing comma opens one more,
// empty item, yet an empty text gives no items at all, not a single empty one.
INSTANTIATE_TEST_SUITE_P(
    Fragen, Kommatext,
    ::testing::Values(Komma{"QuotedItemsKeepCommasAndLineBreaks",
                            "\"Frage, mit Komma\",\"+a\r\n-b\"",
                            {"Frage, mit Komma", "+a\r\n-b"}},
                      Komma{"PlainItems", "Frage,+a", {"Frage", "+a"}},
                      Komma{"DoubledQuotesAreOneQuote",
                            "\"Er sagte \"\"Hallo\"\"\",x",
                            {"Er sagte \"Hallo\"", "x"}},
                      Komma{
                          "BlanksAndLineBreaksAreTrimmed", "  Frage  ,\r\n  +a  ", {"Frage", "+a"}},
                      Komma{"OnlyTheQuestion", "\"Nur die Frage\"", {"Nur die Frage"}},
                      Komma{"TrailingCommaGivesAnEmptyItem", "\"Frage\",", {"Frage", ""}},
                      Komma{"EmptyText", "", {}}),
    test::GedruckterName{});

namespace {

// Margins of a multiple-choice page whose usable height is 0.915, so that the answer column's
// centre is T + 0.47 and the row spacing is the bare minimum rule.
Dokument mcDokument() {
    Dokument dok;
    dok.Header.DokTyp = dok::MultipleChoice;
    dok.Header.EinrueckRand = {0.05, 0.04, 0.05, 0.045};
    return dok;
}

// Adds a question object whose caption is quoted comma text, such as "Frage","+a". Null answers
// leave out the second item, while blank ones still write it, so the two reach the generator
// differently. The texts go in as they are, so a quote inside them would end the item early. The
// returned reference points into dok.Objekte and must not be used once more objects have been
// added.
ObjDataTyp& mcFrage(Dokument& dok, const QString& frage, const QString& antworten, int t = 20) {
    QString cap = u'"' + frage + u'"';
    if (!antworten.isNull()) cap += QStringLiteral(",\"") + antworten + u'"';
    return dok.Objekte[std::size_t(
        ObjektHinzufuegen(dok, t, ebene::TexteBilder, cap, -1, 0.5, 0.5, 1, 0))];
}

} // namespace

TEST(MultipleChoice, OneRowPerAnswerLineWithBoxTextAndOk) {
    Dokument dok = mcDokument();
    // The "+" or "-" in front marks an answer as right or wrong and ends up as the caption of the
    // box, while the text keeps only the trimmed rest.
    mcFrage(dok, "Hauptstadt von Italien?", "+Rom\r\n\r\n- Paris ");
    ErzeugeMCFragen(dok, true);

    // yc = 0.04 + 0.47; dy = min(0.15, (3 * 0.1 / 12 + 0.6) / 3) = 0.15; the empty line keeps
    // its row free.
    const auto boxen = ObjekteVomTyp(dok, typ::MCAntwortBox);
    const auto texte = ObjekteVomTyp(dok, typ::MCAntwortText);
    ASSERT_EQ(boxen.size(), 2u);
    ASSERT_EQ(texte.size(), 2u);
    // Three rows around the centre 0.51 with a spacing of 0.15 lie at 0.36, 0.51 and 0.66. The
    // middle one belongs to the empty line, which is also why AntwortAnz is 3 with only two boxes.
    const double zeilenY[] = {0.36, 0.66};
    const char* caps[] = {"+", "-"};
    const char* antworten[] = {"Rom", "Paris"};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(boxen[i]->Cap, caps[i]);
        EXPECT_NEAR(boxen[i]->Kx, 0.17, 1e-9);
        EXPECT_NEAR(boxen[i]->Ky, zeilenY[i], 1e-9);
        EXPECT_EQ(boxen[i]->Fsize, 4);
        EXPECT_EQ(boxen[i]->AntwortAnz, 3);
        EXPECT_EQ(boxen[i]->DeckStatus, -1);
        EXPECT_EQ(texte[i]->Cap, antworten[i]);
        EXPECT_NEAR(texte[i]->Kx, 0.23, 1e-9);
        EXPECT_NEAR(texte[i]->Ky, zeilenY[i], 1e-9);
        EXPECT_EQ(texte[i]->Fsize, 1);
        // Each answer text is the object right after its box.
        EXPECT_EQ(boxen[i] + 1, texte[i]);
    }
    EXPECT_EQ(boxen[0]->Bild, AntwortkastenBild(true));
    EXPECT_EQ(boxen[1]->Bild, AntwortkastenBild(false));
    // Makes the two checks above mean something: if both pictures were equal, a mix-up of right
    // and wrong would pass unseen.
    EXPECT_NE(AntwortkastenBild(true), AntwortkastenBild(false));

    const auto ok = ObjekteVomTyp(dok, typ::MCOkKnopf);
    ASSERT_EQ(ok.size(), 1u);
    EXPECT_EQ(ok[0]->Cap, "OK");
    EXPECT_NEAR(ok[0]->Kx, 0.17, 1e-9);
    // One row below the last answer: 0.66 + 0.15.
    EXPECT_NEAR(ok[0]->Ky, 0.81, 1e-9);

    const auto titel = ObjekteVomTyp(dok, typ::FrageBeschriftung);
    ASSERT_EQ(titel.size(), 1u);
    EXPECT_EQ(titel[0]->Cap, "Frage Nr. 1 von 1");
    const auto frage = ObjekteVomTyp(dok, typ::MCFrageText);
    ASSERT_EQ(frage.size(), 1u);
    EXPECT_EQ(frage[0]->Cap, "Hauptstadt von Italien?");
    EXPECT_NEAR(frage[0]->Ky, 0.12, 1e-9);
    EXPECT_EQ(ObjekteVomTyp(dok, typ::MCFrage).size(), 1u); // the source stays
    EXPECT_EQ(dok.Header.AnzFrageNummern, 1);
}

TEST(MultipleChoice, QuestionWithoutAnswersGetsOneRightAnswer) {
    Dokument dok = mcDokument();
    mcFrage(dok, "Ohne Antworten", QString());
    mcFrage(dok, "Leere Antworten", "  ");
    ErzeugeMCFragen(dok, true);
    const auto boxen = ObjekteVomTyp(dok, typ::MCAntwortBox);
    const auto texte = ObjekteVomTyp(dok, typ::MCAntwortText);
    ASSERT_EQ(boxen.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(boxen[i]->Cap, "+");
        EXPECT_EQ(boxen[i]->AntwortAnz, 1);
        EXPECT_EQ(boxen[i]->FrageNummer, int(i) + 1);
        EXPECT_NEAR(boxen[i]->Ky, 0.51, 1e-9); // the only row sits at the centre
        EXPECT_EQ(texte[i]->Cap, "Antwort");
    }
}

TEST(MultipleChoice, MoreThanTwelveAnswersAreCut) {
    Dokument dok = mcDokument();
    QStringList zeilen;
    for (int i = 0; i < 15; ++i)
        zeilen << QStringLiteral("-A%1").arg(i);
    mcFrage(dok, "Viele", zeilen.join("\r\n"));
    ErzeugeMCFragen(dok, true);
    const auto boxen = ObjekteVomTyp(dok, typ::MCAntwortBox);
    ASSERT_EQ(boxen.size(), 12u);
    EXPECT_EQ(boxen.back()->AntwortAnz, 12);
    // dy = (12 * 0.1 / 12 + 0.6) / 12 = 0.0583..., rows centred on 0.51.
    const double dy = 0.7 / 12;
    // Twelve rows have their centre between the sixth and the seventh, so the first lies 5.5
    // spacings above 0.51, at about 0.189, and the last as far below, at about 0.831.
    EXPECT_NEAR(boxen.front()->Ky, 0.51 - 5.5 * dy, 1e-9);
    EXPECT_NEAR(boxen.back()->Ky, 0.51 + 5.5 * dy, 1e-9);
}

TEST(MultipleChoice, PictureAnswersStandInTwoColumns) {
    Dokument dok = mcDokument();
    ObjDataTyp& q = mcFrage(dok, "Welches Tier?", "+Hund\r\n-Katze\r\n-Maus\r\n-Pferd");
    // Switches this question from text answers to picture answers, which are taken from BildAntw
    // by the index of the answer line. The four pictures differ in their red value so that a swap
    // would be noticed.
    q.Untertyp = 1;
    for (int i = 0; i < 4; ++i)
        q.BildAntw[std::size_t(i)] = test::Farbbild(8, 8, qRgb(i * 60, 0, 0));
    const auto antwortBilder = q.BildAntw; // generation appends to the list `q` lives in
    ErzeugeMCFragen(dok, true);

    // rc = 2 rows, dy = min(0.2, (4 * 0.1 / 12 + 0.6) / 2) = 0.2, u = 0.3.
    const auto bilder = ObjekteVomTyp(dok, typ::MCAntwortBild);
    ASSERT_EQ(bilder.size(), 4u);
    // The columns fill from top to bottom, not row by row: the first two answers stand on the
    // left, the next two 0.4 further right. The rows lie half a spacing above and below the
    // centre, at 0.51 - 0.1 and 0.51 + 0.1.
    const double kx[] = {0.16, 0.16, 0.56, 0.56};
    const double ky[] = {0.41, 0.61, 0.41, 0.61};
    const char* caps[] = {"Hund", "Katze", "Maus", "Pferd"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(bilder[i]->Kx, kx[i], 1e-9);
        EXPECT_NEAR(bilder[i]->Ky, ky[i], 1e-9);
        EXPECT_EQ(bilder[i]->Cap, caps[i]);
        EXPECT_EQ(bilder[i]->Fsize, 38);
        EXPECT_NEAR(bilder[i]->ZielX, 0.3, 1e-9);
        EXPECT_EQ(bilder[i]->Bild, antwortBilder[i]);
    }
    EXPECT_TRUE(ObjekteVomTyp(dok, typ::MCAntwortText).empty());
    const auto ok = ObjekteVomTyp(dok, typ::MCOkKnopf);
    ASSERT_EQ(ok.size(), 1u);
    EXPECT_NEAR(ok[0]->Kx, 0.5, 1e-9);
    // Comes to 0.71, which is 0.1 below the lower row of pictures.
    EXPECT_NEAR(ok[0]->Ky, 0.51 + 0.2 * 1.5 - 0.1, 1e-9);
}

TEST(MultipleChoice, QuestionPictureMovesTheAnswersRight) {
    Dokument dok = mcDokument();
    ObjDataTyp& q = mcFrage(dok, "Was zeigt das Bild?", "+Baum\r\n-Haus", 21);
    // Kept in a variable of its own because q may no longer be valid after generation, for the
    // same reason as the picture list in the test before.
    const QImage frageBild = test::Farbbild(200, 100, qRgb(0, 128, 0));
    q.Bild = frageBild;
    ErzeugeMCFragen(dok, true);
    const auto bild = ObjekteVomTyp(dok, typ::MCFragebild);
    ASSERT_EQ(bild.size(), 1u);
    // s0 = round(0.9 * 120 / 0.95) = 114, e = 2: round(114 / (2 / 1.05)) = 60.
    EXPECT_EQ(bild[0]->Fsize, 60);
    EXPECT_NEAR(bild[0]->ZielX, 0.4, 1e-9);
    EXPECT_NEAR(bild[0]->Kx, 0.05, 1e-9);
    EXPECT_NEAR(bild[0]->Ky, 0.51, 1e-9);
    EXPECT_EQ(bild[0]->Bild, frageBild);
    // Without a question picture the boxes stand at 0.17, so the picture pushes them right by
    // 0.33.
    for (const ObjDataTyp* b : ObjekteVomTyp(dok, typ::MCAntwortBox))
        EXPECT_NEAR(b->Kx, 0.5, 1e-9);
}

namespace {

struct Laenge {
    int zeichen;
    int fsize;
};

void PrintTo(const Laenge& l, std::ostream* os) {
    *os << l.zeichen << " characters, Fsize " << l.fsize;
}

class LangeFrage : public ::testing::TestWithParam<Laenge> {};

} // namespace

// The four blanks would matter if they counted: 71 characters would become 75 and fall into the
// range that starts at 72 with the next smaller size.
TEST_P(LangeFrage, GetsSmallerText) {
    Dokument dok = mcDokument();
    // Trailing blanks do not count.
    mcFrage(dok, QString(GetParam().zeichen, u'w') + "    ", "+ja");
    ErzeugeMCFragen(dok, true);
    const auto frage = ObjekteVomTyp(dok, typ::MCFrageText);
    ASSERT_EQ(frage.size(), 1u);
    EXPECT_EQ(frage[0]->Cap.size(), GetParam().zeichen);
    EXPECT_EQ(frage[0]->Fsize, GetParam().fsize);
}

// 71 and 72 sit on either side of the first step down. 132 and 400 both give -1, so the size falls
// no further for very long questions.
INSTANTIATE_TEST_SUITE_P(Fsize, LangeFrage,
                         ::testing::Values(Laenge{10, 5}, Laenge{60, 5}, Laenge{71, 5},
                                           Laenge{72, 4}, Laenge{95, 3}, Laenge{120, 0},
                                           Laenge{132, -1}, Laenge{400, -1}),
                         test::GedruckterName{});

// Generating twice must give the same number of objects as once. The two questions have two and
// three answers, so five boxes in all; old boxes left behind would raise that count.
TEST(MultipleChoice, RebuildKeepsSourcesAndOtherObjects) {
    Dokument dok = mcDokument();
    mcFrage(dok, "Eins", "+a\r\n-b");
    mcFrage(dok, "Zwei", "-a\r\n+b\r\n-c");
    ObjektHinzufuegen(dok, typ::FixeBeschriftung, ebene::TexteBilder, "Titel", -1, 0.1, 0.1, 1, 0);
    ErzeugeMCFragen(dok, true);
    const std::size_t anzahl = dok.Objekte.size();
    ErzeugeMCFragen(dok, true);
    EXPECT_EQ(dok.Objekte.size(), anzahl);
    const auto quellen = ObjekteVomTyp(dok, typ::MCFrage);
    ASSERT_EQ(quellen.size(), 2u);
    // Each question and its boxes share one number.
    for (int j = 1; j <= 2; ++j) {
        // The generator numbers the sources too, in the order they stand in the list, and gives
        // the same number to their boxes.
        EXPECT_EQ(quellen[std::size_t(j - 1)]->FrageNummer, j);
        int boxen = 0;
        for (const ObjDataTyp* b : ObjekteVomTyp(dok, typ::MCAntwortBox))
            if (b->FrageNummer == j) ++boxen;
        EXPECT_EQ(boxen, j == 1 ? 2 : 3);
    }
    EXPECT_EQ(ObjekteVomTyp(dok, typ::FixeBeschriftung).size(), 1u);
    EXPECT_EQ(ObjekteVomTyp(dok, typ::MCAntwortBox).size(), 5u);
    EXPECT_EQ(ObjekteVomTyp(dok, typ::NaviZufall).size(), 1u);
    EXPECT_EQ(dok.Header.AnzFrageNummern, 2);
}
