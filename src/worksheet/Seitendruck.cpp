#include "worksheet/Seitendruck.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <functional>

namespace kreidolin {

QRect SeiteInZehntelMm(QPainter& p, const QPagedPaintDevice& geraet, const Druckmasse& masse) {
    const double dpiX = geraet.logicalDpiX();
    const double dpiY = geraet.logicalDpiY();
    // The page layout's margins are where the device's origin lies (none in full-page mode);
    // taken in millimetres, as the layout gives inches to two decimals only.
    const QPointF mm = geraet.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
    p.resetTransform();
    if (dpiX > 0.0 && dpiY > 0.0) p.scale(dpiX / 254.0, dpiY / 254.0);
    return DruckrechteckZehntelMm(masse, QPointF(mm.x() / 25.4 * dpiX, mm.y() / 25.4 * dpiY), dpiX,
                                  dpiY);
}

namespace {

// Begins the job, draws each page and ends it.
bool SeitenDrucken(QPagedPaintDevice& geraet, int seiten,
                   const std::function<void(QPainter&)>& seite) {
    QPainter p;
    if (!p.begin(&geraet)) return false;
    for (int i = 0; i < std::max(1, seiten); ++i) {
        if (i > 0 && !geraet.newPage()) {
            p.end();
            return false;
        }
        p.save();
        seite(p);
        p.restore();
    }
    return p.end();
}

} // namespace

bool BildDrucken(QPagedPaintDevice& geraet, const QImage& bild, const Druckmasse& masse,
                 int seiten) {
    // Opaque like a device-independent bitmap: no alpha reaches the paper. Converted once, so
    // that a PDF holds the picture once however many pages show it.
    const QImage deckend = bild.convertToFormat(QImage::Format_RGB32);
    return SeitenDrucken(geraet, seiten, [&](QPainter& p) {
        p.drawImage(QRectF(SeiteInZehntelMm(p, geraet, masse)), deckend);
    });
}

bool ZeichnungDrucken(QPagedPaintDevice& geraet, const Zeichnungsaufnahme& zeichnung,
                      const Druckmasse& masse, int seiten) {
    return SeitenDrucken(geraet, seiten, [&](QPainter& p) {
        const QRect ziel = SeiteInZehntelMm(p, geraet, masse);
        const QSize g = zeichnung.groesse();
        if (g.isEmpty()) return;
        p.translate(ziel.topLeft());
        p.scale(double(ziel.width()) / g.width(), double(ziel.height()) / g.height());
        zeichnung.abspielen(p, true);
    });
}

} // namespace kreidolin
