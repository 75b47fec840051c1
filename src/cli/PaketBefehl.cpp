/*
 * Arguments first fill one Serienpaket with titles and defaults, and only then is the folder
 * checked, read with those defaults and handed on for writing. The listing branch goes the other
 * way, from an opened package to JSON on stdout. Usage text goes to stderr, and the commands
 * return 0 on success and 1 on any failure.
 */
#include "cli/PaketBefehl.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "cli/KonsolenUiPort.h"
#include "core/einstellungen/Arbeitsordner.h"
#include "exercise/Serienordner.h"
#include "exercise/Serienpaket.h"

namespace kreidolin {

namespace {

const char* const kGebrauch =
    "Gebrauch: kreidolin-tool paket ORDNER ZIEL.kdusp [--titel T] [--info I] [--modus 0|1|2]\n"
    "              [--gewichtung N] [--minuten N]\n"
    "          kreidolin-tool paket --liste PAKET.kdusp\n";

int gebrauch() {
    std::fputs(kGebrauch, stderr);
    return 1;
}

// Both bounds are inclusive, and wert is written only on success, so a refused text leaves the
// default in place. With bounds 0 and 2, "2" is stored, while "3" and "x" return false.
bool zahl(const QString& text, int min, int max, int& wert) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < min || n > max) return false;
    wert = n;
    return true;
}

int liste(const QString& pfad, KonsolenUiPort& ui) {
    Serienpaket p;
    if (!SerienpaketOeffnen(pfad, p, ui)) return 1;
    QJsonArray eintraege;
    for (const UebungsserieDokTyp& d : p.dokumente) {
        QJsonObject e;
        e[QStringLiteral("Titel")] = d.Titel;
        e[QStringLiteral("Gewichtung")] = d.Gewichtung;
        e[QStringLiteral("Minuten")] = d.Minuten;
        e[QStringLiteral("Aktiv")] = d.Aktiv;
        e[QStringLiteral("Dateiname")] = d.DateinameKlein;
        e[QStringLiteral("Pfad")] = d.Pfad;
        // JSON numbers are doubles here, which hold whole offsets exactly up to 2^53.
        e[QStringLiteral("PaketOffset")] = double(d.PaketOffset);
        eintraege.append(e);
    }
    QJsonObject j;
    j[QStringLiteral("Ordner")] = p.ordner;
    j[QStringLiteral("StandardGewichtung")] = p.standardGewichtung;
    j[QStringLiteral("StandardMinuten")] = p.standardMinuten;
    j[QStringLiteral("Modus")] = p.modus;
    j[QStringLiteral("SerienTitel")] = p.titel;
    j[QStringLiteral("SerienInfo")] = p.info;
    j[QStringLiteral("Dokumente")] = eintraege;
    const QByteArray json = QJsonDocument(j).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    return 0;
}

} // namespace

int PaketBefehl(const QStringList& args, KonsolenUiPort& ui) {
    // Listing is recognised only as the first of exactly two arguments; anywhere else --liste ends
    // as an unknown option in the usage text.
    if (args.size() == 2 && args[0] == QLatin1String("--liste")) return liste(args[1], ui);
    QStringList frei;
    Serienpaket p;
    p.titel = kStandardSerienTitel;
    p.info = kStandardSerienInfo;
    for (int i = 0; i < args.size(); ++i) {
        const QString& s = args[i];
        // Guards each ++i below: an option standing last without its value matches no branch and
        // falls through to the usage text.
        const bool wert = i + 1 < args.size();
        if (s == QLatin1String("--titel") && wert) {
            p.titel = args[++i];
        } else if (s == QLatin1String("--info") && wert) {
            // Going to LF first keeps an existing CRLF from becoming CR CR LF; "a\nb" and "a\r\nb"
            // both end as "a\r\nb".
            p.info = QString(args[++i])
                         .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                         .replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        } else if (s == QLatin1String("--modus") && wert) {
            if (!zahl(args[++i], 0, kSerienModusMax, p.modus)) return gebrauch();
        } else if (s == QLatin1String("--gewichtung") && wert) {
            if (!zahl(args[++i], kGewichtungMin, kGewichtungMax, p.standardGewichtung))
                return gebrauch();
        } else if (s == QLatin1String("--minuten") && wert) {
            if (!zahl(args[++i], 0, kMinutenMax, p.standardMinuten)) return gebrauch();
        } else if (!s.startsWith(QLatin1String("--"))) {
            frei << s;
        } else {
            return gebrauch();
        }
    }
    if (frei.size() != 2) return gebrauch();
    const QString ordner = MitSchraegstrich(QFileInfo(frei[0]).absoluteFilePath());
    if (!QFileInfo(ordner).isDir()) {
        ui.fehler(kTextOrdnerUngueltig);
        return 1;
    }
    p.ordner = ordner;
    // Runs after the whole argument loop, so --gewichtung and --minuten count even when given
    // after the folder.
    p.dokumente = SerienOrdnerEinlesen(ordner, p.standardGewichtung, p.standardMinuten);
    // An empty folder is only an information to the user, but still returns 1, and no package is
    // written.
    if (p.dokumente.empty()) {
        ui.information(kTextKeineDokumente);
        return 1;
    }
    return SerienpaketSchreiben(frei[1], p, ui) ? 0 : 1;
}

} // namespace kreidolin
