#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kreidolin {

struct Dokument;
class Prozessstarter;
class UiPort;

// The options of the e-mail dialog, by their index.
enum class Versandoption { NurDokument = 0, MitExe = 1, MitZip = 2 };

// What sending the document needs from its host.
struct DokumentversandDienste {
    // The main window's save question; false when it was cancelled.
    std::function<bool()> speichernNachfrage;
    // The options dialog; nullopt on "Abbrechen".
    std::function<std::optional<Versandoption>()> optionWaehlen;
};

// The installer the option adds from the setup folder (ending in '/'): the file and its line of
// the body, or the error text when it is missing.
struct Setupanhang {
    QString datei;
    QString textzeile;
    QString fehler;
};
Setupanhang SetupanhangSuchen(Versandoption option, const QString& setupOrdner);

// The body completed with the information about the program and its web address.
QString MailtextVervollstaendigen(const QString& anfang, const QString& webadresse);

// Hands the open document (saved first when the user wants), and the installer the chosen
// option adds, to the mail program with the prepared subject and body. True when handed over.
bool DokumentPerMailSenden(const Dokument& dok, const QString& setupOrdner,
                           const QString& webadresse, UiPort& ui, Prozessstarter& starter,
                           const DokumentversandDienste& dienste);

QString TextDokumentUngespeichert();
inline const QString kDokumentMailBetreff = QStringLiteral("Kreidolin-Dokument");
inline const QString kSetupExe = QStringLiteral("setup-Kreidolin450basis.exe");
inline const QString kSetupZip = QStringLiteral("setup-Kreidolin450basis.zip");

} // namespace kreidolin
