// The learning view's scene for every sample document at 1920 x 1080: a full rebuild and
// uncovering one field, against one linear stretch of the base picture onto the canvas.
#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>

#include "core/datei/DokumentDatei.h"
#include "core/dienste/StillerUiPort.h"
#include "core/modell/ObjektTypen.h"
#include "core/modell/Resampling.h"
#include "core/zeichnen/Bildoperationen.h"
#include "view/szene/LernansichtLeseschritte.h"
#include "view/szene/Seitenbild.h"
#include "view/szene/Szenenaufbau.h"

using namespace kreidolin;

namespace {

const QSize kLeinwand(1920, 1080);

struct Probe {
    Dokument dok;
    Szene szene;
    std::unique_ptr<Szenenaufbau> aufbau;
};

std::unique_ptr<Probe> laden(const QString& pfad) {
    auto p = std::make_unique<Probe>();
    p->szene.Leinwand = kLeinwand;
    p->aufbau = std::make_unique<Szenenaufbau>(p->dok, p->szene);
    StillerUiPort ui;
    LernansichtLeseschritte schritte(*p->aufbau);
    if (!DokumentLesen(p->dok, pfad, false, 0, ui, schritte)) return nullptr;
    return p;
}

// The work no renderer can skip: the base picture stretched onto the canvas.
void Strecken(benchmark::State& state, QString pfad) {
    auto p = laden(pfad);
    if (!p) return state.SkipWithError("unreadable");
    QImage bild = p->dok.Basisbild;
    setzeResampling(bild, Resampling::Linear);
    const QSize seite =
        SeiteEingepasst(SeitenmassBerechnen(p->dok), kLeinwand.width(), kLeinwand.height(), 1.0);
    QImage leinwand = BildErzeugen(seite.width(), seite.height());
    for (auto _ : state) {
        BildGestrecktZeichnen(leinwand, leinwand.rect(), bild);
        benchmark::DoNotOptimize(leinwand.constBits());
    }
}

void Neuaufbau(benchmark::State& state, QString pfad) {
    auto p = laden(pfad);
    if (!p) return state.SkipWithError("unreadable");
    for (auto _ : state) {
        p->aufbau->SzeneAufbauen();
        benchmark::DoNotOptimize(p->szene.Anzeigebild.constBits());
    }
}

void FeldAufdecken(benchmark::State& state, QString pfad) {
    auto p = laden(pfad);
    if (!p) return state.SkipWithError("unreadable");
    p->aufbau->SzeneAufbauen();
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
        benchmark::DoNotOptimize(p->szene.Anzeigebild.constBits());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The samples are built beside the benchmarks.
    QDirIterator it(QCoreApplication::applicationDirPath() + QStringLiteral("/samples"),
                    {QStringLiteral("*.kdl")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList pfade;
    while (it.hasNext())
        pfade << it.next();
    pfade.sort();
    for (const QString& pfad : pfade) {
        const std::string name = QFileInfo(pfad).completeBaseName().toStdString();
        benchmark::RegisterBenchmark(("Strecken/" + name).c_str(), Strecken, pfad)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Neuaufbau/" + name).c_str(), Neuaufbau, pfad)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("FeldAufdecken/" + name).c_str(), FeldAufdecken, pfad)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
