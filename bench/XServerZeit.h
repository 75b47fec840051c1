#pragma once

// CPU time per event of a benchmark that drives windows: of the process and, under an X server
// (QT_QPA_PLATFORM=xcb), of the Xvfb serving $DISPLAY (or KREIDOLIN_XSERVER_PID), read from
// /proc/<pid>/stat.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <ctime>
#include <unistd.h>

namespace kreidolin::bench {

// CPU seconds the X server has used, or a negative value without one.
inline double xServerSekunden() {
    static const qint64 pid = [] {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) return qint64(-1);
        if (const QByteArray p = qgetenv("KREIDOLIN_XSERVER_PID"); !p.isEmpty())
            return p.toLongLong();
        const QByteArray anzeige = qgetenv("DISPLAY");
        for (const QString& eintrag : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile f(QStringLiteral("/proc/%1/cmdline").arg(eintrag));
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QList<QByteArray> teile = f.readAll().split('\0');
            if (!teile.isEmpty() && teile.first().endsWith("Xvfb") && teile.contains(anzeige))
                return eintrag.toLongLong();
        }
        return qint64(-1);
    }();
    if (pid < 0) return -1;
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray zeile = f.readAll();
    // The fields after the command name in parentheses; utime and stime are the 14th and 15th.
    const QList<QByteArray> felder = zeile.mid(zeile.lastIndexOf(')') + 2).split(' ');
    if (felder.size() < 13) return -1;
    return (felder[11].toDouble() + felder[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

inline double prozessSekunden() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The pending paint is carried out and the server has handled it.
inline void zeigenUndAbwarten(QWidget& fenster) {
    QApplication::processEvents();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        benchmark::DoNotOptimize(fenster.screen()->grabWindow(fenster.winId(), 0, 0, 1, 1));
}

// Per-event figures: the process's CPU, the server's and both, as counters per iteration.
struct Uhr {
    double p0 = prozessSekunden(), x0 = xServerSekunden();
    void melden(benchmark::State& state) {
        const double p = prozessSekunden() - p0;
        const double n = double(state.iterations());
        if (n <= 0) return;
        state.counters["Prozess_ms"] = 1000 * p / n;
        if (x0 >= 0) {
            const double x = xServerSekunden() - x0;
            state.counters["X_ms"] = 1000 * x / n;
            state.counters["Gesamt_ms"] = 1000 * (p + x) / n;
        }
    }
};

} // namespace kreidolin::bench
