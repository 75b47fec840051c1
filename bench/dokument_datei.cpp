// Reading and writing a document with a large photo and many pictured objects, against libpng
// alone decoding and encoding the same pictures. The writer encodes the pictures in parallel:
// it is measured in wall time on 1, 4 and all threads of the pool (argument 0), beside libpng
// encoding the largest picture alone, the least a parallel save can take.

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"
#include <cmath>
#include <cstring>
#include <memory>
#include <png.h>
#include <random>
#include <vector>

#include "core/datei/DokumentDatei.h"
#include "core/datei/PngCodec.h"
#include "core/dienste/StillerUiPort.h"
#include "core/modell/Dokument.h"
#include "core/modell/ObjektTypen.h"

using namespace kreidolin;

namespace {

// Smooth gradients plus noise, so that the picture does not compress trivially.
QImage fotoBild(int breite, int hoehe, quint32 saat) {
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    std::mt19937 zufall(saat);
    for (int y = 0; y < hoehe; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        const double fy = double(y) / hoehe;
        for (int x = 0; x < breite; ++x) {
            const double fx = double(x) / breite;
            // One draw serves all three channels: kanal takes four bits of it at shifts 0, 4 and
            // 8, so the noise runs from -8 to +7. With a base of 40 and the bits 15 the channel
            // becomes 47. The seed alone fixes the sequence, so each run measures the same pixels.
            const unsigned r = zufall();
            auto kanal = [&](double basis, int schiebe) {
                return std::clamp(int(basis) + int((r >> schiebe) & 15) - 8, 0, 255);
            };
            zeile[x] = qRgb(kanal(40 + 180 * fx, 0),
                            kanal(128 + 100 * std::sin(fy * 7.0) * std::cos(fx * 5.0), 4),
                            kanal(220 - 180 * fy * fx, 8));
        }
    }
    return bild;
}

// The fixture the benchmarks share. bilder holds the photo first and then the 60 object pictures,
// and pngs holds their encoded streams in the same order, 61 of each. Code that takes
// bilder.front() as the largest picture relies on that order.
struct Vorlage {
    QTemporaryDir ordner;
    QString pfad;
    Dokument dok;
    std::vector<QByteArray> pngs; // the document's pictures as the file holds them
    std::vector<QImage> bilder;

    Vorlage() {
        KopfZuruecksetzen(dok);
        dok.Header.titel = QStringLiteral("Benchmark");
        dok.Basisbild = fotoBild(3000, 2000, 1);
        bilder.push_back(dok.Basisbild);
        for (int i = 0; i < 60; ++i) {
            const int t = i % 2 ? typ::FixesBild : typ::AbfrageBild;
            const int idx = ObjektHinzufuegen(dok, t, 1, QStringLiteral("Bild %1").arg(i), 0,
                                              0.01 * i, 0.5, 0, 0);
            // Width and seed both change with i, from 160 and 10 up to 219 and 69, so no two
            // object pictures are alike, and none shares the photo's seed 1.
            dok.Objekte[size_t(idx)].Bild = fotoBild(160 + i, 120, quint32(10 + i));
            bilder.push_back(dok.Objekte[size_t(idx)].Bild);
        }
        for (const QImage& b : bilder)
            pngs.push_back(PngKodieren(b, 5));
        pfad = QDir(ordner.path()).filePath(QStringLiteral("bench.kdl"));
        StillerUiPort ui;
        DokumentDienste umgebung;
        // Without the file the read benchmark would have nothing to measure, so a failed write
        // ends the program at once.
        if (!DokumentSchreiben(dok, pfad, false, ui, umgebung)) std::abort();
    }
};

// Built on the first call and kept until the program ends, together with its temporary folder. The
// benchmarks call it before their timing loop, so that the costly construction stays out of the
// figures.
Vorlage& vorlage() {
    static Vorlage v;
    return v;
}

// libpng alone: one 8-bit RGBA stream from memory into a fresh buffer.
struct Speicher {
    const uchar* d;
    size_t n;
    size_t pos;
};

void speicherLesen(png_structp png, png_bytep ziel, size_t n) {
    auto* s = static_cast<Speicher*>(png_get_io_ptr(png));
    // pos never exceeds s->n, so the subtraction cannot wrap, whereas pos + n could. png_error
    // does not return: it jumps to the setjmp in rohDekodieren, and the copy below is not reached.
    if (n > s->n - s->pos) png_error(png, "eof");
    std::memcpy(ziel, s->d + s->pos, n);
    s->pos += n;
}

// Decodes one stream into a buffer allocated afresh for each call. No conversion is asked of
// libpng, so the stream has to be 8-bit RGBA to match rows of w * 4 bytes; the 3000 x 2000 photo
// takes 24,000,000 bytes.
bool rohDekodieren(const QByteArray& png, std::unique_ptr<uchar[]>& aus) {
    Speicher s{reinterpret_cast<const uchar*>(png.constData()), size_t(png.size()), 0};
    png_structp p = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(p);
    // Declared ahead of setjmp, because a longjmp must not skip the destructor of an object
    // created after it.
    std::vector<png_bytep> zeilen;
    bool ok = false;
    if (!setjmp(png_jmpbuf(p))) {
        png_set_read_fn(p, &s, speicherLesen);
        png_read_info(p, info);
        const png_uint_32 w = png_get_image_width(p, info);
        const png_uint_32 h = png_get_image_height(p, info);
        aus.reset(new uchar[size_t(w) * h * 4]);
        zeilen.resize(h);
        for (png_uint_32 y = 0; y < h; ++y)
            zeilen[y] = aus.get() + size_t(y) * w * 4;
        png_read_image(p, zeilen.data());
        png_read_end(p, nullptr);
        ok = true;
    }
    // Reached on both paths, after a complete read and after a jump from png_error; ok is still
    // false in the second case.
    png_destroy_read_struct(&p, &info, nullptr);
    return ok;
}

void speicherSchreiben(png_structp png, png_bytep d, size_t n) {
    static_cast<std::vector<uchar>*>(png_get_io_ptr(png))
        ->insert(static_cast<std::vector<uchar>*>(png_get_io_ptr(png))->end(), d, d + n);
}
// Memory needs no flushing, but given a null flush function libpng would fall back on its own,
// which takes the I/O pointer for a FILE.
void keinFlush(png_structp) {}

// libpng alone: 8-bit RGBA rows at zlib level 5 into memory.
size_t rohKodieren(const std::vector<uchar>& rgba, int w, int h) {
    std::vector<uchar> aus;
    // Half the raw size is reserved up front, 12,000,000 bytes for the photo, so the vector
    // reallocates only if the stream grows beyond that.
    aus.reserve(rgba.size() / 2);
    png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(p);
    std::vector<png_bytep> zeilen(static_cast<size_t>(h));
    // libpng's row pointers are not const, though writing only reads the pixels; hence the
    // const_cast.
    for (int y = 0; y < h; ++y)
        zeilen[size_t(y)] = const_cast<uchar*>(rgba.data()) + size_t(y) * size_t(w) * 4;
    if (!setjmp(png_jmpbuf(p))) {
        png_set_write_fn(p, &aus, speicherSchreiben, keinFlush);
        png_set_IHDR(p, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_compression_level(p, 5);
        png_write_info(p, info);
        png_write_image(p, zeilen.data());
        png_write_end(p, nullptr);
    }
    png_destroy_write_struct(&p, &info);
    return aus.size();
}

void BM_DokumentLesen(benchmark::State& state) {
    Vorlage& v = vorlage();
    StillerUiPort ui;
    DokumentDienste umgebung;
    for (auto _ : state) {
        // A fresh document for each pass, so nothing read earlier is reused; its destruction is
        // part of the measured time.
        Dokument dok;
        if (!DokumentLesen(dok, v.pfad, false, 0, ui, umgebung))
            state.SkipWithError("Lesen fehlgeschlagen");
        benchmark::DoNotOptimize(dok.Basisbild.constBits());
    }
}

void BM_LibpngDekodieren(benchmark::State& state) {
    Vorlage& v = vorlage();
    for (auto _ : state) {
        for (const QByteArray& png : v.pngs) {
            std::unique_ptr<uchar[]> aus;
            if (!rohDekodieren(png, aus)) state.SkipWithError("libpng fehlgeschlagen");
            benchmark::DoNotOptimize(aus.get());
        }
    }
}

void BM_DokumentSchreiben(benchmark::State& state) {
    Vorlage& v = vorlage();
    StillerUiPort ui;
    DokumentDienste umgebung;
    // A file of its own, so that saving leaves the one BM_DokumentLesen reads untouched.
    const QString ziel = QDir(v.ordner.path()).filePath(QStringLiteral("aus.kdl"));
    QThreadPool* pool = QThreadPool::globalInstance();
    // The global pool outlives this benchmark, so its limit is remembered here and put back after
    // the loop. The counter has to be read before that, or it would show the old limit.
    const int vorher = pool->maxThreadCount();
    pool->setMaxThreadCount(state.range(0) > 0 ? int(state.range(0)) : QThread::idealThreadCount());
    for (auto _ : state) {
        if (!DokumentSchreiben(v.dok, ziel, false, ui, umgebung))
            state.SkipWithError("Schreiben fehlgeschlagen");
    }
    state.counters["Threads"] = pool->maxThreadCount();
    pool->setMaxThreadCount(vorher);
}

void BM_LibpngKodieren(benchmark::State& state) {
    Vorlage& v = vorlage();
    // The same pixels as RGBA rows, prepared outside the measurement.
    std::vector<std::vector<uchar>> rgba;
    for (const QImage& b : v.bilder) {
        // RGBA8888 fixes the byte order in memory as R, G, B, A, which libpng expects; ARGB32 is a
        // 32-bit word whose byte order depends on the machine.
        const QImage r = b.convertToFormat(QImage::Format_RGBA8888);
        std::vector<uchar> d(size_t(r.width()) * r.height() * 4);
        for (int y = 0; y < r.height(); ++y)
            std::memcpy(d.data() + size_t(y) * r.width() * 4, r.constScanLine(y),
                        size_t(r.width()) * 4);
        rgba.push_back(std::move(d));
    }
    for (auto _ : state) {
        // rgba was filled in the order of bilder, so one index gives both the pixels and their
        // size.
        for (size_t i = 0; i < rgba.size(); ++i)
            benchmark::DoNotOptimize(
                rohKodieren(rgba[i], v.bilder[i].width(), v.bilder[i].height()));
    }
}

BENCHMARK(BM_DokumentLesen)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LibpngDekodieren)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// Yardstick of the parallel save: libpng encoding the largest picture (the photo) alone.
void BM_LibpngGroesstesBild(benchmark::State& state) {
    Vorlage& v = vorlage();
    // The constructor puts the photo in first: 6,000,000 pixels, against at most 219 x 120 =
    // 26,280 in an object picture.
    const QImage r = v.bilder.front().convertToFormat(QImage::Format_RGBA8888);
    std::vector<uchar> d(size_t(r.width()) * r.height() * 4);
    for (int y = 0; y < r.height(); ++y)
        std::memcpy(d.data() + size_t(y) * r.width() * 4, r.constScanLine(y),
                    size_t(r.width()) * 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(rohKodieren(d, r.width(), r.height()));
}

// Wall time is needed here because the encoding runs on pool threads, whose work the CPU time of
// the calling thread would not include.
BENCHMARK(BM_DokumentSchreiben)
    ->Arg(1)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();
BENCHMARK(BM_LibpngKodieren)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_LibpngGroesstesBild)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

KREIDOLIN_GUI_BENCHMARK_MAIN()
