/*
 * Carries a finished run to its grade, protocol, best-list entry and end window, and then to a
 * repeat or back to the learning view. The window's values are built first and amended with the
 * outcome of the best list before the window is filled. Values, protocol and duration stay in
 * members, so that a later entry by button works on the same result. A series skips the window and
 * hands control to its next part.
 */
#include "exercise/Uebungsende.h"

#include "core/dienste/Systemdienste.h"
#include "core/dienste/UiPort.h"
#include "core/einstellungen/Einstellungen.h"
#include "exercise/Bestenlistenzugang.h"
#include "exercise/Kennzahlen.h"
#include "exercise/Protokolldatei.h"
#include "exercise/Uebungslauf.h"

namespace kreidolin {

Endfensterwerte EndfensterwerteBilden(const UebDataTyp& ueb, const QString& uhrtext) {
    const Statuswerte s = StatuswerteBilden(ueb);
    Endfensterwerte w;
    w.richtig = s.richtig + QStringLiteral("  von  %1").arg(ueb.AbfragenUebung);
    w.falsch = s.falsch;
    w.quote = s.quote;
    w.gesamtleistung = s.gesamtleistung;
    w.uhr = uhrtext;
    w.zeitArt = ueb.ZeitLimitIndex == 1 ? QStringLiteral("Verbliebene Zeit:")
                                        : QStringLiteral("Benötigte Zeit:");
    w.offen = QString::number(ueb.OffenePositionen);
    w.bewertung = Notenwort(ueb.Note, ueb.BewertSkala);
    w.note = QString::number(ueb.Note);
    w.notenBezeichnung = NotenBezeichnung(ueb.BewertSkala) + QLatin1Char(':');
    w.leistung = ueb.Gesamtleistung;
    w.skala = NotenskalaDerUebung(ueb);
    w.wiederholenWaehlbar = ueb.UebungsArt == UebungsArten::Individual && ueb.Fehlversuche > 0;
    return w;
}

Uebungsende::Uebungsende(const Einstellungen& einst, UiPort& ui, UebungsendeFenster& fenster,
                         UebungsendeDienste dienste)
    : einst_(einst), ui_(ui), fenster_(fenster), dienste_(std::move(dienste)) {}

// Fails when the document has no file, because the list's path is derived from it. InBestenliste
// is set only after the entry succeeded, so a failed one can be tried again. dauerMs_ must already
// hold the run's duration.
bool Uebungsende::eintragen(UebDataTyp& ueb) {
    const QString datei = dienste_.dokumentDatei ? dienste_.dokumentDatei() : QString();
    if (datei.isEmpty()) return false;
    const QString pfad = IndividualBestlistePfad(einst_.BestListOrdner, datei);
    if (!TrageInBestenlisteEin(pfad, BestlistenEintragDerUebung(ueb, Computername(), dauerMs_),
                               false, ui_))
        return false;
    ueb.InBestenliste = true;
    return true;
}

// A repeated call returns true without a second entry, because InBestenliste stays set until the
// next start clears it. After a success the window is filled again to show the entry; after a
// failure the folder dialog opens and the offer stays.
bool Uebungsende::InBestenlisteEintragen(Uebungslauf& lauf) {
    UebDataTyp& ueb = lauf.daten();
    if (ueb.InBestenliste) return true;
    if (eintragen(ueb)) {
        werte_.eingetragen = true;
        werte_.eintragenAnbieten = false;
        fenster_.endfensterFuellen(werte_);
        return true;
    }
    if (dienste_.ordnerDialog) dienste_.ordnerDialog();
    return false;
}

void Uebungsende::BeendeUebung(Uebungslauf& lauf) {
    UebDataTyp& ueb = lauf.daten();
    if (ueb.EndeGrund == EndeGruende::Laeuft) ueb.EndeGrund = EndeGruende::Fertig;
    // Taken before any window opens, since the run's elapsed time keeps growing and a repeat would
    // restart it.
    dauerMs_ = lauf.vergangeneMs();
    // Has to precede EndfensterwerteBilden, which reads Note for the number and for the verbal
    // grade.
    ueb.Note = BerechneNote(ueb.Gesamtleistung, NotenskalaDerUebung(ueb));
    const int art = ueb.UebungsArt;
    if (art == UebungsArten::NetzTeilnahme && lauf.dienste().netzEndeMelden)
        lauf.dienste().netzEndeMelden();

    werte_ = EndfensterwerteBilden(ueb, lauf.uhrtext());

    ProtokollUmfeld umfeld =
        dienste_.protokollUmfeld ? dienste_.protokollUmfeld() : ProtokollUmfeld{};
    if (umfeld.rechner.isEmpty()) umfeld.rechner = Computername();
    if (umfeld.benutzer.isEmpty()) umfeld.benutzer = Benutzername();
    ueb.Protokoll = ProtokollAufbauen(ueb, umfeld, lauf.uhrtext());
    // The run's record keeps the two texts apart; the joined text is the one shown and saved.
    protokoll_ = ueb.Protokoll + ueb.Ablauf;
    fenster_.protokollZeigen(protokoll_, true);

    if (einst_.OptAutoProtSpeichern)
        ProtokollAutomatischSpeichern(
            protokoll_, einst_.ProtOrdner,
            dienste_.jetzt ? dienste_.jetzt() : QDateTime::currentDateTime(), Computername(), ui_);

    // A partial repeat that asks 4 of 12 positions compares 4 with 12 and so stays out of the best
    // list.
    const bool vollstaendig = ueb.AbfragenUebung == ueb.AbfragenGesamt;
    // A document that was never saved has no best list to enter.
    const bool mitDatei = dienste_.dokumentDatei && !dienste_.dokumentDatei().isEmpty();
    if (art == UebungsArten::Individual && vollstaendig && mitDatei) {
        // When the automatic entry is switched off or fails, the window offers the button instead.
        if (einst_.OptErgebBestListEintragen && eintragen(ueb))
            werte_.eingetragen = true;
        else
            werte_.eintragenAnbieten = !ueb.InBestenliste;
    }
    fenster_.endfensterFuellen(werte_);

    const bool zeigen = einst_.OptUebErgebAnzeigen || art == UebungsArten::NetzTeilnahme;
    if (!zeigen && art != UebungsArten::Serie)
        ui_.information(QStringLiteral("Die Übung ist beendet."));

    // The series hook decides what comes next, so the view is not left here and UebungsArt keeps
    // its value.
    if (art == UebungsArten::Serie) {
        if (dienste_.serieFortsetzen) dienste_.serieFortsetzen();
        return;
    }
    // The window comes back whenever a repeat did not start: the network refused it, or
    // StartUebung returned false, for example after a cancelled option dialog. Once a repeat has
    // started the method must return at once, because the record now belongs to the new run. With
    // zeigen off the loop is skipped and the view is left directly.
    while (zeigen && fenster_.endfensterZeigen()) {
        if (art == UebungsArten::NetzTeilnahme) {
            if (dienste_.netzWiederholen && dienste_.netzWiederholen()) return;
            ui_.information(
                QStringLiteral("Eine Wiederholung der Netzwerk-Übung wurde nicht zugelassen."));
            continue;
        }
        const bool optionen = dienste_.optionenVorJederUebung && dienste_.optionenVorJederUebung();
        const bool teil = werte_.wiederholenWaehlbar && fenster_.nurNichtGeloesteWiederholen();
        if (lauf.StartUebung(optionen, teil, art)) return;
    }
    if (art == UebungsArten::NetzTeilnahme && lauf.dienste().startbildWiederherstellen)
        lauf.dienste().startbildWiederherstellen();
    // StartUebung refuses other kinds while a network exercise stands in the record, so the kind
    // is reset to let own exercises start again.
    ueb.UebungsArt = UebungsArten::Individual;
    // For a finished run this asks for no confirmation and reports no abort, because EndeGrund is
    // no longer Laeuft.
    lauf.BeendeUebungsansicht();
}

} // namespace kreidolin
