#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

#include "canvas/ui/Werkzeugknoepfe.h"

using namespace kreidolin;

// A button picture holds its own pixels for a screen scaled by 2 (and 1.5, drawn from them),
// rather than the 28-pixel one blown up.
TEST(Werkzeugsymbol, hatEigenePixelFuerSkalierteBildschirme) {
    const QIcon symbol = gezeichnetesSymbol([](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(2, 2), QPointF(26, 14));
    });
    const QPixmap einfach = symbol.pixmap(QSize(28, 28), 1.0);
    const QPixmap doppelt = symbol.pixmap(QSize(28, 28), 2.0);
    EXPECT_EQ(einfach.size(), QSize(28, 28));
    ASSERT_EQ(doppelt.size(), QSize(56, 56));
    // The line is one pixel thin at either scale: the double one is drawn, not stretched.
    const QImage d = doppelt.toImage().convertToFormat(QImage::Format_ARGB32);
    int deckend = 0;
    for (int y = 0; y < 56; ++y)
        if (qAlpha(d.pixel(30, y)) > 200) ++deckend;
    EXPECT_LE(deckend, 2);
    EXPECT_GE(deckend, 1);
}
