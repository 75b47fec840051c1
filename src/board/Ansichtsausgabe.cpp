/*
 * Checks picture file extensions and sends the board's view to a file or to the clipboard.
 * Everything the user sees goes through `UiPort`.
 */
#include "board/Ansichtsausgabe.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

#include "core/datei/Bilddatei.h"
#include "core/dienste/UiPort.h"

namespace kreidolin {

bool TafelbildEndungErlaubt(const QString& pfad) {
    // `suffix()` is the text after the last dot, so "a.b.PNG" gives "png" and a name without a dot
    // is refused.
    const QString endung = QFileInfo(pfad).suffix().toLower();
    return endung == u"bmp" || endung == u"png" || endung == u"jpg";
}

bool BildblattEndungErlaubt(const QString& pfad) {
    const QString endung = QFileInfo(pfad).suffix().toLower();
    return endung == u"bmp" || endung == u"png" || IstJpegEndung(endung);
}

bool AnsichtExportieren(const QImage& ansicht, UiPort& ui) {
    const std::optional<QString> pfad = ui.dateiSpeichernWaehlen(
        kAnsichtSpeichernTitel, kAnsichtSpeichernFilter, QStringLiteral("png"), QString());
    if (!pfad) return false;
    // The filter also offers all files, so the name needs checking after the dialog.
    if (!TafelbildEndungErlaubt(*pfad)) {
        ui.fehler(
            QStringLiteral("Speichern fehlgeschlagen wegen ungültiger Dateinamenserweiterung."));
        return false;
    }
    return BildSpeichern(ansicht, *pfad, ui);
}

void AnsichtKopieren(const QImage& ansicht, UiPort& ui) {
    ui.warteCursor(true);
    QGuiApplication::clipboard()->setImage(ansicht);
    ui.warten(100, true);
    // Ends the wait cursor begun above; the two calls must stay paired.
    ui.warteCursor(false);
}

} // namespace kreidolin
