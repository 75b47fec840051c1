#pragma once

#include <QString>

namespace kreidolin {

// Whether a PDF file as Qt's PDF writer leaves it is complete: the cross-reference table stands
// where the file's last lines say, holds as many entries as it announces and is followed by the
// trailer. Qt's writer reports no failed write; a write lost on the way shifts or cuts the table.
bool PdfVollstaendig(const QString& pfad);

} // namespace kreidolin
