#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace kreidolin {

// Values of INI files as Qt's settings classes write them: escapes such as "\n" and "\x41",
// quotes around values with commas or outer blanks, a leading "@" doubled, and typed values
// ("@Variant(…)", "@ByteArray(…)") marked by a single "@". Typed values are never decoded
// here: a file may hold any of them, and Qt's own decoder trusts the file.

// The text of a value as it stands after "=": escapes resolved, quotes removed, the blanks
// around unquoted commas dropped.
QString IniTextAusRoh(QStringView roh);

// The plain text a value holds; nullopt for a typed value. And back: a plain text as a value.
std::optional<QString> IniKlartext(const QString& text);
QString IniTextAusKlartext(const QString& klartext);
// The bytes of an "@ByteArray(…)" value; nullopt for anything else.
std::optional<QByteArray> IniBytes(const QString& text);

// A value's text as it is written after "=", UTF-8, read back unchanged by the reader above and
// by Qt.
QByteArray IniRohAusText(const QString& text);

} // namespace kreidolin
