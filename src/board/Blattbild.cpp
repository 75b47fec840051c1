#include "board/Blattbild.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <algorithm>
#include <new>

#include "core/datei/Bilddatei.h"
#include "core/datei/Bildspeicher.h"
#include "core/datei/PngCodec.h"
#include "core/dienste/DateiMeldungen.h"
#include "core/modell/Resampling.h"

namespace kreidolin {

namespace {

// The size from the picture's header, read the way the picture loading will decode it.
QSize dateiGroesse(const QString& pfad) {
    const QString e = QFileInfo(pfad).suffix().toLower();
    const QByteArray format = e == u"png"        ? QByteArray("png")
                              : IstJpegEndung(e) ? QByteArray("jpeg")
                                                 : QByteArray();
    QImageReader leser(pfad, format);
    return leser.size();
}

QImage alsBlattbild(QImage bild) {
    if (bild.isNull()) return bild;
    bild = bild.convertToFormat(QImage::Format_ARGB32);
    setzeResampling(bild, Resampling::Linear);
    return bild;
}

// One encoded picture of the clipboard, decoded only when its header fits the budget.
Zwischenablagebild kodiertesBild(const QByteArray& daten, qint64 budget) {
    Zwischenablagebild z;
    QBuffer puffer;
    puffer.setData(daten);
    if (!puffer.open(QIODevice::ReadOnly)) return z;
    if (daten.startsWith("\x89PNG")) {
        // The program's own PNG reader charges the picture to the budget from its header.
        BildSpeicherBudget rest(budget);
        QImage bild = PngLesen(puffer, nullptr, &rest);
        if (bild.isNull() && rest.abgelehnt > 0) {
            z.art = Zwischenablagebild::Art::ZuGross;
            z.benoetigt = rest.abgelehnt;
            return z;
        }
        if (!bild.isNull()) {
            z.art = Zwischenablagebild::Art::Bild;
            z.bild = alsBlattbild(std::move(bild));
        }
        return z;
    }
    QImageReader leser(&puffer);
    const QSize g = leser.size();
    if (!g.isValid()) return z;
    if (!BildPasstInsBudget(g, budget)) {
        z.art = Zwischenablagebild::Art::ZuGross;
        z.benoetigt = Bildbytes(g);
        return z;
    }
    QImage bild = leser.read();
    if (bild.isNull()) return z;
    z.art = Zwischenablagebild::Art::Bild;
    z.bild = alsBlattbild(std::move(bild));
    return z;
}

} // namespace

QImage BlattbildLaden(const QString& pfad, qint64 budget, UiPort& ui) {
    const QSize g = dateiGroesse(pfad);
    if (!BildkantenErlaubt(g)) {
        MeldeNichtGelesen(ui, pfad);
        return {};
    }
    if (!BildPasstInsBudget(g, budget)) {
        MeldeNichtGelesen(
            ui, pfad,
            TextEntpacktZuGross(QStringLiteral("Das Bild braucht"), Bildbytes(g), budget));
        return {};
    }
    QImage bild;
    try {
        bild = BildLaden(pfad, ui);
    } catch (const std::bad_alloc&) {
        bild = QImage();
    }
    if (bild.isNull()) MeldeNichtGelesen(ui, pfad);
    return bild;
}

Zwischenablagebild BildAusZwischenablage(const QMimeData* daten, qint64 budget) {
    Zwischenablagebild z;
    if (!daten) return z;
    // Another program offers encoded pictures: PNG first, then the other bitmaps it offers
    // (a drawing such as SVG is no bitmap).
    QStringList formate;
    for (const QString& f : daten->formats())
        if (f.startsWith(QLatin1String("image/")) && !f.contains(QLatin1String("svg")))
            formate << f;
    std::stable_partition(formate.begin(), formate.end(),
                          [](const QString& f) { return f == u"image/png"; });
    try {
        for (const QString& f : formate) {
            const QByteArray kodiert = daten->data(f);
            if (kodiert.isEmpty()) continue;
            z = kodiertesBild(kodiert, budget);
            if (z.art != Zwischenablagebild::Art::KeinBild) return z;
        }
        // A picture this program copied is already in memory as it is.
        if (formate.isEmpty() && daten->hasImage()) {
            const QImage bild = qvariant_cast<QImage>(daten->imageData());
            if (bild.isNull()) return z;
            if (!BildPasstInsBudget(bild.size(), budget)) {
                z.art = Zwischenablagebild::Art::ZuGross;
                z.benoetigt = Bildbytes(bild.size());
                return z;
            }
            z.art = Zwischenablagebild::Art::Bild;
            z.bild = alsBlattbild(bild);
        }
    } catch (const std::bad_alloc&) {
        z = {};
    }
    return z;
}

} // namespace kreidolin
