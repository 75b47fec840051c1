#pragma once

#include <QString>
#include <memory>

class QTextDocument;

namespace kreidolin {

// The printed topic list as rich text: 9-point lines with a tab stop; a line starting with
// "<TIT>" (any case) is set bold without the tag and followed by a small empty line.
std::unique_ptr<QTextDocument> ThemenlisteTextDokument(const QString& text);

} // namespace kreidolin
