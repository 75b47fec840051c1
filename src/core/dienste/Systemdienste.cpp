/*
 * Opens targets through desktop programs, expands environment variables in text and looks up the
 * host and login names. OeffnerAusfuehren walks a list of openers such as StandardOeffner gives;
 * oeffnen runs one of them and sorts its end into three outcomes. MitSystemOeffnen goes through
 * the UiPort instead and adds the error box.
 */
#include "core/dienste/Systemdienste.h"

#include <QEventLoop>
#include <QProcess>
#include <QSysInfo>
#include <QTimer>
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

std::vector<Oeffnerbefehl> StandardOeffner() {
    return {{QStringLiteral("xdg-open"), {}}, {QStringLiteral("gio"), {QStringLiteral("open")}}};
}

namespace {

// NichtGestartet is kept apart from Fehlgeschlagen because only the former lets the next opener
// try.
enum class Oeffnung { NichtGestartet, Fehlgeschlagen, Gelungen };

Oeffnung oeffnen(const Oeffnerbefehl& befehl, const QString& ziel, int wartezeitMs) {
    auto* prozess = new QProcess;
    prozess->setProcessChannelMode(QProcess::ForwardedChannels);
    prozess->setInputChannelMode(QProcess::ForwardedInputChannel);
    QEventLoop schleife;
    QObject::connect(prozess, &QProcess::finished, &schleife, &QEventLoop::quit);
    QObject::connect(prozess, &QProcess::errorOccurred, &schleife, [&](QProcess::ProcessError f) {
        if (f == QProcess::FailedToStart) schleife.quit();
    });
    QTimer wecker;
    wecker.setSingleShot(true);
    QObject::connect(&wecker, &QTimer::timeout, &schleife, &QEventLoop::quit);
    prozess->start(befehl.programm, befehl.argumente + QStringList{ziel});
    // A start that failed at once has already spent its quit() without effect, so the loop is
    // entered only while the process is starting or running.
    if (prozess->state() != QProcess::NotRunning) {
        wecker.start(std::max(0, wartezeitMs));
        schleife.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (prozess->state() != QProcess::NotRunning) {
        // Destroying the process object would end the program it started.
        QObject::connect(prozess, &QProcess::finished, prozess, &QObject::deleteLater);
        return Oeffnung::Gelungen;
    }
    const bool gestartet = prozess->error() != QProcess::FailedToStart;
    const bool gelungen =
        gestartet && prozess->exitStatus() == QProcess::NormalExit && prozess->exitCode() == 0;
    delete prozess;
    if (!gestartet) return Oeffnung::NichtGestartet;
    return gelungen ? Oeffnung::Gelungen : Oeffnung::Fehlgeschlagen;
}

} // namespace

bool OeffnerAusfuehren(const std::vector<Oeffnerbefehl>& oeffner, const QString& ziel,
                       int wartezeitMs) {
    if (ziel.trimmed().isEmpty()) return false;
    for (const Oeffnerbefehl& befehl : oeffner) {
        const Oeffnung o = oeffnen(befehl, ziel, wartezeitMs);
        // With xdg-open missing, gio open is tried; once xdg-open has run and ended with an error,
        // its failure is the answer and gio is not asked.
        if (o != Oeffnung::NichtGestartet) return o == Oeffnung::Gelungen;
    }
    return false;
}

// In "50% of %HOME%" the name " of " is not set, so "% of " is copied and the search resumes at
// the second percent sign; there HOME is found and replaced.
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
        // A variable that is set but empty counts as set and vanishes from the text, which its
        // value alone could not tell.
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
    // getpwuid returns storage that later calls may overwrite, so the name is copied into a
    // QString at once; USER serves only when there is no usable entry.
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace kreidolin
