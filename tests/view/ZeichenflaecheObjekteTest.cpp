#include <gtest/gtest.h>

#include "core/modell/ObjektTypen.h"
#include "support/ProtokollFlaeche.h"
#include "support/QtPrinters.h"
#include "view/SzenenFixture.h"
#include "view/szene/Objektzeichnen.h"

using namespace kreidolin;
using kreidolin::test::ProtokollFlaeche;
using kreidolin::test::SzenenFixture;

// The object drawing reaches the page only through its surface: a recording surface gets the
// same shapes, in page pixels, that the bitmap shows.
TEST(ObjektAufFlaeche, ACoveredFieldIsCardFrameAndQuestionMark) {
    SzenenFixture f;
    const int i = f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("Ast"), 0.5, 0.5);
    f.obj(i).DeckStatus = -1;
    ProtokollFlaeche flaeche(QSize(870, 600));
    const QRect karte = ObjektZeichnen(f.dok, f.szene, flaeche, i);
    ASSERT_FALSE(karte.isEmpty());
    const QString r = QStringLiteral("%1,%2 %3x%4")
                          .arg(karte.left())
                          .arg(karte.top())
                          .arg(karte.width())
                          .arg(karte.height());
    ASSERT_EQ(flaeche.aufrufe().size(), 3) << flaeche.aufrufe().join(" | ").toStdString();
    EXPECT_EQ(flaeche.aufrufe()[0], "rechteck " + r + " ffe4ca 255");
    EXPECT_EQ(flaeche.aufrufe()[1], "rahmen " + r + " bb7d46");
    EXPECT_EQ(flaeche.aufrufe()[2], "text \"?\" 000000");
    EXPECT_EQ(f.obj(i).UmrissPixelX, karte.left()) << "the outline is recorded as on a bitmap";
}

TEST(ObjektAufFlaeche, AnUncoveredCaptionIsOneWrappedText) {
    SzenenFixture f;
    const int i = f.beschriftung(typ::FixeBeschriftung, QStringLiteral("Baum"), 0.5, 0.5);
    f.obj(i).Farbe = 0x0000FF;
    ProtokollFlaeche flaeche(QSize(870, 600));
    ObjektZeichnen(f.dok, f.szene, flaeche, i);
    EXPECT_EQ(flaeche.aufrufe(), QStringList{"umbrochen \"Baum\" 0000ff"});
}
