/*
 * Paints a grading scale as a vertical bar of coloured bands and marks one performance value
 * beside it. ZeichneSkala draws with any painter inside a given rectangle; Skalenbild wraps it
 * with a fresh image for callers that need a picture. The band borders and the mark go through the
 * same mapping from fraction to pixel, so the mark lines up with the bounds.
 */
#include "exercise/Skalenbild.h"

#include <QPainter>
#include <cmath>

#include "core/modell/ObjektTypen.h"
#include "core/modell/Runden.h"
#include "core/zeichnen/Textzeichnen.h"
#include "exercise/Kennzahlen.h"

namespace kreidolin {

namespace {

constexpr int kRand = 12;
constexpr int kStrich = 3;
constexpr int kBeschriftungAbstand = 7;
constexpr int kGrundlinieUnterStrich = 3;
constexpr int kMarkeLaenge = 10;
constexpr int kLeistungAbstand = 15;

QFont fett(int punkte) {
    return SchriftFuer({QStringLiteral("Arial"), ZeichenhoeheAusPunkten(punkte), stil::Fett, 0});
}

} // namespace

void ZeichneSkala(QPainter& p, const QRect& r, double leistung, const Notenskala& skala) {
    const int h = r.height() - 2 * kRand;
    const int links = r.left() + runden(0.4 * r.width());
    const int rechts = r.left() + runden(0.6 * r.width());
    // A fraction of 1.0 lands kRand below the top edge, 0.0 lands h further down. With a height of
    // 273, h is 249, so the scale runs from 12 to 261 below the top.
    const auto yVon = [&](double bruch) { return r.top() + kRand + runden((1.0 - bruch) * h); };

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QFont bandSchrift = fett(7);
    QFont grenzSchrift = bandSchrift;
    grenzSchrift.setBold(false);
    for (const Notenband& band : Notenbaender(skala)) {
        const int oben = yVon(band.oben);
        // The bottom line of a band is the top line of the next one.
        const int unten = yVon(band.unten) + 1;
        // A band narrower than a pixel still gets a height of 1, so it does not vanish.
        const QRect feld(links, oben, rechts - links, std::max(1, unten - oben));
        p.fillRect(feld, zuQColor(band.farbe));
        p.setPen(Qt::black);
        // drawRect with a one-pixel pen reaches one pixel beyond the rectangle's width and height;
        // pulling the right and bottom sides in keeps the frame on the filled area.
        p.drawRect(feld.adjusted(0, 0, -1, -1));
        p.setFont(bandSchrift);
        p.drawText(feld, Qt::AlignCenter, QString::number(band.wert));

        p.drawLine(links - kStrich, oben, links - 1, oben);
        p.setFont(grenzSchrift);
        const QString grenze = QString::number(runden(band.oben * 100.0)) + QLatin1Char('%');
        const int breite = p.fontMetrics().horizontalAdvance(grenze);
        p.drawText(links - kBeschriftungAbstand - breite, oben + kGrundlinieUnterStrich, grenze);
    }

    // A NaN or an infinite value is marked at 0, because clamp alone lets NaN through to the pixel
    // conversion. A performance of 1.2 is marked at 100 %.
    const double l = std::isfinite(leistung) ? std::clamp(leistung, 0.0, 1.0) : 0.0;
    const int y = yVon(l);
    p.setPen(Qt::black);
    p.drawLine(rechts, y, rechts + kMarkeLaenge - 1, y);
    p.setFont(fett(8));
    const QString text = Dezimal(l * 100.0, 1) + QLatin1Char('%');
    const QFontMetrics m = p.fontMetrics();
    // drawText takes the baseline, so the text moves down by half of ascent minus descent to sit
    // centred on the mark: 10 and 2 give 4 pixels.
    p.drawText(rechts + kLeistungAbstand, y + (m.ascent() - m.descent()) / 2, text);
    p.restore();
}

QImage Skalenbild(double leistung, const Notenskala& skala, const QColor& hintergrund,
                  QSize groesse) {
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(hintergrund);
    QPainter p(&bild);
    ZeichneSkala(p, bild.rect(), leistung, skala);
    return bild;
}

} // namespace kreidolin
