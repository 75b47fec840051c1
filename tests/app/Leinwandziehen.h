#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace kreidolin::test {

// A drag with the left button held, in ten steps, as the canvas sees it from a mouse.
inline void LinksZiehen(QWidget* ziel, QPoint von, QPoint nach) {
    QTest::mouseMove(ziel, von);
    QTest::mousePress(ziel, Qt::LeftButton, {}, von);
    for (int i = 1; i <= 10; ++i) {
        const QPoint p = von + (nach - von) * i / 10;
        QMouseEvent e(QEvent::MouseMove, QPointF(p), ziel->mapToGlobal(QPointF(p)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &e);
    }
    QTest::mouseRelease(ziel, Qt::LeftButton, {}, nach);
}

} // namespace kreidolin::test
