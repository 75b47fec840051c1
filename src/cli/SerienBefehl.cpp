/*
 * Wires the exercise engine to console parts, plays a package's sub-exercises through it and
 * prints one JSON report. Serienquelle loads the documents, SerienWirt notes the graded
 * sub-exercises, and a Treiber works on the current one, either solving it or carrying out script
 * actions. The flag wartet connects them: SerienWirt raises it when a sub-exercise has been
 * graded, and the loop in SerienBefehl lowers it before calling SetzeSerieFort. The report draws
 * on the series data, the parts SerienWirt collected and the messages held by the SkriptUiPort.
 */
#include "cli/SerienBefehl.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "cli/KonsolenUiPort.h"
#include "cli/Uebungsskript.h"
#include "core/datei/DokumentDatei.h"
#include "core/dienste/Systemdienste.h"
#include "exercise/Serienlauf.h"
#include "exercise/Serienpaket.h"
#include "exercise/Uebungsaufbau.h"
#include "view/szene/LernansichtLeseschritte.h"
#include "view/szene/Szenenaufbau.h"

namespace kreidolin {

namespace {

const char* const kGebrauch =
    "Gebrauch: kreidolin-tool uebung PAKET.kdusp [--seed N] [--name NAME]\n"
    "          (--solve | --script SKRIPT.json)\n";

struct Aufruf {
    QString paket;
    QString skript;
    QString name;
    std::optional<quint32> seed;
    bool loesen = false;
};

// An option that needs a value matches only when another argument follows, so a trailing "--seed"
// falls through to the usage text, as does a second package path. Names are cut to 30 characters.
// An unreadable seed gives nullopt without the usage text from here.
std::optional<Aufruf> aufrufLesen(const QStringList& args) {
    Aufruf a;
    for (int i = 0; i < args.size(); ++i) {
        const QString& s = args[i];
        const bool wert = i + 1 < args.size();
        if (s == QLatin1String("--solve")) {
            a.loesen = true;
        } else if (s == QLatin1String("--script") && wert) {
            a.skript = args[++i];
        } else if (s == QLatin1String("--name") && wert) {
            a.name = args[++i].left(30);
        } else if (s == QLatin1String("--seed") && wert) {
            const std::optional<quint32> seed = StartwertLesen(args[++i]);
            if (!seed) return std::nullopt;
            a.seed = *seed;
        } else if (!s.startsWith(QLatin1String("--")) && a.paket.isEmpty()) {
            a.paket = s;
        } else {
            std::fputs(kGebrauch, stderr);
            return std::nullopt;
        }
    }
    // The comparison is true when --solve and --script are both given or both absent, so exactly
    // one of them has to be present.
    if (a.paket.isEmpty() || a.loesen == !a.skript.isEmpty()) {
        std::fputs(kGebrauch, stderr);
        return std::nullopt;
    }
    return a;
}

// The participant as the command line names them.
class BenannteStartDienste : public GespeicherteStartDienste {
public:
    BenannteStartDienste(const Einstellungen& e, QString name)
        : GespeicherteStartDienste(e), name_(std::move(name)) {}
    QString teilnehmerNameErfragen() override { return name_; }

private:
    QString name_;
};

// The tool as the host of a series: a graded sub-exercise is noted with the pupil's answers as a
// single run lists them, and the series waits at "Mit Klick auf OK startet die nächste
// Teilübung." until the script goes on.
class SerienWirt : public KonsolenWirt {
public:
    using KonsolenWirt::KonsolenWirt;
    bool wartet = false;
    QJsonArray teile;

    // Only records the result and raises the flag; going on is left to the loop in SerienBefehl.
    // SerienPos still points at the sub-exercise just graded, so title and weighting have to be
    // read here, before SetzeSerieFort is called.
    void serieFortsetzen(Serienlauf& serie) override {
        const UebDataTyp& u = serie.lauf().daten();
        const UebungsserieDokTyp& d = serie.daten().Dokumente[std::size_t(serie.daten().SerienPos)];
        QJsonObject t;
        t[QStringLiteral("Titel")] = d.Titel;
        t[QStringLiteral("Dateiname")] = d.DateinameKlein;
        t[QStringLiteral("Gewichtung")] = d.Gewichtung;
        t[QStringLiteral("Minuten")] = d.Minuten;
        t[QStringLiteral("Richtig")] = u.Richtig;
        t[QStringLiteral("Fehlversuche")] = u.Fehlversuche;
        t[QStringLiteral("OffenePositionen")] = u.OffenePositionen;
        t[QStringLiteral("Gesamtleistung")] = u.Gesamtleistung;
        t[QStringLiteral("GesamtleistungText")] = u.GesamtleistungText;
        t[QStringLiteral("Note")] = u.Note;
        t[QStringLiteral("EndeGrund")] = u.EndeGrund;
        // The answers are copied into JSON at this moment because the same run object goes on to
        // serve the next sub-exercise.
        t[QStringLiteral("MeineAntworten")] = serie.lauf().antwortbogen().alsJson();
        teile.append(t);
        wartet = true;
    }
};

// The documents of the series, read as the program reads them.
class Serienquelle : public Serienwirt {
public:
    Serienquelle(Dokument& dok, UiPort& ui, DokumentDienste& leseschritte)
        : dok_(dok), ui_(ui), leseschritte_(leseschritte) {}
    // Passes the offset on because the documents lie inside the package file;
    // Tafelsitzung::Oeffnen, which reads a file of its own, passes 0. All documents are read into
    // the one Dokument that the scene and the exercise also use.
    bool dokumentLaden(const QString& pfad, qint64 offset) override {
        return DokumentLesen(dok_, pfad, false, offset, ui_, leseschritte_);
    }

private:
    Dokument& dok_;
    UiPort& ui_;
    DokumentDienste& leseschritte_;
};

} // namespace

int SerienBefehl(const QStringList& args, KonsolenUiPort& konsole) {
    const auto aufruf = aufrufLesen(args);
    if (!aufruf) return 1;
    const std::optional<QJsonArray> gelesen = SkriptLesen(aufruf->skript);
    if (!gelesen) return 1;
    const QJsonArray& skript = *gelesen;
    Serienpaket paket;
    if (!SerienpaketOeffnen(aufruf->paket, paket, konsole)) return 2;
    const QString paketPfad = QFileInfo(aufruf->paket).absoluteFilePath();

    const Arbeitsordner ordner = ArbeitsordnerDesProgramms(QCoreApplication::applicationDirPath());
    // Without --seed the settings receive 1, while the run's own generator is reseeded further
    // down only for an explicit --seed.
    Einstellungen einst = ProgrammEinstellungen(ordner, aufruf->seed.value_or(1));
    // Protocols stay on stdout; nothing is written beside the program.
    einst.OptAutoProtSpeichern = false;
    // Both switches are set before start and uebung are constructed from einst, so those objects
    // see the changed settings from the beginning.
    einst.OptErgebBestListEintragen = false;

    Dokument dok;
    Szene szene;
    Szenenaufbau aufbau(dok, szene);
    LernansichtLeseschritte leseschritte(aufbau);
    SkriptUiPort ui;
    BenannteStartDienste start(einst, aufruf->name);
    SerienWirt wirt(szene, aufbau);
    Ansichtsmodus ansicht(szene);
    Uebungsaufbau uebung(dok, ansicht, einst, {ordner.programm, ordner.sound}, ui, start, wirt);
    Uebungslauf& lauf = uebung.lauf();
    Serienlauf* serie = &uebung.serie();
    if (aufruf->seed) lauf.zufall().seed(*aufruf->seed);
    Serienquelle quelle(dok, ui, leseschritte);
    // Has to happen before paketStarten, so that the series has a source for its documents when it
    // begins.
    serie->wirtSetzen(&quelle);
    bool& wartet = wirt.wartet;
    QJsonArray& teile = wirt.teile;

    // The flag is cleared before the call, not after: if SetzeSerieFort leads straight to another
    // graded sub-exercise, the flag raised by SerienWirt must survive.
    const auto fortsetzen = [&] {
        wartet = false;
        serie->SetzeSerieFort();
    };
    // The answer is queued before paketStarten because the question is put during the start.
    ui.antworten.push_back(true); // "Die Übungs-Serie wird jetzt gestartet. Fortfahren?"
    serie->paketStarten(paketPfad, paket);
    Treiber treiber(lauf, ui);
    if (aufruf->loesen) {
        // Each sub-exercise takes one round to solve and one to go on, so three documents need 6
        // rounds and the bound allows 8. It stops a series that makes no progress, and the break
        // covers one that is neither waiting nor running.
        for (int runde = 0; serie->aktiv() && runde < 2 * int(paket.dokumente.size()) + 2;
             ++runde) {
            if (wartet)
                fortsetzen();
            else if (lauf.laeuft())
                treiber.loesen();
            else
                break;
        }
    } else {
        for (int i = 0; i < skript.size(); ++i) {
            const QJsonObject a = skript[i].toObject();
            QString fehler;
            // Only the presence of the key counts, not its value. It is an error while no graded
            // sub-exercise is waiting.
            if (a.contains(QStringLiteral("naechste"))) {
                if (wartet)
                    fortsetzen();
                else
                    fehler = QStringLiteral("keine Teilübung ist beendet");
            } else if (wartet && !a.contains(QStringLiteral("antworte"))) {
                fehler = QStringLiteral("die Teilübung ist beendet; {\"naechste\": true} setzt "
                                        "die Serie fort");
            } else {
                fehler = treiber.ausfuehren(a);
            }
            if (!fehler.isEmpty()) {
                // Actions are counted from 0. The first failing one ends the command before any
                // JSON is printed.
                fehlerAusgeben(QStringLiteral("Aktion %1: %2").arg(i).arg(fehler));
                return 1;
            }
        }
        // The OK after the last sub-exercise needs no script line.
        if (wartet && serie->daten().SerienPos + 1 >= serie->daten().SerienAnzahl) fortsetzen();
    }

    const UebungsserieDataTyp& s = serie->daten();
    // At the end SerienPos has moved past the last index, for example to 3 of 3. The test for a
    // positive count keeps an empty series, where 0 >= 0 holds, from passing as finished.
    const bool beendet = !serie->aktiv() && s.SerienPos >= s.SerienAnzahl && s.SerienAnzahl > 0;
    QJsonObject j;
    j[QStringLiteral("SerienTitel")] = s.SerienTitel;
    j[QStringLiteral("SerienInfo")] = s.SerienInfo;
    j[QStringLiteral("SerienAnzahl")] = s.SerienAnzahl;
    j[QStringLiteral("SerienPos")] = s.SerienPos;
    j[QStringLiteral("Beendet")] = beendet;
    j[QStringLiteral("SummeLeistung")] = s.SummeLeistung;
    j[QStringLiteral("SummeGewichtung")] = s.SummeGewichtung;
    j[QStringLiteral("SerienLeistung")] = s.SerienLeistung;
    j[QStringLiteral("SerienNote")] = s.SerienNote;
    // The final values are reported only for a finished series. A script that stops early still
    // gets the parts graded so far, with "Beendet" false.
    if (beendet) {
        j[QStringLiteral("Gesamtleistung")] = serie->endwerte().gesamtleistung;
        j[QStringLiteral("Bewertung")] = serie->endwerte().bewertung;
        j[QStringLiteral("NotenBezeichnung")] = serie->endwerte().notenBezeichnung;
        j[QStringLiteral("SerienProtokoll")] = s.SerienProtokoll;
    }
    j[QStringLiteral("Teiluebungen")] = teile;
    j[QStringLiteral("Meldungen")] = QJsonArray::fromStringList(ui.meldungen);
    const QByteArray json = QJsonDocument(j).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    return 0;
}

} // namespace kreidolin
