/*
 * Checks how an answer field is drawn on a worksheet. ObjektZeichnen draws into a
 * Zeichnungsaufnahme, which keeps the drawing commands as a list, so the tests compare rectangles,
 * colours and texts instead of pixels. The first test works out the expected box from the returned
 * card, the second goes through the three sheet modes.
 */
#include <gtest/gtest.h>

#include "core/modell/ObjektTypen.h"
#include "core/modell/Runden.h"
#include "core/zeichnen/Zeichnungsaufnahme.h"
#include "view/SzenenFixture.h"
#include "view/szene/Objektzeichnen.h"

using namespace kreidolin;
using kreidolin::test::SzenenFixture;
using Art = Zeichenbefehl::Art;

namespace {

struct Kastenfall {
    int kausr;
    int kaestchen;
    int links2d, rechts2d; // the widening in units of d on either side
};

// The pointers lead into the recording's own list, so they hold only while the recording lives and
// nothing more is drawn into it.
std::vector<const Zeichenbefehl*> von(const Zeichnungsaufnahme& a, Art art) {
    std::vector<const Zeichenbefehl*> aus;
    for (const Zeichenbefehl& b : a.befehle())
        if (b.art == art) aus.push_back(&b);
    return aus;
}

} // namespace

// The white answer box with its two-pixel frame, widened by the box size on the card's side.
TEST(Blattmodus, AntwortkastenNachAusrichtungUndKaestchengroesse) {
    // Size 5 is the neutral one and gives d = 0. At 15, d is (15 - 5) * 0.05, half the card's
    // width, so Rechts grows by a full card width on the right. At 0, d is minus a quarter, and
    // the box gets narrower on both sides.
    const Kastenfall faelle[] = {{kausr::Rechts, 15, 0, 2}, {kausr::Links, 15, 2, 0},
                                 {kausr::Oben, 15, 1, 1},   {kausr::Unten, 0, 1, 1},
                                 {kausr::Mittig, 15, 0, 0}, {kausr::Rechts, 5, 0, 0}};
    for (const Kastenfall& k : faelle) {
        SzenenFixture f;
        const int i = f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("Eichhörnchen"), 0.5,
                                     0.5, k.kausr);
        f.obj(i).Sline = 0;
        Zeichnungsaufnahme a(QSize(870, 600));
        ObjektZeichenOptionen o;
        o.blattmodus = 1;
        o.kaestchen = k.kaestchen;
        const QRect karte = ObjektZeichnen(f.dok, f.szene, a, i, o);
        const int d = runden((k.kaestchen - 5) * karte.width() * 0.05);
        const int rx = runden(870 * 0.01), ry = runden(karte.height() * 0.1);
        // A QRect made from two points includes both corners, hence the -1 on the right and
        // bottom.
        const QRect aussen(QPoint(karte.left() - k.links2d * d - rx, karte.top() - ry),
                           QPoint(karte.left() + karte.width() + k.rechts2d * d + rx - 1,
                                  karte.top() + karte.height() + ry - 1));
        const auto flaechen = von(a, Art::Rechteck), rahmen = von(a, Art::Rahmen);
        ASSERT_EQ(flaechen.size(), 2u) << k.kausr;
        ASSERT_EQ(rahmen.size(), 2u);
        EXPECT_EQ(flaechen[0]->rechteck, aussen) << k.kausr << " " << k.kaestchen;
        // The second frame lies one pixel inside the first; together they make the two-pixel line.
        EXPECT_EQ(rahmen[1]->rechteck, aussen.adjusted(1, 1, -1, -1));
        EXPECT_EQ(flaechen[0]->farbe, 0xFFFFFFu);
        EXPECT_EQ(rahmen[0]->farbe, 0x000000u);
        EXPECT_TRUE(von(a, Art::TextUmbrochen).empty()) << "the worksheet shows no answer";
    }
}

TEST(Blattmodus, AntwortRotOhneKastenUndInfopunkteFehlen) {
    SzenenFixture f;
    const int i = f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("Ast"), 0.5, 0.5);
    f.obj(i).DeckStatus = -1; // covered in the view: the sheet ignores covers
    const int info = f.beschriftung(typ::FixeBeschriftung, QStringLiteral("Info"), 0.2, 0.2);
    f.obj(info).Ebene = ebene::Infopunkte;
    // Mode 1 draws the frame without the answer, mode 2 the answer without a frame, mode 3 both.
    // The info point returns an empty rectangle in every mode.
    for (int modus : {1, 2, 3}) {
        Zeichnungsaufnahme a(QSize(870, 600));
        ObjektZeichenOptionen o;
        o.blattmodus = modus;
        ObjektZeichnen(f.dok, f.szene, a, i, o);
        EXPECT_TRUE(ObjektZeichnen(f.dok, f.szene, a, info, o).isEmpty());
        const auto texte = von(a, Art::TextUmbrochen);
        EXPECT_EQ(texte.size(), modus == 1 ? 0u : 1u) << modus;
        if (!texte.empty()) {
            EXPECT_EQ(texte[0]->text, "Ast");
            // Colours hold red in the lowest byte, so 0x0000FF is red.
            EXPECT_EQ(texte[0]->wahl.farbe, 0x0000FFu);
        }
        EXPECT_EQ(von(a, Art::Rahmen).size(), modus == 2 ? 0u : 2u) << modus;
    }
}
