#include <QPainter>
#include <cstdlib>
#include <gtest/gtest.h>

#include "core/zeichnen/Glyphenbilder.h"
#include "core/zeichnen/RasterFlaeche.h"
#include "core/zeichnen/Textzeichnen.h"

namespace kreidolin {
namespace {

// Pixels whose channels differ by more than `toleranz`.
int abweichend(const QImage& a, const QImage& b, int toleranz) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > toleranz ||
                std::abs(qGreen(p) - qGreen(q)) > toleranz ||
                std::abs(qBlue(p) - qBlue(q)) > toleranz)
                ++n;
        }
    return n;
}

int dunkle(const QImage& a) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += qGray(a.pixel(x, y)) < 128;
    return n;
}

struct Fall {
    const char* name;
    int hoehe;
    int stil;
    Textausrichtung ausrichtung;
    QString text;
};

// Large text drawn from kept glyph pictures stands where Qt puts it and looks as Qt fills it,
// wrapped, aligned and run along a baseline alike, the second time from the kept pictures.
TEST(Glyphenbilder, GrosseTexteWieQtsEigeneInDerselbenLage) {
    for (const Fall& f :
         {Fall{"wrapped, centred", 90, 0, Textausrichtung::Zentriert,
               QStringLiteral("Im Herbst frisst sich der Igel dick und rund")},
          Fall{"bold, right", 140, 1, Textausrichtung::Rechts, QStringLiteral("Äpfel & Nüsse?")},
          Fall{"line breaks", 70, 0, Textausrichtung::Links,
               QStringLiteral("eins\r\nzwei drei")}}) {
        SCOPED_TRACE(f.name);
        const Schriftwahl wahl{QStringLiteral("Arial"), f.hoehe, f.stil, 0x2040C0};
        ASSERT_TRUE(GrosseSchrift(SchriftFuer(wahl)));
        const QRect r(37, 21, 900, 700);
        QImage qt(1000, 800, QImage::Format_ARGB32);
        qt.fill(qRgb(250, 245, 230));
        QImage eigen = qt.copy();
        {
            QPainter p(&qt);
            TextUmbrochenMalen(p, wahl, r, f.text, f.ausrichtung);
            p.setFont(SchriftFuer(wahl));
            p.drawText(QPointF(40.25, 760.5), f.text.left(8));
        }
        for (int mal = 0; mal < 2; ++mal) {
            QImage bild = eigen.copy();
            RasterFlaeche flaeche(bild);
            flaeche.textUmbrochen(wahl, r, f.text, f.ausrichtung);
            flaeche.textlauf(SchriftFuer(wahl), QPointF(40.25, 760.5), f.text.left(8), wahl.farbe);
            flaeche.abschliessen();
            ASSERT_GT(dunkle(qt), 500);
            // Only the antialiasing of edges may change: a glyph a pixel off would differ by
            // the full contrast along its edges.
            EXPECT_NEAR(dunkle(bild), dunkle(qt), dunkle(qt) / 100);
            EXPECT_LE(abweichend(bild, qt, 96), dunkle(qt) / 1000);
        }
    }
}

TEST(Glyphenbilder, KleineSchriftBleibtBeiQt) {
    EXPECT_FALSE(GrosseSchrift(SchriftFuer({QStringLiteral("Arial"), 40, 0, 0})));
    EXPECT_TRUE(GrosseSchrift(SchriftFuer({QStringLiteral("Arial"), kGrosseSchrift, 0, 0})));
}

} // namespace
} // namespace kreidolin
