#include "core/zeichnen/Glyphenbilder.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace kreidolin {

namespace {

// One text item as Qt's own text drawing hands it to a paint engine: laid out, broken into
// lines and aligned already.
struct Textstueck {
    QPointF grundlinie;
    QString text;
    QFont schrift;
    QColor farbe;
};

// A paint engine that keeps the text items instead of drawing them.
class Textsammler final : public QPaintEngine {
public:
    std::vector<Textstueck> stuecke;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& zustand) override {
        if (zustand.state() & QPaintEngine::DirtyPen) farbe_ = zustand.pen().color();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        stuecke.push_back({p, item.text(), item.font(), farbe_});
    }
    Type type() const override { return QPaintEngine::User; }

private:
    QColor farbe_;
};

// A device with the target's size and resolution, so that fonts resolve as on the target.
class Sammelgeraet final : public QPaintDevice {
public:
    explicit Sammelgeraet(const QPaintDevice& vorbild) : vorbild_(vorbild) {}
    QPaintEngine* paintEngine() const override { return &sammler; }
    mutable Textsammler sammler;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return vorbild_.width();
        case PdmHeight:
            return vorbild_.height();
        case PdmWidthMM:
            return vorbild_.widthMM();
        case PdmHeightMM:
            return vorbild_.heightMM();
        case PdmDpiX:
            return vorbild_.logicalDpiX();
        case PdmDpiY:
            return vorbild_.logicalDpiY();
        case PdmPhysicalDpiX:
            return vorbild_.physicalDpiX();
        case PdmPhysicalDpiY:
            return vorbild_.physicalDpiY();
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    const QPaintDevice& vorbild_;
};

// The glyph pictures of one thread, premultiplied in their colour, within a budget. A font is
// named, not held, so that the kept pictures outlive Qt's fonts at the end of the program.
struct Glyphenschluessel {
    QString familie, schnitt;
    double pixel;
    int gewicht, stil;
    quint32 glyphe;
    int teilX, teilY;
    QRgb farbe;
    bool operator==(const Glyphenschluessel& o) const {
        return glyphe == o.glyphe && teilX == o.teilX && teilY == o.teilY && farbe == o.farbe &&
               pixel == o.pixel && gewicht == o.gewicht && stil == o.stil && familie == o.familie &&
               schnitt == o.schnitt;
    }
};

struct GlyphenschluesselHash {
    size_t operator()(const Glyphenschluessel& k) const {
        return qHashMulti(0, k.familie, k.schnitt, k.pixel, k.gewicht, k.stil, k.glyphe, k.teilX,
                          k.teilY, k.farbe);
    }
};

struct Glyphenbild {
    QImage bild; // premultiplied colour at the glyph's coverage
    QPoint ecke; // its top left from the glyph's whole-pixel origin
};

// Steps of a pixel a glyph is placed at: a quarter, which keeps few pictures of each glyph and
// moves none by more than an eighth of a pixel from where Qt puts it.
constexpr int kTeile = 4;

constexpr qint64 kVorratBytes = qint64(48) * 1024 * 1024;

struct Glyphenvorrat {
    std::unordered_map<Glyphenschluessel, Glyphenbild, GlyphenschluesselHash> bilder;
    qint64 bytes = 0;

    const Glyphenbild& holen(const QRawFont& schrift, const Glyphenschluessel& k) {
        if (auto it = bilder.find(k); it != bilder.end()) return it->second;
        Glyphenbild g = rastern(schrift, k);
        const qint64 groesse = g.bild.sizeInBytes() + 64;
        if (bytes + groesse > kVorratBytes) {
            bilder.clear();
            bytes = 0;
        }
        bytes += groesse;
        return bilder.emplace(k, std::move(g)).first->second;
    }

    static Glyphenbild rastern(const QRawFont& schrift, const Glyphenschluessel& k) {
        QPainterPath umriss = schrift.pathForGlyph(k.glyphe);
        umriss.translate(k.teilX / double(kTeile), k.teilY / double(kTeile));
        const QRect r = umriss.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
        if (umriss.isEmpty() || r.isEmpty()) return {};
        QImage maske(r.size(), QImage::Format_Alpha8);
        maske.fill(0);
        {
            QPainter p(&maske);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.fillPath(umriss.translated(-r.topLeft()), Qt::black);
        }
        QImage bild(r.size(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < r.height(); ++y) {
            const uchar* a = maske.constScanLine(y);
            auto* ziel = reinterpret_cast<QRgb*>(bild.scanLine(y));
            for (int x = 0; x < r.width(); ++x) {
                const int deckung = a[x] * qAlpha(k.farbe) / 255;
                ziel[x] =
                    qPremultiply(qRgba(qRed(k.farbe), qGreen(k.farbe), qBlue(k.farbe), deckung));
            }
        }
        return {std::move(bild), r.topLeft()};
    }
};

Glyphenvorrat& vorrat() {
    thread_local Glyphenvorrat v;
    return v;
}

// The whole pixel of a coordinate and its part in steps of kTeile.
std::pair<int, int> teilen(double wert) {
    const long long teile = std::llround(wert * kTeile);
    const long long ganz = teile >= 0 ? teile / kTeile : -((-teile + kTeile - 1) / kTeile);
    return {int(ganz), int(teile - ganz * kTeile)};
}

void stueckZeichnen(QPainter& ziel, const Textstueck& s) {
    QTextLayout satz(s.text, s.schrift, ziel.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    satz.setTextOption(option);
    satz.beginLayout();
    QTextLine zeile = satz.createLine();
    if (!zeile.isValid()) {
        satz.endLayout();
        return;
    }
    zeile.setPosition(QPointF(0, 0));
    satz.endLayout();
    const QRgb farbe = s.farbe.rgba();
    for (const QGlyphRun& lauf : satz.glyphRuns()) {
        const QRawFont schrift = lauf.rawFont();
        const QList<quint32> glyphen = lauf.glyphIndexes();
        const QList<QPointF> lagen = lauf.positions();
        Glyphenschluessel k{schrift.familyName(),
                            schrift.styleName(),
                            schrift.pixelSize(),
                            int(schrift.weight()),
                            int(schrift.style()),
                            0,
                            0,
                            0,
                            farbe};
        for (qsizetype i = 0; i < glyphen.size() && i < lagen.size(); ++i) {
            const auto [x, vx] = teilen(s.grundlinie.x() + lagen[i].x());
            const auto [y, vy] = teilen(s.grundlinie.y() + lagen[i].y() - zeile.ascent());
            k.glyphe = glyphen[i];
            k.teilX = vx;
            k.teilY = vy;
            const Glyphenbild& g = vorrat().holen(schrift, k);
            if (!g.bild.isNull()) ziel.drawImage(QPoint(x, y) + g.ecke, g.bild);
        }
    }
}

} // namespace

bool GrosseSchrift(const QFont& schrift) {
    const int pixel =
        schrift.pixelSize() > 0 ? schrift.pixelSize() : QFontInfo(schrift).pixelSize();
    return pixel >= kGrosseSchrift;
}

void TextUeberGlyphenbilder(QPainter& ziel, const std::function<void(QPainter& text)>& text) {
    if (!ziel.device()) return;
    Sammelgeraet geraet(*ziel.device());
    {
        QPainter sammeln(&geraet);
        sammeln.setFont(ziel.font());
        sammeln.setPen(ziel.pen());
        text(sammeln);
    }
    ziel.save();
    ziel.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const Textstueck& s : geraet.sammler.stuecke)
        stueckZeichnen(ziel, s);
    ziel.restore();
}

} // namespace kreidolin
