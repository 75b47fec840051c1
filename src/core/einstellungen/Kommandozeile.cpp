#include "core/einstellungen/Kommandozeile.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "core/einstellungen/Arbeitsordner.h"

namespace kreidolin {

StartAuswahl KommandozeileAuswerten(const QStringList& argumente, const QString& startThemenordner,
                                    const QString& programmordner,
                                    const QString& letzterThemenordner) {
    StartAuswahl a;
    if (argumente.isEmpty() || argumente.first().isEmpty()) {
        if (!startThemenordner.isEmpty())
            a.themenordner = MitSchraegstrich(startThemenordner);
        else if (!letzterThemenordner.isEmpty() && QFileInfo(letzterThemenordner).isDir())
            a.themenordner = MitSchraegstrich(letzterThemenordner);
        else
            a.themenordner = MitSchraegstrich(programmordner);
        return a;
    }
    QString arg = argumente.first();
    // A file manager may hand over a URL.
    if (arg.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) arg = QUrl(arg).toLocalFile();
    arg.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo info(QDir::current().absoluteFilePath(arg));
    if (info.isDir()) {
        a.themenordner = MitSchraegstrich(info.absoluteFilePath());
        return a;
    }
    a.themenordner = MitSchraegstrich(info.absolutePath());
    if (arg.endsWith(QLatin1Char('/')) || info.fileName().isEmpty()) return a;
    if (info.suffix().compare(QLatin1String("kdusp"), Qt::CaseInsensitive) == 0)
        a.serienpaket = info.absoluteFilePath();
    else
        a.startdokument = info.absoluteFilePath();
    return a;
}

} // namespace kreidolin
