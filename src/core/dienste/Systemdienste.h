#pragma once

#include <QString>

namespace kreidolin {

class UiPort;

// Hands a file or web address to the desktop; on failure an error box names the target.
bool MitSystemOeffnen(const QString& ziel, UiPort& ui);

// Replaces %NAME% by the environment's value and trims the result. A name that is not set
// stays as written, and the text is unchanged when it holds no complete %NAME%.
QString UmgebungErweitern(const QString& text);

// The host name and the login name.
QString Computername();
QString Benutzername();

} // namespace kreidolin
