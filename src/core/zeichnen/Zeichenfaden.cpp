#include "core/zeichnen/Zeichenfaden.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <condition_variable>
#include <exception>
#include <mutex>

namespace kreidolin {

namespace {

// The loop of the drawing thread: one task on Qt's global pool that takes one piece of work at a
// time until it is told to end. It ends before the application waits for the pool at exit.
class Zeichenfaden {
public:
    static Zeichenfaden& instanz() {
        static Zeichenfaden f;
        return f;
    }

    // False when the loop could not be started (no free pool thread).
    bool ausfuehren(const std::function<void()>& arbeit) {
        std::lock_guard<std::mutex> einzeln(aufrufe_);
        std::unique_lock<std::mutex> l(zustand_);
        if (!laeuft_ && !starten()) return false;
        auftrag_ = &arbeit;
        fehler_ = nullptr;
        fertig_ = false;
        wecken_.notify_all();
        wecken_.wait(l, [this] { return fertig_ || !laeuft_; });
        if (!fertig_) return false;
        if (fehler_) std::rethrow_exception(fehler_);
        return true;
    }

    void beenden() {
        std::unique_lock<std::mutex> l(zustand_);
        ende_ = true;
        wecken_.notify_all();
        wecken_.wait(l, [this] { return !laeuft_; });
    }

    ~Zeichenfaden() { beenden(); }

private:
    // The pool is made before this object, so it is destroyed after it.
    Zeichenfaden() : pool_(QThreadPool::globalInstance()) {}

    bool starten() {
        // The loop holds its pool thread for good; with a single one, Qt's own split work
        // (a smooth stretch on the window's thread) would wait for it forever.
        if (!pool_ || ende_ || pool_->maxThreadCount() < 2) return false;
        if (!pool_->tryStart([this] { schleife(); })) return false;
        laeuft_ = true;
        if (!nachAbmeldungGefragt_) {
            nachAbmeldungGefragt_ = true;
            qAddPostRoutine([] { Zeichenfaden::instanz().beenden(); });
        }
        return true;
    }

    void schleife() {
        std::unique_lock<std::mutex> l(zustand_);
        for (;;) {
            wecken_.wait(l, [this] { return ende_ || (auftrag_ && !fertig_); });
            if (ende_) break;
            const std::function<void()>* arbeit = auftrag_;
            l.unlock();
            std::exception_ptr fehler;
            try {
                (*arbeit)();
            } catch (...) {
                fehler = std::current_exception();
            }
            l.lock();
            fehler_ = fehler;
            auftrag_ = nullptr;
            fertig_ = true;
            wecken_.notify_all();
        }
        laeuft_ = false;
        wecken_.notify_all();
    }

    QThreadPool* pool_;
    std::mutex aufrufe_; // one caller at a time
    std::mutex zustand_;
    std::condition_variable wecken_;
    const std::function<void()>* auftrag_ = nullptr;
    std::exception_ptr fehler_;
    bool fertig_ = false;
    bool laeuft_ = false;
    bool ende_ = false;
    bool nachAbmeldungGefragt_ = false;
};

} // namespace

void UngeteiltZeichnen(const std::function<void()>& arbeit) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!pool || pool->contains(QThread::currentThread())) {
        arbeit();
        return;
    }
    if (!Zeichenfaden::instanz().ausfuehren(arbeit)) arbeit();
}

} // namespace kreidolin
