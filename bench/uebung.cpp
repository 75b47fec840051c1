// An assignment exercise at 1920 x 1080. A card dragged over the exercise panel, per motion
// event as the pupil feels it (the card widget moved, the hit test over the page's fields, the
// panel and the card repainted), beside its yardstick: a plain Qt Widgets program moving a
// card-sized widget over a window showing a picture by the same steps. Under an X server
// (QT_QPA_PLATFORM=xcb) the server's CPU per event is added (counters X_ms and Gesamt_ms).
// The card's bookkeeping alone (moving its rectangle and the two-pass hit test over 500
// objects) and judging a drop with drawing the one changed field again are measured too, the
// latter beside the field's drawing alone.
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

#include "XServerZeit.h"
#include "core/dienste/StillerUiPort.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Kartenspalte.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Uebungswirt.h"
#include "exercise/Zuordnungstreffer.h"
#include "exercise/Zuordnungsuebung.h"
#include "exercise/ui/Kartenpanel.h"
#include "exercise/ui/Uebungsflaechenpanel.h"
#include "view/szene/Ansichtsmodus.h"
#include "view/szene/Objektzeichnen.h"
#include "view/szene/Szenenaufbau.h"

using namespace kreidolin;
using namespace kreidolin::bench;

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
// The card's bookkeeping of one motion event without windows.
BENCHMARK(BM_ZiehenUndTrefferpruefung)->Unit(benchmark::kMicrosecond);

class Startdienste : public UebungsStartDienste {
public:
    bool optionenDialogZeigen(int) override { return true; }
    UebOptWerte optionenWerte(int) const override { return {}; }
    bool optionenVorJederUebung() const override { return false; }
    QString teilnehmerNameErfragen() override { return {}; }
};

// An assignment run of the document over its scene, not yet started.
struct Zuordnungslauf {
    Dokument dok;
    Szene szene;
    Szenenaufbau aufbau{dok, szene};
    StillerUiPort ui;
    Startdienste start;
    Einstellungen einst;
    // The window's redraws, without a window.
    struct Wirt : Uebungswirt {
        Szenenaufbau& a;
        explicit Wirt(Szenenaufbau& a) : a(a) {}
        void szeneNeuZeichnen() override { a.SzeneAufbauen(); }
        void objektNeuZeichnen(int i) override { a.ObjektNeuZeichnen(i); }
    } wirt{aufbau};
    Ansichtsmodus ansicht{szene};
    std::unique_ptr<Uebungslauf> lauf;

    explicit Zuordnungslauf(Dokument d) : dok(std::move(d)) {
        szene.Leinwand = QSize(1718, 1064);
        einst.OptSound = false;
        einst.OptUebNameEingabe = false;
        lauf =
            std::make_unique<Uebungslauf>(dok, ansicht, einst, Uebungsordner{}, ui, start, &wirt);
    }
};

void BM_UrteilUndFeldZeichnen(benchmark::State& state) {
    Zuordnungslauf z(rasterDokument(60, QStringLiteral("Sonnenblume")));
    Dokument& dok = z.dok;
    Uebungslauf& lauf = *z.lauf;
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
BENCHMARK(BM_UrteilUndFeldZeichnen)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The yardstick of BM_UrteilUndFeldZeichnen: the field's drawing alone.
void BM_FeldZeichnen(benchmark::State& state) {
    Dokument dok = rasterDokument(60, QStringLiteral("Sonnenblume"));
    Szene szene;
    szene.Leinwand = QSize(1718, 1064);
    Szenenaufbau aufbau(dok, szene);
    aufbau.SzeneAufbauen();
    QImage bild = szene.Szenenbild.copy();
    for (auto _ : state)
        benchmark::DoNotOptimize(ObjektZeichnen(dok, szene, bild, 0));
}
BENCHMARK(BM_FeldZeichnen)->Unit(benchmark::kMicrosecond);

// The card walks back and forth by 4 and 2 pixels an event, over fields and empty page alike.
QPoint kartenSchritt(int s) {
    return {(s / 100) % 2 == 0 ? -4 : 4, (s / 50) % 2 == 0 ? -2 : 2};
}

// The pupil drags a card of the running exercise over the panel.
void BM_KarteZiehenImPanel(benchmark::State& state) {
    Zuordnungslauf z(rasterDokument(500, QStringLiteral("x")));
    Uebungslauf& lauf = *z.lauf;
    Uebungsflaechenpanel panel(lauf, z.dok, z.szene, nullptr);
    panel.resize(1903, 1064);
    panel.show();
    lauf.panelSetzen(&panel);
    if (!lauf.StartUebung(false, false, 0)) return state.SkipWithError("no run");
    auto* art = dynamic_cast<Zuordnungsuebung*>(lauf.art());
    if (!art || art->ziehbareKarten().empty()) return state.SkipWithError("no card");
    Kartenpanel* karte = panel.karte(art->ziehbareKarten().front());
    if (!karte) return state.SkipWithError("no card widget");
    zeigenUndAbwarten(panel);
    QPoint zeiger = karte->mapToGlobal(karte->rect().center());
    auto senden = [&](QEvent::Type t, Qt::MouseButton k, Qt::MouseButtons b) {
        QMouseEvent e(t, QPointF(karte->mapFromGlobal(zeiger)), QPointF(zeiger), k, b, {});
        QApplication::sendEvent(karte, &e);
    };
    senden(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    int schritt = 0;
    Uhr uhr;
    for (auto _ : state) {
        zeiger += kartenSchritt(schritt++);
        senden(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
        zeigenUndAbwarten(panel);
    }
    uhr.melden(state);
}
BENCHMARK(BM_KarteZiehenImPanel)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The yardstick: a plain window showing a picture, and a card-sized frame moved over it.
class Bildfenster : public QWidget {
public:
    QImage bild;

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.drawImage(e->rect().topLeft(), bild, e->rect());
    }
};

void BM_SchlichteKarteZiehen(benchmark::State& state) {
    Bildfenster fenster;
    fenster.bild = QImage(1903, 1064, QImage::Format_RGB32);
    fenster.bild.fill(qRgb(200, 220, 240));
    fenster.resize(fenster.bild.size());
    auto* karte = new QFrame(&fenster);
    karte->setFrameStyle(QFrame::Box);
    karte->setAutoFillBackground(true);
    karte->setGeometry(1700, 900, kKartenBreite, kKartenHoehe);
    fenster.show();
    zeigenUndAbwarten(fenster);
    int schritt = 0;
    Uhr uhr;
    for (auto _ : state) {
        karte->move(karte->pos() + kartenSchritt(schritt++));
        zeigenUndAbwarten(fenster);
    }
    uhr.melden(state);
}
BENCHMARK(BM_SchlichteKarteZiehen)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
