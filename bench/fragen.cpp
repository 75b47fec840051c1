// Showing the next question of a question document of 40 questions at 1920 x 1080: the cycle
// moves on, the scene is built anew for that question, and the answer cards (single questions)
// or answer boxes (multiple choice) are chosen, placed and shown. Yardstick: one frame of
// 16.7 ms.
#include <QImage>
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"
#include "core/dienste/StillerUiPort.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Uebungspanel.h"
#include "view/layout/Fragenlayout.h"
#include "view/szene/Szenenaufbau.h"

using namespace kreidolin;

namespace {

// A panel that keeps the cards' places, as the window's would, without widgets.
class Rechenpanel : public Uebungspanel {
public:
    std::map<int, QRect> karten;
    std::map<int, bool> sichtbar;
    QSize groesse() const override { return {1903, 1064}; }
    QRect bildLage() const override { return {0, 0, 1718, 1064}; }
    void leeren() override { karten.clear(); }
    void anweisungZeigen(const QString&) override {}
    void rueckmeldungZeigen(const QString&, Farbe) override {}
    void karteAnlegen(int o, const QRect& r) override { karten[o] = r; }
    void karteEntfernen(int o) override { karten.erase(o); }
    void karteZeigen(int o, bool s) override { sichtbar[o] = s; }
    bool karteSichtbar(int o) const override { return sichtbar.count(o) && sichtbar.at(o); }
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

Dokument fragendokument(int dokTyp) {
    Dokument dok;
    dok.Header.DokTyp = dokTyp;
    dok.Header.Dateiname = QStringLiteral("/tmp/bench.kdl");
    dok.Header.EinrueckRand = {0.05, 0.06, 0.05, 0.05};
    dok.Basisbild = QImage(1600, 1000, QImage::Format_ARGB32);
    dok.Basisbild.fill(qRgb(230, 240, 250));
    if (dokTyp == dok::Einzelfragen) {
        for (int i = 1; i <= 40; ++i)
            dok.Header.fragentext +=
                QStringLiteral("Wie heißt die Hauptstadt von Land Nummer %1? // Stadt %1\r\n")
                    .arg(i);
        ErzeugeEinzelfragen(dok, true);
    } else {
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

void naechsteFrage(benchmark::State& state, int dokTyp) {
    Dokument dok = fragendokument(dokTyp);
    Szene szene;
    szene.Leinwand = QSize(1718, 1064);
    Szenenaufbau aufbau(dok, szene);
    aufbau.SzeneAufbauen();
    StillerUiPort ui;
    Startdienste start;
    Einstellungen einst;
    einst.OptSound = false;
    einst.OptUebNameEingabe = false;
    // The window's redraws, without a window.
    struct Wirt : Uebungswirt {
        Szenenaufbau& a;
        explicit Wirt(Szenenaufbau& a) : a(a) {}
        void szeneNeuZeichnen() override { a.SzeneAufbauen(); }
        void objektNeuZeichnen(int i) override { a.ObjektNeuZeichnen(i); }
        void objekteNeuZeichnen() override { a.ObjekteNeuZeichnen(); }
    } wirt(aufbau);
    Ansichtsmodus ansicht(szene);
    Uebungslauf lauf(dok, ansicht, einst, {}, ui, start, &wirt);
    Rechenpanel panel;
    lauf.panelSetzen(&panel);
    lauf.StartUebung(false, false, 0);
    for (auto _ : state)
        lauf.art()->naechsteAbfrage(); // every question stays open: the cycle goes round
    benchmark::DoNotOptimize(dok.AktFrageNummer);
}

void BM_NaechsteEinzelfrage(benchmark::State& state) {
    naechsteFrage(state, dok::Einzelfragen);
}
BENCHMARK(BM_NaechsteEinzelfrage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_NaechsteMCFrage(benchmark::State& state) {
    naechsteFrage(state, dok::MultipleChoice);
}
BENCHMARK(BM_NaechsteMCFrage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

KREIDOLIN_GUI_BENCHMARK_MAIN();
