#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <algorithm>
#include <deque>
#include <optional>

#include "core/dienste/StillerUiPort.h"
#include "core/einstellungen/Arbeitsordner.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Kennzahlen.h"
#include "exercise/Optionsuebernahme.h"
#include "exercise/Tastenfuehrung.h"
#include "exercise/UebungsStartDienste.h"
#include "exercise/Uebungsende.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Uebungswirt.h"
#include "exercise/Vergleichsbezeichnung.h"
#include "exercise/Zuordnungsuebung.h"
#include "view/szene/Szenenaufbau.h"

namespace kreidolin {

// The pieces the command-line runs share: the scripted person, the stored options and the
// driver that carries out one scripted action on a run.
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

void fehlerAusgeben(const QString& text);

// The value of `--seed`: a number of 32 bits; nullopt (and the reason on stderr) otherwise.
std::optional<quint32> StartwertLesen(const QString& text);

// A script: a JSON list of action objects (none for no path) of at most 4 MiB; nullopt (and
// the reason on stderr) otherwise.
std::optional<QJsonArray> SkriptLesen(const QString& pfad);
inline constexpr qint64 kSkriptGrenze = qint64(4) << 20;

// The settings and central defaults as the program reads them on this machine.
Einstellungen ProgrammEinstellungen(const Arbeitsordner& ordner, quint32 seed);

// Carries out the script's actions on a run; what an action means for the cards, questions,
// baskets or pairs the run's kind knows itself.
class Treiber {
public:
    Treiber(Uebungslauf& lauf, SkriptUiPort& ui) : lauf_(lauf), ui_(ui) {}

    // One action; an error text when it cannot be done.
    QString ausfuehren(const QJsonObject& a) {
        if (a.value(QStringLiteral("antworte")).isArray()) {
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
                ui_.uhr = naechsterTick(bis);
                lauf_.ZeitTimerTick();
            }
            return {};
        }
        if (a.contains(QStringLiteral("taste")))
            return taste(a.value(QStringLiteral("taste")).toString());
        if (a.contains(QStringLiteral("abbrechen"))) {
            lauf_.Lernkarte1Click();
            return {};
        }
        if (const auto art = lauf_.art()->aktionAusfuehren(a)) return *art;
        return QStringLiteral("diese Übungsart kennt die Aktion nicht");
    }

    // Every open position its right answer, in the order the run asks; positions no card can
    // answer are named, and stay open: the run is given up, as a pupil would.
    void loesen() {
        Uebungsart* art = lauf_.art();
        for (const QString& text : art->unbeantwortbarePositionen())
            ui_.meldungen
                << QStringLiteral("Keine Karte beantwortet die Position \"%1\".").arg(text);
        if (art->selbstLoesen() && lauf_.laeuft()) {
            ui_.antworten.push_front(true);
            lauf_.Lernkarte1Click();
        }
    }

private:
    // The clock's timer fires every 100 ms; only the tick at which the time limit runs out
    // changes the run, so the clock jumps there (or to the end of the wait) at once.
    qint64 naechsterTick(qint64 bis) const {
        constexpr qint64 kTakt = 100;
        const qint64 schritte = (bis - ui_.uhr + kTakt - 1) / kTakt;
        const UebDataTyp& ueb = lauf_.daten();
        if (ueb.ZeitLimitIndex != 1) return bis;
        const qint64 vergangen = lauf_.vergangeneMs();
        // The first step whose clock reads no time left, by the run's own count.
        qint64 unten = 1, oben = schritte;
        while (unten < oben) {
            const qint64 mitte = unten + (oben - unten) / 2;
            if (UhrSekunden(ueb, vergangen + mitte * kTakt) <= 0)
                oben = mitte;
            else
                unten = mitte + 1;
        }
        return std::min(bis, ui_.uhr + unten * kTakt);
    }

    // A key as the panel hands it on: "Tab", "Umschalt+Tab", "Leertaste", "Eingabe", "1".."9".
    QString taste(const QString& name) {
        static const std::pair<const char*, Taste> namen[] = {{"Tab", Taste::Vor},
                                                              {"Umschalt+Tab", Taste::Zurueck},
                                                              {"Leertaste", Taste::Waehlen},
                                                              {"Eingabe", Taste::Bestaetigen}};
        std::optional<Taste> t;
        int ziffer = 0;
        for (const auto& [n, w] : namen)
            if (name == QLatin1String(n)) t = w;
        if (name.size() == 1 && name[0] >= u'1' && name[0] <= u'9') {
            t = Taste::Ziffer;
            ziffer = name[0].unicode() - u'0';
        }
        if (!t) return QStringLiteral("unbekannte Taste \"%1\"").arg(name);
        tasten_.taste(*t, ziffer); // a key that does nothing is no error, as at the panel
        return {};
    }

    Uebungslauf& lauf_;
    SkriptUiPort& ui_;
    Tastenfuehrung tasten_{lauf_};
};

// The tool as the host of a run: no window, so no end window; the scene is built at the
// panel's size where the run asks for it.
class KonsolenWirt : public Uebungswirt {
public:
    KonsolenWirt(Szene& szene, Szenenaufbau& aufbau) : szene_(szene), aufbau_(aufbau) {}
    void szeneNeuZeichnen() override {
        szene_.ZoomStufe = 0;
        aufbau_.SzeneAufbauen();
    }

private:
    Szene& szene_;
    Szenenaufbau& aufbau_;
};

} // namespace kreidolin
