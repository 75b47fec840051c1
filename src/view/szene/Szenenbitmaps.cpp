#include "view/szene/Szenenbitmaps.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "core/zeichnen/Bildoperationen.h"
#include "view/szene/Szene.h"

namespace kreidolin {

namespace {

constexpr size_t kVorratAb = size_t(1) << 20;           // smaller bitmaps come from the heap
constexpr size_t kVorratHoechstens = size_t(384) << 20; // blocks kept unused at most

struct Block {
    uchar* daten;
    size_t bytes;
};

// Lives to the end of the process: a bitmap may give its block back after everything else.
struct Pixelvorrat {
    std::mutex sperre;
    std::vector<Block> frei;
    size_t freiBytes = 0;

    // The smallest free block that holds `bytes` without wasting more than half of itself, the
    // latest given back of equal ones: its pages are the likeliest still in the caches.
    uchar* nehmen(size_t bytes, size_t& erhalten) {
        std::lock_guard<std::mutex> s(sperre);
        auto best = frei.end();
        for (auto it = frei.begin(); it != frei.end(); ++it)
            if (it->bytes >= bytes && it->bytes / 2 <= bytes &&
                (best == frei.end() || it->bytes <= best->bytes))
                best = it;
        if (best == frei.end()) return nullptr;
        const Block b = *best;
        frei.erase(best);
        freiBytes -= b.bytes;
        erhalten = b.bytes;
        return b.daten;
    }

    void zuruecklegen(Block b) {
        std::lock_guard<std::mutex> s(sperre);
        // The oldest blocks go first when the budget is full.
        while (!frei.empty() && freiBytes + b.bytes > kVorratHoechstens) {
            std::free(frei.front().daten);
            freiBytes -= frei.front().bytes;
            frei.erase(frei.begin());
        }
        if (b.bytes > kVorratHoechstens) {
            std::free(b.daten);
            return;
        }
        frei.push_back(b);
        freiBytes += b.bytes;
    }
};

Pixelvorrat& pixelvorrat() {
    static auto* v = new Pixelvorrat;
    return *v;
}

void zurueckgeben(void* info) {
    auto* b = static_cast<Block*>(info);
    pixelvorrat().zuruecklegen(*b);
    delete b;
}

} // namespace

QImage VorratsBild(QSize groesse) {
    if (groesse.isEmpty()) return QImage(groesse, QImage::Format_ARGB32);
    const size_t zeile = size_t(groesse.width()) * 4;
    const size_t bytes = zeile * size_t(groesse.height());
    if (bytes < kVorratAb) return QImage(groesse, QImage::Format_ARGB32);
    size_t erhalten = 0;
    uchar* daten = pixelvorrat().nehmen(bytes, erhalten);
    if (!daten) {
        daten = static_cast<uchar*>(std::malloc(bytes));
        erhalten = bytes;
        if (!daten) return QImage(); // as Qt gives a null bitmap when memory is short
    }
    QImage bild(daten, groesse.width(), groesse.height(), qsizetype(zeile), QImage::Format_ARGB32,
                zurueckgeben, new Block{daten, erhalten});
    return bild;
}

void BildBereitstellen(QImage& bild, QSize groesse) {
    if (bild.size() == groesse && bild.format() == QImage::Format_ARGB32 && bild.isDetached())
        return;
    bild = QImage(); // gives its block back first, for this very bitmap to take again
    bild = VorratsBild(groesse);
}

void BildUebernehmen(QImage& ziel, const QImage& quelle) {
    if (quelle.isNull() || quelle.format() != QImage::Format_ARGB32) {
        ziel = quelle.copy();
        return;
    }
    // A target with texts of its own would keep them: it is replaced.
    if (TeilenPixel(ziel, quelle) || ziel.textKeys() != quelle.textKeys()) ziel = QImage();
    BildBereitstellen(ziel, quelle.size());
    if (ziel.bytesPerLine() == quelle.bytesPerLine()) {
        std::memcpy(ziel.bits(), quelle.constBits(), size_t(quelle.sizeInBytes()));
    } else {
        for (int y = 0; y < quelle.height(); ++y)
            std::memcpy(ziel.scanLine(y), quelle.constScanLine(y), size_t(quelle.width()) * 4);
    }
    ziel.setDevicePixelRatio(quelle.devicePixelRatio());
    ziel.setDotsPerMeterX(quelle.dotsPerMeterX());
    ziel.setDotsPerMeterY(quelle.dotsPerMeterY());
    for (const QString& k : quelle.textKeys())
        ziel.setText(k, quelle.text(k));
}

QImage& Szene::MarkerebeneBereit() {
    // The layer is cleared only when its size changes; otherwise earlier markings stay, and a
    // caller that wants it empty must clear it.
    if (Markerebene.size() != Anzeigebild.size()) {
        BildBereitstellen(Markerebene, Anzeigebild.size());
        BildTransparentLeeren(Markerebene);
    }
    return Markerebene;
}

} // namespace kreidolin
