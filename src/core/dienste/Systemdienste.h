#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace kreidolin {

class UiPort;

// Hands a file or web address to the desktop; on failure an error box names the target.
bool MitSystemOeffnen(const QString& ziel, UiPort& ui);

// A desktop program that opens a file or web address: the program and the arguments before the
// target.
struct Oeffnerbefehl {
    QString programm;
    QStringList argumente;
};

// The openers of a Linux desktop, tried in order while one cannot be started at all.
std::vector<Oeffnerbefehl> StandardOeffner();

// Hands the target to the first opener that starts and reports whether the opening worked. The
// openers hand the target on and end, so their exit status says whether a program took it; one
// still running after the wait has become that program itself (a browser started in the
// foreground), which counts as success and is left running. Painting goes on while waiting.
bool OeffnerAusfuehren(const std::vector<Oeffnerbefehl>& oeffner, const QString& ziel,
                       int wartezeitMs = 5000);

// Replaces %NAME% by the environment's value and trims the result. A name that is not set
// stays as written, and the text is unchanged when it holds no complete %NAME%.
QString UmgebungErweitern(const QString& text);

// The host name and the login name.
QString Computername();
QString Benutzername();

} // namespace kreidolin
