/*
 * Runs both ends of a network exercise from the command line: one command joins a channel as a
 * participant, the other offers a document and collects what comes back. Both let
 * Verbindungsangaben pick the connection options out of the arguments and fill gaps from the
 * program settings, then build document, scene and reading steps as locals. Messages of the
 * exercise gather in a SkriptUiPort and are printed with the result as one JSON object on stdout.
 * Joining is driven by a Treiber, leading by an event loop that a timer or an input line ends.
 */
#include "cli/NetzBefehle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

#include "cli/KonsolenUiPort.h"
#include "cli/UebungBefehl.h"
#include "cli/Uebungsskript.h"
#include "core/datei/DokumentDatei.h"
#include "core/einstellungen/Arbeitsordner.h"
#include "exercise/Bestenlistendatei.h"
#include "exercise/Optionsuebernahme.h"
#include "exercise/Uebungsaufbau.h"
#include "network/Netzkanal.h"
#include "network/Netzleitung.h"
#include "network/Netzteilnahme.h"
#include "view/szene/LernansichtLeseschritte.h"
#include "view/szene/Szenenaufbau.h"

namespace kreidolin {

namespace {

const char* const kTeilnehmenGebrauch =
    "Gebrauch: kreidolin-tool teilnehmen --ordner ORDNER [--kanal K] [--verfahren 0|1]\n"
    "          [--port N] [--warte SEKUNDEN] --name NAME [--seed N]\n"
    "          (--solve | --script SKRIPT.json)\n";
const char* const kLeitenGebrauch =
    "Gebrauch: kreidolin-tool leiten DATEI.kdl --ordner ORDNER [--kanal K] [--verfahren 0|1]\n"
    "          [--port N] [--option NAME=WERT ...] --dauer SEKUNDEN\n";

// Also used when joining or offering fails; stdout then carries an object with just the messages.
void jsonAusgeben(const QJsonObject& j) {
    const QByteArray json = QJsonDocument(j).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
}

// The options both commands share: folder, channel, method and port over the settings.
struct Verbindungsangaben {
    // An empty optional means that the option was not given. Both commands test ordner directly,
    // since the folder is mandatory on the command line although the settings hold one too.
    std::optional<QString> ordner, kanal;
    std::optional<int> verfahren, port;

    // Takes the option at `i` when it is one of these; false when it is not. `fehler` is set
    // for a bad value.
    bool nimm(const QStringList& args, int& i, QString& fehler) {
        // s stays bound to the option name while i moves on to the value, which is why the error
        // text below can show both. When false is returned i has not moved, so the caller's
        // else-if chain still sees the same option.
        const QString& s = args[i];
        if (i + 1 >= args.size()) return false;
        // Consumes the value even if it is bad: --port 70000 sets fehler, leaves port empty, and
        // nimm still returns true. The caller therefore has to look at fehler after each true.
        auto zahl = [&](int min, int max) -> std::optional<int> {
            bool ok = false;
            const int z = args[++i].toInt(&ok);
            if (!ok || z < min || z > max) {
                fehler = QStringLiteral("Ungültiger Wert für %1: %2").arg(s, args[i]);
                return std::nullopt;
            }
            return z;
        };
        if (s == QLatin1String("--ordner"))
            ordner = args[++i];
        else if (s == QLatin1String("--kanal"))
            kanal = args[++i];
        else if (s == QLatin1String("--verfahren"))
            verfahren = zahl(0, 1);
        else if (s == QLatin1String("--port"))
            port = zahl(1, 65535);
        else
            return false;
        return true;
    }

    // Values from the command line win over the settings. Both commands exit with 1 when no
    // connection results.
    std::optional<Netzverbindung> verbindung(const Einstellungen& e) const {
        Netzverbindung v;
        v.ordner = OrdnerMitTrenner(ordner.value_or(e.NetzKomOrdner));
        v.kanal = kanal.value_or(e.NetzKomKanal);
        // A settings value other than 1, say 7, becomes 0, so v.verfahren is 0 or 1 whatever its
        // source.
        v.verfahren = verfahren.value_or(e.NetzKomVerfahren) == 1 ? 1 : 0;
        const int p = port.value_or(e.NetzKomPort);
        if (p < 1 || p > 65535) return std::nullopt;
        // The range check above makes this narrowing lossless.
        v.port = quint16(p);
        const QString fehler = KanalnameFehler(v.kanal);
        if (!fehler.isEmpty()) {
            fehlerAusgeben(fehler);
            return std::nullopt;
        }
        return v;
    }
};

// The pupil PC's host of the run: the end is reported to the teacher.
class TeilnehmerWirt : public KonsolenWirt {
public:
    // Keeps a reference, so the Netzteilnahme must outlive the host. In TeilnehmenBefehl it is
    // declared before the host and is thus destroyed after it.
    TeilnehmerWirt(Szene& szene, Szenenaufbau& aufbau, Netzteilnahme& teilnahme)
        : KonsolenWirt(szene, aufbau), teilnahme_(teilnahme) {}
    void netzEndeMelden() override { teilnahme_.endeMelden(); }

private:
    Netzteilnahme& teilnahme_;
};

// One value per object in document order, so an array index is also the index in dok.Objekte.
QJsonArray deckStatus(const Dokument& dok) {
    QJsonArray a;
    for (const ObjDataTyp& o : dok.Objekte)
        a.append(o.DeckStatus);
    return a;
}

} // namespace

// Parses the arguments, waits for the channel, joins, then either solves the exercise or plays the
// script action by action. The result is read from lauf, dok and teilnahme at the end; a failing
// script action exits with 1 and prints no result.
int TeilnehmenBefehl(const QStringList& args, KonsolenUiPort&) {
    Verbindungsangaben angaben;
    QString name, skriptPfad;
    bool nameGegeben = false, loesen = false;
    double warte = 0.0;
    std::optional<quint32> seed;
    for (int i = 0; i < args.size(); ++i) {
        QString fehler;
        const QString& s = args[i];
        // Taken before nimm can advance i; it keeps each ++i in the branches below inside the
        // list.
        const bool wert = i + 1 < args.size();
        if (angaben.nimm(args, i, fehler)) {
            if (!fehler.isEmpty()) {
                fehlerAusgeben(fehler);
                return 1;
            }
        } else if (s == QLatin1String("--name") && wert) {
            name = args[++i];
            nameGegeben = true;
        } else if (s == QLatin1String("--warte") && wert) {
            bool ok = false;
            warte = args[++i].toDouble(&ok);
            // The range is tested in negated form so that NaN, which fails both comparisons, is
            // rejected too.
            if (!ok || !(warte >= 0.0 && warte <= 86400.0)) {
                fehlerAusgeben(QStringLiteral("Ungültige Wartezeit: %1").arg(args[i]));
                return 1;
            }
        } else if (s == QLatin1String("--seed") && wert) {
            seed = StartwertLesen(args[++i]);
            if (!seed) return 1;
        } else if (s == QLatin1String("--solve")) {
            loesen = true;
        } else if (s == QLatin1String("--script") && wert) {
            skriptPfad = args[++i];
        } else {
            std::fputs(kTeilnehmenGebrauch, stderr);
            return 1;
        }
    }
    // The last comparison demands exactly one of --solve and --script: both give true == true,
    // neither gives false == false, and either case shows the usage. nameGegeben lets an empty
    // --name pass here and reach TeilnehmernameFehler.
    if (!angaben.ordner || !nameGegeben || loesen == !skriptPfad.isEmpty()) {
        std::fputs(kTeilnehmenGebrauch, stderr);
        return 1;
    }
    // Cut first, so the check judges the very name that is used for joining.
    name = name.left(kTeilnehmernameMax);
    if (const QString f = TeilnehmernameFehler(name); !f.isEmpty()) {
        fehlerAusgeben(f);
        return 1;
    }
    const std::optional<QJsonArray> skript = SkriptLesen(skriptPfad);
    if (!skript) return 1;

    const Arbeitsordner ordner = ArbeitsordnerDesProgramms(QCoreApplication::applicationDirPath());
    Einstellungen einst = ProgrammEinstellungen(ordner, seed.value_or(1));
    const std::optional<Netzverbindung> v = angaben.verbindung(einst);
    if (!v) return 1;

    // Waits as the join dialog does, checking every 500 ms.
    QElapsedTimer gewartet;
    gewartet.start();
    const Netzkanal kanal{v->ordner, v->kanal};
    // Sleeps only if a whole interval still fits into the waiting time. With --warte 1.2 it sleeps
    // at about 0 and 500 ms, and gives up at about 1000 ms because 1500 exceeds 1200. With the
    // default of 0 the channel is checked once without sleeping.
    while (!UebungVerfuegbar(kanal) && gewartet.elapsed() + 500 <= qint64(warte * 1000.0))
        QThread::msleep(500);

    Dokument dok;
    Szene szene;
    Szenenaufbau aufbau(dok, szene);
    LernansichtLeseschritte leseschritte(aufbau);
    SkriptUiPort ui;
    GespeicherteStartDienste start(einst);
    // Changes the local settings object only, and does so before uebung is built with it.
    einst.OptUebErgebAnzeigen = false;
    einst.OptAutoProtSpeichern = false;
    einst.OptErgebBestListEintragen = false;
    Netzteilnahme teilnahme(ui);
    teilnahme.mindestAbstandSetzen(200);
    TeilnehmerWirt wirt(szene, aufbau, teilnahme);
    Ansichtsmodus ansicht(szene);
    Uebungsaufbau uebung(dok, ansicht, einst, {ordner.programm, ordner.sound}, ui, start, wirt);
    Uebungslauf& lauf = uebung.lauf();
    // Seeded only on request, and before beitreten receives lauf, so that any draw made while
    // joining would already follow the seed.
    if (seed) lauf.zufall().seed(*seed);

    const Netzteilnahme::Beitritt b = teilnahme.beitreten(dok, leseschritte, *v, name, lauf);
    if (b != Netzteilnahme::Beitritt::Teilgenommen) {
        if (b == Netzteilnahme::Beitritt::NichtVerfuegbar)
            ui.meldungen << QStringLiteral("Netzwerk-Übung nicht initiiert.");
        QJsonObject j;
        j[QStringLiteral("Meldungen")] = QJsonArray::fromStringList(ui.meldungen);
        jsonAusgeben(j);
        return b == Netzteilnahme::Beitritt::NichtVerfuegbar ? 3 : 2;
    }

    Treiber treiber(lauf, ui);
    if (loesen) {
        if (lauf.laeuft()) treiber.loesen();
    } else {
        for (int i = 0; i < skript->size(); ++i) {
            const QJsonObject a = (*skript)[i].toObject();
            // The presence of the key is enough, its value is not read. A repeat joins again with
            // the same connection, name and run, so it is an error while the run is still going. A
            // refused repeat just adds a message, and the script goes on with its next action.
            if (a.contains(QStringLiteral("wiederholen"))) {
                if (lauf.laeuft()) {
                    fehlerAusgeben(QStringLiteral("Aktion %1: die Übung läuft noch").arg(i));
                    return 1;
                }
                if (teilnahme.beitreten(dok, leseschritte, *v, name, lauf) !=
                    Netzteilnahme::Beitritt::Teilgenommen)
                    ui.information(QStringLiteral(
                        "Eine Wiederholung der Netzwerk-Übung wurde nicht zugelassen."));
                continue;
            }
            const QString fehler = treiber.ausfuehren(a);
            if (!fehler.isEmpty()) {
                fehlerAusgeben(QStringLiteral("Aktion %1: %2").arg(i).arg(fehler));
                return 1;
            }
        }
    }
    // The cover states are read after the last action, so they show what the run left behind.
    QJsonObject j = UebungsergebnisJson(lauf.daten(), deckStatus(dok), ui.meldungen);
    j[QStringLiteral("TeilnehmerKennung")] = teilnahme.kennung();
    j[QStringLiteral("NetzTeilnehmerName")] = teilnahme.name();
    j[QStringLiteral("NetzUebungMaster")] = teilnahme.master();
    QJsonArray gesendet;
    for (const GesendeterBericht& g : teilnahme.gesendet())
        gesendet.append(
            QJsonObject{{QStringLiteral("Ziel"), g.ziel}, {QStringLiteral("Text"), g.text}});
    j[QStringLiteral("Gesendet")] = gesendet;
    jsonAusgeben(j);
    return 0;
}

// Whatever can be judged without the document is checked first. Option names and ranges follow
// after reading, so an unreadable document gives 2 even if an option is unknown as well.
int LeitenBefehl(const QStringList& args, KonsolenUiPort& konsole) {
    Verbindungsangaben angaben;
    QString datei;
    std::vector<std::pair<QString, int>> optionen;
    // Negative stands for not given, since an accepted value is at least 0.
    double dauer = -1.0;
    for (int i = 0; i < args.size(); ++i) {
        QString fehler;
        const QString& s = args[i];
        const bool wert = i + 1 < args.size();
        if (angaben.nimm(args, i, fehler)) {
            if (!fehler.isEmpty()) {
                fehlerAusgeben(fehler);
                return 1;
            }
        } else if (s == QLatin1String("--option") && wert) {
            const QString paar = args[++i];
            const qsizetype gleich = paar.indexOf(QLatin1Char('='));
            bool ok = false;
            // The name must not be empty: for "=5" gleich is 0, and without any '=' it is -1, so
            // ok stays false in both cases. "A=5" gives gleich 1, the name "A" and the number 5.
            const int zahl = gleich > 0 ? paar.mid(gleich + 1).toInt(&ok) : 0;
            if (!ok) {
                fehlerAusgeben(QStringLiteral("Ungültige Option: %1 (NAME=ZAHL)").arg(paar));
                return 1;
            }
            optionen.emplace_back(paar.left(gleich), zahl);
        } else if (s == QLatin1String("--dauer") && wert) {
            bool ok = false;
            dauer = args[++i].toDouble(&ok);
            // The upper limit keeps the later conversion to milliseconds, at most 86400000, within
            // int.
            if (!ok || !(dauer >= 0.0 && dauer <= 86400.0)) {
                fehlerAusgeben(QStringLiteral("Ungültige Dauer: %1").arg(args[i]));
                return 1;
            }
        } else if (!s.startsWith(QLatin1String("--")) && datei.isEmpty()) {
            datei = s;
        } else {
            std::fputs(kLeitenGebrauch, stderr);
            return 1;
        }
    }
    if (datei.isEmpty() || !angaben.ordner || dauer < 0.0) {
        std::fputs(kLeitenGebrauch, stderr);
        return 1;
    }
    const Arbeitsordner ordner = ArbeitsordnerDesProgramms(QCoreApplication::applicationDirPath());
    const Einstellungen einst = ProgrammEinstellungen(ordner, 1);
    const std::optional<Netzverbindung> v = angaben.verbindung(einst);
    if (!v) return 1;

    Dokument dok;
    Szene szene;
    Szenenaufbau aufbau(dok, szene);
    LernansichtLeseschritte leseschritte(aufbau);
    if (!DokumentLesen(dok, datei, false, 0, konsole, leseschritte)) return 2;
    const int typ = dok.Header.DokTyp;
    if (typ < 0 || typ > 5) {
        fehlerAusgeben(QStringLiteral("Dokumente dieses Typs können nicht als Netzwerk-Übung "
                                      "angeboten werden."));
        return 2;
    }
    UebDataTyp ueb;
    // Fills ueb from the settings first; the pairs from the command line are applied afterwards in
    // their given order and so override them.
    OptionenUebernehmen(ueb, typ, GespeicherteOptionen(einst, typ), einst);
    for (const auto& [name, wert] : optionen) {
        if (!OptionSetzen(ueb, name, wert)) {
            fehlerAusgeben(QStringLiteral("Unbekannte Option: %1").arg(name));
            return 1;
        }
        if (!OptionImBereich(name, wert)) {
            fehlerAusgeben(QStringLiteral("Ungültiger Wert für %1: %2").arg(name).arg(wert));
            return 1;
        }
    }

    SkriptUiPort ui;
    Netzleitung leitung(ui);
    QJsonArray takte;
    // Connected before initiieren, so that a tick during the start would be recorded too.
    QObject::connect(&leitung, &Netzleitung::takt, [&](int dateien, qint64 ms) {
        takte.append(
            QJsonObject{{QStringLiteral("Dateien"), dateien}, {QStringLiteral("ms"), double(ms)}});
    });
    const Netzleitung::Start s = leitung.initiieren(dok, szene, ueb, *v, leseschritte);
    if (s != Netzleitung::Start::Angeboten) {
        QJsonObject j;
        j[QStringLiteral("Meldungen")] = QJsonArray::fromStringList(ui.meldungen);
        jsonAusgeben(j);
        return s == Netzleitung::Start::PortBelegt ? 3 : 2;
    }
    // The permission file is the last one written: ready to receive.
    std::fputs("Bereit\n", stderr);
    // The line goes to stderr, so stdout holds nothing but the JSON.
    std::fflush(stderr);

    QEventLoop schleife;
    // exec below returns only after quit, which comes from this timer or from the input line
    // "ende". With --dauer 0 the timer is due as soon as the loop runs.
    QTimer::singleShot(int(dauer * 1000.0), &schleife, &QEventLoop::quit);
    QSocketNotifier eingabe(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray puffer;
    QObject::connect(&eingabe, &QSocketNotifier::activated, [&] {
        char bytes[512];
        const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
        // A descriptor at its end stays readable, so a notifier left on would fire again and
        // again. The loop itself keeps running until the timer quits it.
        if (n <= 0) {
            eingabe.setEnabled(false); // the end of input changes nothing
            return;
        }
        // One read may bring part of a line or several lines: "zulas" waits here until "sen 1" and
        // its line break arrive. Decoding only whole lines also keeps a UTF-8 character split
        // between two reads intact. Lines that match none of the commands are dropped.
        puffer.append(bytes, n);
        qsizetype nl;
        while ((nl = puffer.indexOf('\n')) >= 0) {
            const QString zeile = QString::fromUtf8(puffer.left(nl)).trimmed();
            puffer.remove(0, nl + 1);
            if (zeile == QLatin1String("zulassen 0"))
                leitung.zulassen(false);
            else if (zeile == QLatin1String("zulassen 1"))
                leitung.zulassen(true);
            else if (zeile == QLatin1String("ende"))
                schleife.quit();
        }
    });
    schleife.exec();
    // Collects once more after the loop, so that reports which came in since the last tick can
    // still enter the grid printed below.
    leitung.dateienSammeln();
    // The answer has to be in the port before beenden runs, because nobody is asked at the
    // console.
    ui.antworten.push_back(true);
    leitung.beenden(true);

    QJsonObject j;
    QJsonArray gitter;
    for (const QStringList& zeile : leitung.gitter().inhalt())
        gitter.append(QJsonArray::fromStringList(zeile));
    j[QStringLiteral("Gitter")] = gitter;
    j[QStringLiteral("GitterText")] = leitung.gitter().alsText();
    j[QStringLiteral("TeilnehmerListe")] = QJsonArray::fromStringList(leitung.teilnehmerListe());
    j[QStringLiteral("Information")] = leitung.information();
    QJsonArray liste;
    BestlisteInhalt inhalt;
    // The list stays an empty array if the file does not exist or cannot be read; neither changes
    // the exit code.
    if (QFileInfo::exists(leitung.kanal().bestenliste()) &&
        BestlisteDateiLesen(leitung.kanal().bestenliste(), inhalt))
        for (const BestListDataTyp& e : inhalt.eintraege)
            liste.append(QJsonObject{{QStringLiteral("Name"), e.Name},
                                     {QStringLiteral("Rechner"), e.Rechner},
                                     {QStringLiteral("Beginn"), TageszahlAusDatum(e.Beginn)},
                                     {QStringLiteral("Dauer"), e.Dauer},
                                     {QStringLiteral("Leistung"), e.Leistung}});
    j[QStringLiteral("Bestenliste")] = liste;
    j[QStringLiteral("Takte")] = takte;
    j[QStringLiteral("Meldungen")] = QJsonArray::fromStringList(ui.meldungen);
    jsonAusgeben(j);
    return 0;
}

} // namespace kreidolin
