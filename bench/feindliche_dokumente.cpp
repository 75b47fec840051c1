// Worst cases a received file can be: a base picture as large as the picture budget allows,
// read, laid out and rendered at 1280 x 800; documents beyond the budget, refused. The yardstick
// is decoding the same picture with libpng alone (the least the accepted document must cost);
// a refusal should cost no more than reading the file's bytes once.

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"
#include "core/datei/DokumentDatei.h"
#include "core/datei/PngCodec.h"
#include "core/dienste/StillerUiPort.h"
#include "core/modell/Dokument.h"
#include "core/modell/ObjektTypen.h"
#include "core/zeichnen/Bildoperationen.h"
#include "view/szene/LernansichtLeseschritte.h"
#include "view/szene/Szene.h"
#include "view/szene/Szenenaufbau.h"

using namespace kreidolin;

namespace {

struct Dateien {
    QTemporaryDir ordner;
    QString amBudget;    // one 8192 x 8192 base picture: exactly 256 MiB decoded
    QString ueberBudget; // five 4000 x 4000 pictures: 320 MB decoded
    QByteArray basisPng; // the base picture of amBudget as the file holds it

    Dateien() {
        StillerUiPort ui;
        DokumentDienste dienste;
        Dokument gross;
        KopfZuruecksetzen(gross);
        gross.Basisbild = BildErzeugen(8192, 8192, 0x80C0E0);
        ObjektHinzufuegen(gross, typ::AbfrageBeschriftung, 1, "Fuchs", -1, 0.5, 0.5, 0, 0);
        amBudget = ordner.filePath("am_budget.kdl");
        DokumentSchreiben(gross, amBudget, false, ui, dienste);
        basisPng = PngKodieren(gross.Basisbild);

        Dokument mc;
        KopfZuruecksetzen(mc);
        mc.Header.DokTyp = dok::MultipleChoice;
        const int i = ObjektHinzufuegen(mc, typ::MCFrage, 1, "Frage", 1, 0.5, 0.5, 5, 0);
        ObjDataTyp& o = mc.Objekte[size_t(i)];
        o.Untertyp = 1;
        o.AntwortAnz = 4;
        for (int k = 0; k < 4; ++k)
            o.BildAntw[size_t(k)] = BildErzeugen(4000, 4000, Farbe(0x102030 * (k + 1)));
        mc.Basisbild = BildErzeugen(4000, 4000, 0xFFFFFF);
        ueberBudget = ordner.filePath("ueber_budget.kdl");
        DokumentSchreiben(mc, ueberBudget, false, ui, dienste);
    }
};

Dateien& dateien() {
    static Dateien d;
    return d;
}

void lesenUndZeigen(benchmark::State& state, const QString& pfad, bool erwartet) {
    for (auto _ : state) {
        Dokument dok;
        Szene szene;
        szene.Leinwand = QSize(1280, 800);
        Szenenaufbau aufbau(dok, szene);
        LernansichtLeseschritte schritte(aufbau);
        StillerUiPort ui;
        const bool ok = DokumentLesen(dok, pfad, false, 0, ui, schritte);
        if (ok != erwartet) state.SkipWithError("unexpected read result");
        if (ok) {
            for (ObjDataTyp& o : dok.Objekte)
                o.DeckStatus = 0;
            aufbau.SzeneAufbauen();
            benchmark::DoNotOptimize(szene.Anzeigebild.constBits());
        }
    }
}

void BM_AmBudgetLesenUndZeigen(benchmark::State& state) {
    lesenUndZeigen(state, dateien().amBudget, true);
}

void BM_AmBudgetNurDekodieren(benchmark::State& state) {
    const QByteArray& png = dateien().basisPng;
    for (auto _ : state)
        benchmark::DoNotOptimize(PngLesen(png).constBits());
}

void BM_UeberBudgetAbgelehnt(benchmark::State& state) {
    lesenUndZeigen(state, dateien().ueberBudget, false);
}

void BM_UeberBudgetDateiLesen(benchmark::State& state) {
    for (auto _ : state) {
        QFile f(dateien().ueberBudget);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll().size());
    }
}

} // namespace

BENCHMARK(BM_AmBudgetLesenUndZeigen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_AmBudgetNurDekodieren)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_UeberBudgetAbgelehnt)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_UeberBudgetDateiLesen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

KREIDOLIN_GUI_BENCHMARK_MAIN()
