#include "FuzzHilfen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QThreadPool>
#include <cstdlib>
#include <unistd.h>

namespace kreidolin::fuzz {

namespace {

// Qt's notes about fonts and the platform would drown libFuzzer's own output.
void still(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

void QtStarten() {
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(still);
    static int argc = 1;
    static char name[] = "kreidolin-fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    // One pool thread keeps the scene's drawing on the fuzzed thread: a drawing thread would
    // hold Qt's per-thread font caches past every input, which the leak check takes for leaks.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

QString AlsDatei(const uint8_t* daten, size_t groesse, const QString& endung) {
    const QString pfad = QDir::temp().filePath(
        QStringLiteral("kreidolin-fuzz-%1%2").arg(qint64(getpid())).arg(endung));
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    if (datei.write(reinterpret_cast<const char*>(daten), qint64(groesse)) != qint64(groesse))
        std::abort();
    return pfad;
}

} // namespace kreidolin::fuzz
