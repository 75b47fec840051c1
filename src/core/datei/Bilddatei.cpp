/*
 * Loads and saves picture files, choosing the format by the file name's extension. PNG goes
 * through the program's own codec, other formats through Qt's readers and writers. Loading reports
 * a failure only as a null image, while saving also shows an error box.
 */
#include "core/datei/Bilddatei.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <algorithm>

#include "core/datei/PngCodec.h"
#include "core/datei/SicheresSchreiben.h"
#include "core/dienste/DateiMeldungen.h"
#include "core/dienste/UiPort.h"
#include "core/modell/Resampling.h"

namespace kreidolin {
namespace {

// Only the part after the last dot counts: "tafel.alt.PNG" gives "png".
QString endung(const QString& pfad) {
    return QFileInfo(pfad).suffix().toLower();
}

QImage alsDokumentBild(QImage bild) {
    if (bild.isNull()) return bild;
    bild = bild.convertToFormat(QImage::Format_ARGB32);
    setzeResampling(bild, Resampling::Linear);
    return bild;
}

} // namespace

bool IstJpegEndung(const QString& endung) {
    return endung == u"jpg" || endung == u"jpeg" || endung == u"jpe";
}

QImage BildLaden(const QString& pfad, UiPort& ui) {
    WarteCursor warte(ui);
    const QString e = endung(pfad);
    if (e == QLatin1String("png")) {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return PngLesen(f);
    }
    const bool jpeg = IstJpegEndung(e);
    QImageReader leser(pfad, jpeg ? QByteArray("jpeg") : QByteArray());
    // The pixels stay as stored; an orientation noted in the file is not applied.
    leser.setAutoTransform(false);
    const QSize groesse = leser.size();
    // The size is asked for before decoding, so an oversized picture is refused without taking its
    // memory. An edge of exactly kMaxBildKante passes, and so does an unknown size, which Qt gives
    // as -1 by -1; read() then decides.
    if (groesse.width() > kMaxBildKante || groesse.height() > kMaxBildKante) return {};
    QImage bild = leser.read();
    if (jpeg && !bild.isNull()) bild = bild.convertToFormat(QImage::Format_RGB32);
    return alsDokumentBild(bild);
}

void BildleserGrenzeSetzen(int megabyte) {
    // Qt takes a limit of 0 as no limit at all, so 0 and negative values become 1 MB.
    QImageReader::setAllocationLimit(std::max(1, megabyte));
}

bool BildSpeichern(const QImage& bild, const QString& pfad, UiPort& ui) {
    WarteCursor warte(ui);
    // A null picture or a file that cannot be opened leaves this value and ends in the error box.
    Schreibergebnis ergebnis = Schreibergebnis::Fehlgeschlagen;
    if (!bild.isNull()) {
        QSaveFile datei(pfad);
        if (datei.open(QIODevice::WriteOnly)) {
            const QString e = endung(pfad);
            bool ok = false;
            if (e == QLatin1String("png")) {
                ok = PngSchreiben(bild, datei, 5);
            } else if (e == QLatin1String("jpg")) {
                QImageWriter schreiber(&datei, "jpeg");
                schreiber.setQuality(99);
                // JPEG has no alpha channel, so it is dropped before encoding.
                ok = schreiber.write(bild.convertToFormat(QImage::Format_RGB32));
            } else {
                QImageWriter schreiber(&datei, "bmp");
                ok = schreiber.write(bild);
            }
            ergebnis = SicherAbschliessen(datei, ok);
        }
    }
    if (ergebnis == Schreibergebnis::Geschrieben) return true;
    QString text = QStringLiteral("Datei konnte nicht erstellt werden:\r\n%1").arg(pfad);
    if (ergebnis == Schreibergebnis::KeinPlatz)
        text += QStringLiteral("\r\n\r\n") + QString::fromUtf16(kTextKeinPlatz);
    ui.fehler(text);
    return false;
}

} // namespace kreidolin
