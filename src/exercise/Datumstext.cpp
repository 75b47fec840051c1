#include "exercise/Datumstext.h"

#include <QLocale>

namespace kreidolin {

QString DatumZeitText(const QDateTime& zeit) {
    if (!zeit.isValid()) return {};
    return QLocale::system().toString(zeit.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           TageszeitText(zeit);
}

QString TageszeitText(const QDateTime& zeit) {
    if (!zeit.isValid()) return {};
    const QLocale ort = QLocale::system();
    // The long time format is the one with seconds; the time zone is left out.
    QString zeitFormat = ort.timeFormat(QLocale::LongFormat);
    zeitFormat.remove(QLatin1Char('t'));
    return ort.toString(zeit.time(), zeitFormat.trimmed());
}

} // namespace kreidolin
