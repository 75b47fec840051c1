// The whiteboard at board resolution: one freehand segment in a transparent colour (drawn into
// the marker layer and combined by per-channel minimum), the same segment shown by the canvas
// control's partial repaint, undo, and a new ruled sheet (drawn, and shown with its scene), at 1920
// x 1080 and 3840 x 2160. The yardstick is the physical work of a segment: copying the window of
// pixels around it once, which any partial redraw must touch at least. Times are CPU time of all
// threads.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "board/Blattlineatur.h"
#include "board/Strichzeichnen.h"
#include "board/Tafelstrich.h"
#include "canvas/Werkzeug.h"
#include "canvas/ui/Leinwandbild.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/modell/Dokument.h"
#include "core/zeichnen/Bildoperationen.h"
#include "view/szene/Seitenbild.h"
#include "view/szene/Szene.h"
#include "view/szene/Szenenaufbau.h"

using namespace kreidolin;

namespace {

QSize groesse(const benchmark::State& state) {
    return {int(state.range(0)), int(state.range(1))};
}

struct Tafelprobe {
    Szene szene;
    Einstellungen einst;
    Tafelwerkzeuge werkzeuge;
    QRect geaendert;
    Tafelstrich strich;
    Zeigerpunkte punkte{{kKeinPunkt, kKeinPunkt}, {kKeinPunkt, kKeinPunkt}};

    // Shows the changed window as the main window does, when a canvas control is given.
    Leinwandbild* leinwand = nullptr;

    explicit Tafelprobe(QSize s) : strich(szene, werkzeuge, einst, tafelDienste()) {
        szene.Leinwand = s;
        szene.Anzeigebild = BlattZeichnen(Blattart::Kariert, s, 30, 1);
        szene.AusschnittRein = szene.Anzeigebild.copy();
        szene.Markerebene = BildErzeugen(s.width(), s.height());
        BildTransparentLeeren(szene.Markerebene);
        werkzeuge.Farbindex = 12;
        werkzeuge.Strichdicke = 4;
    }
    TafelDienste tafelDienste() {
        TafelDienste d;
        d.anzeigeGeaendert = [this](const QRect& r) {
            geaendert = r;
            if (leinwand) leinwand->anzeigeGeaendert(r);
        };
        return d;
    }
    void bewegen(QPoint p) {
        strich.StrichVerarbeiten({Strichereignis::Art::Bewegung, werkzeug::Stift, p, true, punkte});
    }
};

// A pen moving 12 pixels per event, as at 60 Hz across a board.
QPoint stiftpunkt(int i, QSize s) {
    return {100 + (i * 12) % (s.width() - 200), s.height() / 2 + (i % 7) * 3};
}

void TransparentesSegment(benchmark::State& state) {
    Tafelprobe p(groesse(state));
    int i = 0;
    p.bewegen(stiftpunkt(i++, p.szene.Leinwand));
    for (auto _ : state)
        p.bewegen(stiftpunkt(i++, p.szene.Leinwand));
    state.counters["Fensterpixel"] = double(p.geaendert.width()) * p.geaendert.height();
}

// The same segment as the teacher sees it: drawn, then the canvas repaints the changed window.
void TransparentesSegmentGezeigt(benchmark::State& state) {
    Tafelprobe p(groesse(state));
    Leinwandbild leinwand;
    leinwand.resize(p.szene.Leinwand);
    leinwand.anzeigeSetzen(&p.szene.Anzeigebild);
    leinwand.show();
    QApplication::processEvents();
    p.leinwand = &leinwand;
    int i = 0;
    p.bewegen(stiftpunkt(i++, p.szene.Leinwand));
    QApplication::processEvents();
    for (auto _ : state) {
        p.bewegen(stiftpunkt(i++, p.szene.Leinwand));
        QApplication::processEvents();
    }
    state.counters["Fensterpixel"] = double(p.geaendert.width()) * p.geaendert.height();
}

void SegmentfensterKopieren(benchmark::State& state) {
    const QSize s = groesse(state);
    QImage ziel = BildErzeugen(s.width(), s.height());
    const QImage quelle = BildErzeugen(s.width(), s.height(), 0x808080);
    // The window of one 12-pixel segment of the widest pen: 12 + 2 * 15 by 2 * 15 pixels.
    const QRect fenster(s.width() / 2, s.height() / 2, 12 + 30, 30);
    for (auto _ : state) {
        RechteckKopieren(ziel, fenster.topLeft(), quelle, fenster);
        benchmark::DoNotOptimize(ziel.constBits());
    }
}

void Rueckgaengig(benchmark::State& state) {
    Tafelprobe p(groesse(state));
    for (auto _ : state) {
        p.strich.RueckgaengigSchnappschuss();
        p.strich.Rueckgaengig();
    }
}

void NeuesKariertesBlatt(benchmark::State& state) {
    const QSize s = groesse(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(BlattZeichnen(Blattart::Kariert, s, 40, 1));
}

// A new squared sheet as the teacher gets it: the ruling drawn, the document replaced and the
// scene built over it and shown on the canvas control.
void NeuesBlattGezeigt(benchmark::State& state) {
    const QSize s = groesse(state);
    Dokument dok;
    Szene szene;
    szene.Leinwand = s;
    Leinwandbild leinwand;
    leinwand.resize(s);
    Szenenaufbau aufbau(dok, szene,
                        {{}, [&leinwand](const QRect& r) { leinwand.anzeigeGeaendert(r); }});
    leinwand.anzeigeSetzen(&szene.Anzeigebild);
    leinwand.show();
    for (auto _ : state) {
        dok = Dokument{};
        dok.Basisbild = BlattZeichnen(Blattart::Kariert, s, 40, 1);
        dok.Header.SeitenSkalierung = SeitenSkalierungUnverkleinert(s.width());
        aufbau.SzeneAufbauen();
        leinwand.anzeigeSetzen(&szene.Anzeigebild);
        QApplication::processEvents();
    }
}

void Groessen(benchmark::internal::Benchmark* b) {
    b->Args({1920, 1080})->Args({3840, 2160})->MeasureProcessCPUTime()->UseRealTime();
}

} // namespace

BENCHMARK(TransparentesSegment)->Apply(Groessen)->Unit(benchmark::kMicrosecond);
BENCHMARK(TransparentesSegmentGezeigt)->Apply(Groessen)->Unit(benchmark::kMicrosecond);
BENCHMARK(SegmentfensterKopieren)->Apply(Groessen)->Unit(benchmark::kMicrosecond);
BENCHMARK(Rueckgaengig)->Apply(Groessen)->Unit(benchmark::kMillisecond);
BENCHMARK(NeuesKariertesBlatt)->Apply(Groessen)->Unit(benchmark::kMillisecond);
BENCHMARK(NeuesBlattGezeigt)->Apply(Groessen)->Unit(benchmark::kMillisecond);

// The canvas control is a widget: a widget application on the offscreen platform.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
