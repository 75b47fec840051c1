/*
 * Picks the locale from a system locale passed in, so the rule works on any QLocale, and installs
 * the result as Qt's default.
 */
#include "core/dienste/Gebietsschema.h"

namespace kreidolin {

QLocale GebietsschemaFuer(const QLocale& system) {
    if (system.language() == QLocale::C) return QLocale(QLocale::German, QLocale::Germany);
    return system;
}

QLocale Gebietsschema() {
    return GebietsschemaFuer(QLocale::system());
}

void GebietsschemaEinstellen() {
    QLocale::setDefault(Gebietsschema());
}

} // namespace kreidolin
