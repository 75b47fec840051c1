#pragma once

#include <QPointingDevice>
#include <QTest>

namespace kreidolin::test {

// One simulated touch screen for the whole test program: Qt keeps every device registered, so
// a device made per test would only pile up.
inline QPointingDevice* Beruehrungsbrett() {
    static QPointingDevice* brett = QTest::createTouchDevice();
    return brett;
}

} // namespace kreidolin::test
