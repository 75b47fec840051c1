#include "core/datei/ByteSchreiber.h"

#include <QThreadPool>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <numeric>

#include "core/datei/Cp1252.h"
#include "core/datei/PngCodec.h"

namespace kreidolin {

// What a parallel writer holds back: the bytes before each picture, the pictures, and after
// the last picture the rest.
struct ByteSchreiber::Aufschub {
    std::vector<QByteArray> davor; // davor[i] precedes bilder[i]; one more for the end
    std::vector<QImage> bilder;
};

namespace {

// The encoding of one stream's pictures, shared with the pool's threads, which may start
// only after the writer has stopped waiting for them.
struct Kodierauftrag {
    std::vector<QImage> bilder;
    std::vector<size_t> reihe; // largest first
    std::vector<QByteArray> pngs;
    std::vector<char> gescheitert;
    std::atomic<size_t> naechster{0};
    std::mutex mutex;
    std::condition_variable fertigSignal;
    size_t fertig = 0;

    // Takes pictures until none is left.
    void arbeiten() {
        for (size_t n; (n = naechster.fetch_add(1)) < reihe.size();) {
            const size_t i = reihe[n];
            try {
                pngs[i] = PngKodieren(bilder[i], 5);
            } catch (...) {
                pngs[i].clear();
            }
            if (pngs[i].isEmpty()) gescheitert[i] = 1;
            std::lock_guard<std::mutex> sperre(mutex);
            if (++fertig == reihe.size()) fertigSignal.notify_all();
        }
    }
};

} // namespace

ByteSchreiber::ByteSchreiber(QIODevice& geraet, Bildkodierung art) : geraet_(geraet) {
    if (art == Bildkodierung::Parallel) {
        aufschub_ = std::make_unique<Aufschub>();
        aufschub_->davor.emplace_back();
    }
}

ByteSchreiber::~ByteSchreiber() = default;

void ByteSchreiber::roh(const char* p, qint64 n) {
    if (n <= 0) return;
    if (aufschub_) {
        aufschub_->davor.back().append(p, n);
        return;
    }
    if (geraet_.write(p, n) != n) throw SchreibFehler("Schreiben abgelehnt");
}

void ByteSchreiber::int32(qint32 wert) {
    uchar b[4];
    qToLittleEndian(wert, b);
    roh(reinterpret_cast<const char*>(b), 4);
}

void ByteSchreiber::dbl(double wert) {
    quint64 bits;
    std::memcpy(&bits, &wert, sizeof bits);
    uchar b[8];
    qToLittleEndian(bits, b);
    roh(reinterpret_cast<const char*>(b), 8);
}

void ByteSchreiber::rechteck(const DRechteck& r) {
    dbl(r.links);
    dbl(r.oben);
    dbl(r.rechts);
    dbl(r.unten);
}

void ByteSchreiber::rohString(const QByteArray& bytes) {
    // The length comes first, as four bytes: "abc" takes 7 bytes, and an empty string only the 4
    // of its length.
    int32(qint32(bytes.size()));
    roh(bytes.constData(), bytes.size());
}

void ByteSchreiber::string(const QString& text) {
    // Encoded before counting, so the stored length is that of the bytes that follow.
    rohString(nachCp1252(text));
}

void ByteSchreiber::bild(const QImage& b) {
    if (aufschub_) {
        if (b.isNull()) throw SchreibFehler("Bild nicht geschrieben");
        aufschub_->bilder.push_back(b);
        aufschub_->davor.emplace_back();
        return;
    }
    if (!PngSchreiben(b, geraet_, 5)) throw SchreibFehler("Bild nicht geschrieben");
}

void ByteSchreiber::abschliessen() {
    if (!aufschub_) return;
    const std::unique_ptr<Aufschub> a = std::move(aufschub_);
    auto auftrag = std::make_shared<Kodierauftrag>();
    auftrag->bilder = std::move(a->bilder);
    const size_t n = auftrag->bilder.size();
    auftrag->pngs.resize(n);
    auftrag->gescheitert.assign(n, 0);
    auftrag->reihe.resize(n);
    std::iota(auftrag->reihe.begin(), auftrag->reihe.end(), size_t(0));
    // The largest picture first, so that the small ones fill the other threads meanwhile.
    std::stable_sort(auftrag->reihe.begin(), auftrag->reihe.end(), [&](size_t x, size_t y) {
        return qint64(auftrag->bilder[x].width()) * auftrag->bilder[x].height() >
               qint64(auftrag->bilder[y].width()) * auftrag->bilder[y].height();
    });
    if (n > 0) {
        // This thread works too; helpers that find no free thread are not waited for.
        QThreadPool* pool = QThreadPool::globalInstance();
        const int helfer = std::min(int(n) - 1, std::max(0, pool->maxThreadCount() - 1));
        for (int h = 0; h < helfer; ++h)
            if (!pool->tryStart([auftrag] { auftrag->arbeiten(); })) break;
        auftrag->arbeiten();
        std::unique_lock<std::mutex> sperre(auftrag->mutex);
        auftrag->fertigSignal.wait(sperre, [&] { return auftrag->fertig == n; });
    }
    for (size_t i = 0; i <= n; ++i) {
        roh(a->davor[i].constData(), a->davor[i].size());
        if (i == n) break;
        if (auftrag->gescheitert[i]) throw SchreibFehler("Bild nicht geschrieben");
        roh(auftrag->pngs[i].constData(), auftrag->pngs[i].size());
        auftrag->pngs[i] = QByteArray();
    }
}

} // namespace kreidolin
