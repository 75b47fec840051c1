#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "core/ui/Popupdurchgriff.h"

using namespace kreidolin;

namespace {

struct Zeichenflaeche : QWidget {
    std::vector<std::pair<QEvent::Type, QPoint>> ereignisse;
    void mousePressEvent(QMouseEvent* e) override {
        ereignisse.emplace_back(e->type(), e->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        ereignisse.emplace_back(e->type(), e->position().toPoint());
    }
};

// The press that closes a tool menu reaches the board under it, where the stroke begins; a
// quick click that was released meanwhile reaches it whole.
TEST(Popupdurchgriff, druckNebenDemMenueErreichtDieTafel) {
    Zeichenflaeche tafel;
    tafel.setGeometry(100, 100, 600, 400);
    tafel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tafel));
    enum Art { ohne, ziehen, klicken };
    for (Art art : {ohne, ziehen, klicken}) {
        SCOPED_TRACE(int(art));
        tafel.ereignisse.clear();
        QMenu menue;
        menue.addAction(QStringLiteral("Freihand"));
        if (art != ohne) PopupDurchgreifen(&menue);
        menue.popup(tafel.mapToGlobal(QPoint(500, 20)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menue));
        const QPoint ziel = menue.mapFromGlobal(tafel.mapToGlobal(QPoint(50, 300)));
        QTest::mousePress(&menue, Qt::LeftButton, {}, ziel);
        EXPECT_FALSE(menue.isVisible());
        // A quick click: the window system's release reaches the board before the press does.
        if (art == klicken) QTest::mouseRelease(&tafel, Qt::LeftButton, {}, QPoint(50, 300));
        QTest::qWait(20);
        if (art == ohne) {
            EXPECT_TRUE(tafel.ereignisse.empty()); // what a Linux popup does by itself
            QTest::mouseRelease(&menue, Qt::LeftButton, {}, ziel);
            continue;
        }
        // Dragging, the window system's release comes to the board after the press.
        if (art == ziehen) QTest::mouseRelease(&tafel, Qt::LeftButton, {}, QPoint(80, 320));
        if (art == klicken && !tafel.ereignisse.empty() &&
            tafel.ereignisse.front().first == QEvent::MouseButtonRelease)
            tafel.ereignisse.erase(tafel.ereignisse.begin()); // a release alone does nothing
        ASSERT_EQ(tafel.ereignisse.size(), 2u);
        EXPECT_EQ(tafel.ereignisse[0], std::make_pair(QEvent::MouseButtonPress, QPoint(50, 300)));
        EXPECT_EQ(tafel.ereignisse[1].first, QEvent::MouseButtonRelease);
        EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
    }
}

} // namespace
