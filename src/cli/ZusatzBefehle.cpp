/*
 * Three small commands that each read one file and print or pass on its contents: a document's
 * properties, a note as text or JSON, and a document sent by mail. Each checks its arguments first
 * and returns kGebrauchZeigen when they don't fit, then reads the file and returns 1 if that
 * fails. The mail command is a dry run by default: the same sending routine works with a starter
 * that prints the call and a port that holds back the success message.
 */
#include "cli/ZusatzBefehle.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextDocument>
#include <cstdio>

#include "cli/KonsolenUiPort.h"
#include "core/datei/DokumentDatei.h"
#include "core/datei/IniDatei.h"
#include "core/datei/RtfLeser.h"
#include "core/dienste/DateiMeldungen.h"
#include "core/dienste/Mailversand.h"
#include "core/einstellungen/Arbeitsordner.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/einstellungen/ZentraleVorgaben.h"
#include "properties/Dokumenteigenschaften.h"
#include "tools/Dokumentversand.h"
#include "tools/Notizdatei.h"

namespace kreidolin {

namespace {

// Writes by length and adds no line break, so callers supply their own.
void ausgeben(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
}

// Reads with the plain DokumentDienste, as these commands need the data but build no scene.
bool dokumentLesen(Dokument& dok, const QString& pfad, KonsolenUiPort& ui) {
    DokumentDienste umgebung;
    return DokumentLesen(dok, pfad, false, 0, ui, umgebung);
}

// Prints what would be started instead of starting it.
class AnzeigeStarter : public Prozessstarter {
public:
    std::optional<int> ausfuehren(const QString& programm, const QStringList& argumente) override {
        QJsonObject j;
        j[QStringLiteral("programm")] = programm;
        j[QStringLiteral("argumente")] = QJsonArray::fromStringList(argumente);
        ausgeben(QString::fromUtf8(QJsonDocument(j).toJson(QJsonDocument::Indented)));
        // Reports exit code 0, as if the program had run well, so that the sending routine carries
        // on along its normal path.
        return 0;
    }
};

// Without --senden nothing reaches a mail program, so its success is not reported either.
class ProbelaufUiPort : public KonsolenUiPort {
public:
    void information(const QString& text) override {
        // Recognised by comparing the whole text, so the message must come from
        // TextMailUebermittelt() on both sides. Everything else goes to the console as usual.
        if (text != TextMailUebermittelt()) KonsolenUiPort::information(text);
    }
};

QJsonObject formatJson(const RtfZeichenformat& f) {
    QJsonObject j;
    j[QStringLiteral("schrift")] = f.schrift;
    j[QStringLiteral("punkte")] = f.punkte;
    j[QStringLiteral("fett")] = f.fett;
    j[QStringLiteral("kursiv")] = f.kursiv;
    j[QStringLiteral("unterstrichen")] = f.unterstrichen;
    // An automatic colour becomes JSON null, which keeps it apart from a run that is expressly
    // given a colour number.
    j[QStringLiteral("farbe")] = f.automatischeFarbe ? QJsonValue() : QJsonValue(qint64(f.farbe));
    return j;
}

} // namespace

int EigenschaftenBefehl(const QStringList& args, KonsolenUiPort& ui) {
    if (args.size() != 1 || args[0].startsWith(QLatin1String("--"))) return kGebrauchZeigen;
    Dokument dok;
    if (!dokumentLesen(dok, args[0], ui)) return 1;
    const Dokumenteigenschaften e = EigenschaftenErmitteln(dok);
    // Every property takes one line of output. Line breaks in the remark are therefore replaced,
    // so "A\r\nB" is printed as "A / B". The kinds are looked up with value(), which gives an
    // empty text instead of failing when a document holds an index outside the list.
    const std::pair<const char*, QString> zeilen[] = {
        {"Datei:", e.datei},
        {"Ordner:", e.ordner},
        {"Größe:", e.groesse},
        {"Geändert am:", e.datum},
        {"Dokumententyp:", e.dokTyp},
        {"Titel:", e.titel},
        {"Autor:", e.autor},
        {"Bemerkung:", QString(e.bemerkung).replace(QLatin1String("\r\n"), QLatin1String(" / "))},
        {"Nummerierung:", NummerierungTexte().value(e.numArt)},
        {"Geordnet:", GeordnetTexte().value(e.geordnetArt)},
        {"Passwort für Bildexport:", e.passwort},
        {"Logo:", dok.Header.ABLogo.isNull() ? QStringLiteral("-")
                                             : QStringLiteral("%1 x %2")
                                                   .arg(dok.Header.ABLogo.width())
                                                   .arg(dok.Header.ABLogo.height())},
        {"Größe des Logos:", e.logoGroesse},
        {"Ausrichtung des Logos:", AusrichtungTexte().value(e.logoAusricht)},
        {"Fußzeile:", e.fusszeile},
        {"Ausrichtung der Fußzeile:", AusrichtungTexte().value(e.fusszeileAusricht)}};
    for (const auto& [titel, wert] : zeilen)
        ausgeben(QString::fromUtf8(titel) + u' ' + wert + u'\n');
    return 0;
}

int NotizBefehl(const QStringList& args, KonsolenUiPort& ui) {
    QString pfad;
    bool json = false;
    // The switch and the path may come in either order; a second path or an unknown switch ends in
    // the usage.
    for (const QString& a : args) {
        if (a == QLatin1String("--json"))
            json = true;
        else if (pfad.isEmpty() && !a.startsWith(QLatin1String("--")))
            pfad = a;
        else
            return kGebrauchZeigen;
    }
    if (pfad.isEmpty()) return kGebrauchZeigen;
    QTextDocument notiz;
    if (!NotizAusDateiLesen(pfad, notiz, ui)) return 1;
    if (!json) {
        ausgeben(notiz.toPlainText() + u'\n');
        return 0;
    }
    // The note read back as RTF, so that plain text and RTF files show the same form.
    const RtfText text = RtfLesen(RtfAusTextDokument(notiz));
    QJsonArray absaetze;
    // Each paragraph becomes an object with its alignment and its runs in reading order. A
    // paragraph with one bold word in the middle, read as three runs, gives three entries, each
    // with its full format beside its text.
    for (const RtfAbsatz& a : text.absaetze) {
        QJsonArray laeufe;
        for (const RtfLauf& l : a.laeufe) {
            QJsonObject j = formatJson(l.format);
            j[QStringLiteral("text")] = l.text;
            laeufe.append(j);
        }
        QJsonObject j;
        j[QStringLiteral("ausrichtung")] =
            a.ausrichtung == RtfAusrichtung::Zentriert ? QStringLiteral("mittig")
            : a.ausrichtung == RtfAusrichtung::Rechts  ? QStringLiteral("rechts")
                                                       : QStringLiteral("links");
        j[QStringLiteral("laeufe")] = laeufe;
        absaetze.append(j);
    }
    ausgeben(QString::fromUtf8(QJsonDocument(absaetze).toJson(QJsonDocument::Indented)));
    return 0;
}

int MailBefehl(const QStringList& args, KonsolenUiPort& ui) {
    QString pfad;
    int option = 0;
    bool senden = false;
    const Arbeitsordner ordner = ArbeitsordnerDesProgramms(QCoreApplication::applicationDirPath());
    // The program's own setup folder holds unless --setup names another. The central defaults
    // below are read from the program's configuration in either case.
    QString setup = ordner.setup;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--option") && i + 1 < args.size()) {
            bool ok = false;
            option = args[++i].toInt(&ok);
            // The range must be checked here, because the number is later cast to Versandoption as
            // it stands. A wrong value gets its own message and exit 1 instead of the usage.
            if (!ok || option < 0 || option > 2) {
                ui.schreibe(QStringLiteral("Ungültige Option: %1").arg(args[i]));
                return 1;
            }
        } else if (args[i] == QLatin1String("--setup") && i + 1 < args.size()) {
            setup = MitSchraegstrich(args[++i]);
        } else if (args[i] == QLatin1String("--senden")) {
            senden = true;
        } else if (pfad.isEmpty() && !args[i].startsWith(QLatin1String("--"))) {
            pfad = args[i];
        } else {
            return kGebrauchZeigen;
        }
    }
    if (pfad.isEmpty()) return kGebrauchZeigen;
    Dokument dok;
    if (!dokumentLesen(dok, pfad, ui)) return 1;
    // These settings only serve as the target for the central defaults; of the result just the web
    // address is used.
    Einstellungen einst;
    const ZentraleWerte zentral =
        ZentraleVorgabenAnwenden(einst, IniDatei::lesen(ordner.configIni));
    // The option is asked once: a missing installer ends here instead of asking again.
    bool gefragt = false;
    DokumentversandDienste d;
    // Nobody can be asked here, so the question about saving is always answered with yes.
    d.speichernNachfrage = [] { return true; };
    d.optionWaehlen = [&]() -> std::optional<Versandoption> {
        // The first call hands out the chosen option, a later one nullopt, which ends the asking.
        // The lambda refers to gefragt and option on this stack, so d must not be used beyond this
        // call.
        if (gefragt) return std::nullopt;
        gefragt = true;
        return Versandoption(option);
    };
    // Both ways run the same routine with the same answers; only starter and port differ. A change
    // to the sending therefore shows in the dry run too.
    if (senden) {
        QProzessstarter echt;
        return DokumentPerMailSenden(dok, setup, zentral.Webadresse, ui, echt, d) ? 0 : 1;
    }
    AnzeigeStarter anzeige;
    ProbelaufUiPort probe;
    return DokumentPerMailSenden(dok, setup, zentral.Webadresse, probe, anzeige, d) ? 0 : 1;
}

} // namespace kreidolin
