// Reading an RTF file into the note at the size limit (8 MiB): the reader alone, and the text
// document it becomes; a hostile file of nested groups, refused at the depth limit. The
// yardstick is decoding the same bytes with the 1252 table, the least any reader of the file
// must do; the refusal should cost no more than that.

#include <QTextDocument>
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"
#include "core/datei/Cp1252.h"
#include "core/datei/RtfLeser.h"
#include "core/datei/RtfSchreiber.h"
#include "tools/Notizdatei.h"

using namespace kreidolin;

namespace {

// A note of short paragraphs with a change of format every few words, as the writer writes it,
// repeated up to the limit.
const QByteArray& grosseNotiz() {
    static const QByteArray rtf = [] {
        RtfSchreiber w;
        RtfZeichenformat normal, fett;
        fett.fett = true;
        QByteArray r;
        for (int i = 0; r.size() < kNotizdateiGrenze - 4096; ++i) {
            w.absatzBeginnen();
            w.text(QStringLiteral("Hausaufgabe %1: Lies die Seiten über Grüße ").arg(i), normal);
            w.text(QStringLiteral("und Übungen"), fett);
            w.text(QStringLiteral(" bis Freitag."), normal);
            w.absatzBeenden(normal);
            // The file is made anew for each look at its size, so only now and then.
            if (i % 4096 == 0) r = w.ergebnis();
        }
        return w.ergebnis().left(kNotizdateiGrenze - 2) + "}";
    }();
    return rtf;
}

const QByteArray& tiefeDatei() {
    static const QByteArray rtf = "{\\rtf1 " + QByteArray(kNotizdateiGrenze - 8, '{');
    return rtf;
}

void Cp1252Dekodieren(benchmark::State& s) {
    for (auto _ : s)
        benchmark::DoNotOptimize(vonCp1252(grosseNotiz()));
    s.SetBytesProcessed(qint64(s.iterations()) * grosseNotiz().size());
}

void RtfLesenGross(benchmark::State& s) {
    for (auto _ : s) {
        const RtfText t = RtfLesen(grosseNotiz());
        if (t.fehler) s.SkipWithError("not read");
        benchmark::DoNotOptimize(t.absaetze.size());
    }
    s.SetBytesProcessed(qint64(s.iterations()) * grosseNotiz().size());
}

void RtfInDokumentGross(benchmark::State& s) {
    const RtfText t = RtfLesen(grosseNotiz());
    for (auto _ : s) {
        QTextDocument d;
        RtfInDokument(t, d);
        benchmark::DoNotOptimize(d.blockCount());
    }
    s.SetBytesProcessed(qint64(s.iterations()) * grosseNotiz().size());
}

void RtfTiefAbgelehnt(benchmark::State& s) {
    for (auto _ : s) {
        const RtfText t = RtfLesen(tiefeDatei());
        if (t.fehler != RtfFehler::ZuTief) s.SkipWithError("not refused");
    }
    s.SetBytesProcessed(qint64(s.iterations()) * tiefeDatei().size());
}

} // namespace

BENCHMARK(Cp1252Dekodieren)->Unit(benchmark::kMillisecond);
BENCHMARK(RtfLesenGross)->Unit(benchmark::kMillisecond);
BENCHMARK(RtfInDokumentGross)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(RtfTiefAbgelehnt)->Unit(benchmark::kMillisecond);

KREIDOLIN_GUI_BENCHMARK_MAIN();
