// Reading the topic list of a folder of 1000 documents with a 1 MB base picture each, against
// opening every file and reading its first 4 KiB.
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "core/datei/DokumentDatei.h"
#include "core/dienste/StillerUiPort.h"
#include "view/themen/Themenliste.h"

using namespace kreidolin;

namespace {

constexpr int kDokumente = 1000;

// One document written, then copied: the header is what the list reads, the picture only has
// to make the files large.
struct Ordner {
    QTemporaryDir dir;
    Ordner() {
        Dokument dok;
        dok.Header.titel = QStringLiteral("Thema mit großem Bild");
        // Noise does not compress, so 512 x 512 RGBA gives a picture of about 1 MB.
        QImage bild(512, 512, QImage::Format_ARGB32);
        QRandomGenerator zufall(7);
        for (int y = 0; y < bild.height(); ++y) {
            auto* zeile = reinterpret_cast<quint32*>(bild.scanLine(y));
            for (int x = 0; x < bild.width(); ++x)
                zeile[x] = zufall.generate();
        }
        dok.Basisbild = bild;
        StillerUiPort ui;
        DokumentDienste umgebung;
        const QString erstes = dir.filePath(QStringLiteral("t0000.kdl"));
        if (!DokumentSchreiben(dok, erstes, false, ui, umgebung)) std::abort();
        for (int i = 1; i < kDokumente; ++i)
            QFile::copy(erstes,
                        dir.filePath(QStringLiteral("t%1.kdl").arg(i, 4, 10, QLatin1Char('0'))));
    }
};

Ordner& ordner() {
    static Ordner o;
    return o;
}

void BM_ThemenlisteLesen(benchmark::State& state) {
    const QString pfad = ordner().dir.path();
    for (auto _ : state) {
        const Themenliste liste = ThemenlisteLesen(pfad);
        if (int(liste.size()) != kDokumente) state.SkipWithError("documents missing");
        benchmark::DoNotOptimize(liste.data());
    }
    state.counters["Dateigroesse_MB"] =
        double(QFileInfo(ordner().dir.filePath(QStringLiteral("t0000.kdl"))).size()) / 1e6;
}
BENCHMARK(BM_ThemenlisteLesen)->Unit(benchmark::kMillisecond);

// The reference: the same files listed, opened and their first 4 KiB read.
void BM_Erste4KiBJederDatei(benchmark::State& state) {
    const QString pfad = ordner().dir.path();
    QByteArray puffer(4096, 0);
    for (auto _ : state) {
        const QFileInfoList dateien =
            QDir(pfad).entryInfoList({QStringLiteral("*.kdl")}, QDir::Files, QDir::Name);
        qint64 summe = 0;
        for (const QFileInfo& info : dateien) {
            QFile f(info.absoluteFilePath());
            if (!f.open(QIODevice::ReadOnly)) continue;
            summe += f.read(puffer.data(), puffer.size());
        }
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_Erste4KiBJederDatei)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
