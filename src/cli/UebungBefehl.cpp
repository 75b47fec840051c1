/*
 * Carries out one exercise run from the command line and prints its outcome as JSON on stdout. The
 * arguments become an Aufruf; script and options are checked before the settings and the document
 * are read, so bad input ends early. The exercise is then put together over a silent port with a
 * virtual clock, and two observers are attached before the start: one lays the command line's
 * options over the presets, the other keeps the objects' states at the end. A Treiber then solves
 * the run or plays the script, and the figures are gathered last.
 */
#include "cli/UebungBefehl.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <cstdio>
#include <deque>

#include "cli/KonsolenUiPort.h"
#include "cli/Uebungsskript.h"
#include "core/datei/DokumentDatei.h"
#include "core/datei/IniDatei.h"
#include "core/einstellungen/Arbeitsordner.h"
#include "core/einstellungen/EinstellungsSpeicher.h"
#include "core/einstellungen/ZentraleVorgaben.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Notenskala.h"
#include "exercise/Optionsuebernahme.h"
#include "exercise/Uebungsaufbau.h"
#include "exercise/Uebungsende.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Vergleichsbezeichnung.h"
#include "exercise/Zuordnungsuebung.h"
#include "view/szene/LernansichtLeseschritte.h"
#include "view/szene/Szenenaufbau.h"

namespace kreidolin {

namespace {

const char* const kGebrauch =
    "Gebrauch: kreidolin-tool uebung DATEI.kdl [--option NAME=WERT ...] [--seed N]\n"
    "          (--solve | --script SKRIPT.json) [--bestenliste]\n";

// Keeps the objects' states as the run left them when it ended or was aborted.
class Endzustand : public Uebungsbeobachter {
public:
    explicit Endzustand(const Dokument& dok) : dok_(dok) {}
    void beendet(const UebDataTyp&) override { merken(); }
    void abgebrochen(const UebDataTyp&) override { merken(); }
    // After the end this gives the kept states. For a script that stops in the middle of a run
    // nothing has been kept, so the document's present states are read instead.
    QJsonArray deckStatus() const {
        if (gemerkt_) return status_;
        QJsonArray a;
        for (const ObjDataTyp& o : dok_.Objekte)
            a.append(o.DeckStatus);
        return a;
    }

private:
    // The first end or abort wins: a second notification must not replace the states the run
    // really ended with.
    void merken() {
        if (gemerkt_) return;
        gemerkt_ = true;
        for (const ObjDataTyp& o : dok_.Objekte)
            status_.append(o.DeckStatus);
    }
    const Dokument& dok_;
    bool gemerkt_ = false;
    QJsonArray status_;
};

// The options the command line sets, over those of the dialogs.
class Optionsvorgaben : public Uebungsbeobachter {
public:
    // Holds only a reference, so the option list has to live as long as the run can call back. In
    // UebungBefehl it belongs to the parsed call, which outlives the exercise.
    explicit Optionsvorgaben(const std::vector<std::pair<QString, int>>& optionen)
        : optionen_(optionen) {}
    void optionenErgaenzen(UebDataTyp& ueb) override {
        // The result of OptionSetzen can be ignored here because UebungBefehl has already tried
        // every name on a scratch record. Options are set in the order given, so a repeated name
        // is set again with the later value.
        for (const auto& [name, wert] : optionen_)
            OptionSetzen(ueb, name, wert);
    }

private:
    const std::vector<std::pair<QString, int>>& optionen_;
};

struct Aufruf {
    QString datei;
    std::vector<std::pair<QString, int>> optionen;
    std::optional<quint32> seed;
    bool loesen = false;
    bool bestenliste = false; // enter the result as the end window's button does
    QString skript;
};

std::optional<Aufruf> aufrufLesen(const QStringList& args) {
    Aufruf a;
    for (int i = 0; i < args.size(); ++i) {
        const QString& s = args[i];
        // An option that needs a value but stands last matches no branch below and ends in the
        // usage text. The value itself is taken as it is, even when it begins with "--".
        const bool wert = i + 1 < args.size();
        if (s == QLatin1String("--option") && wert) {
            const QString paar = args[++i];
            const qsizetype gleich = paar.indexOf(QLatin1Char('='));
            bool ok = false;
            // The name must not be empty and the first "=" splits the pair: "BewertSkala=3" gives
            // the name "BewertSkala" and 3. "=3" and "BewertSkala" leave ok false without a
            // conversion, and "A=1=2" fails because "1=2" is no number.
            const int zahl = gleich > 0 ? paar.mid(gleich + 1).toInt(&ok) : 0;
            if (!ok) {
                fehlerAusgeben(QStringLiteral("Ungültige Option: %1 (NAME=ZAHL)").arg(paar));
                return std::nullopt;
            }
            a.optionen.emplace_back(paar.left(gleich), zahl);
        } else if (s == QLatin1String("--seed") && wert) {
            const std::optional<quint32> seed = StartwertLesen(args[++i]);
            if (!seed) return std::nullopt;
            a.seed = *seed;
        } else if (s == QLatin1String("--solve")) {
            a.loesen = true;
        } else if (s == QLatin1String("--bestenliste")) {
            a.bestenliste = true;
        } else if (s == QLatin1String("--script") && wert) {
            a.skript = args[++i];
        } else if (!s.startsWith(QLatin1String("--")) && a.datei.isEmpty()) {
            a.datei = s;
        } else {
            std::fputs(kGebrauch, stderr);
            return std::nullopt;
        }
    }
    // Exactly one of --solve and --script must be given. With both, the comparison reads true ==
    // true, with neither false == false, and either way the call is refused. An empty script path
    // counts as none.
    if (a.datei.isEmpty() || a.loesen == !a.skript.isEmpty()) {
        std::fputs(kGebrauch, stderr);
        return std::nullopt;
    }
    return a;
}

} // namespace

// Tells whether a value may be set for an option. Names not listed fall through to 0..3, unknown
// ones too, so the caller has to check the name by OptionSetzen first. A new option with a wider
// range needs its own line here.
bool OptionImBereich(const QString& name, int wert) {
    if (name == QLatin1String("ZeitLimitWert")) return wert >= 0 && wert <= 3599;
    if (name == QLatin1String("UebungsArt"))
        return wert == 0 || wert == 1 || wert == 2 || wert == 10;
    if (name == QLatin1String("AnzZeichenVorgeben")) return wert == 0 || wert == 1;
    if (name == QLatin1String("BewertSkala")) return wert >= 0 && wert <= 10;
    return wert >= 0 && wert <= 3;
}

// Puts the run's record into one object under the field names of UebDataTyp; only grade word,
// grade label, states and messages come from elsewhere. QJsonObject sorts its keys, so the order
// of these lines doesn't show in the output.
QJsonObject UebungsergebnisJson(const UebDataTyp& u, const QJsonArray& deckStatus,
                                const QStringList& meldungen) {
    QJsonObject j;
    j[QStringLiteral("Note")] = u.Note;
    j[QStringLiteral("Bewertung")] = Notenwort(u.Note, u.BewertSkala);
    j[QStringLiteral("Notenbezeichnung")] = NotenBezeichnung(u.BewertSkala);
    j[QStringLiteral("InBestenliste")] = u.InBestenliste;
    j[QStringLiteral("Richtig")] = u.Richtig;
    j[QStringLiteral("Fehlversuche")] = u.Fehlversuche;
    j[QStringLiteral("OffenePositionen")] = u.OffenePositionen;
    j[QStringLiteral("Erfolgsquote")] = u.Erfolgsquote;
    j[QStringLiteral("Gesamtleistung")] = u.Gesamtleistung;
    j[QStringLiteral("RichtigText")] = u.RichtigText;
    j[QStringLiteral("FehlversucheText")] = u.FehlversucheText;
    j[QStringLiteral("ErfolgsquoteText")] = u.ErfolgsquoteText;
    j[QStringLiteral("GesamtleistungText")] = u.GesamtleistungText;
    j[QStringLiteral("EndeGrund")] = u.EndeGrund;
    j[QStringLiteral("AbfragenUebung")] = u.AbfragenUebung;
    j[QStringLiteral("AbfragenGesamt")] = u.AbfragenGesamt;
    j[QStringLiteral("AnzFalschwoerter")] = u.AnzFalschwoerter;
    j[QStringLiteral("RestZeit")] = u.RestZeit;
    j[QStringLiteral("UebungsArt")] = u.UebungsArt;
    j[QStringLiteral("Ablauf")] = u.Ablauf;
    j[QStringLiteral("Protokoll")] = u.Protokoll;
    j[QStringLiteral("DeckStatus")] = deckStatus;
    j[QStringLiteral("Meldungen")] = QJsonArray::fromStringList(meldungen);
    return j;
}

int UebungBefehl(const QStringList& args, KonsolenUiPort& konsole) {
    const auto aufruf = aufrufLesen(args);
    if (!aufruf) return 1;

    // With --solve the path is empty and SkriptLesen gives an empty list, so nullopt here means a
    // script that was named but could not be used.
    const std::optional<QJsonArray> gelesen = SkriptLesen(aufruf->skript);
    if (!gelesen) return 1;
    const QJsonArray& skript = *gelesen;

    // A scratch record on which the options are tried before anything is loaded. It also supplies
    // the exercise kind for StartUebung below, its default when no UebungsArt was given. The run
    // gets the options themselves through Optionsvorgaben.
    UebDataTyp vorgaben;
    for (const auto& [name, wert] : aufruf->optionen) {
        if (!OptionSetzen(vorgaben, name, wert)) {
            fehlerAusgeben(QStringLiteral("Unbekannte Option: %1").arg(name));
            return 1;
        }
        if (!OptionImBereich(name, wert)) {
            fehlerAusgeben(QStringLiteral("Ungültiger Wert für %1: %2").arg(name).arg(wert));
            return 1;
        }
    }

    const Arbeitsordner ordner = ArbeitsordnerDesProgramms(QCoreApplication::applicationDirPath());
    // Without --seed the settings are loaded with the fixed seed 1, while the run's own generator
    // is seeded further down only when a seed was given.
    Einstellungen einst = ProgrammEinstellungen(ordner, aufruf->seed.value_or(1));

    Dokument dok;
    Szene szene;
    Szenenaufbau aufbau(dok, szene);
    LernansichtLeseschritte leseschritte(aufbau);
    if (!DokumentLesen(dok, aufruf->datei, false, 0, konsole, leseschritte)) return 2;

    SkriptUiPort ui;
    GespeicherteStartDienste start(einst);
    // A batch run has no end window, saves no protocol and enters no best list unless asked to.
    einst.OptUebErgebAnzeigen = false;
    einst.OptAutoProtSpeichern = false;
    einst.OptErgebBestListEintragen = false;
    KonsolenWirt wirt(szene, aufbau);
    Ansichtsmodus ansicht(szene);
    // Built after the switches above are set, so the exercise finds them in the settings from the
    // beginning. It works on the document, scene, settings and ports declared before it, which
    // therefore outlive it.
    Uebungsaufbau uebung(dok, ansicht, einst, {ordner.programm, ordner.sound}, ui, start, wirt);
    Uebungslauf& lauf = uebung.lauf();
    Optionsvorgaben vorgabenSetzen(aufruf->optionen);
    // Both observers and the seed must be in place before StartUebung: options, random choices and
    // even an end can fall into the start itself.
    lauf.beobachterAnmelden(&vorgabenSetzen);
    if (aufruf->seed) lauf.zufall().seed(*aufruf->seed);
    Endzustand ende(dok);
    lauf.beobachterAnmelden(&ende);

    lauf.StartUebung(false, false, vorgaben.UebungsArt);
    Treiber treiber(lauf, ui);
    if (aufruf->loesen) {
        // A start can fail to set a run going. Treiber::loesen uses the exercise kind at once, so
        // it is called only for a live run; otherwise the JSON is printed without any solving.
        // Scripted actions need no such test, as ausfuehren makes it itself.
        if (lauf.laeuft()) treiber.loesen();
    } else {
        for (int i = 0; i < skript.size(); ++i) {
            // The first action that fails ends the command with exit 1 and no JSON. The number in
            // the message counts from 0, as in the messages of SkriptLesen.
            const QString fehler = treiber.ausfuehren(skript[i].toObject());
            if (!fehler.isEmpty()) {
                fehlerAusgeben(QStringLiteral("Aktion %1: %2").arg(i).arg(fehler));
                return 1;
            }
        }
    }
    // An entry asked for and not made is a failure, not a run like any other.
    const qsizetype vorEintrag = ui.meldungen.size();
    // The entry is tried only when it was asked for and the end offers it; a run for which none is
    // offered is no failure. It comes before the JSON is built, so that InBestenliste and the
    // messages show its effect.
    const bool eintragFehlt = aufruf->bestenliste && uebung.ende().werte().eintragenAnbieten &&
                              !uebung.ende().inBestenlisteEintragen(lauf);
    QJsonObject ergebnis = UebungsergebnisJson(lauf.daten(), ende.deckStatus(), ui.meldungen);
    ergebnis[QStringLiteral("ProtokollText")] = uebung.ende().letztesProtokoll();
    ergebnis[QStringLiteral("MeineAntworten")] = lauf.antwortbogen().alsJson();
    const QByteArray json = QJsonDocument(ergebnis).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    if (!eintragFehlt) return 0;
    // Only the messages added by the failed entry are repeated on the console: with 5 messages
    // before it and 6 after, just the one at index 5. The JSON has already been written in full by
    // then.
    for (qsizetype i = vorEintrag; i < ui.meldungen.size(); ++i)
        konsole.schreibe(ui.meldungen[i]);
    return 1;
}

} // namespace kreidolin
