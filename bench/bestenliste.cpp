// Entering one result into a best list of 10 000 records and reading the list back sorted, as
// the end window and the list window do. Yardstick: the physical work is reading the file once
// to check it, appending one record, and reading and sorting it again (about 600 KB); the goal
// is under 50 ms.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/dienste/StillerUiPort.h"
#include "exercise/Bestenliste.h"
#include "exercise/Bestenlistendatei.h"
#include "exercise/Bestenlistenzugang.h"

using namespace kreidolin;

namespace {

void EintragenUndSortiertLesen(benchmark::State& state) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("gross.hsc"));
    StillerUiPort ui;
    const QDateTime beginn(QDate(2026, 5, 6), QTime(10, 0));
    {
        QByteArray daten = BestlisteKopf();
        for (int i = 0; i < 10000; ++i)
            daten += BestlisteSatz({QStringLiteral("Teilnehmer %1").arg(i),
                                    QStringLiteral("PC-%1").arg(i % 30), beginn.addSecs(i),
                                    (i * 7919) % 600000, (i * 37 % 1000) / 1000.0});
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(daten);
    }
    std::vector<BestListDataTyp> liste;
    for (auto _ : state) {
        TrageInBestenlisteEin(
            pfad, {QStringLiteral("Neu"), QStringLiteral("PC-1"), beginn, 1234, 0.5}, false, ui);
        LeseBestenliste(pfad, false, liste, ui);
        benchmark::DoNotOptimize(liste.data());
    }
    state.counters["Eintraege"] = double(liste.size());
}
BENCHMARK(EintragenUndSortiertLesen)->Unit(benchmark::kMillisecond);

// The largest list a reader takes (250 000 entries, 12 MB) read, sorted and made into the
// grid's rows, as the list window and the tool's table do. Yardstick: reading and decoding the
// file once, a few hundred milliseconds; the goal is a few seconds and a few hundred MB at most.
void GroessteListeAlsTabelle(benchmark::State& state) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("voll.hsc"));
    StillerUiPort ui;
    const QDateTime beginn(QDate(2026, 5, 6), QTime(10, 0));
    {
        QByteArray daten = BestlisteKopf();
        for (qint64 i = 0; i < kBestlisteMaxEintraege; ++i)
            daten += BestlisteSatz({QStringLiteral("Teilnehmer %1").arg(i),
                                    QStringLiteral("PC-%1").arg(i % 30), beginn.addSecs(i),
                                    qint32((i * 7919) % 600000), (i * 37 % 1000) / 1000.0});
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(daten);
    }
    std::vector<BestListDataTyp> liste;
    for (auto _ : state) {
        LeseBestenliste(pfad, false, liste, ui);
        const std::vector<QStringList> tabelle = BestlisteTabelle(liste);
        benchmark::DoNotOptimize(tabelle.data());
    }
    state.counters["Eintraege"] = double(liste.size());
}
BENCHMARK(GroessteListeAlsTabelle)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
