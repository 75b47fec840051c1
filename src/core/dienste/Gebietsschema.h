#pragma once

#include <QLocale>

namespace kreidolin {

// The locale every date and number the program writes follows: the user's, except that the
// "C" and "POSIX" locales of school images and containers give German, since every text is
// German ("03.01.27", not "3 Jan 2027").
QLocale Gebietsschema();

// The same choice for a given system locale.
QLocale GebietsschemaFuer(const QLocale& system);

// Makes it the default of every QLocale() the program builds; called once at start.
void GebietsschemaEinstellen();

} // namespace kreidolin
