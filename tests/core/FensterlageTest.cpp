#include <gtest/gtest.h>

#include "core/dienste/Fensterlage.h"

namespace kreidolin {
namespace {

// A 1024 x 768 screen with a 32 px panel at the top; frames of 30 px title bars.
TEST(Fensterlage, ZentriertUndTitelleisteErreichbar) {
    const QRect flaeche(0, 32, 1024, 736);
    struct Fall {
        const char* name;
        QRect eltern, rahmen;
        QPoint erwartet;
    };
    const Fall faelle[] = {
        {"mittig auf dem Eltern", {0, 32, 1024, 736}, {0, 0, 400, 300}, {312, 250}},
        {"Eltern links oben halb draußen", {-600, -400, 800, 600}, {0, 0, 400, 300}, {0, 32}},
        {"Eltern rechts unten", {700, 500, 800, 600}, {0, 0, 400, 300}, {624, 468}},
        {"größer als die Fläche", {0, 32, 1024, 736}, {0, 0, 1200, 900}, {0, 32}},
        {"ohne Eltern", {}, {0, 0, 200, 100}, {412, 350}},
    };
    for (const Fall& f : faelle) {
        const QRect lage = FensterlageAufEltern(f.eltern, f.rahmen, flaeche, 30);
        EXPECT_EQ(lage.topLeft(), f.erwartet) << f.name;
        EXPECT_EQ(lage.size(), f.rahmen.size()) << f.name;
        // The title bar is always on the available area.
        EXPECT_TRUE(
            flaeche.contains(QRect(lage.topLeft(), QSize(std::min(lage.width(), 1024), 30))))
            << f.name;
    }
}

// Over the end window's buttons (their row at y = 600 on the same screen): a window that fits
// above them ends just above them, one higher than the room there is made lower, and where the
// room is too small nothing changes.
TEST(Fensterlage, UeberDenKnoepfenDesFenstersDarunter) {
    const QRect flaeche(0, 32, 1024, 736);
    struct Fall {
        const char* name;
        QRect rahmen;
        int knoepfe;
        std::optional<QRect> erwartet;
    };
    const Fall faelle[] = {
        {"passt darüber", {300, 200, 400, 300}, 600, QRect(300, 300, 400, 300)},
        {"höher als der Raum", {300, 40, 400, 700}, 600, QRect(300, 32, 400, 568)},
        {"zu wenig Raum", {300, 40, 400, 700}, 250, std::nullopt},
        {"Knöpfe über der Fläche", {300, 40, 400, 300}, 20, std::nullopt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FensterlageUeberKnoepfen(f.rahmen, f.knoepfe, flaeche, 280), f.erwartet)
            << f.name;
}

} // namespace
} // namespace kreidolin
