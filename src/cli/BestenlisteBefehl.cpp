/*
 * Prints a best list file to stdout, either as a sorted text table or as a JSON array. The
 * arguments are parsed in full first, then the file is read into a BestlisteInhalt, and both
 * output forms end in one UTF-8 byte array that a single write sends out. Wrong usage, a missing
 * file and an unreadable file end with 1 before anything reaches stdout.
 */
#include "cli/BestenlisteBefehl.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "cli/KonsolenUiPort.h"
#include "core/dienste/DateiMeldungen.h"
#include "exercise/Bestenlistendatei.h"
#include "exercise/Bestenlistenzugang.h"

namespace kreidolin {

namespace {

QJsonObject alsJson(const BestListDataTyp& e) {
    QJsonObject j;
    j[QStringLiteral("Name")] = e.Name;
    j[QStringLiteral("Rechner")] = e.Rechner;
    // An entry without a valid start gets null, so a reader can tell it from a date text.
    j[QStringLiteral("Beginn")] = e.Beginn.isValid()
                                      ? QJsonValue(e.Beginn.toString(Qt::ISODateWithMs))
                                      : QJsonValue(QJsonValue::Null);
    j[QStringLiteral("Dauer")] = e.Dauer;
    j[QStringLiteral("Leistung")] = e.Leistung;
    return j;
}

} // namespace

int BestenlisteBefehl(const QStringList& args, KonsolenUiPort& ui) {
    QString pfad;
    bool json = false;
    bool unbekannt = false;
    for (const QString& a : args) {
        if (a == QLatin1String("--json"))
            json = true;
        else if (pfad.isEmpty() && !a.startsWith(QLatin1String("--")))
            pfad = a;
        else
            unbekannt = true;
    }
    // A second path also sets unbekannt, because pfad is already filled by then.
    if (pfad.isEmpty() || unbekannt) {
        std::fputs("Gebrauch: kreidolin-tool bestenliste DATEI.hsc [--json]\n", stderr);
        return 1;
    }
    if (!QFileInfo::exists(pfad)) {
        MeldeExistiertNicht(ui, pfad);
        return 1;
    }
    BestlisteInhalt inhalt;
    if (!BestlisteDateiLesen(pfad, inhalt)) {
        MeldeNichtGelesen(ui, pfad);
        return 1;
    }
    QByteArray ausgabe;
    if (json) {
        QJsonArray eintraege;
        for (const BestListDataTyp& e : inhalt.eintraege)
            eintraege.append(alsJson(e));
        ausgabe = QJsonDocument(eintraege).toJson(QJsonDocument::Indented);
    } else {
        BestlisteSortieren(inhalt.eintraege);
        ausgabe = BestlisteText(BestlisteTabelle(inhalt.eintraege)).toUtf8();
    }
    std::fwrite(ausgabe.constData(), 1, size_t(ausgabe.size()), stdout);
    return 0;
}

} // namespace kreidolin
