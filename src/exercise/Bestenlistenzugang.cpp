/*
 * Connects the best-list files with the exercise and the user: it forms their paths, makes an
 * entry from a run, and reports failed access through the UiPort. An entry goes from
 * BestlistenEintragDerUebung to TrageInBestenlisteEin, which appends it. For display,
 * IndividualBestlisteGesperrt can give a reason not to show the list, LeseBestenliste loads and
 * sorts it, and BestlisteTabelle makes the rows that BestlisteText joins for export. The sorting
 * must come before the table, which numbers the entries in the order it gets them. No state is
 * kept between calls.
 */
#include "exercise/Bestenlistenzugang.h"

#include <QFileInfo>
#include <algorithm>

#include "core/datei/SicheresSchreiben.h"
#include "core/dienste/DateiMeldungen.h"
#include "core/dienste/UiPort.h"
#include "exercise/Bestenlistendatei.h"
#include "exercise/Datumstext.h"
#include "exercise/Kennzahlen.h"

namespace kreidolin {

// The folder is joined as it stands and must end in a separator. Only the last suffix goes:
// Garten.alt.xyz gives Garten.alt.hsc.
QString IndividualBestlistePfad(const QString& bestListOrdner, const QString& dokumentDatei) {
    return bestListOrdner + QFileInfo(dokumentDatei).completeBaseName() + QStringLiteral(".hsc");
}

QString BestlistenVorschlag(const QString& bestListOrdner, const QString& dokumentDatei,
                            bool netz) {
    QString name =
        netz ? QStringLiteral("Netzwerk-Übung") : QFileInfo(dokumentDatei).completeBaseName();
    // An empty document name would leave a gap in the suggestion, which then ends in "Bestenliste
    // Übung.txt".
    if (name.isEmpty()) name = QStringLiteral("Übung");
    return bestListOrdner + QStringLiteral("Bestenliste ") + name + QStringLiteral(".txt");
}

QString NetzBestlistePfad(const QString& komOrdner, const QString& kanal) {
    // Without a communication folder there is no network list, not one in the current folder.
    if (komOrdner.isEmpty()) return {};
    return komOrdner + kanal + QStringLiteral("-qvrnetzuebung.hsc");
}

BestListDataTyp BestlistenEintragDerUebung(const UebDataTyp& ueb, const QString& rechner,
                                           qint64 dauerMs) {
    BestListDataTyp e;
    e.Name = ueb.TeilnehmerName.trimmed();
    if (e.Name.isEmpty()) e.Name = QStringLiteral("(kein Name)");
    e.Rechner = rechner;
    e.Beginn = ueb.StartZeit;
    // Clamped while still 64 bits wide: past 2147483647 ms, about 24.8 days, the cast could
    // otherwise turn the time negative.
    e.Dauer = qint32(std::clamp<qint64>(dauerMs, 0, 2147483647));
    e.Leistung = ueb.Gesamtleistung;
    return e;
}

bool TrageInBestenlisteEin(const QString& pfad, const BestListDataTyp& eintrag, bool netz,
                           UiPort& ui) {
    // Blocks the caller while the file stays locked: five waits of about 100 ms and four pauses of
    // 100 ms make about 0.9 s before the message.
    const DateiZugriff ergebnis = BestlisteAnhaengen(pfad, eintrag);
    if (ergebnis == DateiZugriff::Erfolg) return true;
    const QString zusatz =
        netz ? QString()
             : QStringLiteral("Die Bestenliste konnte nicht gespeichert werden. Überprüfen Sie die "
                              "Einstellungen unter \"Optionen / Ordner für Protokolle und "
                              "Bestenlisten\".");
    // Kept apart from the write errors, because the user needs the entry limit, and neither
    // waiting nor more disk space helps.
    if (ergebnis == DateiZugriff::Voll) {
        ui.fehler(TextNichtGeschriebenWeil(
            pfad,
            QStringLiteral("Die Bestenliste ist voll: sie nimmt höchstens %1 Einträge auf.")
                .arg(kBestlisteMaxEintraege),
            zusatz));
        return false;
    }
    // A lock still held after the last try counts as a failed write here; only lack of space gets
    // its own reason.
    MeldeSchreibfehler(ui, pfad,
                       ergebnis == DateiZugriff::KeinPlatz ? Schreibergebnis::KeinPlatz
                                                           : Schreibergebnis::Fehlgeschlagen,
                       zusatz);
    return false;
}

QString IndividualBestlisteGesperrt(const UebDataTyp& ueb, const QString& dokumentDatei) {
    // Tested first, so taking part in a network exercise gives this reason even when no document
    // is open.
    if (ueb.UebungsArt == UebungsArten::NetzTeilnahme)
        return QStringLiteral("Während der Netzwerk-Übung ist die Bestenliste der Individual-Übung "
                              "nicht einsehbar.");
    if (dokumentDatei.isEmpty())
        return QStringLiteral(
            "Da das aktuelle Dokument nicht gespeichert wurde, bzw. kein Dokument "
            "geöffnet wurde, ist keine Bestenliste verfügbar.");
    return {};
}

bool LeseBestenliste(const QString& pfad, bool netz, std::vector<BestListDataTyp>& eintraege,
                     UiPort& ui) {
    eintraege.clear();
    // Opening a missing file would only fail five times and end in the read error; here it is a
    // normal empty list. If the file vanishes after this test, the read error below applies.
    if (!QFileInfo::exists(pfad)) {
        ui.information(netz ? QStringLiteral("Die Bestenliste zur aktuellen Netzwerk-Übung enthält "
                                             "noch keine Einträge.")
                            : QStringLiteral("Zu diesem Dokument gibt es bisher keine Einträge in "
                                             "der Bestenliste. Überprüfen Sie ggf. die "
                                             "Einstellungen im Menü \"Optionen\", um die "
                                             "Bestenliste zu nutzen."));
        return true;
    }
    BestlisteInhalt inhalt;
    if (!BestlisteDateiLesen(pfad, inhalt)) {
        MeldeNichtGelesen(
            ui, pfad,
            netz ? QStringLiteral("Möglicherweise existiert die Datei noch nicht, weil noch kein "
                                  "Teilnehmer die Übung beendet hat.")
                 : QStringLiteral("Überprüfen Sie die Einstellungen im Menü \"Optionen\", um die "
                                  "Bestenliste zu nutzen. Möglicherweise existiert die Datei noch "
                                  "nicht, weil noch niemand die Übung durchgeführt hat."));
        return false;
    }
    eintraege = std::move(inhalt.eintraege);
    BestlisteSortieren(eintraege);
    return true;
}

QString BestlisteTitel(bool netz) {
    return netz ? QStringLiteral("Bestenliste - Netzwerk-Übung")
                : QStringLiteral("Bestenliste - Individual-Übung");
}

std::vector<QStringList> BestlisteTabelle(const std::vector<BestListDataTyp>& sortiert) {
    std::vector<QStringList> tabelle;
    tabelle.reserve(sortiert.size() + 1);
    tabelle.push_back({QStringLiteral("Pos."), QStringLiteral("Name"), QStringLiteral("Rechner"),
                       QStringLiteral("Leistung"), QStringLiteral("Zeit (Min:Sek)"),
                       QStringLiteral("Datum/Uhrzeit")});
    int platz = 0;
    // Places are simply counted, so equal results get different numbers. The time is cut to whole
    // seconds: 65999 ms is shown as 65 s.
    for (const BestListDataTyp& e : sortiert)
        tabelle.push_back({QString::number(++platz), e.Name, e.Rechner,
                           Dezimal(e.Leistung * 100.0, 1) + QStringLiteral(" %"),
                           Uhrtext(e.Dauer / 1000), DatumZeitText(e.Beginn)});
    if (sortiert.empty()) tabelle.push_back(QStringList(6, QString()));
    return tabelle;
}

QString BestlisteText(const std::vector<QStringList>& tabelle) {
    QString text;
    for (const QStringList& zeile : tabelle)
        text += zeile.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    return text;
}

} // namespace kreidolin
