#include "core/zeichnen/Polygonmasken.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "core/zeichnen/Bildoperationen.h"

namespace kreidolin {

namespace {

// Shapes larger than this are filled directly: few of them repeat, and each costs memory.
constexpr int kGroessteSeite = 256;
// Kept coverage beyond this is dropped all at once.
constexpr size_t kHoechstensBytes = size_t(32) << 20;

// The shape as the raster engine receives it: the points moved by the painter's translation
// to the area's corner, and the size of the area, which is the device it clips to.
struct Form {
    std::vector<double> koordinaten;
    int breite = 0, hoehe = 0;
    bool operator==(const Form&) const = default;
};

struct FormHash {
    size_t operator()(const Form& f) const {
        size_t h = std::hash<int>()(f.breite * 4099 + f.hoehe);
        for (const double d : f.koordinaten) {
            uint64_t bits;
            std::memcpy(&bits, &d, sizeof bits);
            h ^= std::hash<uint64_t>()(bits) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        }
        return h;
    }
};

// A run of pixels of one row with the same coverage, relative to the area's corner.
struct Lauf {
    qint16 y, x, laenge; // inside an area of at most kGroessteSeite pixels a side
    quint8 deckung;
};

// The coverage of a shape as runs; null while the shape was seen only once.
using Maske = std::shared_ptr<const std::vector<Lauf>>;

struct Vorrat {
    std::mutex sperre;
    std::unordered_map<Form, Maske, FormHash> masken;
    size_t bytes = 0;
    std::unordered_map<quint64, uint> farben; // (colour, alpha) -> premultiplied
};

Vorrat& vorrat() {
    static Vorrat v;
    return v;
}

// The raster engine's multiplication of the four channels by a / 255.
inline uint byteMul(uint x, uint a) {
    uint t = (x & 0xff00ffu) * a;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = x + ((x >> 8) & 0xff00ffu) + 0x800080u;
    x &= 0xff00ff00u;
    return x | t;
}

QBrush pinsel(Farbe farbe, int alpha) {
    return QBrush(zuQColor(farbe, std::clamp(alpha, 0, 255)));
}

// The premultiplied colour the raster engine fills with: a full-coverage fill of one
// transparent pixel leaves exactly that colour.
uint vormultipliert(Farbe farbe, int alpha) {
    QImage punkt(1, 1, QImage::Format_ARGB32_Premultiplied);
    punkt.fill(0);
    QPainter p(&punkt);
    p.fillRect(QRect(0, 0, 1, 1), pinsel(farbe, alpha));
    p.end();
    return reinterpret_cast<const uint*>(punkt.constBits())[0];
}

void fuellen(QImage& flaeche, const QPolygonF& polygon, QPoint ecke, const QBrush& b) {
    QPainter p(&flaeche);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    p.translate(-ecke);
    p.drawPolygon(polygon, Qt::WindingFill);
}

// The runs of the coverage the raster engine gives the shape: a fill of it on a clear area.
Maske maskeAufnehmen(const QPolygonF& polygon, const QRect& bereich) {
    QImage flaeche(bereich.size(), QImage::Format_ARGB32_Premultiplied);
    flaeche.fill(0);
    fuellen(flaeche, polygon, bereich.topLeft(), pinsel(0xFFFFFF, 255));
    auto laeufe = std::make_shared<std::vector<Lauf>>();
    for (int y = 0; y < flaeche.height(); ++y) {
        const auto* z = reinterpret_cast<const QRgb*>(flaeche.constScanLine(y));
        for (int x = 0; x < flaeche.width();) {
            const uint c = qAlpha(z[x]);
            int e = x + 1;
            while (e < flaeche.width() && uint(qAlpha(z[e])) == c)
                ++e;
            if (c > 0) laeufe->push_back({qint16(y), qint16(x), qint16(e - x), quint8(c)});
            x = e;
        }
    }
    return laeufe;
}

uint vormultipliertGemerkt(Vorrat& v, Farbe farbe, int alpha) {
    const quint64 schluessel = (quint64(farbe) << 8) | quint64(alpha);
    std::lock_guard<std::mutex> g(v.sperre);
    auto it = v.farben.find(schluessel);
    if (it == v.farben.end()) {
        if (v.farben.size() > 4096) v.farben.clear();
        it = v.farben.emplace(schluessel, vormultipliert(farbe, alpha)).first;
    }
    return it->second;
}

} // namespace

void PolygonFuellenGemerkt(QImage& bild, const QPolygonF& polygon, Farbe farbe, int alpha) {
    if (bild.isNull() || polygon.size() < 3) return;
    if (bild.format() != QImage::Format_ARGB32) bild.convertTo(QImage::Format_ARGB32);
    const QRect bereich =
        polygon.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1).intersected(bild.rect());
    if (bereich.isEmpty() || bereich.width() > kGroessteSeite ||
        bereich.height() > kGroessteSeite) {
        PolygonFuellen(bild, polygon, farbe, alpha);
        return;
    }
    Form form;
    form.breite = bereich.width();
    form.hoehe = bereich.height();
    form.koordinaten.reserve(size_t(polygon.size()) * 2);
    const double dx = -double(bereich.left()), dy = -double(bereich.top());
    for (const QPointF& p : polygon) {
        form.koordinaten.push_back(p.x() + dx);
        form.koordinaten.push_back(p.y() + dy);
    }

    Vorrat& v = vorrat();
    Maske maske;
    {
        std::lock_guard<std::mutex> g(v.sperre);
        auto it = v.masken.find(form);
        if (it == v.masken.end()) {
            if (v.bytes > kHoechstensBytes) {
                v.masken.clear();
                v.bytes = 0;
            }
            v.bytes += form.koordinaten.size() * sizeof(double) + sizeof(Form) + sizeof(Maske);
            v.masken.emplace(std::move(form), Maske());
        } else {
            // The second time the coverage is taken and kept.
            if (!it->second) {
                it->second = maskeAufnehmen(polygon, bereich);
                v.bytes += it->second->size() * sizeof(Lauf);
            }
            maske = it->second;
        }
    }
    if (!maske) {
        PolygonFuellen(bild, polygon, farbe, alpha);
        return;
    }

    const uint farbeVm = vormultipliertGemerkt(v, farbe, std::clamp(alpha, 0, 255));
    if (farbeVm == 0) return;
    // Where the shape covers a pixel that is not opaque the engine blends straight colours,
    // except where an opaque colour covers the pixel fully and simply replaces it.
    uchar* const pixel = bild.bits();
    const qsizetype proZeile = bild.bytesPerLine();
    auto zeile = [&](int y) {
        return reinterpret_cast<uint*>(pixel + qsizetype(bereich.top() + y) * proZeile) +
               bereich.left();
    };
    const bool deckendeFarbe = (farbeVm >> 24) == 255;
    uint alle = 0xFFFFFFFFu;
    for (const Lauf& l : *maske) {
        if (deckendeFarbe && l.deckung == 255) continue;
        const uint* z = zeile(l.y) + l.x;
        for (int i = 0; i < l.laenge; ++i)
            alle &= z[i];
    }
    if ((alle >> 24) != 255) {
        PolygonFuellen(bild, polygon, farbe, alpha);
        return;
    }
    // Opaque pixels read the same premultiplied. Source over with coverage c, as the engine
    // blends a solid colour: c' = colour * c, pixel = c' + pixel * (1 - alpha of c').
    for (const Lauf& l : *maske) {
        uint* z = zeile(l.y) + l.x;
        const uint q = byteMul(farbeVm, uint(l.deckung));
        const uint rest = 255u - (q >> 24);
        if (rest == 0) {
            std::fill(z, z + l.laenge, q);
            continue;
        }
        for (int i = 0; i < l.laenge; ++i)
            z[i] = q + byteMul(z[i], rest);
    }
}

void PolygonmaskenVergessen() {
    Vorrat& v = vorrat();
    std::lock_guard<std::mutex> g(v.sperre);
    v.masken.clear();
    v.bytes = 0;
    v.farben.clear();
}

} // namespace kreidolin
