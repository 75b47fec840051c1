#include "exercise/Uebungsende.h"

#include "core/dienste/Systemdienste.h"
#include "core/dienste/UiPort.h"
#include "core/einstellungen/Einstellungen.h"
#include "exercise/Bestenlistenzugang.h"
#include "exercise/Kennzahlen.h"
#include "exercise/Protokolldatei.h"
#include "exercise/Serienlauf.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Uebungswirt.h"

namespace kreidolin {

// `eingetragen` and `eintragenAnbieten` stay false here; `BeendeUebung` sets them once it has
// tried the best list.
Endfensterwerte EndfensterwerteBilden(const UebDataTyp& ueb, const QString& uhrtext) {
    const Statuswerte s = StatuswerteBilden(ueb);
    Endfensterwerte w;
    w.richtig = s.richtig + QStringLiteral("  von  %1").arg(ueb.AbfragenUebung);
    w.falsch = s.falsch;
    w.quote = s.quote;
    w.gesamtleistung = s.gesamtleistung;
    w.uhr = uhrtext;
    // With index 1 the run has a time limit and the clock gives the seconds left, otherwise the
    // seconds used.
    w.zeitArt = ueb.ZeitLimitIndex == 1 ? QStringLiteral("Verbliebene Zeit:")
                                        : QStringLiteral("Benötigte Zeit:");
    w.offen = QString::number(ueb.OffenePositionen);
    w.bewertung = Notenwort(ueb.Note, ueb.BewertSkala);
    w.note = QString::number(ueb.Note);
    w.notenBezeichnung = NotenBezeichnung(ueb.BewertSkala) + QLatin1Char(':');
    w.leistung = ueb.Gesamtleistung;
    w.skala = NotenskalaDerUebung(ueb);
    // Positions the time limit left unanswered were not solved either.
    w.wiederholenWaehlbar = ueb.UebungsArt == UebungsArten::Individual &&
                            (ueb.Fehlversuche > 0 || ueb.OffenePositionen > 0);
    return w;
}

ProtokollUmfeld ProtokollUmfeldDesLaufs(const Uebungslauf& lauf, const Einstellungen& einst,
                                        const Serienlauf* serie) {
    const HeaderDataTyp& h = lauf.dokument().Header;
    ProtokollUmfeld u;
    u.titel = h.titel;
    u.dokumentDatei = h.Dateiname;
    u.dokTyp = h.DokTyp;
    u.dokUnterTyp = h.DokUnterTyp;
    u.komOrdner = einst.NetzKomOrdner;
    u.komKanal = einst.NetzKomKanal;
    if (serie) serie->umfeldErgaenzen(u);
    // Computer and user are filled in only where the series left them empty, so this must follow
    // `umfeldErgaenzen`.
    if (u.rechner.isEmpty()) u.rechner = Computername();
    if (u.benutzer.isEmpty()) u.benutzer = Benutzername();
    return u;
}

Uebungsende::Uebungsende(const Einstellungen& einst, UiPort& ui, Uebungswirt& wirt)
    : einst_(einst), ui_(ui), wirt_(wirt) {}

// Asks the host anew on each call and never yields null, so callers need no check.
UebungsendeFenster& Uebungsende::fenster() {
    UebungsendeFenster* f = wirt_.endfenster();
    return f ? *f : ohneFenster_;
}

bool Uebungsende::eintragen(Uebungslauf& lauf) {
    UebDataTyp& ueb = lauf.daten();
    const QString datei = lauf.dokument().Header.Dateiname;
    if (datei.isEmpty()) return false;
    const QString pfad = IndividualBestlistePfad(einst_.BestListOrdner, datei);
    if (!TrageInBestenlisteEin(pfad, BestlistenEintragDerUebung(ueb, Computername(), dauerMs_),
                               false, ui_))
        return false;
    // Set only after success: a failed entry leaves the run free to be entered later.
    ueb.InBestenliste = true;
    return true;
}

// A run already entered counts as success and is not entered twice. After a new entry the window
// is filled again, so that the message replaces the offer; on failure the host's folder dialog
// opens and the entry is not tried again here.
bool Uebungsende::inBestenlisteEintragen(Uebungslauf& lauf) {
    if (lauf.daten().InBestenliste) return true;
    if (eintragen(lauf)) {
        werte_.eingetragen = true;
        werte_.eintragenAnbieten = false;
        fenster().endfensterFuellen(werte_);
        return true;
    }
    wirt_.ordnerDialog();
    return false;
}

void Uebungsende::BeendeUebung(Uebungslauf& lauf) {
    UebDataTyp& ueb = lauf.daten();
    // A reason set before, such as the time limit, stays.
    if (ueb.EndeGrund == EndeGruende::Laeuft) ueb.EndeGrund = EndeGruende::Fertig;
    lauf.uhrAktualisieren();
    // Kept so that an entry made later from the end window carries the run's duration, not the
    // time the window stood open.
    dauerMs_ = lauf.uhrMs();
    ueb.Note = lauf.note();
    const int art = ueb.UebungsArt;
    if (art == UebungsArten::NetzTeilnahme) wirt_.netzEndeMelden();
    UebungsendeFenster& fenster = this->fenster();

    werte_ = EndfensterwerteBilden(ueb, lauf.uhrtext());

    const ProtokollUmfeld umfeld = ProtokollUmfeldDesLaufs(lauf, einst_, serie_);
    ueb.Protokoll = ProtokollAufbauen(ueb, umfeld, lauf.uhrtext());
    protokoll_ = ueb.Protokoll + ueb.Ablauf;
    fenster.protokollZeigen(protokoll_, true);

    if (einst_.OptAutoProtSpeichern)
        ProtokollAutomatischSpeichern(protokoll_, einst_.ProtOrdner, wirt_.jetzt(), Computername(),
                                      ui_);

    // False after a partial repeat: with 3 of 12 positions asked again, 3 differs from 12, and the
    // result is neither entered nor offered for entry.
    const bool vollstaendig = ueb.AbfragenUebung == ueb.AbfragenGesamt;
    // A document that was never saved has no best list to enter.
    const bool mitDatei = !lauf.dokument().Header.Dateiname.isEmpty();
    if (art == UebungsArten::Individual && vollstaendig && mitDatei) {
        // When automatic entry is switched off or fails, the window offers the button instead.
        if (einst_.OptErgebBestListEintragen && eintragen(lauf))
            werte_.eingetragen = true;
        else
            werte_.eintragenAnbieten = !ueb.InBestenliste;
    }
    fenster.endfensterFuellen(werte_);

    // A host without an end window shows none.
    const bool zeigen =
        wirt_.endfenster() && (einst_.OptUebErgebAnzeigen || art == UebungsArten::NetzTeilnahme);
    if (!zeigen && art != UebungsArten::Serie)
        ui_.information(QStringLiteral("Die Übung ist beendet."));

    // A series returns before the window loop and keeps its view and `UebungsArt`.
    if (art == UebungsArten::Serie) {
        if (serie_) wirt_.serieFortsetzen(*serie_);
        return;
    }
    // The window comes back when a repeat did not start, for example after a cancelled option
    // dialog. Once a repeat runs, the method must return at once, because the record then belongs
    // to the new run.
    while (zeigen && fenster.endfensterZeigen()) {
        if (art == UebungsArten::NetzTeilnahme) {
            if (wirt_.netzWiederholen()) return;
            ui_.information(
                QStringLiteral("Eine Wiederholung der Netzwerk-Übung wurde nicht zugelassen."));
            continue;
        }
        const bool optionen = lauf.startDienste().optionenVorJederUebung();
        const bool teil = werte_.wiederholenWaehlbar && fenster.nurNichtGeloesteWiederholen();
        if (lauf.StartUebung(optionen, teil, art)) return;
    }
    if (art == UebungsArten::NetzTeilnahme) wirt_.startbildWiederherstellen();
    // Frees the computer for own runs: `startErlaubt` refuses them while a network kind is set.
    ueb.UebungsArt = UebungsArten::Individual;
    lauf.BeendeUebungsansicht();
}

} // namespace kreidolin
