// Laying out gap texts: a page-filling text with 40 gaps at 1920 pixels, with the measuring
// passes of the shrink loop, and single lines of growing length (the cost must grow linearly).
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"

#include <QGuiApplication>
#include <QImage>

#include "core/modell/Dokument.h"
#include "core/zeichnen/RasterFlaeche.h"
#include "core/zeichnen/Textfluss.h"
#include "view/layout/Lueckentextlayout.h"

using namespace kreidolin;

namespace {

// Each of the four sentences holds exactly one gap, so adding one sentence per step gives as many
// gaps as asked for. Three sentences make a paragraph: 40 gaps give 13 full paragraphs and a last
// one with a single sentence.
QStringList seitenText(int luecken) {
    const QString saetze[] = {
        "Die <b>Römer</b> bauten ein Netz von <<Straßen|Strassen>>, das ihr Reich verband.",
        "Der Limes war über <<550>> Kilometer lang und trennte Rom von den Germanen.",
        "An der Grenze standen <<Wachtürme|Türme>>, Kastelle und Palisaden.",
        "Händler brachten Wein, Öl und <<Keramik>> über die Alpen nach Norden; die Soldaten "
        "zahlten mit Münzen aus Silber.",
    };
    QStringList zeilen;
    QString zeile;
    for (int i = 0; i < luecken; ++i) {
        zeile += saetze[i % 4] + u' ';
        if (i % 3 == 2) {
            zeilen << zeile.trimmed();
            zeile.clear();
        }
    }
    // Keeps the sentences left over when the count is not a multiple of three; without it their
    // gaps would be lost.
    if (!zeile.isEmpty()) zeilen << zeile.trimmed();
    return zeilen;
}

// The learning view's page layout: measure, shrink until the text fits, then draw and create
// the gap fields.
int seiteAnordnen(QImage& seite, Dokument& dok, const QStringList& zeilen) {
    dok.Header.DokTyp = dok::Lueckentext;
    dok.Header.EinrueckRand = {0.035, 0.01, 0.035, 0.0};
    dok.Header.lueckentext = zeilen.join(QStringLiteral("\r\n"));
    LayoutZustand zustand;
    RasterFlaeche flaeche(seite);
    return LueckentextAnordnen(dok, &flaeche, seite.size(), LayoutAnsicht{}, zustand, true, {});
}

void BM_SeiteMit40Luecken(benchmark::State& state) {
    const QStringList zeilen = seitenText(40);
    QImage seite(1920, 1080, QImage::Format_ARGB32);
    int hoehe = 0;
    std::size_t felder = 0;
    for (auto _ : state) {
        seite.fill(Qt::white);
        // A new document in each pass, so the object count read below comes from that pass alone.
        // Creating it and whitening the page are part of the measured time.
        Dokument dok;
        hoehe = seiteAnordnen(seite, dok, zeilen);
        felder = dok.Objekte.size();
        benchmark::DoNotOptimize(seite.constBits());
    }
    state.counters["pixelhoehe"] = hoehe;
    state.counters["lueckenfelder"] = double(felder);
}
BENCHMARK(BM_SeiteMit40Luecken)->Unit(benchmark::kMillisecond);

void BM_ZeileMessen(benchmark::State& state) {
    QString zeile;
    // The piece is 16 characters long and the registered lengths are multiples of 16, so
    // truncate() cuts no gap marker in half: 256 is 16 whole pieces.
    while (zeile.size() < state.range(0))
        zeile += QStringLiteral("Wort <<Lücke>>, ");
    zeile.truncate(state.range(0));
    TextflussEinstellungen e;
    // Even 65536 characters of 40 pixels each come to about 2.6 million pixels, far below this
    // margin.
    e.rechterRand = 1 << 30; // one line, never wrapped
    e.nurMessen = true;
    e.schrifthoehe = 40;
    e.lueckenModus = lueckenmodus::Lernansicht;
    Textfluss fluss(e);
    for (auto _ : state)
        benchmark::DoNotOptimize(fluss.zeile(zeile, 0));
    state.SetComplexityN(state.range(0));
}
// Runs 256, 1024, 4096, 16384 and 65536 characters and fits the times to a straight line.
BENCHMARK(BM_ZeileMessen)->RangeMultiplier(4)->Range(256, 65536)->Complexity(benchmark::oN);

} // namespace

KREIDOLIN_GUI_BENCHMARK_MAIN()
