/*
 * Checks communication settings before they are taken over: KommunikationOk validates folder and
 * channel name, then calls Zugriffstest, which tries out the folder by creating and deleting a
 * file.
 */
#include "network/Kommunikationstest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/dienste/UiPort.h"
#include "network/Netzkanal.h"

namespace kreidolin {

bool Zugriffstest(const Kommunikationswahl& w, bool meldenBeiErfolg, UiPort& ui) {
    if (w.verfahren == 1) {
        if (meldenBeiErfolg)
            ui.information(QStringLiteral(
                "Aufgrund Mailslot-Kommunikation kein Datei-Zugriffstest erforderlich."));
        return true;
    }
    // Adjusted here as well, so the test also works for a caller that has not gone through
    // KommunikationOk.
    const QString ordner = OrdnerMitTrenner(w.ordner);
    bool ok = false;
    // Bounded: a folder full of test files is not worth a hang.
    for (int i = 1; i <= 100000; ++i) {
        const QString pfad = ordner + QStringLiteral("AVXZ_%1").arg(i);
        // A link whose target is gone does not count as existing, so links are asked for
        // separately. With AVXZ_1 and AVXZ_2 taken, AVXZ_3 is tried.
        if (QFileInfo::exists(pfad) || QFileInfo(pfad).isSymLink()) continue;
        QFile f(pfad);
        // NewOnly makes the open fail rather than overwrite a file that appeared since the check.
        if (f.open(QIODevice::NewOnly | QIODevice::WriteOnly)) {
            f.close();
            // Closed first because Windows does not delete an open file; the test passes only if
            // deleting works too.
            ok = QFile::remove(pfad);
        }
        // The first free name decides, whether it worked or not.
        break;
    }
    if (!ok)
        ui.warnung(QStringLiteral(
                       "Sie verfügen nicht über ausreichende Zugriffsrechte für den angegebenen "
                       "Kommunikationsordner. Für diesen Ordner (%1) benötigen Sie Lese- und "
                       "Schreibzugriffsrechte. \r\n\r\nSetzen Sie die nötigen Zugriffsrechte oder "
                       "wählen Sie unter dem Menüpunkt \"Optionen / Kommunikationsordner...\" ein "
                       "anderes Verzeichnis aus. Wenden Sie sich ggf. an Ihren "
                       "Netzwerkadministrator.")
                       .arg(ordner));
    else if (meldenBeiErfolg)
        ui.information(QStringLiteral("Test für Lese- und Schreibzugriff erfolgreich."));
    return ok;
}

bool KommunikationOk(Kommunikationswahl& w, UiPort& ui, bool& uebernehmen) {
    uebernehmen = false;
    w.ordner = OrdnerMitTrenner(w.ordner);
    if (!QFileInfo(w.ordner).isDir()) {
        ui.fehler(QStringLiteral("Der angegebene Ordner ist ungültig."));
        return false;
    }
    const QString kanalFehler = KanalnameFehler(w.kanal);
    if (!kanalFehler.isEmpty()) {
        ui.fehler(kanalFehler);
        return false;
    }
    const bool bestanden = Zugriffstest(w, false, ui);
    // Set even when the test failed: the values are kept although the dialog stays open. The
    // earlier returns leave it false.
    uebernehmen = true;
    return bestanden;
}

} // namespace kreidolin
