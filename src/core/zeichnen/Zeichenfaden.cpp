#include "core/zeichnen/Zeichenfaden.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <exception>

namespace kreidolin {

void UngeteiltZeichnen(const std::function<void()>& arbeit) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!pool || pool->contains(QThread::currentThread())) {
        arbeit();
        return;
    }
    QSemaphore fertig;
    std::exception_ptr fehler;
    const bool gestartet = pool->tryStart([&] {
        try {
            arbeit();
        } catch (...) {
            fehler = std::current_exception();
        }
        fertig.release();
    });
    if (!gestartet) {
        arbeit();
        return;
    }
    fertig.acquire();
    if (fehler) std::rethrow_exception(fehler);
}

} // namespace kreidolin
