#pragma once

#include <QDateTime>
#include <QString>

namespace kreidolin {

// A date and time as protocols and lists show them: the locale's (German under "C") short date and
// its time with seconds; empty for an invalid date.
QString DatumZeitText(const QDateTime& zeit);

// Only the time of day, with seconds, in the locale's format; empty for an invalid date.
QString TageszeitText(const QDateTime& zeit);

} // namespace kreidolin
