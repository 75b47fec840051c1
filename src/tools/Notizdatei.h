#pragma once

#include <QString>
#include <QtGlobal>

class QTextDocument;

namespace kreidolin {

class UiPort;

// Files larger than this are not read into the note.
constexpr qint64 kNotizdateiGrenze = qint64(8) * 1024 * 1024;

// Replaces the note with a file: RTF (by its content) with its formatting, anything else as
// plain text in UTF-8 or, where that does not fit, Windows-1252. A file that cannot be read, is
// too large or is damaged RTF gives the read error and leaves the note as it was. True when
// replaced.
bool NotizAusDateiLesen(const QString& pfad, QTextDocument& notiz, UiPort& ui);

} // namespace kreidolin
