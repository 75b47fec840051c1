/*
 * Turns a recorded drawing into the bytes of a file or into clipboard data. ZeichnungSpeichern
 * takes the bytes from ZeichnungInFormat, which hands the recording to the metafile writers or
 * plays it through a QPainter onto a Qt paint device over memory. The target file is touched only
 * after the bytes exist in full, and an empty byte array counts as failure on this path.
 */
#include "worksheet/Arbeitsblattausgabe.h"

#include "core/datei/SicheresSchreiben.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "worksheet/EmfSchreiber.h"
#include "worksheet/WmfSchreiber.h"

namespace kreidolin {

namespace {

// 62.5 page units per centimetre are 158.75 per inch; four times that is a whole number, as
// the SVG generator takes it.
constexpr int kSvgFaktor = 4;
constexpr int kSvgDpi = 635;

} // namespace

std::optional<Blattformat> BlattformatAusEndung(const QString& pfad) {
    const QString endung = QFileInfo(pfad).suffix().toLower();
    if (endung == QLatin1String("emf")) return Blattformat::Emf;
    if (endung == QLatin1String("wmf")) return Blattformat::Wmf;
    if (endung == QLatin1String("svg")) return Blattformat::Svg;
    if (endung == QLatin1String("pdf")) return Blattformat::Pdf;
    if (endung == QLatin1String("png")) return Blattformat::Png;
    return std::nullopt;
}

QImage ZeichnungAlsBild(const Zeichnungsaufnahme& zeichnung) {
    QImage bild(zeichnung.groesse(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    zeichnung.abspielen(p);
    return bild;
}

QByteArray ZeichnungAlsSvg(const Zeichnungsaufnahme& zeichnung) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    // A sheet 1001 units wide becomes 4004 dots, which at 635 dpi is about 160.2 mm. The view box
    // stays in page units, so the recording plays without any scaling of its own.
    svg.setSize(zeichnung.groesse() * kSvgFaktor);
    svg.setResolution(kSvgDpi);
    svg.setViewBox(QRect(QPoint(0, 0), zeichnung.groesse()));
    svg.setTitle(QStringLiteral("Arbeitsblatt"));
    {
        // The inner scope ends the painter before the buffer is read; the generator completes the
        // document only when painting ends.
        QPainter p(&svg);
        zeichnung.abspielen(p, true);
    }
    return puffer.data();
}

QByteArray ZeichnungAlsPdf(const Zeichnungsaufnahme& zeichnung) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    const QSize g = zeichnung.groesse();
    // 62.5 units per centimetre are 6.25 per millimetre, so 1001 units give a page 160.16 mm wide.
    pdf.setPageSize(QPageSize(QSizeF(g.width() / 6.25, g.height() / 6.25), QPageSize::Millimeter,
                              QStringLiteral("Arbeitsblatt")));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(1200);
    pdf.setTitle(QStringLiteral("Arbeitsblatt"));
    {
        QPainter p(&pdf);
        // Maps page units to device dots. The writer's width and height depend on page size,
        // margins and resolution, so those three must be set before this line.
        p.scale(double(pdf.width()) / g.width(), double(pdf.height()) / g.height());
        zeichnung.abspielen(p, true);
    }
    return puffer.data();
}

QByteArray ZeichnungInFormat(const Zeichnungsaufnahme& zeichnung, Blattformat format) {
    switch (format) {
    case Blattformat::Emf:
        return EmfSchreiben(zeichnung);
    case Blattformat::Wmf:
        return WmfSchreiben(zeichnung);
    case Blattformat::Svg:
        return ZeichnungAlsSvg(zeichnung);
    case Blattformat::Pdf:
        return ZeichnungAlsPdf(zeichnung);
    case Blattformat::Png: {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        ZeichnungAlsBild(zeichnung).save(&puffer, "PNG");
        return puffer.data();
    }
    }
    return {};
}

std::optional<QString> ZeichnungSpeichern(const Zeichnungsaufnahme& zeichnung, const QString& pfad,
                                          Blattformat format) {
    const QByteArray daten = ZeichnungInFormat(zeichnung, format);
    // Empty bytes are reported as a failed write without calling the file writer, so an existing
    // file keeps its content.
    const Schreibergebnis ergebnis =
        daten.isEmpty() ? Schreibergebnis::Fehlgeschlagen : DateiSicherSchreiben(pfad, daten);
    if (ergebnis == Schreibergebnis::Geschrieben) return std::nullopt;
    return TextSchreibfehler(pfad, ergebnis);
}

QMimeData* ZeichnungAlsZwischenablage(const Zeichnungsaufnahme& zeichnung) {
    // The caller receives a bare pointer and has to delete the object or hand it to an owner such
    // as the clipboard.
    auto* daten = new QMimeData;
    const QByteArray emf = EmfSchreiben(zeichnung);
    daten->setData(QStringLiteral("image/emf"), emf);
    daten->setData(QStringLiteral("image/x-emf"), emf);
    daten->setData(QStringLiteral("image/svg+xml"), ZeichnungAlsSvg(zeichnung));
    daten->setImageData(ZeichnungAlsBild(zeichnung));
    return daten;
}

} // namespace kreidolin
