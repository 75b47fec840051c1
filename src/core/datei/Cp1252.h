#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kreidolin {

// Windows-1252, the code page of documents, settings strings and messages. All 256 bytes map
// to a character and back, the five bytes that 1252 leaves undefined to the C1 controls of the
// same value, so no byte of a document is lost.
QString vonCp1252(QByteArrayView bytes);

// Characters outside 1252 become '?'.
QByteArray nachCp1252(const QString& text);

// True when every character of the text has a 1252 byte.
bool inCp1252Darstellbar(const QString& text);

} // namespace kreidolin
