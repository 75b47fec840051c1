/*
 * Checks the end of a PDF by following its own pointers: the last 64 bytes name the offset of the
 * cross-reference table, the table's head names its number of entries, and from both follows where
 * the trailer must begin. Any step that fails to match or leaves the file gives false.
 */
#include "core/datei/PdfPruefung.h"

#include <QFile>
#include <QRegularExpression>

namespace kreidolin {

namespace {

// One entry of the table: ten digits, a blank, five digits, a blank, the kind, blank, newline.
constexpr qint64 kEintragLaenge = 20;

} // namespace

bool PdfVollstaendig(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return false;
    const qint64 groesse = datei.size();
    constexpr qint64 kEnde = 64;
    if (!datei.seek(std::max<qint64>(0, groesse - kEnde))) return false;
    static const QRegularExpression kSchluss(
        QStringLiteral("startxref\\s+(\\d{1,15})\\s+%%EOF\\n$"));
    const QRegularExpressionMatch schluss = kSchluss.match(QString::fromLatin1(datei.read(kEnde)));
    if (!schluss.hasMatch()) return false;
    const qint64 tabelle = schluss.captured(1).toLongLong();
    if (tabelle <= 0 || tabelle >= groesse || !datei.seek(tabelle)) return false;
    static const QRegularExpression kKopf(
        QStringLiteral("^xref\\s*\\n(\\d{1,9}) (\\d{1,9})\\s*\\n"));
    const QByteArray anfang = datei.read(64);
    const QRegularExpressionMatch kopf = kKopf.match(QString::fromLatin1(anfang));
    if (!kopf.hasMatch()) return false;
    const qint64 eintraege = kopf.captured(2).toLongLong();
    // With the table at 1000, a head of 9 bytes ("xref", "0 5" and their newlines) and 5 entries,
    // the trailer is expected at 1000 + 9 + 5 * 20 = 1109. Latin-1 decoding makes the matched
    // length a byte count.
    const qint64 trailer = tabelle + kopf.capturedLength(0) + eintraege * kEintragLaenge;
    if (trailer >= groesse || !datei.seek(trailer)) return false;
    return datei.read(7) == "trailer";
}

} // namespace kreidolin
