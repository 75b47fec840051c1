#include "worksheet/Seitendruck.h"

#include <QPagedPaintDevice>
#include <QPainter>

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

bool BildDrucken(QPagedPaintDevice& geraet, const QImage& bild, const Druckmasse& masse) {
    QPainter p;
    if (!p.begin(&geraet)) return false;
    const QRect ziel = SeiteInZehntelMm(p, geraet, masse);
    // Opaque like a device-independent bitmap: no alpha reaches the paper.
    p.drawImage(QRectF(ziel), bild.convertToFormat(QImage::Format_RGB32));
    return p.end();
}

bool ZeichnungDrucken(QPagedPaintDevice& geraet, const Zeichnungsaufnahme& zeichnung,
                      const Druckmasse& masse) {
    QPainter p;
    if (!p.begin(&geraet)) return false;
    const QRect ziel = SeiteInZehntelMm(p, geraet, masse);
    const QSize g = zeichnung.groesse();
    if (!g.isEmpty()) {
        p.translate(ziel.topLeft());
        p.scale(double(ziel.width()) / g.width(), double(ziel.height()) / g.height());
        zeichnung.abspielen(p, true);
    }
    return p.end();
}

} // namespace kreidolin
