/*
 * Turns CRLF into LF, encodes the text as UTF-8 and appends one newline, so successive messages
 * start on their own line.
 */
#include "cli/KonsolenUiPort.h"

#include <cstdio>

namespace kreidolin {

void KonsolenUiPort::schreibe(const QString& text) {
    QString zeilen = text;
    zeilen.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QByteArray utf8 = zeilen.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stderr);
    std::fputc('\n', stderr);
}

} // namespace kreidolin
