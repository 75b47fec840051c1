#include <gtest/gtest.h>

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <stdexcept>

#include "core/zeichnen/Zeichenfaden.h"

using namespace kreidolin;

// The work is done by a thread of Qt's pool (so that Qt draws its spans there itself), always the
// same one (so that Qt's per-thread font caches keep one history), and is complete when the call
// returns.
TEST(UngeteiltZeichnen, ArbeitetImmerAufDemselbenPoolfadenUndIstDanachFertig) {
    const QThread* erster = nullptr;
    for (int mal = 0; mal < 3; ++mal) {
        bool gelaufen = false, imPool = false;
        const QThread* faden = nullptr;
        UngeteiltZeichnen([&] {
            QThread::msleep(10);
            imPool = QThreadPool::globalInstance()->contains(QThread::currentThread());
            faden = QThread::currentThread();
            gelaufen = true;
        });
        EXPECT_TRUE(gelaufen);
        EXPECT_TRUE(imPool);
        EXPECT_NE(faden, QThread::currentThread());
        if (!erster) erster = faden;
        EXPECT_EQ(faden, erster) << "call " << mal;
    }
}

// Called from a pool thread, the work runs right there instead of waiting for another one.
TEST(UngeteiltZeichnen, AufEinemPoolfadenArbeitetDerRufer) {
    QSemaphore innenFertig;
    bool imGleichenFaden = false;
    QThreadPool::globalInstance()->start([&] {
        const QThread* rufer = QThread::currentThread();
        UngeteiltZeichnen([&] { imGleichenFaden = QThread::currentThread() == rufer; });
        innenFertig.release();
    });
    ASSERT_TRUE(innenFertig.tryAcquire(1, 10000));
    EXPECT_TRUE(imGleichenFaden);
}

// A failure inside the work reaches the caller as if it had run there, and the drawing thread
// goes on serving.
TEST(UngeteiltZeichnen, FehlerDerArbeitErreichtDenRufer) {
    EXPECT_THROW(UngeteiltZeichnen([] { throw std::runtime_error("kaputt"); }), std::runtime_error);
    bool danach = false;
    UngeteiltZeichnen([&] { danach = true; });
    EXPECT_TRUE(danach);
}
