/*
 * Carries one exercise from its start through the attempts to its end. `starten` picks the kind,
 * copies the options, marks and numbers the positions, lays out the panel and asks the first
 * query; after each judged attempt `nachVersuch` refreshes the figures and either asks on or calls
 * `beenden`. The time limit and an abort are the other ways out. The record `ueb_` is the shared
 * state: the steps write it in a fixed order, and the observers are handed it after the changes.
 * What is asked and how it is judged lies with `art_`, what happens outside the panel with the
 * host.
 */
#include "exercise/Uebungslauf.h"

#include <QFileInfo>
#include <algorithm>
#include <exception>

#include "core/dienste/UiPort.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Aktionssatz.h"
#include "exercise/Kartenspalte.h"
#include "exercise/Notenskala.h"
#include "exercise/Optionsuebernahme.h"
#include "exercise/Tondatei.h"
#include "exercise/Uebungspanel.h"

namespace kreidolin {

namespace {

const QString kNochNichtBeendet = QStringLiteral(
    "Die aktuelle Übung ist noch nicht beendet.\r\nWählen Sie \"Übung abbrechen\", um die aktuelle "
    "Übung vorzeitig abzubrechen.");
const QString kZeitlimitErreicht =
    QStringLiteral("Das Zeitlimit ist erreicht, die Übung wird beendet.");

// The sliding puzzle blocks a new start and a change of options just as a run does.
bool laufOderPuzzle(int modus) {
    return modus == ansicht::UebungLaeuft || modus == ansicht::Schiebepuzzle;
}

} // namespace

// `wirt_` is never null: without a host it points to `ohneWirt_`, so the calls below need no
// check.
Uebungslauf::Uebungslauf(Dokument& dok, Ansichtsmodus& ansicht, const Einstellungen& einst,
                         Uebungsordner ordner, UiPort& ui, UebungsStartDienste& start,
                         Uebungswirt* wirt)
    : dok_(dok), ansicht_(ansicht), szene_(ansicht.szene()), einst_(einst),
      ordner_(std::move(ordner)), ui_(ui), start_(start), wirt_(wirt ? wirt : &ohneWirt_) {}

Uebungslauf::~Uebungslauf() = default;

// Null and a second registration of the same observer are ignored, so nobody is told twice.
void Uebungslauf::beobachterAnmelden(Uebungsbeobachter* b) {
    if (b && std::find(beobachter_.begin(), beobachter_.end(), b) == beobachter_.end())
        beobachter_.push_back(b);
}

void Uebungslauf::beobachterAbmelden(Uebungsbeobachter* b) {
    beobachter_.erase(std::remove(beobachter_.begin(), beobachter_.end(), b), beobachter_.end());
}

void Uebungslauf::schritt(const QString& marke) {
    wirt_->startschritt(marke);
}

// Reads `Gesamtleistung` as it stands, so the figures must be refreshed before the grade is asked
// for.
int Uebungslauf::note() const {
    return BerechneNote(ueb_.Gesamtleistung, NotenskalaDerUebung(ueb_));
}

// An exception in any step of the start becomes a message and false. The closing mark 9000 follows
// a successful start and one broken off by an exception, but not a plain refusal.
bool Uebungslauf::StartUebung(bool optionenZeigen, bool teilwiederholung, int laufart) {
    bool ergebnis = false;
    try {
        ergebnis = starten(optionenZeigen, teilwiederholung, laufart);
    } catch (const std::exception& e) {
        const QString meldung = QString::fromUtf8(e.what());
        schritt(QStringLiteral("-US-8000- ") + meldung);
        schritt(QStringLiteral("-US-9000-"));
        ui_.information(QStringLiteral("Fehler aufgetreten (%1). Bitte die Datei %2FEHLERTEST.TXT "
                                       "zusammen mit diesem KDL-Dokument (%3) per E-Mail "
                                       "zusenden und Kreidolin beenden. Kreidolin ggf. für "
                                       "weitere Testläufe neu starten.")
                            .arg(meldung, ordner_.programm, dok_.Header.Dateiname));
        return false;
    }
    if (ergebnis) schritt(QStringLiteral("-US-9000-"));
    return ergebnis;
}

// A network run blocks starts of other kinds, while a start of its own kind passes, which allows
// its repeat.
bool Uebungslauf::startErlaubt(int laufart) {
    schritt(QStringLiteral("-US-0010-"));
    if (ueb_.UebungsArt == UebungsArten::NetzTeilnahme && laufart != UebungsArten::NetzTeilnahme) {
        ui_.information(QStringLiteral("Die aktuelle Netzwerk-Übung muss zunächst beendet werden, "
                                       "um eine eigene Übung starten zu können."));
        return false;
    }
    if (ueb_.UebungsArt == UebungsArten::NetzInitiiert && laufart != UebungsArten::NetzInitiiert) {
        ui_.information(QStringLiteral(
            "Auf diesem Rechner wurde eine Netzwerk-Übung initiiert, die zuerst beendet werden "
            "muss. Daher kann im Moment keine eigene Übung gestartet werden."));
        return false;
    }

    // The source must put the sub-exercise's document in place before `artWaehlen` reads the
    // document type. Without a source a series cannot start.
    if (laufart == UebungsArten::Serie && (!serienDokumentLaden_ || !serienDokumentLaden_()))
        return false;

    if (!BestaetigeAbbruch()) return false;
    // A run still on the panel (ended, or confirmed to be aborted) makes way.
    if (ansicht_.ist(ansicht::UebungLaeuft)) {
        // Tells the observers of an abort before the record is reused; for a run that has already
        // ended it does nothing.
        abbruchVermerken();
        if (panel_) panel_->leeren();
    }
    return true;
}

bool Uebungslauf::artWaehlen(bool optionenZeigen) {
    const int dokTyp = dok_.Header.DokTyp;
    schritt(QStringLiteral("-US-0020-"));
    if (optionenZeigen) {
        schritt(QStringLiteral("-US-0030-"));
        wirt_->uebungenKnopfSetzen(true);
        // The range is tested first, so the dialog is only asked for types it may know. Every
        // refusal releases the button pressed above.
        if (dokTyp < 0 || dokTyp > dok::Kreuzverbindung || !start_.optionenDialogZeigen(dokTyp)) {
            wirt_->uebungenKnopfSetzen(false);
            return false;
        }
        schritt(QStringLiteral("-US-0040-"));
    }
    // The former kind is replaced only here, so a cancelled dialog leaves it in place for
    // `uebungsansichtVerlassen`.
    art_ = UebungsartFuer(dokTyp, *this);
    if (art_) return true;
    wirt_->uebungenKnopfSetzen(false);
    // A type outside the known range is refused without a message.
    if (dokTyp >= 0 && dokTyp <= dok::Kreuzverbindung)
        ui_.information(QStringLiteral(
            "Übungen mit Dokumenten dieses Typs sind in dieser Programmversion noch nicht "
            "möglich."));
    return false;
}

// Returns the number of all query objects, including those a partial repeat only shows. Take 12
// objects in a partial repeat: two have `UebWert1` or `UebWert2` at 1 or more, one is still open
// from last time. These 3 become open, 9 become visible, and 12 is returned.
int Uebungslauf::positionenMarkieren(bool teilwiederholung) {
    schritt(QStringLiteral("-US-0070-"));
    int alleAbfragen = 0;
    for (ObjDataTyp& o : dok_.Objekte) {
        if (!art_->istAbfrageobjekt(o)) continue;
        ++alleAbfragen;
        // Still open from the last run: the time limit ended it before the position was asked.
        o.DeckStatus = !teilwiederholung || o.UebWert1 >= 1 || o.UebWert2 >= 1 ||
                               o.DeckStatus == DeckStatus::Offen
                           ? DeckStatus::Offen
                           : DeckStatus::Sichtbar;
        // Cleared only now, because the status above is derived from the last run's values.
        o.UebWert1 = 0;
        o.UebWert2 = 0;
    }
    // The kind may still change what is open, so callers count with `offeneZaehlen` after this and
    // not from the returned number.
    art_->markierungAnpassen();
    schritt(QStringLiteral("-US-0080-"));
    return alleAbfragen;
}

// Numbers the targets in the order of the query list. Entries without a target take no number: for
// the targets 4, -1, 7 object 4 gets 1 and object 7 gets 2. With `ZuordnungszieleItemIndex` at 2
// every target gets 0 instead.
void Uebungslauf::positionenNummerieren() {
    schritt(QStringLiteral("-US-0110-"));
    int nummer = 0;
    for (const AbfrageEintrag& e : liste_) {
        if (e.ziel < 0 || std::size_t(e.ziel) >= dok_.Objekte.size()) continue;
        ObjDataTyp& z = dok_.Objekte[std::size_t(e.ziel)];
        // Whatever the list asks is open from here on, even if the marking had left it visible.
        z.DeckStatus = DeckStatus::Offen;
        z.UebWert1 = 0;
        z.UebWert2 = 0;
        ++nummer;
        z.Nummer = ueb_.ZuordnungszieleItemIndex == 2 ? 0 : nummer;
    }
}

void Uebungslauf::zahlenZuruecksetzen(int laufart) {
    schritt(QStringLiteral("-US-0130-"));
    ueb_.Ablauf.clear();
    ueb_.Protokoll.clear();
    antwortbogen_.leeren();
    ueb_.UebungsArt = laufart;
    ueb_.Richtig = ueb_.Fehlversuche = ueb_.Erfolgsquote = 0.0;
    ueb_.Note = 0;
    ueb_.EndeGrund = EndeGruende::Laeuft;
    // Needs the positions marked and the list built, since the kind counts them itself.
    ueb_.OffenePositionen = art_->offeneZaehlen();
    startTick_ = ui_.tick();
    // Keeps the low 31 bits, so the value fits an int and is never negative: a tick of 2147483653
    // is stored as 5. The clock counts from the full `startTick_`.
    ueb_.StartTick = int(startTick_ & 0x7FFFFFFF);
    // A network participant keeps the start time already in the record.
    if (laufart != UebungsArten::NetzTeilnahme) ueb_.StartZeit = QDateTime::currentDateTime();
    ueb_.RestZeit = ueb_.ZeitLimitWert;
    ueb_.ListenPos = 0;
    ueb_.InBestenliste = false;
    AktZiel = -1;
    // Emptied so that the next clock update reaches the observers even if it reads the same as the
    // last run's.
    uhrtext_.clear();
}

// The steps build on each other: options before marking, marking before counting, list before
// numbering, card band before picture width, panel before the first query. Each refusal comes
// before the view mode is set, so a start that returns false has not switched the view to a
// running exercise.
bool Uebungslauf::starten(bool optionenZeigen, bool teilwiederholung, int laufart) {
    schritt(QStringLiteral("-US-0000- ") + dok_.Header.Dateiname);
    if (!startErlaubt(laufart) || !artWaehlen(optionenZeigen)) return false;

    const int dokTyp = dok_.Header.DokTyp;
    // A network participant's options stay as the record holds them; this computer's dialogs do
    // not count there.
    if (laufart != UebungsArten::NetzTeilnahme)
        OptionenUebernehmen(ueb_, dokTyp, start_.optionenWerte(dokTyp), einst_);
    anAlle([this](Uebungsbeobachter& b) { b.optionenErgaenzen(ueb_); });

    schritt(QStringLiteral("-US-0050-"));
    art_->vorbereiten();
    schritt(QStringLiteral("-US-0060-"));
    const int alleAbfragen = positionenMarkieren(teilwiederholung);

    const int abzufragen = art_->offeneZaehlen();
    if (abzufragen == 0) {
        ui_.information(QStringLiteral("Dieses Dokument enthält keine Abfrageobjekte."));
        // A sub-exercise with nothing to ask still goes through the whole start and is ended at
        // its bottom, so the series can go on.
        if (laufart != UebungsArten::Serie) {
            wirt_->uebungenKnopfSetzen(false);
            return false;
        }
    }
    schritt(QStringLiteral("-US-0090-"));

    // A series carries the name already in the record through its sub-exercises.
    if (laufart != UebungsArten::Serie) ueb_.TeilnehmerName.clear();
    if (laufart == UebungsArten::Individual && einst_.OptUebNameEingabe)
        ueb_.TeilnehmerName = start_.teilnehmerNameErfragen().left(30);

    ansicht_.setzen(ansicht::UebungLaeuft);
    ueb_.AbfragenUebung = abzufragen;
    // A full run sets both totals equal. Only in a partial repeat can they differ, and the end
    // tells by this that the result does not cover the document.
    ueb_.AbfragenGesamt = teilwiederholung ? art_->positionenGesamt(alleAbfragen) : abzufragen;
    ueb_.AnzFalschwoerter =
        int(std::count_if(dok_.Objekte.begin(), dok_.Objekte.end(),
                          [](const ObjDataTyp& o) { return o.Typ == typ::Falschwort; }));

    schritt(QStringLiteral("-US-0100-"));
    art_->abfrageListeBauen();
    positionenNummerieren();

    schritt(QStringLiteral("-US-0120-"));
    wirt_->uebungsansichtZeigen();
    kartenband_ = art_->kartenbandWaehlen();
    bildBreiteAnpassen();
    szene_.ZoomStufe = 0;
    szeneNeuZeichnen();
    if (panel_) panel_->leeren();
    art_->panelAufbauen();
    // Sets the start tick, so it comes after the drawing and the layout, whose time is then not
    // charged to the participant. The first protocol line must follow it, because it clears
    // `Ablauf`.
    zahlenZuruecksetzen(laufart);

    schritt(QStringLiteral("-US-0140-"));
    ProtokolliereSchritt(1, QStringLiteral("Übung wird gestartet"), true);
    schritt(QStringLiteral("-US-0150-"));
    schritt(QStringLiteral("-US-0160-"));
    if (panel_) panel_->anweisungZeigen(art_->anweisung());
    schritt(QStringLiteral("-US-0170-"));
    art_->ersteAbfrage();
    schritt(QStringLiteral("-US-0180-"));
    AktualisiereStatus();
    anAlle([this](Uebungsbeobachter& b) { b.gestartet(ueb_); });
    wirt_->uhrLaufen(true);

    schritt(QStringLiteral("-US-0190-"));
    // Only a series gets this far with nothing open at the start; the other kinds of run were
    // refused above.
    if (laufart == UebungsArten::Serie && ueb_.OffenePositionen == 0) {
        schritt(QStringLiteral("-US-0200-"));
        beenden();
        schritt(QStringLiteral("-US-0210-"));
    }
    schritt(QStringLiteral("-US-0220-"));
    return true;
}

// Held at 0 if the tick reads less than at the start.
qint64 Uebungslauf::vergangeneMs() {
    return std::max<qint64>(0, ui_.tick() - startTick_);
}

// Can be called as often as needed: observers hear of the clock only when its text changes. With a
// time limit the seconds are those left, and they go into the record, where `ZeitTimerTick` tests
// them.
void Uebungslauf::uhrAktualisieren() {
    const int sekunden = UhrSekunden(ueb_, vergangeneMs());
    if (ueb_.ZeitLimitIndex == 1) ueb_.RestZeit = sekunden;
    const QString text = Uhrtext(sekunden);
    if (text == uhrtext_) return;
    uhrtext_ = text;
    anAlle([&](Uebungsbeobachter& b) { b.uhrGeaendert(uhrtext_); });
}

void Uebungslauf::ZeitTimerTick() {
    if (!laeuft()) return;
    // The clock's timer still fires during a feedback pause; the time limit must not end the run
    // in the middle of an attempt. The next tick after the pause sees it.
    if (wartet_) return;
    // The clock rests while the tick is handled. It is started again at the end only if the limit
    // was not reached.
    wirt_->uhrLaufen(false);
    uhrAktualisieren();
    if (ueb_.ZeitLimitIndex == 1 && ueb_.RestZeit <= 0) {
        AktZiel = -1;
        if (panel_) panel_->zielMarkieren(std::nullopt);
        // Must be set before the kind ends the run, because `beenden` puts in `Fertig` only while
        // the reason is still `Laeuft`.
        ueb_.EndeGrund = EndeGruende::Zeitlimit;
        if (ueb_.UebungsArt == UebungsArten::NetzTeilnahme) wirt_->netzEndeMelden();
        ProtokolliereSchritt(1, kZeitlimitErreicht, true);
        ui_.information(kZeitlimitErreicht);
        art_->zeitlimitErreicht();
        return;
    }
    wirt_->uhrLaufen(true);
}

// Only asks; the abort itself is recorded by `abbruchVermerken`. With neither a run nor a puzzle
// going it returns true without a question.
bool Uebungslauf::BestaetigeAbbruch() {
    if (laeuft())
        return ui_.bestaetigung(QStringLiteral(
            "Die aktuelle Übung ist noch nicht beendet.\r\nÜbung wirklich abbrechen?"));
    if (ansicht_.ist(ansicht::Schiebepuzzle))
        return ui_.bestaetigung(QStringLiteral(
            "Das aktuelle Schiebepuzzle ist noch nicht gelöst.\r\nÜbung wirklich abbrechen?"));
    return true;
}

// Without a running exercise this does nothing, so callers need not check and an ended run is not
// reported as aborted. The reason and the open positions are recorded before the observers are
// told.
void Uebungslauf::abbruchVermerken() {
    if (!laeuft()) return;
    wirt_->uhrLaufen(false);
    ueb_.EndeGrund = EndeGruende::Abgebrochen;
    art_->offeneVermerken(antwortbogen_);
    if (ueb_.UebungsArt == UebungsArten::NetzTeilnahme) {
        wirt_->startbildWiederherstellen();
        wirt_->netzEndeMelden();
    }
    anAlle([this](Uebungsbeobachter& b) { b.abgebrochen(ueb_); });
}

// False means the user went back to the run, and the document must stay.
bool Uebungslauf::abbruchVorDokumentwechsel() {
    if (!BestaetigeAbbruch()) return false;
    if (laufOderPuzzle(ansicht_.modus())) uebungsansichtVerlassen();
    return true;
}

void Uebungslauf::BeendeUebungsansicht() {
    if (!BestaetigeAbbruch()) return;
    uebungsansichtVerlassen();
}

// The view mode is read first, then the abort recorded, and `UebungsArt` reset only after that,
// because the test for an aborted series needs both the kind of run and the reason it ended.
void Uebungslauf::uebungsansichtVerlassen() {
    const bool aktiv = ansicht_.ist(ansicht::UebungLaeuft);
    abbruchVermerken();
    if (!aktiv) {
        // Nothing runs: only the view goes back (a network exercise offered here stays). The
        // puzzle hears of it from the view mode.
        if (ansicht_.ist(ansicht::Schiebepuzzle)) ansicht_.setzen(ansicht::Lernansicht);
        wirt_->lernansichtZeigen();
        return;
    }
    // A series is a test: the one who gives up sees no answers of the part left.
    const bool serieAbgebrochen =
        ueb_.UebungsArt == UebungsArten::Serie && ueb_.EndeGrund == EndeGruende::Abgebrochen;
    ueb_.UebungsArt = UebungsArten::Individual;
    AktZiel = -1;
    if (panel_) {
        panel_->zielMarkieren(std::nullopt);
        panel_->leeren();
    }
    // Covered and visible objects keep their status; any other, such as an open position, is
    // settled one way or the other so that none stays behind in the learning view.
    for (ObjDataTyp& o : dok_.Objekte)
        if (o.DeckStatus != DeckStatus::Verdeckt && o.DeckStatus != DeckStatus::Sichtbar)
            o.DeckStatus = serieAbgebrochen ? DeckStatus::Verdeckt : DeckStatus::Sichtbar;
    if (art_) art_->ansichtVerlassen();
    dok_.AktFrageNummer = 1;
    szene_.ZoomStufe = 0;
    ansicht_.setzen(ansicht::Lernansicht);
    wirt_->lernansichtZeigen();
}

// True tells the caller to stop; the user has then already seen the message.
bool Uebungslauf::laeuftSchonMelden() {
    if (!laufOderPuzzle(ansicht_.modus())) return false;
    ui_.information(kNochNichtBeendet);
    return true;
}

void Uebungslauf::UebungStart1Click() {
    if (laeuftSchonMelden()) return;
    StartUebung(start_.optionenVorJederUebung(), false, UebungsArten::Individual);
}

void Uebungslauf::UebOpt1Click() {
    if (laufOderPuzzle(ansicht_.modus())) {
        ui_.information(QStringLiteral(
            "Die Übungseinstellungen können nicht während der Übung geändert werden."));
        return;
    }
    const int dokTyp = dok_.Header.DokTyp;
    if (dokTyp < 0 || dokTyp > dok::Kreuzverbindung) return;
    // The dialog has just been shown, so the run starts without showing it a second time.
    if (start_.optionenDialogZeigen(dokTyp)) StartUebung(false, false, UebungsArten::Individual);
}

void Uebungslauf::Lernkarte1Click() {
    BeendeUebungsansicht();
}

// `ziel` picks where the line goes: 0 the protocol, 1 the sequence, anything else the observers,
// for the total protocol of a series.
void Uebungslauf::ProtokolliereSchritt(int ziel, const QString& text, bool mitZeit) {
    QString zeile;
    // Whole seconds since the start, rounded down: 65999 ms count as 65. This is the time used,
    // also in a run with a limit, where the clock gives the time left.
    if (mitZeit) zeile = Uhrtext(vergangeneMs() / 1000) + QStringLiteral(" - ");
    zeile += text + QStringLiteral("\r\n");
    if (ziel == 0)
        ueb_.Protokoll += zeile;
    else if (ziel == 1)
        ueb_.Ablauf += zeile;
    else
        anAlle([&](Uebungsbeobachter& b) { b.serienProtokoll(zeile); });
}

// The figures are computed first, the texts formed from them next, and only then are the observers
// told. Without a kind the attempts count as whole ones.
void Uebungslauf::AktualisiereStatus() {
    KennzahlenBerechnen(ueb_, art_ && art_->anteiligeWertung());
    const Statuswerte s = StatuswerteBilden(ueb_);
    anAlle([&](Uebungsbeobachter& b) { b.statusGeaendert(ueb_, s); });
    uhrAktualisieren();
}

void Uebungslauf::ZeigeRueckmeldung(const QString& text, Farbe farbe) {
    if (panel_) panel_->rueckmeldungZeigen(text, farbe);
}

void Uebungslauf::SpieleTon(const QString& name) {
    if (!einst_.OptSound) {
        ui_.tonAbspielen(QString()); // an empty source stops what plays
        return;
    }
    const QString pfad = Tondateipfad(name, ordner_.sound);
    // A missing file is reported under its configured name, and the run goes on without the sound.
    if (!QFileInfo(pfad).isFile()) {
        ui_.fehler(QStringLiteral("Sounddatei \"%1\" nicht gefunden.").arg(name));
        return;
    }
    ui_.tonAbspielen(pfad);
}

void Uebungslauf::Warte(int millisekunden) {
    // The former value is put back instead of false, so a pause inside another pause does not lift
    // the outer one's hold on `ZeitTimerTick`.
    const bool vorher = wartet_;
    wartet_ = true;
    ui_.warten(millisekunden, false);
    wartet_ = vorher;
}

void Uebungslauf::objektNeuZeichnen(int objekt) {
    wirt_->objektNeuZeichnen(objekt);
}

void Uebungslauf::szeneNeuZeichnen() {
    wirt_->szeneNeuZeichnen();
}

void Uebungslauf::bildBreiteAnpassen() {
    // With a panel 800 wide and a card band of 200 the picture gets 800 - 200 - 5 = 595. A panel
    // narrower than band and gap gives 0, as does having no panel.
    ueb_.BildBreite = panel_ ? std::max(0, panel_->groesse().width() - kartenband_ - 5) : 0;
}

void Uebungslauf::panelNeuAngeordnet() {
    // The mode is tested too, because `art_` still holds the last kind after the exercise view was
    // left.
    if (art_ && ansicht_.ist(ansicht::UebungLaeuft)) art_->panelAnpassen();
}

void Uebungslauf::frageWechselZeichnen(int alteFrage) {
    wirt_->frageWechselZeichnen(alteFrage);
}

void Uebungslauf::objekteNeuZeichnen() {
    wirt_->objekteNeuZeichnen();
}

// Call this as the last step of an attempt, once the objects carry its outcome: it asks the next
// query or ends the run, and the end may already have started a repeat when it returns. The open
// count and the figures are refreshed first because the action record and the observers read them.
void Uebungslauf::nachVersuch(int ziel, bool richtig) {
    ueb_.OffenePositionen = art_->offeneZaehlen();
    AktualisiereStatus();
    Versuchsbericht bericht;
    bericht.ziel = ziel;
    bericht.richtig = richtig;
    bericht.aktion = Aktionssatz(ueb_, dok_, ziel, uhrtext_, note(), art_->anteiligeWertung());
    anAlle([&](Uebungsbeobachter& b) { b.versuch(ueb_, bericht); });
    AktZiel = -1;
    if (panel_) {
        // A kind that keeps a target marked between drags gets its frame back here; with -1 the
        // frame goes away.
        const int marke = art_->markiertesZiel();
        panel_->zielMarkieren(marke >= 0 ? std::optional(dok_.Objekte[std::size_t(marke)].Umriss)
                                         : std::nullopt);
    }
    if (ueb_.OffenePositionen > 0)
        art_->naechsteAbfrage();
    else
        beenden();
}

// Reached from the last attempt and from an empty sub-exercise. Clock, grade and open answers are
// settled before anyone is told, so the observers and the end see the same final record.
void Uebungslauf::beenden() {
    wirt_->uhrLaufen(false);
    if (ueb_.EndeGrund == EndeGruende::Laeuft) ueb_.EndeGrund = EndeGruende::Fertig;
    uhrAktualisieren();
    ueb_.Note = note();
    art_->offeneVermerken(antwortbogen_);
    // The observers come before `ende_`, because a repeat started there resets the record they are
    // to read.
    anAlle([this](Uebungsbeobachter& b) { b.beendet(ueb_); });
    if (ende_)
        ende_->BeendeUebung(*this);
    else
        standardEnde();
}

// Used when no end is set. A series keeps its view and gets no message, so that it can go on;
// other runs go back to the learning view.
void Uebungslauf::standardEnde() {
    if (ueb_.UebungsArt == UebungsArten::Serie) return;
    ui_.information(QStringLiteral("Die Übung ist beendet."));
    BeendeUebungsansicht();
}

} // namespace kreidolin
