#include <QImage>
#include <gtest/gtest.h>

#include "core/modell/Farbe.h"
#include "exercise/Rueckmeldung.h"
#include "exercise/ui/Kartenpanel.h"

using namespace kreidolin;

namespace {

// A picture card (an answer box) that the keyboard stands on while the pause marks it wrong:
// the mark must still be seen at its edge, and the keyboard's frame too.
TEST(Kartenpanel, rueckmeldungsrahmenBleibtUnterDemTastaturrahmenSichtbar) {
    QImage bild(40, 40, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    Kartenpanel karte(1, QString(), bild, nullptr);
    karte.resize(44, 44);
    karte.faerben(rueckmeldefarbe::KarteFalsch);
    karte.fokussieren(true);
    const QImage b = karte.grab().toImage();
    const QColor falsch = zuQColor(rueckmeldefarbe::KarteFalsch).darker(170);
    const QColor blau(0, 90, 200);
    for (const QPoint p : {QPoint(2, 22), QPoint(22, 2), QPoint(41, 22), QPoint(22, 41)})
        EXPECT_EQ(b.pixel(p), falsch.rgb()) << p.x() << "," << p.y();
    EXPECT_EQ(b.pixel(5, 22), blau.rgb());
    // Without a mark the keyboard's frame sits at the edge as before.
    karte.faerben(std::nullopt);
    EXPECT_EQ(karte.grab().toImage().pixel(3, 22), blau.rgb());
}

} // namespace
