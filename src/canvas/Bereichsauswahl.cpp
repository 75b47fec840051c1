/*
 * Computes with the selected area: building it from two points, moving it, describing it, and
 * cutting it out of the displayed bitmap. Areas are in control pixels, so `bildEcke` is subtracted
 * wherever bitmap pixels are needed.
 */
#include "canvas/Bereichsauswahl.h"

#include <QPainter>
#include <algorithm>

namespace kreidolin {

Bereich BereichAusPunkten(QPoint a, QPoint b) {
    if (a.x() < 0 || a.y() < 0 || a == b) return {};
    // The + 1 makes right and bottom exclusive: (10,5) and (4,9) give 4, 5, 11, 10.
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()) + 1,
            std::max(a.y(), b.y()) + 1};
}

bool BereichGueltig(const Bereich& b) {
    return b.links >= 0 && b.oben >= 0 && b.rechts >= 2 && b.unten >= 0;
}

QString BereichInfotext(const Bereich& b, QPoint bildEcke) {
    const int x1 = b.links - bildEcke.x(), y1 = b.oben - bildEcke.y();
    const int x2 = b.rechts - bildEcke.x(), y2 = b.unten - bildEcke.y();
    return QStringLiteral(" (%1,%2) - (%3,%4)  B:%5 H:%6")
        .arg(x1)
        .arg(y1)
        .arg(x2 - 1)
        .arg(y2 - 1)
        .arg(x2 - x1)
        .arg(y2 - y1);
}

Bereich BereichVerschieben(const Bereich& b, int dx, int dy, QSize steuerung) {
    const int w = b.breite(), h = b.hoehe();
    // An area wider than the control would give a negative upper bound, which `std::clamp` does
    // not allow; it lands at 0.
    const int links = std::clamp(b.links + dx, 0, std::max(0, steuerung.width() - w));
    const int oben = std::clamp(b.oben + dy, 0, std::max(0, steuerung.height() - h));
    return {links, oben, links + w, oben + h};
}

QImage Bereichsbild(const QImage& anzeige, const Bereich& b, bool bereichWerkzeug,
                    QPoint bildEcke) {
    if (!bereichWerkzeug || !BereichGueltig(b) || b.breite() <= 0 || b.hoehe() <= 0)
        return anzeige.copy();
    QImage bild(b.breite(), b.hoehe(), QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    // Where the area reaches beyond the bitmap, the white fill remains.
    p.drawImage(QPoint(0, 0), anzeige,
                QRect(QPoint(b.links, b.oben) - bildEcke, QSize(b.breite(), b.hoehe())));
    return bild;
}

double Bereichsverhaeltnis(const QImage& seitenbild, const Bereich& b, bool bereichWerkzeug) {
    // The same area as the one printed: none that has no size.
    if (bereichWerkzeug && BereichGueltig(b) && b.breite() > 0 && b.hoehe() > 0)
        return double(b.breite()) / double(b.hoehe());
    if (seitenbild.width() > 0 && seitenbild.height() > 0)
        return double(seitenbild.width()) / double(seitenbild.height());
    return 1.0;
}

} // namespace kreidolin
