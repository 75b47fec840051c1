#include "core/dienste/Mailversand.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include "core/dienste/UiPort.h"

namespace kreidolin {

std::optional<int> QProzessstarter::ausfuehren(const QString& programm,
                                               const QStringList& argumente) {
    // Lives on the heap because the program may still run when this call returns; each way out
    // either deletes it or ties its deletion to the program's end.
    auto* prozess = new QProcess;
    prozess->setProgram(programm);
    prozess->setArguments(argumente);
    prozess->setProcessChannelMode(QProcess::ForwardedChannels);
    prozess->setStandardInputFile(QProcess::nullDevice());

    QEventLoop schleife;
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(&frist, &QTimer::timeout, &schleife, &QEventLoop::quit);
    QObject::connect(prozess, &QProcess::finished, &schleife, &QEventLoop::quit);
    // A program that cannot start never emits finished, so this signal has to end the loop; after
    // a crash finished still follows.
    QObject::connect(prozess, &QProcess::errorOccurred, &schleife, [&](QProcess::ProcessError f) {
        if (f == QProcess::FailedToStart) schleife.quit();
    });
    prozess->start();
    // A failure during start() calls quit() before the loop runs, where it has no effect; entering
    // the loop would then wait out the whole time.
    if (prozess->state() == QProcess::NotRunning && prozess->error() == QProcess::FailedToStart) {
        delete prozess;
        return std::nullopt;
    }
    frist.start(wartezeitMs_);
    schleife.exec(QEventLoop::ExcludeUserInputEvents);

    if (prozess->state() != QProcess::NotRunning) {
        // A mail program started in the foreground keeps xdg-email waiting until it closes;
        // the message is with it by now. The process cleans up after itself.
        QObject::connect(prozess, &QProcess::finished, prozess, &QObject::deleteLater);
        return 0;
    }
    std::optional<int> ergebnis;
    // The exit code means something only after a normal exit, so a crash leaves the result empty.
    if (prozess->error() != QProcess::FailedToStart &&
        prozess->exitStatus() == QProcess::NormalExit)
        ergebnis = prozess->exitCode();
    delete prozess;
    return ergebnis;
}

namespace {

// xdg-email passes attachments to some mail programs as one quoted, comma-separated option, and
// reads each path through the shell's echo, which turns backslash sequences into characters.
bool sichererAnhang(const QString& pfad) {
    for (const QChar c : pfad)
        if (c == u'\'' || c == u'"' || c == u',' || c == u'\n' || c == u'\r' || c == u'\\')
            return false;
    return !pfad.isEmpty();
}

} // namespace

QString MailtoAdresse(const Mailnachricht& nachricht) {
    // Everything but the unreserved characters is percent-encoded, so the address holds no
    // character that the shell's echo inside xdg-email would interpret.
    QStringList felder;
    if (!nachricht.betreff.isEmpty())
        felder << QStringLiteral("subject=") +
                      QString::fromLatin1(nachricht.betreff.toUtf8().toPercentEncoding());
    if (!nachricht.text.isEmpty())
        felder << QStringLiteral("body=") +
                      QString::fromLatin1(nachricht.text.toUtf8().toPercentEncoding());
    return QStringLiteral("mailto:?") + felder.join(u'&');
}

std::optional<QStringList> XdgEmailArgumente(const Mailnachricht& nachricht) {
    // Subject and body go in a mailto address of their own making: given as options, xdg-email
    // would pass them through echo, which eats backslashes and cuts the text at "\c".
    QStringList argumente{QStringLiteral("--utf8")};
    for (const QString& anhang : nachricht.anhaenge) {
        const QString pfad = QFileInfo(anhang).absoluteFilePath();
        if (!sichererAnhang(pfad)) return std::nullopt;
        argumente << QStringLiteral("--attach") << pfad;
    }
    argumente << MailtoAdresse(nachricht);
    return argumente;
}

QString TextMailUebermittelt() {
    return QStringLiteral(
        "Die Nachricht wurde dem E-Mail-Programm erfolgreich übermittelt. Falls Ihr "
        "E-Mail-Programm Nachrichten nicht sofort versendet, sondern erst im Postausgang "
        "zwischenspeichert, müssen Sie den Versand in Ihrem E-Mail-Programm noch selbst "
        "auslösen.");
}

QString TextMailFehlgeschlagen() {
    return QStringLiteral("Der E-Mail-Versand wurde abgebrochen oder es ist ein Fehler "
                          "aufgetreten.");
}

bool MailSenden(const Mailnachricht& nachricht, UiPort& ui, Prozessstarter& starter) {
    const std::optional<QStringList> argumente = XdgEmailArgumente(nachricht);
    std::optional<int> ende;
    if (argumente) {
        // The block ends the wait cursor before a message box opens.
        WarteCursor warten(ui);
        ende = starter.ausfuehren(QStringLiteral("xdg-email"), *argumente);
    }
    if (ende && *ende == 0) {
        ui.information(TextMailUebermittelt());
        return true;
    }
    ui.warnung(TextMailFehlgeschlagen());
    return false;
}

} // namespace kreidolin
