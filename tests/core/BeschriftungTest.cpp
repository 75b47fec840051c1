/*
 * Checks how a caption is fitted into a rectangle: the font size shrinks until the wrapped text is
 * low enough, then the text is placed by its horizontal and vertical mode. The first two tests
 * pass no surface and only look at the returned size and rectangle. The last one draws into an
 * image and searches the pixels. Expected sizes come from TextUmbrochenMessen rather than from
 * fixed numbers, so they follow the installed font.
 */
#include <gtest/gtest.h>

#include "core/modell/Runden.h"
#include "core/zeichnen/Beschriftung.h"
#include "core/zeichnen/Bildoperationen.h"
#include "core/zeichnen/RasterFlaeche.h"

using namespace kreidolin;

namespace {

const Schriftwahl kSchrift{QStringLiteral("Arial"), 30, 0, 0};
const QString kText = QStringLiteral("Ein Satz mit mehreren Wörtern");

} // namespace

TEST(Beschriftung, ShrinksUntilTheCaptionFits) {
    const QRect r(10, 20, 120, 40);
    const QSize gross = TextUmbrochenMessen(kSchrift, kText, r.width());
    // The caption must be too tall at size 30, otherwise nothing would shrink. The limit is the
    // argument 60, not the rectangle's own height of 40.
    ASSERT_GT(gross.height(), 60);
    const auto ergebnis = BeschriftungEinpassen(nullptr, kSchrift, kText, r, 0, 0, 60, false);
    EXPECT_LT(ergebnis.zeichenhoehe, 30);
    EXPECT_LE(ergebnis.rechteck.height(), 60);
    // each step: min(size - 1, round(size * 0.9)), and the step before did not fit
    int h = 30, vorher = 30;
    while (TextUmbrochenMessen(Schriftwahl{"Arial", h, 0, 0}, kText, r.width()).height() > 60 &&
           h > 3) {
        vorher = h;
        // From 30 the sizes run 27, then 24 (24.3 rounded). At 4 the factor gives 3.6, which
        // rounds back to 4, so only h - 1 keeps the loop moving.
        h = std::min(h - 1, runden(h * 0.9));
    }
    EXPECT_EQ(ergebnis.zeichenhoehe, h);
    EXPECT_GT(TextUmbrochenMessen(Schriftwahl{"Arial", vorher, 0, 0}, kText, r.width()).height(),
              60);

    // an impossible height stops at size 3
    EXPECT_EQ(BeschriftungEinpassen(nullptr, kSchrift, kText, r, 0, 0, 1, false).zeichenhoehe, 3);
}

TEST(Beschriftung, VerticalModesAndMeasuredRectangle) {
    const QRect r(10, 100, 300, 80);
    const QSize m = TextUmbrochenMessen(kSchrift, "Kurz", r.width());
    struct Fall {
        int vertikal;
        int tausr;
        QRect erwartet;
    };
    const Fall faelle[] = {
        {vertikal::Oben, 0, QRect(10, 100, m.width(), m.height())},
        {vertikal::Mitte, 0,
         QRect(10, 100 + runden((80 - m.height()) / 2.0), m.width(), m.height())},
        {vertikal::Unten, 2, QRect(10 + 300 - m.width(), 180 - m.height(), m.width(), m.height())},
        {vertikal::Oben, 1, QRect(10 + (300 - m.width()) / 2, 100, m.width(), m.height())},
        {vertikal::UeberstandOben, 0, QRect(10, 100, m.width(), m.height())}, // fits: stays
    };
    for (const Fall& f : faelle) {
        const auto e =
            BeschriftungEinpassen(nullptr, kSchrift, "Kurz", r, f.tausr, f.vertikal, 1000, false);
        EXPECT_EQ(e.rechteck, f.erwartet) << f.vertikal << "/" << f.tausr;
    }

    // mode 1 with a caption taller than the rectangle: up by a quarter of the rectangle
    const QRect flach(10, 100, 120, 20);
    const auto hoch = BeschriftungEinpassen(nullptr, kSchrift, kText, flach, 0,
                                            vertikal::UeberstandOben, 1000, false);
    // A quarter of the height 20 is 5, so the top moves from 100 to 95.
    EXPECT_EQ(hoch.rechteck.top(), 100 - runden(30 * 20 / 30.0 * 0.25));
}

TEST(Beschriftung, DrawingPutsTheTextIntoTheAdjustedRectangle) {
    QImage bild = BildErzeugen(320, 200, 0xFFFFFF);
    const QRect r(10, 20, 300, 160);
    BeschriftungsErgebnis e;
    {
        // The surface lives only in this block and is gone before the pixels are read, while the
        // result in e outlives it.
        RasterFlaeche flaeche(bild);
        e = BeschriftungEinpassen(&flaeche, kSchrift, "Kurz", r, 0, vertikal::Unten, 1000, true);
    }
    EXPECT_EQ(e.rechteck.width(), 300); // drawing keeps the rectangle's width
    int oben = 200, unten = -1;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            if (qGray(bild.pixel(x, y)) < 128) {
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
    EXPECT_GT(oben, 130); // at the bottom of the rectangle
    EXPECT_LE(unten, 180);
}
