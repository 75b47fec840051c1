// The generated layouts of the learning view at a canvas of 1920 x 1080: the table of a tabular
// assignment (creating its cells, and moving them as every scene build does), the baskets of a
// cluster drawn onto the page, and creating and shuffling a cross connection.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "core/modell/Dokument.h"
#include "view/layout/GenerierteLayouts.h"

using namespace kreidolin;

namespace {

// The one page size for creating, drawing and shuffling, so the results of this group refer to the
// same area.
const QSize kSeite(1920, 1080);

// A table of six rows and three columns: text with marked gaps in column 0, a picture in column 1
// and a card text in column 2. The first index of zelle is the row. Column 0 keeps its default
// Zellenart, the other two set theirs.
Dokument tabelle() {
    Dokument dok;
    dok.Header.DokTyp = dok::Lueckentext;
    dok.Header.DokUnterTyp = dok::UnterTabelle;
    dok.Header.EinrueckRand = {0.035, 0.01, 0.035, 0.0};
    dok.Header.LueckenTabelleSpalten = 3;
    dok.Header.LueckenTabelleZeilen = 6;
    QImage bild(120, 90, QImage::Format_ARGB32);
    bild.fill(Qt::darkGreen);
    for (int j = 0; j < 6; ++j) {
        lueckentabellearrtyp& text = dok.Header.zelle(j, 0);
        text.Zellentext = QStringLiteral(
            "Die <<Eiche|Eichen>> trägt im Herbst <<Eicheln>> und wird bis zu <<40>> Meter hoch.");
        lueckentabellearrtyp& bildzelle = dok.Header.zelle(j, 1);
        bildzelle.Zellenart = 2;
        // QImage shares its pixels implicitly, so the six cells do not each carry a copy of the
        // picture.
        bildzelle.Zellenbild = bild;
        bildzelle.Zellenkennung = QStringLiteral("baum%1").arg(j);
        lueckentabellearrtyp& karte = dok.Header.zelle(j, 2);
        karte.Zellenart = 4;
        karte.Zellentext = QStringLiteral("Eiche");
    }
    return dok;
}

void BM_TabelleErzeugen(benchmark::State& state) {
    Dokument dok = tabelle();
    // Document and state outlive the rounds, so from the second round on the call meets the
    // objects of the round before, not an empty document.
    LayoutZustand zustand;
    for (auto _ : state) {
        GenerierteObjekteNeuErzeugen(dok, kSeite, zustand, {});
        benchmark::DoNotOptimize(dok.Objekte.data());
    }
    // The number of objects after the last round, for relating the time to the amount created.
    state.counters["objekte"] = double(dok.Objekte.size());
}
BENCHMARK(BM_TabelleErzeugen)->Unit(benchmark::kMillisecond);

void BM_TabelleZeichnen(benchmark::State& state) {
    Dokument dok = tabelle();
    LayoutZustand zustand;
    // The cells are created once before the loop, so the rounds measure only moving and drawing
    // them.
    GenerierteObjekteNeuErzeugen(dok, kSeite, zustand, {});
    QImage szene(kSeite, QImage::Format_ARGB32);
    for (auto _ : state) {
        // Each round starts on a white page, so nothing drawn before shows through; the fill is
        // part of the time.
        szene.fill(Qt::white);
        GenerierteLayoutsZeichnen(dok, szene, LayoutAnsicht{}, zustand);
        benchmark::DoNotOptimize(szene.constBits());
    }
}
BENCHMARK(BM_TabelleZeichnen)->Unit(benchmark::kMillisecond);

// Argument 1: during a run, with the "?" badges.
void BM_KoerbeZeichnen(benchmark::State& state) {
    Dokument dok;
    dok.Header.DokTyp = dok::Cluster;
    dok.Header.LueckenTabelleSpalten = 4;
    dok.Header.LueckenTabelleLinie = 1;
    QImage seite(kSeite, QImage::Format_ARGB32);
    LayoutAnsicht lauf;
    // Argument 0 draws the page at rest and 1 as during a run, so the two results differ by what a
    // run adds.
    lauf.uebungLaeuft = state.range(0) == 1;
    for (auto _ : state) {
        seite.fill(Qt::white);
        SeiteGenerierteZeichnen(dok, seite, kSeite, lauf);
        benchmark::DoNotOptimize(seite.constBits());
    }
}
BENCHMARK(BM_KoerbeZeichnen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_KreuzverbindungMischen(benchmark::State& state) {
    Dokument dok;
    dok.Header.DokTyp = dok::Kreuzverbindung;
    dok.Header.LueckenTabelleZeilen = 16;
    for (int j = 0; j < 16; ++j) {
        dok.Header.zelle(j, 0).Zellentext = QStringLiteral("links %1").arg(j);
        dok.Header.zelle(j, 1).Zellentext = QStringLiteral("rechts %1").arg(j);
        dok.Header.zelle(j, 1).Zellenart = 1;
    }
    // Seeded once before the loop: the shuffles differ from round to round, but their sequence is
    // the same in every run.
    std::mt19937 zufall(1);
    for (auto _ : state) {
        // Creating and shuffling are timed together. The 16 passed to the shuffle must match the
        // number of rows set above.
        ErzeugeKreuzverbindung(dok, kSeite);
        MischeRechteSpalte(dok, 16, 0, zufall);
        benchmark::DoNotOptimize(dok.Objekte.data());
    }
}
BENCHMARK(BM_KreuzverbindungMischen)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Must come before the application object, whose constructor picks the platform; a value set
    // from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Qt has already taken its own options out of argv, so the library parses what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
