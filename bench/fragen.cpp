// Showing the next question of a question document of 40 questions at 1920 x 1080 and
// 3840 x 2160: the cycle moves on, the scene draws the change of question, the canvas repaints
// what changed, and the answer cards (single questions) or answer boxes (multiple choice) are
// chosen, placed and shown. Yardstick: drawing the objects of the new question onto the page,
// the drawing no change of question can skip. "Alle" is the former way, drawing every object
// again. Times are CPU time of the process.
#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <string>

#include "canvas/ui/Leinwandbild.h"
#include "core/dienste/StillerUiPort.h"
#include "core/modell/ObjektTypen.h"
#include "core/zeichnen/Zeichenfaden.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Uebungspanel.h"
#include "exercise/Uebungswirt.h"
#include "view/layout/Fragenlayout.h"
#include "view/szene/Ansichtsmodus.h"
#include "view/szene/Objektzeichnen.h"
#include "view/szene/Szenenaufbau.h"

using namespace kreidolin;

namespace {

// A panel that keeps the cards' places, as the window's would, without widgets.
class Rechenpanel : public Uebungspanel {
public:
    // Keyed by the number the run passes for a card. Places and visibility are kept apart, so a
    // card can have a place without having been shown.
    std::map<int, QRect> karten;
    std::map<int, bool> sichtbar;
    QSize groesse() const override { return {1903, 1064}; }
    // The picture area must match the canvas set in naechsteFrage, 1718 x 1064, so that cards are
    // placed against the page as it is drawn. It leaves 1903 - 1718 = 185 pixels to its right.
    QRect bildLage() const override { return {0, 0, 1718, 1064}; }
    void leeren() override { karten.clear(); }
    void anweisungZeigen(const QString&) override {}
    void rueckmeldungZeigen(const QString&, Farbe) override {}
    void karteAnlegen(int o, const QRect& r) override { karten[o] = r; }
    void karteEntfernen(int o) override { karten.erase(o); }
    void karteZeigen(int o, bool s) override { sichtbar[o] = s; }
    // count comes first because at() throws for an unknown key and operator[] is not available in
    // a const method. A card never shown counts as hidden.
    bool karteSichtbar(int o) const override { return sichtbar.count(o) && sichtbar.at(o); }
    // moveTopLeft keeps the card's size; only its place changes.
    void karteBewegen(int o, QPoint p) override { karten[o].moveTopLeft(p); }
    QRect karteLage(int o) const override { return karten.count(o) ? karten.at(o) : QRect(); }
    void karteFaerben(int, std::optional<Farbe>) override {}
    void karteNachVorn(int) override {}
    void karteSofortZeichnen(int) override {}
    void weiterKarteAnlegen(int, int) override {}
    void textfeldAnlegen(int, const Textfeldvorgabe&) override {}
    QString textfeldText(int) const override { return {}; }
    bool textfeldSichtbar(int) const override { return false; }
    void textfeldFaerben(int, Farbe) override {}
    void zielMarkieren(std::optional<DRechteck>) override {}
};

// Answers what the start of an exercise may ask without opening a dialog: options are accepted,
// the name is empty, and every option but the one set below keeps its default.
class Startdienste : public UebungsStartDienste {
public:
    bool optionenDialogZeigen(int) override { return true; }
    UebOptWerte optionenWerte(int) const override {
        UebOptWerte w;
        w.Zuordnungstexte = 1; // random places
        return w;
    }
    bool optionenVorJederUebung() const override { return false; }
    QString teilnehmerNameErfragen() override { return {}; }
};

// Builds a document of 40 questions. Single questions come from one text with a line for each
// question, multiple choice from one object for each; the matching Erzeuge function then runs on
// that source.
Dokument fragendokument(int dokTyp) {
    Dokument dok;
    dok.Header.DokTyp = dokTyp;
    dok.Header.Dateiname = QStringLiteral("/tmp/bench.kdl");
    dok.Header.EinrueckRand = {0.05, 0.06, 0.05, 0.05};
    dok.Basisbild = QImage(1600, 1000, QImage::Format_ARGB32);
    dok.Basisbild.fill(qRgb(230, 240, 250));
    if (dokTyp == dok::Einzelfragen) {
        // A single arg() replaces both %1 of a line: for i = 3 the question names Land Nummer 3
        // and the part after the slashes reads Stadt 3.
        for (int i = 1; i <= 40; ++i)
            dok.Header.fragentext +=
                QStringLiteral("Wie heißt die Hauptstadt von Land Nummer %1? // Stadt %1\r\n")
                    .arg(i);
        ErzeugeEinzelfragen(dok, true);
    } else {
        // For i = 1 the question is about 6, with the answers +1, +6, -7, -11 and -13. The numbers
        // marked with a minus are larger than the one asked about, so none of them divides it.
        for (int i = 1; i <= 40; ++i)
            ObjektHinzufuegen(dok, typ::MCFrage, ebene::TexteBilder,
                              QStringLiteral("\"Welche Zahlen teilen %1?\", \"+1\r\n+%1\r\n-%2\r\n"
                                             "-%3\r\n-%4\"")
                                  .arg(i * 6)
                                  .arg(i * 6 + 1)
                                  .arg(i * 6 + 5)
                                  .arg(i * 12 + 1),
                              0, 0.1, 0.1, kausr::Rechts, 0);
        ErzeugeMCFragen(dok, true);
    }
    return dok;
}

// A run of the document with the scene shown on a canvas of `groesse`.
struct Lauf {
    Dokument dok;
    Szene szene;
    Szenenaufbau aufbau;
    Leinwandbild leinwand;
    StillerUiPort ui;
    Startdienste start;
    Einstellungen einst;
    // The window's redraws, without a window; `nurWechsel` draws only what a question change
    // touches, as the window does.
    struct Wirt : Uebungswirt {
        Szenenaufbau& a;
        bool nurWechsel = false;
        explicit Wirt(Szenenaufbau& a) : a(a) {}
        void szeneNeuZeichnen() override { a.SzeneAufbauen(); }
        void objektNeuZeichnen(int i) override { a.ObjektNeuZeichnen(i); }
        void objekteNeuZeichnen() override { a.ObjekteNeuZeichnen(); }
        void frageWechselZeichnen(int alt) override {
            if (nurWechsel)
                a.FrageWechselZeichnen(alt);
            else
                a.ObjekteNeuZeichnen();
        }
    };
    Rechenpanel panel;
    std::unique_ptr<Wirt> wirt;
    std::unique_ptr<Ansichtsmodus> ansicht;
    std::unique_ptr<Uebungslauf> lauf;

    Lauf(int dokTyp, QSize groesse, bool nurWechsel)
        : dok(fragendokument(dokTyp)),
          aufbau(dok, szene,
                 SzenenDienste{{}, [this](const QRect& r) { leinwand.anzeigeGeaendert(r); }}) {
        szene.Leinwand = groesse;
        leinwand.resize(groesse);
        aufbau.SzeneAufbauen();
        leinwand.anzeigeSetzen(&szene.Anzeigebild);
        leinwand.show();
        einst.OptSound = false;
        einst.OptUebNameEingabe = false;
        wirt = std::make_unique<Wirt>(aufbau);
        wirt->nurWechsel = nurWechsel;
        ansicht = std::make_unique<Ansichtsmodus>(szene);
        lauf = std::make_unique<Uebungslauf>(dok, *ansicht, einst, Uebungsordner{}, ui, start,
                                             wirt.get());
        lauf->panelSetzen(&panel);
        lauf->StartUebung(false, false, 0);
        QApplication::processEvents();
    }
};

void naechsteFrage(benchmark::State& state, int dokTyp, QSize groesse, bool nurWechsel) {
    Lauf l(dokTyp, groesse, nurWechsel);
    for (auto _ : state) {
        l.lauf->art()->naechsteAbfrage(); // every question stays open: the cycle goes round
        QApplication::processEvents();
    }
    benchmark::DoNotOptimize(l.dok.AktFrageNummer);
}

// The yardstick: the objects of the next question drawn onto the page as it is.
void frageZeichnen(benchmark::State& state, int dokTyp, QSize groesse, bool) {
    Lauf l(dokTyp, groesse, true);
    QImage bild = l.szene.Hintergrundbild.copy();
    int frage = l.dok.AktFrageNummer;
    for (auto _ : state) {
        frage = frage % l.dok.Header.AnzFrageNummern + 1;
        l.dok.AktFrageNummer = frage;
        // On the scene's drawing thread, as the scene draws.
        UngeteiltZeichnen([&] {
            for (int i = 0; i < int(l.dok.Objekte.size()); ++i)
                if (l.dok.Objekte[size_t(i)].FrageNummer == frage)
                    ObjektZeichnen(l.dok, l.szene, bild, i);
        });
        benchmark::DoNotOptimize(bild.constBits());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const QSize groesse : {QSize(1718, 1064), QSize(3658, 2144)}) {
        const std::string g =
            "/" + std::to_string(groesse.width()) + "x" + std::to_string(groesse.height());
        for (const auto& [art, typ] : {std::pair{"Einzelfrage", dok::Einzelfragen},
                                       std::pair{"MCFrage", dok::MultipleChoice}}) {
            using Messung = void (*)(benchmark::State&, int, QSize, bool);
            const std::tuple<const char*, Messung, bool> messungen[] = {
                {"FrageZeichnen/", frageZeichnen, true},
                {"Naechste/", naechsteFrage, true},
                {"NaechsteAlle/", naechsteFrage, false}};
            for (const auto& [name, f, wechsel] : messungen)
                benchmark::RegisterBenchmark((std::string(name) + art + g).c_str(), f, typ, groesse,
                                             wechsel)
                    ->Unit(benchmark::kMillisecond)
                    ->MeasureProcessCPUTime();
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
