#include <gtest/gtest.h>

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <stdexcept>

#include "core/zeichnen/Zeichenfaden.h"

using namespace kreidolin;

namespace {

bool aufPoolfaden() {
    return QThreadPool::globalInstance()->contains(QThread::currentThread());
}

} // namespace

// The work is done by a thread of Qt's pool (so that Qt draws its spans there itself) and is
// complete when the call returns.
TEST(UngeteiltZeichnen, ArbeitetAufEinemPoolfadenUndIstDanachFertig) {
    bool gelaufen = false, imPool = false;
    UngeteiltZeichnen([&] {
        QThread::msleep(20);
        imPool = aufPoolfaden();
        gelaufen = true;
    });
    EXPECT_TRUE(gelaufen);
    EXPECT_TRUE(imPool);
}

// Called from a pool thread, or while every pool thread is busy, the work runs where it was
// asked for instead of waiting for a thread that may never come.
TEST(UngeteiltZeichnen, OhneFreienPoolfadenArbeitetDerRufer) {
    QThreadPool* pool = QThreadPool::globalInstance();
    QSemaphore innenFertig;
    bool innenImGleichenFaden = false;
    pool->start([&] {
        const QThread* rufer = QThread::currentThread();
        UngeteiltZeichnen([&] { innenImGleichenFaden = QThread::currentThread() == rufer; });
        innenFertig.release();
    });
    ASSERT_TRUE(innenFertig.tryAcquire(1, 10000));
    EXPECT_TRUE(innenImGleichenFaden);

    QSemaphore belegt, freigeben;
    const int faeden = pool->maxThreadCount();
    for (int i = 0; i < faeden; ++i)
        pool->start([&] {
            belegt.release();
            freigeben.acquire();
        });
    ASSERT_TRUE(belegt.tryAcquire(faeden, 10000));
    const QThread* hier = QThread::currentThread();
    bool imRufer = false;
    UngeteiltZeichnen([&] { imRufer = QThread::currentThread() == hier; });
    freigeben.release(faeden);
    pool->waitForDone();
    EXPECT_TRUE(imRufer);
}

// A failure inside the work reaches the caller as if it had run there.
TEST(UngeteiltZeichnen, FehlerDerArbeitErreichtDenRufer) {
    EXPECT_THROW(UngeteiltZeichnen([] { throw std::runtime_error("kaputt"); }), std::runtime_error);
}
