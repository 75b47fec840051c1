#pragma once

#include <QGuiApplication>
#include <benchmark/benchmark.h>

// main() of a benchmark that measures fonts or pictures: they need a GUI application, which runs
// on the offscreen platform.
#define KREIDOLIN_GUI_BENCHMARK_MAIN()                                                             \
    int main(int argc, char** argv) {                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QGuiApplication app(argc, argv);                                                           \
        benchmark::Initialize(&argc, argv);                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                       \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }
