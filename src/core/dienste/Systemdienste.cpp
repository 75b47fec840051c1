#include "core/dienste/Systemdienste.h"

#include <QSysInfo>
#include <pwd.h>
#include <unistd.h>

#include "core/dienste/UiPort.h"

namespace kreidolin {

bool MitSystemOeffnen(const QString& ziel, UiPort& ui) {
    if (ui.mitSystemOeffnen(ziel)) return true;
    ui.fehler(QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden. Sie benötigen einen "
                             "Webbrowser (z.B. Internet Explorer) um dieses Dokument anzusehen.")
                  .arg(ziel));
    return false;
}

QString UmgebungErweitern(const QString& text) {
    QString ergebnis;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype anfang = text.indexOf(QLatin1Char('%'), i);
        if (anfang < 0) {
            ergebnis += text.mid(i);
            break;
        }
        const qsizetype ende = text.indexOf(QLatin1Char('%'), anfang + 1);
        if (ende < 0) {
            ergebnis += text.mid(i);
            break;
        }
        ergebnis += text.mid(i, anfang - i);
        const QString name = text.mid(anfang + 1, ende - anfang - 1);
        const QByteArray wert = name.isEmpty() ? QByteArray() : qgetenv(name.toLocal8Bit());
        if (!name.isEmpty() && qEnvironmentVariableIsSet(name.toLocal8Bit().constData())) {
            ergebnis += QString::fromLocal8Bit(wert);
            i = ende + 1;
        } else {
            // Not a variable: keep the first percent sign and look again from the second.
            ergebnis += text.mid(anfang, ende - anfang);
            i = ende;
        }
    }
    return ergebnis.trimmed();
}

QString Computername() {
    return QSysInfo::machineHostName();
}

QString Benutzername() {
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace kreidolin
