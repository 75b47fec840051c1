#include "core/zeichnen/Zusatzschriften.h"

#include <QFileInfo>
#include <QFontDatabase>

namespace kreidolin {

QStringList ZusatzschriftenRegistrieren(const QStringList& dateien) {
    QStringList familien;
    for (const QString& datei : dateien) {
        if (!QFileInfo::exists(datei)) continue;
        const int id = QFontDatabase::addApplicationFont(datei);
        if (id >= 0) familien += QFontDatabase::applicationFontFamilies(id);
    }
    return familien;
}

} // namespace kreidolin
