#include <QApplication>
#include <cstdio>
#include <cstring>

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
#include "core/ui/DialogEinpassung.h"
#include "core/ui/HilfeTaste.h"
#include "core/ui/QtUiPort.h"

namespace {

const char* const kAufruf =
    "Gebrauch: kreidolin [DOKUMENT.kdl | PAKET.kdusp | ORDNER]\n"
    "\n"
    "Kreidolin zeigt Lerndokumente im Unterricht, deckt ihre Abfragefelder auf, dient als Tafel\n"
    "und führt Dokumente als Übungen aus.\n"
    "\n"
    "  DOKUMENT.kdl  öffnet das Dokument; sein Ordner wird zum Themenordner\n"
    "  PAKET.kdusp   führt das Übungs-Serien-Paket aus\n"
    "  ORDNER        wird zum Themenordner, dessen Dokumente das Menü Themenauswahl anbietet\n"
    "\n"
    "Optionen:\n"
    "  --help        zeigt diese Hilfe\n"
    "  --version     zeigt die Programmversion\n"
    "\n"
    "Dazu die Optionen von Qt, etwa -platform NAME oder -display ANZEIGE.\n"
    "Die Hilfe des Programms: Menü Hilfe > Inhalt, in jedem Fenster F1.\n";

} // namespace

int main(int argc, char** argv) {
    // Answered before a display is needed.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kAufruf, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("Kreidolin " KREIDOLIN_VERSION "\n", stdout);
            return 0;
        }
    }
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
    // F1 and the fitting of tall dialogs, for every window of the run.
    kreidolin::HilfeTaste hilfe(ordner.hilfe, ui);
    app.installEventFilter(&hilfe);
    kreidolin::DialogEinpassung einpassung;
    app.installEventFilter(&einpassung);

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
