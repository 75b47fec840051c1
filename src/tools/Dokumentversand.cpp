/*
 * Sends the open document by e-mail, on request together with an installer for the program.
 * DokumentPerMailSenden() has the document saved, asks for the sending option, lets
 * SetupanhangSuchen() find the matching file and passes the finished message to MailSenden(). The
 * dialogs for saving and choosing come in as callbacks, so the sequence here contains no window of
 * its own.
 */
#include "tools/Dokumentversand.h"

#include <QDir>
#include <QFileInfo>

#include "core/dienste/Mailversand.h"
#include "core/dienste/UiPort.h"
#include "core/modell/Dokument.h"

namespace kreidolin {

namespace {

const QString kZeilenende = QStringLiteral("\r\n");

bool istDatei(const QString& pfad) {
    return QFileInfo(pfad).isFile();
}

} // namespace

QString TextDokumentUngespeichert() {
    return QStringLiteral("Das aktuelle Dokument muss zunächst gespeichert werden, um es per "
                          "E-Mail zu versenden.");
}

// The result has three forms: all fields empty when no installer is wanted, datei with textzeile
// when one was found, or only fehler when it was not. Callers must look at fehler first, since an
// empty datei alone does not mean failure.
Setupanhang SetupanhangSuchen(Versandoption option, const QString& setupOrdner) {
    Setupanhang a;
    if (option == Versandoption::NurDokument) return a;
    const bool exe = option == Versandoption::MitExe;
    const QString name = exe ? kSetupExe : kSetupZip;
    // Folder and name are simply joined, so setupOrdner has to end with a separator.
    if (istDatei(setupOrdner + name)) {
        a.datei = setupOrdner + name;
        a.textzeile = QStringLiteral("Kreidolin-Basissystem: ") + name + kZeilenende;
        return a;
    }
    // Only the exe option accepts a substitute; a missing zip file goes straight to the error with
    // its hint.
    if (exe) {
        // Another version of the installer will do; the first by name, as the folder sorts.
        const QStringList andere = QDir(setupOrdner)
                                       .entryList({QStringLiteral("setup-Kreidolin*.exe")},
                                                  QDir::Files, QDir::Name | QDir::IgnoreCase);
        // Case is ignored in the order, so "setup-Kreidolina.exe" comes before
        // "setup-KreidolinB.exe" and is the one attached.
        if (!andere.isEmpty()) {
            a.datei = setupOrdner + andere.first();
            a.textzeile = QStringLiteral("Setup-Programmdatei: ") + andere.first() + kZeilenende;
            return a;
        }
        a.fehler = QStringLiteral("Datei \"%1%2\" (Setup für das Kreidolin-Basissystem) nicht "
                                  "gefunden.")
                       .arg(setupOrdner, name);
        return a;
    }
    // arg() applies to the first literal only, and the hint is appended afterwards. Passing both
    // values in one call fills the places in a single pass, so a "%2" inside the folder name is
    // left alone.
    a.fehler = QStringLiteral("Datei \"%1%2\" (Setup für das Kreidolin-Basissystem als Zip-Datei) "
                              "nicht gefunden.\r\n")
                   .arg(setupOrdner, name) +
               QStringLiteral("Hinweis: Mit einem Zip-Programm können Sie die fehlende Zip-Datei "
                              "aus der Datei \"") +
               kSetupExe + QStringLiteral("\" selbst erzeugen ") +
               QStringLiteral("und danach diese Funktion erneut ausführen.");
    return a;
}

// Puts the fixed information block below the given beginning. That text must already end with a
// line break, as the one added here produces the blank line between them.
QString MailtextVervollstaendigen(const QString& anfang, const QString& webadresse) {
    return anfang + kZeilenende + QStringLiteral("- Information -") + kZeilenende +
           QStringLiteral("Kreidolin ist ein Autorensystem für digitale Lern- und "
                          "Übungseinheiten. ") +
           kZeilenende +
           QStringLiteral("Zum Öffnen von Kreidolin-Themendokumenten wird das Basissystem (liegt "
                          "allen Themenpaketen kostenlos bei) ") +
           QStringLiteral("oder das Autorensystem benötigt. ") + kZeilenende +
           QStringLiteral("Weitere Informationen im Internet unter: ") + kZeilenende + webadresse +
           kZeilenende;
}

bool DokumentPerMailSenden(const Dokument& dok, const QString& setupOrdner,
                           const QString& webadresse, UiPort& ui, Prozessstarter& starter,
                           const DokumentversandDienste& dienste) {
    // The question about saving comes before the test of the file name. dok is a reference, so a
    // name the document receives while being saved is already seen below. A refusal ends the
    // sending without a message.
    if (!dienste.speichernNachfrage()) return false;
    if (dok.Header.Dateiname.isEmpty()) {
        ui.information(TextDokumentUngespeichert());
        return false;
    }
    Mailnachricht n;
    n.betreff = kDokumentMailBetreff;
    // The document is always the first attachment; an installer follows it.
    n.anhaenge << dok.Header.Dateiname;
    QString text = QStringLiteral("Kreidolin-Themendokument: ") +
                   QFileInfo(dok.Header.Dateiname).fileName() + kZeilenende;
    // The dialog opens again until the option's installer is found or the user cancels.
    for (;;) {
        const std::optional<Versandoption> option = dienste.optionWaehlen();
        if (!option) return false;
        const Setupanhang setup = SetupanhangSuchen(*option, setupOrdner);
        if (!setup.fehler.isEmpty()) {
            ui.fehler(setup.fehler);
            // Nothing has been added to the message at this point, so a failed choice leaves no
            // attachment or text line behind for the next round.
            continue;
        }
        // Empty here means that only the document was asked for, as errors have been dealt with
        // above.
        if (!setup.datei.isEmpty()) {
            n.anhaenge << setup.datei;
            text += setup.textzeile;
        }
        break;
    }
    n.text = MailtextVervollstaendigen(text, webadresse);
    // True or false is whatever MailSenden() reports; the earlier exits return false before a
    // message is handed over.
    return MailSenden(n, ui, starter);
}

} // namespace kreidolin
