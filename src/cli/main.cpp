/*
 * Runs the command-line tool: main takes the first argument as the command, befehlAusfuehren picks
 * its function, and the function's return value becomes the exit status. The simple document
 * commands are written here and share lesen, while the others live in their own modules; all of
 * them get the arguments without the command name and the same KonsolenUiPort for messages.
 * Results go to stdout and usage errors to stderr. The dispatched commands, --help and --version
 * end in ausgabeAbschliessen, because a failed write may only show when the buffer is flushed.
 */
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstdio>

#include "cli/ArbeitsblattBefehl.h"
#include "cli/BestenlisteBefehl.h"
#include "cli/BlattBefehl.h"
#include "cli/KonsolenUiPort.h"
#include "cli/PaketBefehl.h"
#include "cli/RenderBefehl.h"
#include "cli/SerienBefehl.h"
#include "cli/TafelBefehl.h"
#include "cli/UebungBefehl.h"
#include "cli/ZusatzBefehle.h"
#include "core/datei/DokumentDatei.h"
#include "core/datei/DokumentJson.h"
#include "core/datei/SicheresSchreiben.h"
#include "core/dienste/DateiMeldungen.h"
#include "core/dienste/Gebietsschema.h"
#include "exercise/Serienpaket.h"

using namespace kreidolin;

namespace {

// Printed to stderr by gebrauch() and to stdout by --help, where kBefehle follows it. The text is
// kept by hand, so a command added to befehlAusfuehren needs its line here too.
const char* const kGebrauch =
    "Gebrauch:\n"
    "  kreidolin-tool info DATEI.kdl\n"
    "  kreidolin-tool dump DATEI.kdl [--offset N] [--embed-pictures]\n"
    "  kreidolin-tool dump DATEI.kdl --laid-out BxH\n"
    "  kreidolin-tool build QUELLE.json ZIEL.kdl\n"
    "  kreidolin-tool render DATEI.kdl ZIEL.png [--size BxH] [--zoom STUFE]\n"
    "      [--uncover] [--question N] [--layers 0123] [--numbering 0|1|2]\n"
    "  kreidolin-tool uebung DATEI.kdl [--option NAME=WERT ...] [--seed N]\n"
    "      (--solve | --script SKRIPT.json)\n"
    "  kreidolin-tool uebung PAKET.kdusp [--seed N] [--name NAME]\n"
    "      (--solve | --script SKRIPT.json)\n"
    "  kreidolin-tool paket ORDNER ZIEL.kdusp [--titel T] [--info I] [--modus 0|1|2]\n"
    "      [--gewichtung N] [--minuten N]\n"
    "  kreidolin-tool paket --liste PAKET.kdusp\n"
    "  kreidolin-tool bestenliste DATEI.hsc [--json]\n"
    "  kreidolin-tool arbeitsblatt DATEI.kdl ZIEL.(emf|wmf|svg|pdf|png) [Optionen]\n"
    "  kreidolin-tool blatt ART ANZAHL ZIEL.png [--size BxH] [--linienfarbe RRGGBB]\n"
    "      [--hintergrund RRGGBB]\n"
    "  kreidolin-tool eigenschaften DATEI.kdl\n"
    "  kreidolin-tool notiz DATEI [--json]\n"
    "  kreidolin-tool mail DATEI.kdl [--option 0|1|2] [--setup ORDNER] [--senden]\n"
    "  kreidolin-tool tafel DATEI.kdl ZIEL.png [--size BxH] --script TAFEL.json\n";

// One line per command for --help.
const char* const kBefehle =
    "\nBefehle:\n"
    "  info         nennt Format, Titel, Dokumenttyp und Zahl der Objekte eines Dokuments\n"
    "  dump         gibt ein Dokument als JSON aus (--laid-out: angeordnet für eine Fenstergröße)\n"
    "  build        schreibt ein Dokument aus einer JSON-Quelle\n"
    "  render       zeichnet die Lernansicht eines Dokuments in eine PNG-Datei\n"
    "  arbeitsblatt erstellt ein Arbeitsblatt eines Dokuments als EMF, WMF, SVG, PDF oder PNG\n"
    "  uebung       führt eine Übung oder ein Übungs-Serien-Paket ohne Fenster aus (JSON-Ausgabe)\n"
    "  paket        schreibt ein Übungs-Serien-Paket aus einem Ordner (--liste: zeigt seinen "
    "Inhalt)\n"
    "  bestenliste  gibt eine Bestenliste aus, wie das Fenster sie exportiert (--json: als JSON)\n"
    "  blatt        zeichnet ein liniertes Tafelblatt in eine PNG-Datei\n"
    "  tafel        zeichnet nach einem Skript auf der Tafel eines Dokuments und speichert die\n"
    "               Ansicht als PNG-Datei (JSON-Ausgabe)\n"
    "  eigenschaften  zeigt, was das Fenster Dokumenteigenschaften zu einem Dokument nennt\n"
    "  notiz        liest eine Text- oder RTF-Datei, wie die Notizbox sie einliest (--json)\n"
    "  mail         stellt die Nachricht zusammen, mit der ein Dokument per E-Mail geht\n"
    "               (--senden: übergibt sie dem Mailprogramm)\n"
    "\nOptionen:\n"
    "  --help       zeigt diese Hilfe\n"
    "  --version    zeigt die Programmversion\n"
    "\nBeendigungsstatus: 0 bei Erfolg, 1 bei falscher Eingabe, 2 wenn das Dokument nicht\n"
    "gelesen werden kann (uebung).\n";

// Writes by length, so a zero byte would not cut the text short. The result of fwrite is not
// looked at here: a failure sets the stream's error flag, which ausgabeAbschliessen checks at the
// end.
void ausgeben(const QByteArray& text) {
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
}

// stderr carries the program's own messages only; Qt's notes about the platform stay out of it.
void qtMeldung(QtMsgType art, const QMessageLogContext&, const QString& text) {
    // Debug, info and warning messages are dropped. After a fatal message Qt ends the program once
    // this handler returns, so the text has to be printed here.
    if (art == QtCriticalMsg || art == QtFatalMsg) {
        const QByteArray utf8 = text.toUtf8();
        std::fprintf(stderr, "%s\n", utf8.constData());
    }
}

// Returns the status for wrong input, so a command can print the usage and leave with a single
// return statement.
int gebrauch() {
    std::fputs(kGebrauch, stderr);
    return 1;
}

// Reads the document as opening it in the program does.
bool lesen(Dokument& dok, const QString& pfad, qint64 offset, KonsolenUiPort& ui, QString& magic) {
    // The default services do nothing, so reading triggers no window work, and the pictures are
    // held to the standard memory limit.
    DokumentDienste umgebung;
    if (!DokumentLesen(dok, pfad, false, offset, ui, umgebung)) return false;
    // The magic comes from a second, header-only read at the same offset. If that one fails, magic
    // keeps the caller's value and the document still counts as read.
    if (const auto kopf = KopfLesen(pfad, offset)) magic = kopf->magic;
    return true;
}

int info(const QStringList& args, KonsolenUiPort& ui) {
    if (args.size() != 1) return gebrauch();
    Dokument dok;
    QString magic;
    if (!lesen(dok, args[0], 0, ui, magic)) return 1;
    // A title made only of blanks counts as missing. Any other title is printed as stored, with
    // its outer blanks.
    const QString titel =
        dok.Header.titel.trimmed().isEmpty() ? QStringLiteral("(ohne Titel)") : dok.Header.titel;
    ausgeben(QStringLiteral("Format: %1\nTitel: %2\nDokumenttyp: %3\nObjekte: %4\n")
                 .arg(magic, titel, DokTypName(dok.Header))
                 .arg(dok.Objekte.size())
                 .toUtf8());
    return 0;
}

// Options and the path may come in any order. For "a.kdl --offset 512" the loop takes the path
// first, then the option, and ++i steps over 512 so that it is not taken for a second path.
int dump(const QStringList& args, KonsolenUiPort& ui) {
    QString pfad;
    qint64 offset = 0;
    BildForm form = BildForm::NurHash;
    for (int i = 0; i < args.size(); ++i) {
        // When --offset is the last argument, this test fails and the path test refuses the
        // leading "--", so the usage is shown.
        if (args[i] == QLatin1String("--offset") && i + 1 < args.size()) {
            bool ok = false;
            offset = args[++i].toLongLong(&ok);
            // toLongLong gives 0 for text that is no number, and only ok tells that apart from a
            // real 0.
            if (!ok || offset < 0) {
                ui.schreibe(QStringLiteral("Ungültiger Offset: %1").arg(args[i]));
                return 1;
            }
        } else if (args[i] == QLatin1String("--embed-pictures")) {
            form = BildForm::Eingebettet;
        } else if (pfad.isEmpty() && !args[i].startsWith(QLatin1String("--"))) {
            pfad = args[i];
        } else {
            return gebrauch();
        }
    }
    // Options alone are not enough: "--offset 0" without a file gets through the loop with an
    // empty path.
    if (pfad.isEmpty()) return gebrauch();
    Dokument dok;
    QString magic;
    if (!lesen(dok, pfad, offset, ui, magic)) return 1;
    ausgeben(QJsonDocument(DokumentNachJson(dok, magic, form)).toJson(QJsonDocument::Indented));
    return 0;
}

// Goes from JSON text to a Dokument in memory and from there to the target file. The target is not
// touched until the source has been parsed and converted without an error.
int build(const QStringList& args, KonsolenUiPort& ui) {
    if (args.size() != 2) return gebrauch();
    QFile quelle(args[0]);
    if (!quelle.open(QIODevice::ReadOnly)) {
        ui.schreibe(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(args[0]));
        return 1;
    }
    QJsonParseError fehlerJson;
    const QJsonDocument json = QJsonDocument::fromJson(quelle.readAll(), &fehlerJson);
    // A top-level array is valid JSON but is refused as well, since DokumentAusJson takes an
    // object.
    if (json.isNull() || !json.isObject()) {
        ui.schreibe(QStringLiteral("%1: kein gültiges JSON-Dokument (%2, Zeichen %3)")
                        .arg(args[0], fehlerJson.errorString())
                        .arg(fehlerJson.offset));
        return 1;
    }
    Dokument dok;
    QString fehler;
    // The folder of the JSON file is passed along as an absolute path, so it does not depend on
    // the directory the tool was started in.
    if (!DokumentAusJson(json.object(), QFileInfo(args[0]).absolutePath(), dok, ui, fehler)) {
        ui.schreibe(QStringLiteral("%1: %2").arg(args[0], fehler));
        return 1;
    }
    DokumentDienste umgebung;
    return DokumentSchreiben(dok, args[1], true, ui, umgebung) ? 0 : 1;
}

// Compares the names exactly, including case. What a branch returns is the exit status, apart from
// kGebrauchZeigen, which is translated below.
int befehlAusfuehren(const QString& befehl, const QStringList& args, KonsolenUiPort& ui) {
    if (befehl == QLatin1String("info")) return info(args, ui);
    // --laid-out may stand anywhere among the arguments and hands the whole list to another
    // parser; dump() itself would answer it with the usage.
    if (befehl == QLatin1String("dump"))
        return args.contains(QLatin1String("--laid-out")) ? DumpAngeordnetBefehl(args, ui)
                                                          : dump(args, ui);
    if (befehl == QLatin1String("render")) return RenderBefehl(args, ui);
    if (befehl == QLatin1String("arbeitsblatt")) return ArbeitsblattBefehl(args, ui);
    if (befehl == QLatin1String("build")) return build(args, ui);
    // The first argument decides between package and single exercise, so it must be the file. The
    // empty check comes first because args[0] on an empty list is invalid.
    if (befehl == QLatin1String("uebung"))
        return !args.isEmpty() && IstSerienpaket(args[0]) ? SerienBefehl(args, ui)
                                                          : UebungBefehl(args, ui);
    if (befehl == QLatin1String("paket")) return PaketBefehl(args, ui);
    if (befehl == QLatin1String("bestenliste")) return BestenlisteBefehl(args, ui);
    if (befehl == QLatin1String("blatt")) return BlattBefehl(args, ui);
    if (befehl == QLatin1String("tafel")) return TafelBefehl(args, ui);
    using Befehl = int (*)(const QStringList&, KonsolenUiPort&);
    // These commands share one signature and report wrong arguments by return value, as they
    // cannot reach gebrauch() in this file.
    const std::pair<const char*, Befehl> zusatz[] = {
        {"eigenschaften", EigenschaftenBefehl}, {"notiz", NotizBefehl}, {"mail", MailBefehl}};
    for (const auto& [name, ausfuehren] : zusatz)
        if (befehl == QLatin1String(name)) {
            const int ende = ausfuehren(args, ui);
            // Turns -1 into the usage text and status 1; passed on as it is, a shell would see
            // 255.
            return ende == kGebrauchZeigen ? gebrauch() : ende;
        }
    return gebrauch();
}

// Output sent into a file on a full disk is lost in the buffer: a command that printed it is
// not done until the output is out.
int ausgabeAbschliessen(int ergebnis, KonsolenUiPort& ui) {
    // Both checks are needed: fflush reports a failure of the last bytes, ferror one that happened
    // earlier, when a full buffer was written out during the command.
    const bool geschrieben = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (geschrieben) return ergebnis;
    QString text = QStringLiteral("Die Ausgabe kann nicht geschrieben werden.");
    if (UrsacheAmDateiende(fileno(stdout)) == Schreibergebnis::KeinPlatz)
        text += QLatin1Char(' ') + QString::fromUtf16(kTextKeinPlatz);
    ui.schreibe(text);
    // A command's own failure status survives, so 2 stays 2, and only a success turns into 1.
    return ergebnis == 0 ? 1 : ergebnis;
}

} // namespace

// The order matters: the platform is chosen and the message handler installed before
// QGuiApplication is constructed, because the constructor loads the platform plugin and may
// already log. A platform set by the caller is kept.
int main(int argc, char** argv) {
    // Fonts are measured, so a GUI application is needed; it never shows a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(qtMeldung);
    QGuiApplication app(argc, argv);
    kreidolin::GebietsschemaEinstellen();
    // Taken from the application, not from argv, so options that Qt handles itself are already
    // removed. mid(1) drops the program name.
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) return gebrauch();
    // Removing the command makes args[0] the first argument of the command itself.
    const QString befehl = args.takeFirst();
    KonsolenUiPort ui;
    if (befehl == QLatin1String("--help")) {
        std::fputs(kGebrauch, stdout);
        std::fputs(kBefehle, stdout);
        return ausgabeAbschliessen(0, ui);
    }
    if (befehl == QLatin1String("--version")) {
        std::fputs("kreidolin-tool " KREIDOLIN_VERSION "\n", stdout);
        return ausgabeAbschliessen(0, ui);
    }
    // The command runs to its end before ausgabeAbschliessen is entered, so the flush covers all
    // it printed.
    return ausgabeAbschliessen(befehlAusfuehren(befehl, args, ui), ui);
}
