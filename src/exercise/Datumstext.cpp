#include "exercise/Datumstext.h"

#include "core/dienste/Gebietsschema.h"

namespace kreidolin {

QString DatumZeitText(const QDateTime& zeit) {
    if (!zeit.isValid()) return {};
    return Gebietsschema().toString(zeit.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           TageszeitText(zeit);
}

QString TageszeitText(const QDateTime& zeit) {
    if (!zeit.isValid()) return {};
    const QLocale ort = Gebietsschema();
    // The long time format is the one with seconds; the time zone is left out.
    QString zeitFormat = ort.timeFormat(QLocale::LongFormat);
    zeitFormat.remove(QLatin1Char('t'));
    return ort.toString(zeit.time(), zeitFormat.trimmed());
}

} // namespace kreidolin
