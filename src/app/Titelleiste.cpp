/*
 * Builds the title texts from the document and the hidden flag without touching a widget;
 * TForm1::titelleisteAktualisieren() puts them on screen.
 */
#include "app/Titelleiste.h"

#include "core/modell/Dokument.h"

namespace kreidolin {

Titeltexte TitelBerechnen(const Dokument& dok, bool titelVerborgen) {
    Titeltexte t;
    t.fenster = kProgrammTitel;
    if (dok.offen()) t.fenster += QStringLiteral(" - ") + dok.Header.Dateiname;
    // Positions count from 0 but show from 1: position 4 gives "(5) ", and -1 leaves a single
    // space.
    const QString praefix = dok.Listenposition >= 0
                                ? QStringLiteral("(%1) ").arg(dok.Listenposition + 1)
                                : QStringLiteral(" ");
    if (titelVerborgen) {
        t.label = praefix + QLatin1Char('?');
        t.hinweis = QStringLiteral("Titel anzeigen");
    } else {
        t.label = praefix +
                  (dok.Header.titel.isEmpty() ? QStringLiteral("(ohne Titel)") : dok.Header.titel);
        t.hinweis = QStringLiteral("Titel verbergen");
    }
    return t;
}

} // namespace kreidolin
