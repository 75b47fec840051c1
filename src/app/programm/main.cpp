#include <QApplication>

#include "core/zeichnen/Zusatzschriften.h"
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "app/ui/TForm1.h"
#include "core/dienste/Gebietsschema.h"
#include "core/einstellungen/Arbeitsordner.h"
#include "core/einstellungen/EinstellungsSpeicher.h"
#include "core/einstellungen/KeychainSpeicher.h"
#include "core/ui/QtUiPort.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kreidolin"));
    kreidolin::GebietsschemaEinstellen();
    QApplication::setDesktopFileName(QStringLiteral("de.kreidolin.Kreidolin"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kreidolin/kreidolin.svg")));
    // The stamps' and marks' Wingdings characters; without it they fall back to Unicode.
    kreidolin::ZusatzschriftenRegistrieren();

    // Qt's own dialogs speak German like the rest of the program.
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);

    // "--quit-after-show" ends the program once the main window has been painted after its
    // first activation; it measures start-up.
    QStringList argumente = QApplication::arguments().mid(1);
    const bool beendenNachAnzeige = argumente.removeAll(QStringLiteral("--quit-after-show")) > 0;

    kreidolin::QtUiPort ui;
    kreidolin::KeychainSpeicher geheim;
    const kreidolin::Arbeitsordner ordner =
        kreidolin::ArbeitsordnerDesProgramms(QApplication::applicationDirPath());
    kreidolin::ArbeitsordnerAnlegen(ordner);

    kreidolin::TForm1 form({ui, geheim, ordner, kreidolin::StandardEinstellungsDatei(), argumente,
                            QStringLiteral(KREIDOLIN_VERSION)});
    if (form.startAbgebrochen()) return 0;
    ui.setHauptfenster(&form);
    if (beendenNachAnzeige)
        // exit() rather than quit(): quitting closes the windows, and closing asks questions.
        QObject::connect(
            &form, &kreidolin::TForm1::erstmalsGezeichnet, &app, [] { QCoreApplication::exit(0); },
            Qt::QueuedConnection);
    form.show();
    return QApplication::exec();
}
