// An assignment exercise at 1920 x 1080. Yardsticks: a frame of 16.7 ms. A mouse move during a
// drag (moving the card inside the panel and the two-pass hit test over 500 objects) must take
// under 1 % of it (167 us); judging a drop and drawing the one changed field again must take
// under the whole frame.
#include <QImage>
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"
#include "core/dienste/StillerUiPort.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Kartenspalte.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Zuordnungstreffer.h"
#include "exercise/Zuordnungsuebung.h"
#include "view/szene/Szenenaufbau.h"

using namespace kreidolin;

namespace {

// Objects on a grid of fields; the card is dragged where only the last of them lies.
Dokument rasterDokument(int anzahl, const QString& beschriftung) {
    Dokument dok;
    dok.Header.DokTyp = dok::Zuordnung;
    dok.Header.Dateiname = QStringLiteral("/tmp/bench.kdl");
    dok.Basisbild = QImage(1600, 1000, QImage::Format_ARGB32);
    dok.Basisbild.fill(qRgb(200, 220, 240));
    const int spalten = 25;
    for (int i = 0; i < anzahl; ++i) {
        const double x = 0.02 + 0.038 * (i % spalten);
        const double y = 0.02 + 0.045 * (i / spalten);
        const int o = ObjektHinzufuegen(dok, typ::AbfrageBeschriftung, ebene::TexteBilder,
                                        beschriftung, 0, x, y, kausr::Rechts, 0);
        ObjDataTyp& obj = dok.Objekte[std::size_t(o)];
        obj.Sx = x;
        obj.Sy = y;
        obj.Umriss = {x, y, x + 0.03, y + 0.035};
        obj.DeckStatus = DeckStatus::Offen;
        obj.Nummer = i + 1;
    }
    return dok;
}

void BM_ZiehenUndTrefferpruefung(benchmark::State& state) {
    const Dokument dok = rasterDokument(500, QStringLiteral("x"));
    const QSize panel(1903, 1064);
    const QRect bild(0, 0, 1718, 1064);
    QRect karte(1700, 900, kKartenBreite, kKartenHoehe);
    int schritt = 0;
    for (auto _ : state) {
        // Back and forth, so that the card crosses fields and empty page alike.
        const int s = schritt++;
        const QPoint v((s / 200) % 2 == 0 ? -4 : 4, (s / 100) % 2 == 0 ? -2 : 2);
        karte = KarteImPanel(karte, v, panel);
        const DRechteck d{double(karte.left()) / bild.width(), double(karte.top()) / bild.height(),
                          double(karte.right() + 1) / bild.width(),
                          double(karte.bottom() + 1) / bild.height()};
        benchmark::DoNotOptimize(ZuordnungsTreffer(dok, d));
    }
}
BENCHMARK(BM_ZiehenUndTrefferpruefung)->Unit(benchmark::kMicrosecond);

class Startdienste : public UebungsStartDienste {
public:
    bool optionenDialogZeigen(int) override { return true; }
    UebOptWerte optionenWerte(int) const override { return {}; }
    bool optionenVorJederUebung() const override { return false; }
    QString teilnehmerNameErfragen() override { return {}; }
};

void BM_UrteilUndFeldZeichnen(benchmark::State& state) {
    Dokument dok = rasterDokument(60, QStringLiteral("Sonnenblume"));
    Szene szene;
    szene.Leinwand = QSize(1718, 1064);
    Szenenaufbau aufbau(dok, szene);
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
    } wirt(aufbau);
    Ansichtsmodus ansicht(szene);
    Uebungslauf lauf(dok, ansicht, einst, {}, ui, start, &wirt);
    lauf.StartUebung(false, false, 0);
    for (auto _ : state) {
        auto* art = dynamic_cast<Zuordnungsuebung*>(lauf.art());
        if (!lauf.laeuft() || art->ziehbareKarten().empty()) {
            state.PauseTiming();
            lauf.StartUebung(false, false, 0);
            state.ResumeTiming();
            art = dynamic_cast<Zuordnungsuebung*>(lauf.art());
        }
        const int karte = art->ziehbareKarten().front();
        int ziel = -1;
        for (std::size_t i = 0; i < dok.Objekte.size() && ziel < 0; ++i)
            if (dok.Objekte[i].DeckStatus == DeckStatus::Offen) ziel = int(i);
        art->zuordnen(karte, ziel);
    }
}
BENCHMARK(BM_UrteilUndFeldZeichnen)->Unit(benchmark::kMicrosecond);

} // namespace

KREIDOLIN_GUI_BENCHMARK_MAIN();
