/*
 * Checks three text helpers of the exercise code: bringing a label into a form fit for comparison,
 * naming a picture card, and building the path of a sound file. The label cases run as one
 * parameterised test over a table of input and expected text, the rest as plain tests. The picture
 * card tests pass in a random generator with a fixed seed.
 */
#include <gtest/gtest.h>

#include <set>

#include "exercise/Tondatei.h"
#include "exercise/Vergleichsbezeichnung.h"

using namespace kreidolin;

namespace {

struct Fall {
    const char* name;
    QString eingabe;
    QString erwartet;
};

class Normalisierung : public ::testing::TestWithParam<Fall> {};

TEST_P(Normalisierung, ergibtDieVergleichsbezeichnung) {
    EXPECT_EQ(NormalisierteBezeichnung(GetParam().eingabe), GetParam().erwartet);
}

// A hyphen at a line break vanishes before a small letter, but stays before a capital or when
// nothing follows: "Haus-\r\ntür" gives "Haustür", "Nord-\r\nSüd" gives "Nord-Süd". Outer blanks
// are trimmed, yet a leading character 255 is expected to gain a space in front. The name field
// ends up in the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Normalisierung,
    ::testing::Values(Fall{"Silbentrennung", "Haus-\r\ntür", "Haustür"},
                      Fall{"Bindestrich_vor_Grossbuchstaben", "Nord-\r\nSüd", "Nord-Süd"},
                      Fall{"Trennung_am_Ende_bleibt", "Haus-\r\n", "Haus-"},
                      Fall{"Zwei_Trennungen", "Ab-\r\nfahrts-\r\nzeit", "Abfahrtszeit"},
                      Fall{"Zeilenumbruch_wird_Leerzeichen", "großer\r\nBaum", "großer Baum"},
                      Fall{"Mehrfache_Leerzeichen", "a     b", "a b"},
                      Fall{"Raender", "  Ente \n", "Ente"},
                      Fall{"Zeichen_255", QString(QChar(0xFF)) + "x",
                           QString(" ") + QChar(0xFF) + "x"},
                      Fall{"Gross_und_klein_bleiben", "Maus", "Maus"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Bildkarte, mitBildkennungIstDieKennungDieBezeichnung) {
    ObjDataTyp o;
    o.BildKenn = "Igel";
    std::mt19937 z(1);
    EXPECT_EQ(BildkartenBezeichnung(o, z), "Igel (Bildkennung)");
}

TEST(Bildkarte, ohneBildkennungBekommtJedeKarteEineEigeneZufallskennung) {
    ObjDataTyp o;
    // Blanks alone count as no identifier, so this takes the random branch.
    o.BildKenn = "   ";
    std::mt19937 z(1);
    // The set drops duplicates, so it reaches 50 entries only if no two calls on the same
    // generator return the same text.
    std::set<QString> kennungen;
    for (int i = 0; i < 50; ++i) {
        const QString k = BildkartenBezeichnung(o, z);
        ASSERT_TRUE(k.endsWith(" (Zufallskennung für Bild)"));
        const QString buchstaben = k.left(20);
        for (QChar c : buchstaben)
            ASSERT_TRUE(c >= 'a' && c <= 'z') << k.toStdString();
        kennungen.insert(k);
    }
    EXPECT_EQ(kennungen.size(), 50u);
}

TEST(Tondatei, endungUndOrdner) {
    EXPECT_EQ(Tondateipfad("richtig1.wav", "/p/sound/"), "/p/sound/richtig1.wav");
    EXPECT_EQ(Tondateipfad("gong", "/p/sound/"), "/p/sound/gong.wav");
    // A foreign extension is replaced, not kept with a second one behind it.
    EXPECT_EQ(Tondateipfad("gong.mp3", "/p/sound/"), "/p/sound/gong.wav");
    // An absolute path wins over the sound folder, which is then ignored.
    EXPECT_EQ(Tondateipfad("/home/l/töne/ja.wav", "/p/sound/"), "/home/l/töne/ja.wav");
    EXPECT_EQ(Tondateipfad("C:\\Klänge\\ja", "/p/sound/"), "C:/Klänge/ja.wav");
    // The dot belongs to the folder "l.d", so it must not be taken for the start of an extension.
    EXPECT_EQ(Tondateipfad("/home/l.d/ja", "/p/sound/"), "/home/l.d/ja.wav");
}

} // namespace
