/*
 * Registers extra font files with the application through Qt's font database and checks whether a
 * Wingdings font found there can draw a character.
 */
#include "core/zeichnen/Zusatzschriften.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <algorithm>

namespace kreidolin {

QStringList ZusatzschriftenRegistrieren(const QStringList& dateien) {
    QStringList familien;
    for (const QString& datei : dateien) {
        if (!QFileInfo::exists(datei)) continue;
        const int id = QFontDatabase::addApplicationFont(datei);
        // A font that cannot be loaded yields -1 and is passed over like a missing file.
        if (id >= 0) familien += QFontDatabase::applicationFontFamilies(id);
    }
    return familien;
}

bool WingdingsHatZeichen(int zeichen) {
    if (!QFontDatabase::families().contains(QStringLiteral("Wingdings"), Qt::CaseInsensitive))
        return false;
    QFont f(QStringLiteral("Wingdings"));
    f.setPixelSize(20);
    // Font matching may substitute another family, hence the second name check on the font really
    // chosen.
    const QRawFont r = QRawFont::fromFont(f);
    return r.isValid() &&
           r.familyName().compare(QStringLiteral("Wingdings"), Qt::CaseInsensitive) == 0 &&
           r.supportsCharacter(char32_t(std::clamp(zeichen, 1, 255)));
}

} // namespace kreidolin
