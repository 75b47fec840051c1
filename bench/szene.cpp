// The learning view's scene at 1920 x 1080 and 3840 x 2160 for every sample document and a
// document of 1000 objects: the full rebuild, a zoom click (100 % to 150 % and back, one click
// an iteration, from the click to the repainted canvas), uncovering one field as the teacher
// sees it and a freehand segment on the displayed bitmap, each beside its yardstick. Times are CPU
// time of all threads of the process (Qt stretches pictures on worker threads).
#include <QApplication>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "canvas/ui/Leinwandbild.h"
#include "core/datei/DokumentDatei.h"
#include "core/dienste/StillerUiPort.h"
#include "core/modell/ObjektTypen.h"
#include "core/zeichnen/Bildoperationen.h"
#include "core/zeichnen/Stiftzeichnen.h"
#include "view/szene/LernansichtLeseschritte.h"
#include "view/szene/Seitenbild.h"
#include "view/szene/Szenenaufbau.h"

using namespace kreidolin;

namespace {

// A document, its scene at one canvas size and the canvas control showing it, as in the
// main window: the scene's change notices go to the control, which repaints what they name.
struct Probe {
    Dokument dok;
    Szene szene;
    std::unique_ptr<Szenenaufbau> aufbau;
    std::unique_ptr<Leinwandbild> leinwand;
};

std::unique_ptr<Probe> laden(const QString& pfad, QSize groesse) {
    auto p = std::make_unique<Probe>();
    p->szene.Leinwand = groesse;
    p->leinwand = std::make_unique<Leinwandbild>();
    p->leinwand->resize(groesse);
    Leinwandbild* l = p->leinwand.get();
    p->aufbau = std::make_unique<Szenenaufbau>(
        p->dok, p->szene, SzenenDienste{{}, [l](const QRect& r) { l->anzeigeGeaendert(r); }});
    StillerUiPort ui;
    LernansichtLeseschritte schritte(*p->aufbau);
    if (!DokumentLesen(p->dok, pfad, false, 0, ui, schritte)) return nullptr;
    p->aufbau->SzeneAufbauen();
    l->anzeigeSetzen(&p->szene.Anzeigebild);
    l->show();
    QApplication::processEvents();
    return p;
}

// Pending repaints of the canvas are carried out, as the event loop does after a change.
void zeigen() {
    QApplication::processEvents();
}

// Yardstick: one bilinear draw of the cached base picture (as the scene holds it) into the
// scene's picture rectangle on a bitmap of the scene's size, the work no rebuild can skip.
void Strecken(benchmark::State& state, QString pfad, QSize groesse) {
    auto p = laden(pfad, groesse);
    if (!p) return state.SkipWithError("unreadable");
    const Seitenmass mass = SeitenmassBerechnen(p->dok);
    const QSize gezoomt = SeiteEingepasst(mass, groesse.width(), groesse.height(), 1.0);
    const QRect r = SeitenBildrechteck(mass, gezoomt);
    const QImage& bild = p->szene.Basisbildvorrat.fuer(p->dok);
    const Zeichenart art{p->szene.Basisbildvorrat.deckend(p->dok) ? Zeichenmodus::Deckend
                                                                  : Zeichenmodus::Mischen,
                         MasterAlpha(p->dok.Header.BasisbildDeck),
                         {}};
    QImage ziel = BildErzeugen(p->szene.Szenenbild.width(), p->szene.Szenenbild.height());
    for (auto _ : state) {
        BildGestrecktZeichnen(ziel, r, bild, Resampling::Linear, art);
        benchmark::DoNotOptimize(ziel.constBits());
    }
}

// The full rebuild of the scene and the repaint of the whole canvas it causes.
void Neuaufbau(benchmark::State& state, QString pfad, QSize groesse) {
    auto p = laden(pfad, groesse);
    if (!p) return state.SkipWithError("unreadable");
    for (auto _ : state) {
        p->aufbau->SzeneAufbauen();
        zeigen();
        benchmark::DoNotOptimize(p->szene.Anzeigebild.constBits());
    }
    state.counters["Objekte"] = double(p->dok.Objekte.size());
}

// A zoom click as the teacher makes it: the scene is built at the new zoom and the canvas
// repainted, alternately to 150 % and back to 100 %.
void ZoomKlick(benchmark::State& state, QString pfad, QSize groesse) {
    auto p = laden(pfad, groesse);
    if (!p) return state.SkipWithError("unreadable");
    int klick = 0;
    for (auto _ : state) {
        p->aufbau->ZoomSetzen(klick++ % 2 == 0 ? 2 : 0);
        zeigen();
        benchmark::DoNotOptimize(p->szene.Anzeigebild.constBits());
    }
}

// Covering or uncovering one answer field as the teacher sees it: the scene redraws the field
// and the canvas repaints the changed rectangle.
void FeldAufdecken(benchmark::State& state, QString pfad, QSize groesse) {
    auto p = laden(pfad, groesse);
    if (!p) return state.SkipWithError("unreadable");
    int feld = -1;
    // An answer field that was drawn: of the current question in question documents.
    for (int i = 0; i < int(p->dok.Objekte.size()) && feld < 0; ++i) {
        const ObjDataTyp& o = p->dok.Objekte[size_t(i)];
        const bool antwort =
            istAbfrageTyp(o.Typ) || o.Typ == typ::EinzelAntwort || o.Typ == typ::MCAntwortBox;
        if (antwort && o.UmrissPixelX >= 0 && o.FrageNummer == p->dok.AktFrageNummer) feld = i;
        if (antwort && o.UmrissPixelX >= 0 && istAbfrageTyp(o.Typ)) feld = i;
    }
    if (feld < 0) return state.SkipWithError("no answer field");
    for (auto _ : state) {
        auto& o = p->dok.Objekte[size_t(feld)];
        o.DeckStatus = o.DeckStatus == 0 ? -1 : 0;
        p->aufbau->ObjektNeuZeichnen(feld);
        zeigen();
        benchmark::DoNotOptimize(p->szene.Anzeigebild.constBits());
    }
}

// One freehand segment (a 24-pixel stroke of a 5-pixel pen) drawn into the displayed bitmap and
// shown by repainting its rectangle; the segments walk a zigzag across the page.
void Freihandsegment(benchmark::State& state, QString pfad, QSize groesse) {
    auto p = laden(pfad, groesse);
    if (!p) return state.SkipWithError("unreadable");
    QImage& anzeige = p->szene.Anzeigebild;
    // The displayed bitmap gets its own pixels at the first stroke; that is not a segment.
    anzeige.detach();
    p->leinwand->anzeigeSetzen(&anzeige);
    const Stift stift{0x2040C0, 5, Stiftmodus::Kopieren};
    QPointF punkt(40, 40);
    double dy = 16;
    for (auto _ : state) {
        QPointF weiter = punkt + QPointF(18, dy);
        if (weiter.y() > anzeige.height() - 40 || weiter.y() < 40) dy = -dy;
        if (weiter.x() > anzeige.width() - 40) weiter.setX(40);
        StiftLinie(anzeige, stift, punkt, weiter);
        p->leinwand->anzeigeGeaendert(
            QRectF(punkt, weiter).normalized().toAlignedRect().adjusted(-4, -4, 4, 4));
        zeigen();
        punkt = weiter;
    }
}

// A page of 1000 objects over a base picture: answer fields, fixed captions and info points
// spread over a grid, numbered as read.
QString tausendObjekte(const QString& ordner) {
    Dokument d;
    d.Header.titel = QStringLiteral("Tausend Objekte");
    d.Basisbild = QImage(1600, 1000, QImage::Format_ARGB32);
    for (int y = 0; y < d.Basisbild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(d.Basisbild.scanLine(y));
        for (int x = 0; x < d.Basisbild.width(); ++x)
            zeile[x] = qRgb(120 + x % 100, 160 + y % 80, 200);
    }
    static const int typen[] = {typ::AbfrageBeschriftung, typ::FixeBeschriftung, typ::Infopunkt};
    for (int i = 0; i < 1000; ++i) {
        const int t = typen[i % 3];
        const double kx = 0.03 + 0.94 * (i % 40) / 39.0, ky = 0.03 + 0.94 * (i / 40) / 24.0;
        const int o = ObjektHinzufuegen(d, t, t == typ::Infopunkt ? 2 : 1,
                                        QStringLiteral("Wort %1").arg(i), -1, kx, ky, 5, 0);
        if (t == typ::Infopunkt) d.Objekte[size_t(o)].PktCap = QStringLiteral("i");
    }
    DokumentDienste u;
    StillerUiPort ui;
    const QString pfad = ordner + QStringLiteral("/Tausend_Objekte.kdl");
    return DokumentSchreiben(d, pfad, false, ui, u) ? pfad : QString();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The samples are built beside the benchmarks.
    QDirIterator it(QCoreApplication::applicationDirPath() + QStringLiteral("/samples"),
                    {QStringLiteral("*.kdl")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList pfade;
    while (it.hasNext())
        pfade << it.next();
    pfade.sort();
    QTemporaryDir ordner;
    if (const QString t = tausendObjekte(ordner.path()); !t.isEmpty()) pfade << t;
    for (const QSize groesse : {QSize(1920, 1080), QSize(3840, 2160)}) {
        const std::string g =
            "/" + std::to_string(groesse.width()) + "x" + std::to_string(groesse.height());
        for (const QString& pfad : pfade) {
            const std::string name = QFileInfo(pfad).completeBaseName().toStdString();
            using Messung = void (*)(benchmark::State&, QString, QSize);
            const std::pair<const char*, Messung> messungen[] = {{"Strecken/", Strecken},
                                                                 {"Neuaufbau/", Neuaufbau},
                                                                 {"ZoomKlick/", ZoomKlick},
                                                                 {"FeldAufdecken/", FeldAufdecken}};
            for (const auto& [art, f] : messungen)
                benchmark::RegisterBenchmark((art + name + g).c_str(), f, pfad, groesse)
                    ->Unit(benchmark::kMillisecond)
                    ->MeasureProcessCPUTime();
        }
        if (!pfade.isEmpty())
            benchmark::RegisterBenchmark(("Freihandsegment" + g).c_str(), Freihandsegment,
                                         pfade.first(), groesse)
                ->Unit(benchmark::kMillisecond)
                ->MeasureProcessCPUTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
