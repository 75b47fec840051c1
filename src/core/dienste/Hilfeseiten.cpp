/*
 * Maps the class name of a window to its help page through one constant table. Callers either take
 * the whole table as a span or ask for a single class, which is a linear search over the same
 * entries.
 */
#include "core/dienste/Hilfeseiten.h"

namespace kreidolin {

namespace {

// The names are compared exactly, case and leading "T" included, so a renamed class needs its line
// changed too. Two classes may share a page, as UebFertigForm and MeineAntwortenForm do.
constexpr Hilfeseite kSeiten[] = {
    {"TForm1", "hauptfenster.html"},
    {"TDateiordnerForm", "dateiordner.html"},
    {"TSchriftartForm", "schriftart.html"},
    {"TInfoForm", "info.html"},
    {"TPasswortForm", "passwort.html"},
    {"TInfoBoxForm", "infopunkt.html"},
    {"TStatusForm", "statusfenster.html"},
    {"Meldung", "meldungen.html"},
    {"TThemenlisteForm", "themenliste.html"},
    {"TBlattAnzahlForm", "blattanzahl.html"},
    {"TBlattTabelleForm", "blatttabelle.html"},
    {"TStempelForm", "stempel.html"},
    {"TVerknuepfungenForm", "verknuepfungen.html"},
    {"TDruckForm", "drucken.html"},
    {"BestListForm", "bestenliste.html"},
    {"NotenskalaForm", "notenskala.html"},
    {"ProtKomForm", "protokollkommentar.html"},
    {"UebProtokollForm", "protokoll.html"},
    {"TNameEingabeForm", "namenseingabe.html"},
    {"TSPuzzleOptForm", "schiebepuzzle.html"},
    {"TUebungsrueckmeldungForm", "uebungsrueckmeldung.html"},
    {"UebFertigForm", "uebungsergebnis.html"},
    {"MeineAntwortenForm", "uebungsergebnis.html"},
    {"UebOptDialog", "uebungseinstellungen.html"},
    {"UebSerieFertigForm", "serienergebnis.html"},
    {"UebungsserieForm", "serie.html"},
    {"ProjektInfoForm", "dokumenteigenschaften.html"},
    {"NotizboxForm", "notizbox.html"},
    {"MailForm", "mail.html"},
    {"TArbeitsblattForm", "arbeitsblatt.html"},
    {"TMasterProtForm", "kontrollanzeige.html"},
    {"TNetzUebungTnStartForm", "teilnehmen.html"},
    {"TKommVerzForm", "kommunikation.html"},
};

} // namespace

std::span<const Hilfeseite> Hilfeseiten() {
    // The span points into static storage and stays valid for the whole run.
    return kSeiten;
}

// The first matching line wins, so a second line for the same class would have no effect.
QString HilfeseiteFuer(const QString& fensterklasse) {
    for (const Hilfeseite& s : kSeiten)
        if (fensterklasse == QLatin1String(s.fenster)) return QString::fromLatin1(s.seite);
    return {};
}

} // namespace kreidolin
