/*
 * Checks the command line and the complete script first, then lets a Tafelsitzung open the
 * document and carry out the actions in order. The resulting view goes to the picture file and the
 * session's report to stdout.
 */
#include "cli/TafelBefehl.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QRegularExpression>
#include <cstdio>

#include "cli/KonsolenUiPort.h"
#include "cli/Tafelskript.h"
#include "cli/Uebungsskript.h"
#include "core/datei/Bilddatei.h"
#include "core/einstellungen/Arbeitsordner.h"
#include "core/einstellungen/Einstellungen.h"

namespace kreidolin {

namespace {

const char* const kGebrauch =
    "Gebrauch: kreidolin-tool tafel DATEI.kdl ZIEL.png [--size BxH] --script TAFEL.json\n";

int gebrauch() {
    std::fputs(kGebrauch, stderr);
    return 1;
}

} // namespace

int TafelBefehl(const QStringList& args, KonsolenUiPort& ui) {
    QStringList pfade;
    QString skriptpfad;
    QSize groesse(1280, 800);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--size") && i + 1 < args.size()) {
            static const QRegularExpression muster(QStringLiteral("^(\\d{1,4})[xX](\\d{1,4})$"));
            const auto m = muster.match(args[++i]);
            // At most four digits per side are matched, so toInt cannot overflow. Text that does
            // not match gives QSize(), whose sides are -1, and the range check below rejects it
            // together with sides of 0 or above 8192.
            groesse = m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
            if (groesse.width() < 1 || groesse.height() < 1 || groesse.width() > 8192 ||
                groesse.height() > 8192) {
                ui.schreibe(QStringLiteral("Ungültige Größe: %1").arg(args[i]));
                return 1;
            }
        } else if (a == QLatin1String("--script") && i + 1 < args.size()) {
            skriptpfad = args[++i];
        } else if (!a.startsWith(QLatin1String("--"))) {
            pfade << a;
        } else {
            return gebrauch();
        }
    }
    if (pfade.size() != 2 || skriptpfad.isEmpty()) return gebrauch();
    const std::optional<QJsonArray> skript = SkriptLesen(skriptpfad);
    if (!skript) return 1;
    QString fehler;
    // The script is parsed before the document is opened, so a mistake in its last action is
    // reported before anything has been carried out.
    const auto aktionen = TafelskriptLesen(*skript, fehler);
    if (!aktionen) {
        ui.schreibe(QStringLiteral("%1: %2").arg(skriptpfad, fehler));
        return 1;
    }

    const Arbeitsordner ordner = ArbeitsordnerDesProgramms(QCoreApplication::applicationDirPath());
    const Einstellungen einst = ProgrammEinstellungen(ordner, 1);
    Tafelsitzung sitzung(groesse, einst, QDir::currentPath());
    if (!sitzung.Oeffnen(pfade[0])) return 2;
    // The first failing action ends the command without a picture or report; files written by
    // earlier "speichern" actions remain.
    for (const Tafelaktion& a : *aktionen)
        if (!sitzung.Ausfuehren(a, fehler)) {
            ui.schreibe(fehler);
            return 1;
        }
    if (!BildSpeichern(sitzung.Ansicht(), pfade[1], ui)) return 1;
    const QByteArray text = QJsonDocument(sitzung.Bericht()).toJson(QJsonDocument::Indented);
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return 0;
}

} // namespace kreidolin
