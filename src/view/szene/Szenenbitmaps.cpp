/*
 * Reuses the memory an image already holds when it is filled again, and keeps the copies apart
 * from their source, so that drawing into one bitmap does not change another.
 */
#include "view/szene/Szenenbitmaps.h"

#include <cstring>

#include "core/zeichnen/Bildoperationen.h"
#include "view/szene/Szene.h"

namespace kreidolin {

void BildBereitstellen(QImage& bild, QSize groesse) {
    // A buffer shared with another image counts as unfit, since the first write to it would copy
    // pixels that are about to be overwritten.
    if (bild.size() == groesse && bild.format() == QImage::Format_ARGB32 && bild.isDetached())
        return;
    bild = QImage(groesse, QImage::Format_ARGB32);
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
