#pragma once

#include <QStringList>

namespace kreidolin {

// Fonts that documents name but the system's font configuration does not list, such as the
// Wingdings of the Wine fonts; registers each that exists with the application and returns the
// families it added.
QStringList ZusatzschriftenRegistrieren(const QStringList& dateien = {
                                            QStringLiteral("/usr/share/wine/fonts/wingding.ttf")});

// Whether an installed Wingdings font draws the character (the free one holds only a few).
bool WingdingsHatZeichen(int zeichen);

} // namespace kreidolin
