#include "tools/Notizdatei.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextDocument>

#include "core/datei/Cp1252.h"
#include "core/datei/RtfLeser.h"
#include "core/dienste/DateiMeldungen.h"
#include "core/dienste/UiPort.h"

namespace kreidolin {

namespace {

QString klartext(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) text = vonCp1252(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

bool NotizAusDateiLesen(const QString& pfad, QTextDocument& notiz, UiPort& ui) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly) || datei.size() > kNotizdateiGrenze) {
        MeldeNichtGelesen(ui, pfad);
        return false;
    }
    WarteCursor warten(ui);
    // Read one byte beyond the limit: a file that grows meanwhile is refused as well.
    const QByteArray bytes = datei.read(kNotizdateiGrenze + 1);
    if (datei.error() != QFileDevice::NoError || bytes.size() > kNotizdateiGrenze) {
        MeldeNichtGelesen(ui, pfad);
        return false;
    }
    if (IstRtf(bytes)) {
        const RtfText text = RtfLesen(bytes);
        if (text.fehler) {
            MeldeNichtGelesen(ui, pfad);
            return false;
        }
        RtfInDokument(text, notiz);
    } else {
        notiz.setPlainText(klartext(bytes));
    }
    return true;
}

} // namespace kreidolin
