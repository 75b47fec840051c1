// The whiteboard at board resolution, 1920 x 1080 and 3840 x 2160: one freehand segment in a
// transparent colour (drawn into the marker layer and combined by per-channel minimum) and shown
// by the canvas control's partial repaint; one segment of the opaque pen, of the marker, one move
// of the eraser and one stamp, each beside its yardstick: a plain antialiased QPainter line of
// the same width into the same window, the least a segment of that width costs. The kept board:
// a rebuild of the scene with 500 strokes on it beside the rebuild alone (the yardstick: the
// physical work of a rebuild, the page drawn again), on a blank squared sheet and on a sample
// page, one undo and redo with
// those strokes on the board, and a new ruled sheet (drawn, and shown with its scene). Times are
// CPU time of all threads.
#include <QApplication>
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <QPainter>

#include "board/Blattlineatur.h"
#include "board/Strichzeichnen.h"
#include "board/Tafelstrich.h"
#include "canvas/Werkzeug.h"
#include "canvas/ui/Leinwandbild.h"
#include "core/datei/DokumentDatei.h"
#include "core/dienste/StillerUiPort.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/modell/Dokument.h"
#include "core/zeichnen/Bildoperationen.h"
#include "view/szene/LernansichtLeseschritte.h"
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

// A sheet in the learning view with the board's engine listening to its rebuilds, as in the
// main window.
struct Tafelszene {
    Dokument dok;
    Szene szene;
    Szenenaufbau aufbau{dok, szene};
    Einstellungen einst;
    Tafelwerkzeuge werkzeuge;
    Tafelstrich strich{szene, werkzeuge, einst, {}};
    Zeigerpunkte punkte{{kKeinPunkt, kKeinPunkt}, {kKeinPunkt, kKeinPunkt}};

    explicit Tafelszene(QSize s) {
        szene.Leinwand = s;
        dok.Basisbild = BlattZeichnen(Blattart::Kariert, s, 30, 1);
        dok.Header.SeitenSkalierung = SeitenSkalierungUnverkleinert(s.width());
        aufbau.BeobachterAnmelden(strich);
        aufbau.SzeneAufbauen();
        werkzeuge.Strichdicke = 4;
    }
    // A sample document opened as the main window opens it.
    Tafelszene(QSize s, const QString& pfad) {
        szene.Leinwand = s;
        StillerUiPort ui;
        LernansichtLeseschritte schritte(aufbau);
        gelesen = DokumentLesen(dok, pfad, false, 0, ui, schritte);
        aufbau.BeobachterAnmelden(strich);
        aufbau.SzeneAufbauen();
        werkzeuge.Strichdicke = 4;
    }
    bool gelesen = true;
    ~Tafelszene() { aufbau.BeobachterAbmelden(strich); }
    void ereignis(Strichereignis::Art art, int werkzeug, QPoint p, bool links) {
        strich.StrichVerarbeiten({art, werkzeug, p, links, punkte});
    }
    // A freehand stroke of 20 points, pressed, moved and released.
    void strichZiehen(int i) {
        const QSize s = szene.Leinwand;
        const QPoint start(50 + (i * 37) % (s.width() - 400), 50 + (i * 53) % (s.height() - 200));
        ereignis(Strichereignis::Art::Druck, werkzeug::Stift, start, true);
        for (int k = 1; k < 20; ++k)
            ereignis(Strichereignis::Art::Bewegung, werkzeug::Stift,
                     start + QPoint(k * 15, (k % 5) * 12), true);
        ereignis(Strichereignis::Art::Loslassen, werkzeug::Stift, start, false);
        punkte = {{kKeinPunkt, kKeinPunkt}, {kKeinPunkt, kKeinPunkt}};
    }
};

// One move of a held tool at 60 Hz across the board: `werkzeug` at width 21 (markers 25,
// eraser 128 pixels).
void Werkzeugzug(benchmark::State& state, int werkzeugCode) {
    Tafelszene t(groesse(state));
    int i = 0;
    t.ereignis(Strichereignis::Art::Druck, werkzeugCode, stiftpunkt(i++, t.szene.Leinwand), true);
    for (auto _ : state)
        t.ereignis(Strichereignis::Art::Bewegung, werkzeugCode, stiftpunkt(i++, t.szene.Leinwand),
                   true);
}
void DeckenderStift(benchmark::State& state) {
    Werkzeugzug(state, werkzeug::Stift);
}
void Marker(benchmark::State& state) {
    Werkzeugzug(state, werkzeug::GelberMarker);
}
void Radierer(benchmark::State& state) {
    Werkzeugzug(state, werkzeug::Radierer);
}

// One stamp: the press sets it, the release frees the next.
void Stempeln(benchmark::State& state) {
    Tafelszene t(groesse(state));
    int i = 0;
    for (auto _ : state) {
        const QPoint p = stiftpunkt(i++, t.szene.Leinwand);
        t.ereignis(Strichereignis::Art::Druck, werkzeug::Symbol, p, true);
        t.ereignis(Strichereignis::Art::Loslassen, werkzeug::Symbol, p, false);
    }
}

// The yardstick: a plain antialiased QPainter line of the same width into the same window.
void QPainterLinie(benchmark::State& state) {
    QImage bild = BlattZeichnen(Blattart::Kariert, groesse(state), 30, 1);
    const int breite = int(state.range(2));
    int i = 0;
    for (auto _ : state) {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::red, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(stiftpunkt(i, bild.size()), stiftpunkt(i + 1, bild.size()));
        ++i;
    }
}

// A rebuild of the scene (zoom, "Lösung", a layer, a resize) with and without the 500 strokes
// the board draws into it again.
void Neuaufbau(benchmark::State& state) {
    Tafelszene t(groesse(state));
    for (int i = 0; i < int(state.range(2)); ++i)
        t.strichZiehen(i);
    for (auto _ : state)
        t.aufbau.SzeneAufbauen();
    state.counters["Striche"] = double(t.strich.anschrieb().sichtbareAnzahl());
}

// The same on a real page: a sample document with its base picture and objects.
void NeuaufbauDokument(benchmark::State& state) {
    Tafelszene t(groesse(state), QCoreApplication::applicationDirPath() +
                                     QStringLiteral("/samples/Mathematik/Ebene_Figuren.kdl"));
    if (!t.gelesen) return state.SkipWithError("unreadable");
    for (int i = 0; i < int(state.range(2)); ++i)
        t.strichZiehen(i);
    for (auto _ : state)
        t.aufbau.SzeneAufbauen();
    state.counters["Striche"] = double(t.strich.anschrieb().sichtbareAnzahl());
}

// One undo and one redo of the last of 500 strokes at the same view.
void RueckgaengigWiederholen(benchmark::State& state) {
    Tafelszene t(groesse(state));
    for (int i = 0; i < 500; ++i)
        t.strichZiehen(i);
    for (auto _ : state) {
        t.strich.Rueckgaengig();
        t.strich.Wiederholen();
    }
}

// The same undo after a rebuild dropped the saved pixels: the board is drawn again.
void RueckgaengigNachNeuaufbau(benchmark::State& state) {
    Tafelszene t(groesse(state));
    for (int i = 0; i < 500; ++i)
        t.strichZiehen(i);
    for (auto _ : state) {
        state.PauseTiming();
        t.aufbau.SzeneAufbauen();
        state.ResumeTiming();
        t.strich.Rueckgaengig();
        state.PauseTiming();
        t.strich.Wiederholen();
        state.ResumeTiming();
    }
}

void Groessen(benchmark::internal::Benchmark* b) {
    b->Args({1920, 1080})->Args({3840, 2160})->MeasureProcessCPUTime()->UseRealTime();
}

} // namespace

BENCHMARK(TransparentesSegment)->Apply(Groessen)->Unit(benchmark::kMicrosecond);
BENCHMARK(TransparentesSegmentGezeigt)->Apply(Groessen)->Unit(benchmark::kMicrosecond);
BENCHMARK(SegmentfensterKopieren)->Apply(Groessen)->Unit(benchmark::kMicrosecond);
BENCHMARK(DeckenderStift)->Apply(Groessen)->Unit(benchmark::kMicrosecond);
BENCHMARK(Marker)->Apply(Groessen)->Unit(benchmark::kMicrosecond);
BENCHMARK(Radierer)->Apply(Groessen)->Unit(benchmark::kMicrosecond);
BENCHMARK(Stempeln)->Apply(Groessen)->Unit(benchmark::kMicrosecond);
BENCHMARK(QPainterLinie)
    ->Args({1920, 1080, 21})
    ->Args({3840, 2160, 21})
    ->Args({1920, 1080, 25})
    ->Args({3840, 2160, 25})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Neuaufbau)
    ->Args({3840, 2160, 0})
    ->Args({3840, 2160, 500})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(NeuaufbauDokument)
    ->Args({3840, 2160, 0})
    ->Args({3840, 2160, 500})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RueckgaengigWiederholen)->Apply(Groessen)->Unit(benchmark::kMillisecond);
BENCHMARK(RueckgaengigNachNeuaufbau)
    ->Args({3840, 2160})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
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
