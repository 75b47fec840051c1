/*
 * Checks the drawing of single objects by recording it as a list of commands instead of looking at
 * pixels alone. SzenenFixture supplies document and scene, ObjektZeichnen draws one object into a
 * Zeichnungsaufnahme, and the tests compare the kinds, colours and texts of the commands. One test
 * also replays the recording and compares it with direct drawing.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "core/modell/ObjektTypen.h"
#include "core/zeichnen/Bildoperationen.h"
#include "core/zeichnen/Zeichnungsaufnahme.h"
#include "support/QtPrinters.h"
#include "view/SzenenFixture.h"
#include "view/szene/Objektzeichnen.h"

using namespace kreidolin;
using kreidolin::test::SzenenFixture;
using Art = Zeichenbefehl::Art;

namespace {

// Reduces a recording to the kinds of its commands, so that one comparison covers both their
// number and their order.
std::vector<Art> arten(const Zeichnungsaufnahme& a) {
    std::vector<Art> aus;
    for (const Zeichenbefehl& b : a.befehle())
        aus.push_back(b.art);
    return aus;
}

} // namespace

// The object drawing reaches the page only through its surface: recorded and replayed, a
// card comes out as on the bitmap.
TEST(ObjektAufFlaeche, ACoveredFieldIsCardFrameAndQuestionMark) {
    SzenenFixture f;
    const int i = f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("Ast"), 0.5, 0.5);
    // Covers the field, so the expected text is "?" and not "Ast".
    f.obj(i).DeckStatus = -1;
    Zeichnungsaufnahme aufnahme(QSize(870, 600));
    const QRect karte = ObjektZeichnen(f.dok, f.szene, aufnahme, i);
    ASSERT_FALSE(karte.isEmpty());
    EXPECT_EQ(arten(aufnahme), (std::vector<Art>{Art::Rechteck, Art::Rahmen, Art::BereichAnfang,
                                                 Art::Textlauf, Art::BereichEnde}));
    const auto& b = aufnahme.befehle();
    EXPECT_EQ(b[0].rechteck, karte);
    EXPECT_EQ(b[0].farbe, 0xFFE4CAu);
    EXPECT_EQ(b[1].farbe, 0xBB7D46u);
    EXPECT_EQ(b[3].text, "?");
    EXPECT_TRUE(karte.contains(b[3].mitte.toPoint())) << "in page pixels";
    EXPECT_EQ(f.obj(i).UmrissPixelX, karte.left()) << "the outline is recorded as on a bitmap";

    QImage raster = BildErzeugen(870, 600);
    ObjektZeichnen(f.dok, f.szene, raster, i);
    QImage abgespielt = BildErzeugen(870, 600);
    QPainter p(&abgespielt);
    aufnahme.abspielen(p);
    // The painter must be finished before its image is compared.
    p.end();
    EXPECT_EQ(abgespielt, raster);
}

// Without a cover there is neither card nor frame, which puts the text at index 1, between start
// and end of its area.
TEST(ObjektAufFlaeche, AnUncoveredCaptionIsOneWrappedText) {
    SzenenFixture f;
    const int i = f.beschriftung(typ::FixeBeschriftung, QStringLiteral("Baum"), 0.5, 0.5);
    f.obj(i).Farbe = 0x0000FF;
    Zeichnungsaufnahme aufnahme(QSize(870, 600));
    ObjektZeichnen(f.dok, f.szene, aufnahme, i);
    EXPECT_EQ(arten(aufnahme),
              (std::vector<Art>{Art::BereichAnfang, Art::TextUmbrochen, Art::BereichEnde}));
    EXPECT_EQ(aufnahme.befehle()[1].text, "Baum");
    EXPECT_EQ(aufnahme.befehle()[1].wahl.farbe, 0x0000FFu);
}
