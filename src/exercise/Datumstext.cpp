#include "exercise/Datumstext.h"

#include <QLocale>

namespace kreidolin {

QString DatumZeitText(const QDateTime& zeit) {
    if (!zeit.isValid()) return {};
    const QLocale ort = QLocale::system();
    // The long time format is the one with seconds; the time zone is left out.
    QString zeitFormat = ort.timeFormat(QLocale::LongFormat);
    zeitFormat.remove(QLatin1Char('t'));
    zeitFormat = zeitFormat.trimmed();
    return ort.toString(zeit.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           ort.toString(zeit.time(), zeitFormat);
}

} // namespace kreidolin
