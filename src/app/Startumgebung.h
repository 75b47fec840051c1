#pragma once

#include <QString>
#include <QStringList>

#include "core/einstellungen/Arbeitsordner.h"

namespace kreidolin {

class GeheimSpeicher;
class UiPort;

// What the main window is started with: the program's folders and files, the command line and
// the ports to the person and to the secret store. Tests start it with their own.
struct Startumgebung {
    UiPort& ui;
    GeheimSpeicher& geheim;
    Arbeitsordner ordner;
    QString einstellungsDatei;
    QStringList argumente; // without the program name and the program's own options
    QString version;
};

} // namespace kreidolin
