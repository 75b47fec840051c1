// The worksheet of a sample document: one rendering (and the preview bitmap of it) (header, answer
// list, body with its object drawing and, for gap texts, the font fitting that lays the whole text
// out once per size step), and writing the drawing as EMF and as WMF. The yardstick is one sheet;
// the work runs on the calling thread only.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <random>

#include "GuiBenchMain.h"
#include "core/datei/DokumentDatei.h"
#include "core/dienste/StillerUiPort.h"
#include "view/szene/LernansichtLeseschritte.h"
#include "view/szene/Szenenaufbau.h"
#include "worksheet/Arbeitsblattausgabe.h"
#include "worksheet/Arbeitsblattsitzung.h"
#include "worksheet/EmfSchreiber.h"
#include "worksheet/WmfSchreiber.h"

using namespace kreidolin;

namespace {

struct Probe {
    Dokument dok;
    Szene szene;
    Szenenaufbau aufbau{dok, szene};
    Arbeitsblattsitzung sitzung;
    std::mt19937 zufall{1};
    bool gelesen = false;

    explicit Probe(const char* name) {
        StillerUiPort ui;
        LernansichtLeseschritte schritte(aufbau);
        gelesen = DokumentLesen(
            dok, QCoreApplication::applicationDirPath() + QStringLiteral("/samples/") + name, false,
            0, ui, schritte);
        szene.Leinwand = QSize(1920, 1080);
        aufbau.SzeneAufbauen();
        sitzung.aktivieren(dok, zufall);
        sitzung.einstellungen.textvorgabe = true;
        sitzung.einstellungen.modus = blattart::Loesung;
    }
    const Zeichnungsaufnahme& rendern() {
        return sitzung.rendern(dok, szene, zufall, SeiteOhneLayouts(aufbau, szene));
    }
};

const char* const kProben[] = {"Sachunterricht/Sonnenblume.kdl",
                               "Sachunterricht/Igel_im_Herbst.kdl", "Mathematik/Ebene_Figuren.kdl"};

void BM_ArbeitsblattRendern(benchmark::State& state) {
    Probe p(kProben[state.range(0)]);
    if (!p.gelesen) {
        state.SkipWithError("sample missing");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(p.rendern().befehle().size());
    state.SetLabel(kProben[state.range(0)]);
}
BENCHMARK(BM_ArbeitsblattRendern)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// What a control change costs the window: the rendering and its preview bitmap.
void BM_ArbeitsblattVorschau(benchmark::State& state) {
    Probe p(kProben[0]);
    for (auto _ : state)
        benchmark::DoNotOptimize(ZeichnungAlsBild(p.rendern()).constBits());
}
BENCHMARK(BM_ArbeitsblattVorschau)->Unit(benchmark::kMillisecond);

void BM_EmfSchreiben(benchmark::State& state) {
    Probe p(kProben[0]);
    const Zeichnungsaufnahme& z = p.rendern();
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = EmfSchreiben(z).size();
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_EmfSchreiben)->Unit(benchmark::kMillisecond);

void BM_WmfSchreiben(benchmark::State& state) {
    Probe p(kProben[0]);
    const Zeichnungsaufnahme& z = p.rendern();
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = WmfSchreiben(z).size();
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_WmfSchreiben)->Unit(benchmark::kMillisecond);

} // namespace

KREIDOLIN_GUI_BENCHMARK_MAIN();
