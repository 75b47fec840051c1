/*
 * Checks that NeuesBlatt replaces a loaded document with an empty ruled sheet. SetUp marks the
 * document as changed and builds the scene; kariert then passes the wish for a squared sheet
 * together with callbacks that act on the fixture's own document and scene. The tests compare
 * document header, chosen tool and displayed picture afterwards, once with the question answered
 * yes, once with no, and once on a wide canvas.
 */
#include <gtest/gtest.h>

#include "StilleOberflaeche.h"
#include "board/Blattanlage.h"
#include "board/Tafelstrich.h"
#include "canvas/Werkzeug.h"
#include "canvas/Zeigersteuerung.h"
#include "core/einstellungen/Einstellungen.h"
#include "support/FakeUiPort.h"
#include "view/SzenenFixture.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;
using kreidolin::test::StilleOberflaeche;
using kreidolin::test::SzenenFixture;

namespace {

// The learning view on a lesson's document, with the pointer chosen.
class Blattanlage : public ::testing::Test {
protected:
    // Members are constructed in this order, so the scene, tools and settings exist before strich
    // and z receive them.
    SzenenFixture f{400, 300, 0xE0E0E0};
    FakeUiPort ui;
    StilleOberflaeche o;
    Einstellungen einst;
    Tafelwerkzeuge werkzeuge;
    Tafelstrich strich{f.szene, werkzeuge, einst, TafelDienste{}};
    Zeigersteuerung z{f.dok, f.szene, f.aufbau, o, strich, ui, QStringLiteral("/opt/k/")};
    bool wechselErlaubt = true;

    void SetUp() override {
        f.dok.Header.titel = QStringLiteral("Unterricht");
        // Title and changed flag are set so that both outcomes show: a new sheet resets them, a
        // refusal leaves them.
        f.dok.Header.Geaendert = true;
        f.aufbau.SzeneAufbauen();
    }

    BlattDienste dienste() {
        BlattDienste d;
        d.wechselErlaubt = [this] { return wechselErlaubt; };
        d.dokumentLeeren = [this] { f.dok = Dokument{}; };
        // The canvas size is read at the time of the call, so a test may set Leinwand first and
        // then call kariert.
        d.bildgroesse = [this] { return f.szene.Leinwand; };
        d.szeneAufbauen = [this] { f.aufbau.SzeneAufbauen(); };
        return d;
    }

    bool kariert(int anzahl) {
        Blattwunsch w;
        w.art = Blattart::Kariert;
        w.anzahl = anzahl;
        return NeuesBlatt(f.dok, z, w, dienste());
    }
};

} // namespace

TEST_F(Blattanlage, ANewSheetReplacesTheDocumentAndGivesThePen) {
    ASSERT_TRUE(kariert(10));
    EXPECT_EQ(f.dok.Header.titel, kNeuerTafelanschrieb);
    EXPECT_FALSE(f.dok.Header.Geaendert);
    EXPECT_EQ(f.dok.Basisbild.size(), QSize(400, 300));
    EXPECT_EQ(z.werkzeug(), werkzeug::Stift);
    // QImage's == also compares the pixel format, hence both sides are converted to the same one.
    EXPECT_EQ(f.szene.Anzeigebild.convertToFormat(QImage::Format_RGB32),
              f.dok.Basisbild.convertToFormat(QImage::Format_RGB32));
}

TEST_F(Blattanlage, ACancelledQuestionKeepsTheDocument) {
    wechselErlaubt = false;
    EXPECT_FALSE(kariert(10));
    EXPECT_EQ(f.dok.Header.titel, QStringLiteral("Unterricht"));
    EXPECT_TRUE(f.dok.Header.Geaendert);
    EXPECT_EQ(z.werkzeug(), werkzeug::Zeiger);
}

// A board wider than the width at which pictures are reduced before composing still shows its
// sheet at its own pixels: every ruling line one sharp pixel, as drawn.
TEST_F(Blattanlage, OnAWideBoardTheSheetIsShownAtItsOwnPixels) {
    f.szene.Leinwand = QSize(3000, 1200);
    // 20 squares over the height of 1200 pixels come to 60 pixels each.
    ASSERT_TRUE(kariert(20));
    const QImage& gezeigt = f.szene.Anzeigebild;
    ASSERT_EQ(gezeigt.size(), QSize(3000, 1200));
    EXPECT_EQ(gezeigt.convertToFormat(QImage::Format_RGB32),
              f.dok.Basisbild.convertToFormat(QImage::Format_RGB32));
    // Squares of 60 pixels: a line at x = 60, white beside it.
    EXPECT_EQ(test::pixel(gezeigt, 60, 30), test::rgb(kLinienfarbe));
    EXPECT_EQ(test::pixel(gezeigt, 61, 30), qRgb(255, 255, 255));
}
