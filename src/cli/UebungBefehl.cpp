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
#include "core/datei/DokumentDatei.h"
#include "core/datei/IniDatei.h"
#include "core/einstellungen/Arbeitsordner.h"
#include "core/einstellungen/EinstellungsSpeicher.h"
#include "core/einstellungen/ZentraleVorgaben.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Optionsuebernahme.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Vergleichsbezeichnung.h"
#include "exercise/Zuordnungsuebung.h"
#include "view/szene/LernansichtLeseschritte.h"
#include "view/szene/Szenenaufbau.h"

namespace kreidolin {

namespace {

const char* const kGebrauch =
    "Gebrauch: kreidolin-tool uebung DATEI.kdl [--option NAME=WERT ...] [--seed N]\n"
    "          (--solve | --script SKRIPT.json)\n";

// The person in front of the run, played by the script: every message is kept, questions take
// the queued answers ("Ja" when none is queued: the script asked for what it asked), and the
// clock moves only when the run waits or the script says so.
class SkriptUiPort : public StillerUiPort {
public:
    QStringList meldungen;
    std::deque<bool> antworten;
    qint64 uhr = 0;

    void information(const QString& text) override { meldungen << text; }
    void warnung(const QString& text) override { meldungen << text; }
    void fehler(const QString& text) override { meldungen << text; }
    bool bestaetigung(const QString& text) override {
        meldungen << text;
        if (antworten.empty()) return true;
        const bool ja = antworten.front();
        antworten.pop_front();
        return ja;
    }
    Antwort frageJaNeinAbbrechen(const QString& text) override {
        return bestaetigung(text) ? Antwort::Ja : Antwort::Nein;
    }
    void warten(int millisekunden, bool) override { uhr += std::max(0, millisekunden); }
    qint64 tick() override { return uhr; }
};

// The options as the dialogs stand on this machine: the stored presets.
class GespeicherteStartDienste : public UebungsStartDienste {
public:
    explicit GespeicherteStartDienste(const Einstellungen& e) : einst_(e) {}
    bool optionenDialogZeigen(int dokTyp) override { return dokTyp >= 0 && dokTyp <= 5; }
    UebOptWerte optionenWerte(int dokTyp) const override {
        return GespeicherteOptionen(einst_, dokTyp);
    }
    bool optionenVorJederUebung() const override { return false; }
    QString teilnehmerNameErfragen() override { return {}; }

private:
    const Einstellungen& einst_;
};

// Keeps the objects' states as the run left them when it ended or was aborted.
class Endzustand : public Uebungsbeobachter {
public:
    explicit Endzustand(const Dokument& dok) : dok_(dok) {}
    void beendet(const UebDataTyp&) override { merken(); }
    void abgebrochen(const UebDataTyp&) override { merken(); }
    QJsonArray deckStatus() const {
        if (gemerkt_) return status_;
        QJsonArray a;
        for (const ObjDataTyp& o : dok_.Objekte)
            a.append(o.DeckStatus);
        return a;
    }

private:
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

struct Aufruf {
    QString datei;
    std::vector<std::pair<QString, int>> optionen;
    std::optional<quint32> seed;
    bool loesen = false;
    QString skript;
};

void fehlerAusgeben(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    std::fprintf(stderr, "%s\n", utf8.constData());
}

std::optional<Aufruf> aufrufLesen(const QStringList& args) {
    Aufruf a;
    for (int i = 0; i < args.size(); ++i) {
        const QString& s = args[i];
        const bool wert = i + 1 < args.size();
        if (s == QLatin1String("--option") && wert) {
            const QString paar = args[++i];
            const qsizetype gleich = paar.indexOf(QLatin1Char('='));
            bool ok = false;
            const int zahl = gleich > 0 ? paar.mid(gleich + 1).toInt(&ok) : 0;
            if (!ok) {
                fehlerAusgeben(QStringLiteral("Ungültige Option: %1 (NAME=ZAHL)").arg(paar));
                return std::nullopt;
            }
            a.optionen.emplace_back(paar.left(gleich), zahl);
        } else if (s == QLatin1String("--seed") && wert) {
            bool ok = false;
            const qulonglong n = args[++i].toULongLong(&ok);
            if (!ok || n > 0xFFFFFFFFull) {
                fehlerAusgeben(QStringLiteral("Ungültiger Startwert: %1").arg(args[i]));
                return std::nullopt;
            }
            a.seed = quint32(n);
        } else if (s == QLatin1String("--solve")) {
            a.loesen = true;
        } else if (s == QLatin1String("--script") && wert) {
            a.skript = args[++i];
        } else if (!s.startsWith(QLatin1String("--")) && a.datei.isEmpty()) {
            a.datei = s;
        } else {
            std::fputs(kGebrauch, stderr);
            return std::nullopt;
        }
    }
    if (a.datei.isEmpty() || a.loesen == !a.skript.isEmpty()) {
        std::fputs(kGebrauch, stderr);
        return std::nullopt;
    }
    return a;
}

// Bounds of the option fields the command line may set.
bool optionImBereich(const QString& name, int wert) {
    if (name == QLatin1String("ZeitLimitWert")) return wert >= 0 && wert <= 3599;
    if (name == QLatin1String("UebungsArt"))
        return wert == 0 || wert == 1 || wert == 2 || wert == 10;
    if (name == QLatin1String("AnzZeichenVorgeben")) return wert == 0 || wert == 1;
    if (name == QLatin1String("BewertSkala")) return wert >= 0 && wert <= 10;
    return wert >= 0 && wert <= 3;
}

class Treiber {
public:
    Treiber(Uebungslauf& lauf, SkriptUiPort& ui) : lauf_(lauf), ui_(ui) {}

    Zuordnungsuebung* zuordnung() { return dynamic_cast<Zuordnungsuebung*>(lauf_.art()); }
    Dokument& dok() { return lauf_.dokument(); }

    int karteMit(const QString& text) {
        Zuordnungsuebung* z = zuordnung();
        if (!z) return -1;
        for (int k : z->ziehbareKarten())
            if (Vergleichsbezeichnung(dok().Objekte[std::size_t(k)]) == text) return k;
        return -1;
    }
    int zielMit(const QString& text) {
        for (std::size_t i = 0; i < dok().Objekte.size(); ++i) {
            const ObjDataTyp& o = dok().Objekte[i];
            if (lauf_.art()->istAbfrageobjekt(o) && o.DeckStatus == DeckStatus::Offen &&
                Vergleichsbezeichnung(o) == text)
                return int(i);
        }
        return -1;
    }
    int feldMit(const QString& text) {
        Zuordnungsuebung* z = zuordnung();
        if (!z) return -1;
        const AbfrageListe& liste = lauf_.liste();
        for (std::size_t j = 0; j < liste.size(); ++j)
            if (z->feldSichtbar(int(j)) &&
                Vergleichsbezeichnung(dok().Objekte[std::size_t(liste[j].ziel)]) == text)
                return int(j);
        return -1;
    }

    // One action; an error text when it cannot be done.
    QString ausfuehren(const QJsonObject& a) {
        if (a.contains(QStringLiteral("antworte"))) {
            const QJsonArray liste = a.value(QStringLiteral("antworte")).toArray();
            for (const QJsonValue& v : liste) {
                const QString t = v.toString();
                if (t != QLatin1String("Ja") && t != QLatin1String("Nein"))
                    return QStringLiteral("Antwort \"%1\" ist weder \"Ja\" noch \"Nein\"").arg(t);
                ui_.antworten.push_back(t == QLatin1String("Ja"));
            }
            return {};
        }
        if (!lauf_.laeuft()) return QStringLiteral("die Übung läuft nicht");
        if (a.contains(QStringLiteral("warte"))) {
            const double sekunden = a.value(QStringLiteral("warte")).toDouble(-1.0);
            if (!(sekunden >= 0.0 && sekunden <= 86400.0))
                return QStringLiteral("ungültige Wartezeit");
            const qint64 bis = ui_.uhr + qint64(sekunden * 1000.0);
            while (ui_.uhr < bis && lauf_.laeuft()) {
                ui_.uhr = std::min(bis, ui_.uhr + 100);
                lauf_.ZeitTimerTick();
            }
            return {};
        }
        if (a.contains(QStringLiteral("abbrechen"))) {
            lauf_.Lernkarte1Click();
            return {};
        }
        Zuordnungsuebung* z = zuordnung();
        if (!z) return QStringLiteral("diese Übungsart kennt die Aktion nicht");
        if (a.contains(QStringLiteral("ziehe"))) {
            const QString karte = a.value(QStringLiteral("ziehe")).toString();
            const int k = karteMit(karte);
            if (k < 0) return QStringLiteral("kein offenes Kärtchen \"%1\"").arg(karte);
            if (a.value(QStringLiteral("daneben")).toBool()) {
                z->zuordnen(k, -1);
                return {};
            }
            const QString ziel = a.value(QStringLiteral("auf")).toString();
            const int t = zielMit(ziel);
            if (t < 0) return QStringLiteral("keine offene Position \"%1\"").arg(ziel);
            z->zuordnen(k, t);
            return {};
        }
        if (a.contains(QStringLiteral("tippe"))) {
            const QString ziel = a.value(QStringLiteral("tippe")).toString();
            const int j = feldMit(ziel);
            if (j < 0) return QStringLiteral("kein Eingabefeld \"%1\"").arg(ziel);
            z->eingabeSetzen(j, a.value(QStringLiteral("text")).toString());
            return {};
        }
        if (a.contains(QStringLiteral("weiter"))) {
            if (z->weiterObjekt() < 0) return QStringLiteral("kein \"Weiter\"-Kärtchen");
            z->PruefeTexteingaben();
            return {};
        }
        return QStringLiteral("unbekannte Aktion");
    }

    // Every open position its right answer, in the order the run asks; positions no card can
    // answer are named.
    void loesen() {
        Zuordnungsuebung* z = zuordnung();
        if (!z) return;
        const AbfrageListe liste = lauf_.liste();
        const int modus = lauf_.daten().AbfrageModusItemIndex;
        if (modus == abfragemodus::Texteingabe) {
            for (std::size_t j = 0; j < liste.size(); ++j)
                if (z->feldSichtbar(int(j)))
                    z->eingabeSetzen(
                        int(j), Vergleichsbezeichnung(dok().Objekte[std::size_t(liste[j].ziel)]));
            if (lauf_.laeuft()) z->PruefeTexteingaben();
            return;
        }
        QSet<QString> kartentexte;
        for (const AbfrageEintrag& k : liste)
            kartentexte.insert(Vergleichsbezeichnung(dok().Objekte[std::size_t(k.karte)]));
        for (const AbfrageEintrag& e : liste) {
            if (e.ziel < 0) continue;
            const QString text = Vergleichsbezeichnung(dok().Objekte[std::size_t(e.ziel)]);
            if (!kartentexte.contains(text))
                ui_.meldungen
                    << QStringLiteral("Keine Karte beantwortet die Position \"%1\".").arg(text);
        }
        for (std::size_t runde = 0; runde < 4 * liste.size() + 4 && lauf_.laeuft(); ++runde) {
            int karte = -1, ziel = -1;
            if (modus == abfragemodus::EinzelPosition) {
                ziel = z->markiertesZiel();
                if (ziel >= 0)
                    karte = karteMit(Vergleichsbezeichnung(dok().Objekte[std::size_t(ziel)]));
            } else if (modus == abfragemodus::EinzelKarte) {
                const auto karten = z->ziehbareKarten();
                if (!karten.empty()) {
                    karte = karten.front();
                    ziel = zielMit(Vergleichsbezeichnung(dok().Objekte[std::size_t(karte)]));
                }
            } else {
                for (const AbfrageEintrag& e : liste) {
                    if (e.ziel < 0 ||
                        dok().Objekte[std::size_t(e.ziel)].DeckStatus != DeckStatus::Offen)
                        continue;
                    karte = karteMit(Vergleichsbezeichnung(dok().Objekte[std::size_t(e.ziel)]));
                    if (karte >= 0) {
                        ziel = e.ziel;
                        break;
                    }
                }
            }
            if (karte < 0 || ziel < 0) break;
            z->zuordnen(karte, ziel);
        }
        if (lauf_.laeuft()) {
            // What no card answers stays open: the run is given up, as a pupil would.
            ui_.antworten.push_front(true);
            lauf_.Lernkarte1Click();
        }
    }

private:
    Uebungslauf& lauf_;
    SkriptUiPort& ui_;
};

QJsonObject ergebnisJson(const UebDataTyp& u, const QJsonArray& deckStatus,
                         const QStringList& meldungen) {
    QJsonObject j;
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

} // namespace

int UebungBefehl(const QStringList& args, KonsolenUiPort& konsole) {
    const auto aufruf = aufrufLesen(args);
    if (!aufruf) return 1;

    QJsonArray skript;
    if (!aufruf->skript.isEmpty()) {
        QFile f(aufruf->skript);
        if (!f.open(QIODevice::ReadOnly)) {
            fehlerAusgeben(
                QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(aufruf->skript));
            return 1;
        }
        QJsonParseError fehler;
        const QJsonDocument d = QJsonDocument::fromJson(f.read(4 << 20), &fehler);
        if (!d.isArray()) {
            fehlerAusgeben(QStringLiteral("%1: keine JSON-Liste von Aktionen (%2)")
                               .arg(aufruf->skript, fehler.errorString()));
            return 1;
        }
        skript = d.array();
        for (int i = 0; i < skript.size(); ++i)
            if (!skript[i].isObject()) {
                fehlerAusgeben(QStringLiteral("Aktion %1: kein JSON-Objekt").arg(i));
                return 1;
            }
    }

    UebDataTyp vorgaben;
    for (const auto& [name, wert] : aufruf->optionen) {
        if (!OptionSetzen(vorgaben, name, wert)) {
            fehlerAusgeben(QStringLiteral("Unbekannte Option: %1").arg(name));
            return 1;
        }
        if (!optionImBereich(name, wert)) {
            fehlerAusgeben(QStringLiteral("Ungültiger Wert für %1: %2").arg(name).arg(wert));
            return 1;
        }
    }

    // The settings and central defaults as the program reads them on this machine.
    const Arbeitsordner ordner = ArbeitsordnerDesProgramms(QCoreApplication::applicationDirPath());
    Einstellungen einst;
    EinstellungenVorgeben(einst, ordner);
    EinstellungsSpeicher speicher(StandardEinstellungsDatei());
    speicher.laden();
    QRandomGenerator zufall(aufruf->seed.value_or(1));
    EinstellungenLaden(einst, speicher, zufall);
    ZentraleVorgabenAnwenden(einst, IniDatei::lesen(ordner.configIni));

    Dokument dok;
    Szene szene;
    Szenenaufbau aufbau(dok, szene);
    LernansichtLeseschritte leseschritte(aufbau);
    if (!DokumentLesen(dok, aufruf->datei, false, 0, konsole, leseschritte)) return 2;

    SkriptUiPort ui;
    GespeicherteStartDienste start(einst);
    UebungslaufDienste dienste;
    dienste.nachOptionen = [&](UebDataTyp& ueb) {
        for (const auto& [name, wert] : aufruf->optionen)
            OptionSetzen(ueb, name, wert);
    };
    dienste.serienDokumentLaden = [] { return true; };
    dienste.szeneNeuZeichnen = [&] {
        szene.ZoomStufe = 0;
        aufbau.SzeneAufbauen();
    };
    Uebungslauf lauf(dok, szene, einst, {ordner.programm, ordner.sound}, ui, start, dienste);
    if (aufruf->seed) lauf.zufall().seed(*aufruf->seed);
    Endzustand ende(dok);
    lauf.beobachterAnmelden(&ende);

    lauf.StartUebung(false, false, vorgaben.UebungsArt);
    Treiber treiber(lauf, ui);
    if (aufruf->loesen) {
        if (lauf.laeuft()) treiber.loesen();
    } else {
        for (int i = 0; i < skript.size(); ++i) {
            const QString fehler = treiber.ausfuehren(skript[i].toObject());
            if (!fehler.isEmpty()) {
                fehlerAusgeben(QStringLiteral("Aktion %1: %2").arg(i).arg(fehler));
                return 1;
            }
        }
    }
    const QByteArray json =
        QJsonDocument(ergebnisJson(lauf.daten(), ende.deckStatus(), ui.meldungen))
            .toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    return 0;
}

} // namespace kreidolin
