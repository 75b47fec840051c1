// Dragging the zoomed learning view (Sonnenblume at 150 %) with the right button, per motion
// event, at 1920 x 1080 and 3840 x 2160: the pointer control moves the window and the canvas
// repaints it. Yardstick: a plain Qt Widgets program that repaints its whole window from an
// opaque picture at a new offset, the least any program spends to show a moved page. "Sofort"
// is the former way, cutting the window into the displayed bitmap and its clean copy per move.
// Times are CPU time of the process; under an X server (QT_QPA_PLATFORM=xcb) the counter X_ms
// adds the server's CPU per event, read from /proc/<pid>/stat of the Xvfb serving $DISPLAY (or
// KREIDOLIN_XSERVER_PID), and Gesamt_ms both together. Each event ends with a round trip to the
// server, so that its work on the event is done inside the measurement.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <unistd.h>

#include "XServerZeit.h"
#include "board/StilleOberflaeche.h"
#include "canvas/Zeigersteuerung.h"
#include "canvas/ui/Leinwandbild.h"
#include "core/datei/DokumentDatei.h"
#include "core/dienste/StillerUiPort.h"
#include "view/szene/LernansichtLeseschritte.h"
#include "view/szene/Szenenaufbau.h"

using namespace kreidolin;
using namespace kreidolin::bench;

namespace {

// The pointer walks back and forth over the page, 6 pixels across and 3 down per event.
struct Zickzack {
    QPoint punkt{600, 400};
    QPoint schritt{-6, -3};
    int n = 0;
    QPoint weiter() {
        if (++n % 150 == 0) schritt = -schritt;
        punkt += schritt;
        return punkt;
    }
};

// The yardstick: a window that paints an opaque picture at an offset that moves.
class SchlichtesFenster : public QWidget {
public:
    QImage bild;
    QPoint versatz;
    SchlichtesFenster() { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(QPoint(0, 0), bild, QRect(versatz, size()));
    }
};

struct KeineStriche : Strichmaschine {
    void StrichVerarbeiten(const Strichereignis&) override {}
};

// The document at 150 % in a canvas of the window's size, shown as the main window shows it.
struct Ansicht {
    Dokument dok;
    Szene szene;
    std::unique_ptr<Szenenaufbau> aufbau;
    Leinwandbild leinwand;
    test::StilleOberflaeche flaeche;
    KeineStriche striche;
    StillerUiPort ui;
    std::unique_ptr<Zeigersteuerung> zeiger;

    bool laden(const QString& pfad, QSize groesse) {
        szene.Leinwand = groesse;
        leinwand.resize(groesse);
        aufbau = std::make_unique<Szenenaufbau>(
            dok, szene,
            SzenenDienste{{}, [this](const QRect& r) { leinwand.anzeigeGeaendert(r); }});
        LernansichtLeseschritte schritte(*aufbau);
        if (!DokumentLesen(dok, pfad, false, 0, ui, schritte)) return false;
        szene.ZoomStufe = 2;
        aufbau->SzeneAufbauen();
        leinwand.anzeigeSetzen(&szene.Anzeigebild);
        leinwand.szeneSetzen(&szene);
        leinwand.show();
        zeiger =
            std::make_unique<Zeigersteuerung>(dok, szene, *aufbau, flaeche, striche, ui, QString());
        zeigenUndAbwarten(leinwand);
        return true;
    }
};

QString sonnenblume() {
    QDirIterator it(QCoreApplication::applicationDirPath() + QStringLiteral("/samples"),
                    {QStringLiteral("Sonnenblume.kdl")}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

void Schlicht(benchmark::State& state, QSize groesse) {
    Ansicht a;
    if (!a.laden(sonnenblume(), groesse)) return state.SkipWithError("unreadable");
    SchlichtesFenster f;
    f.bild = a.szene.Szenenbild.convertToFormat(QImage::Format_RGB32);
    f.resize(groesse);
    f.show();
    zeigenUndAbwarten(f);
    if (state.thread_index() == 0 && f.size() != groesse) return state.SkipWithError("window");
    Zickzack weg;
    const QPoint mitte(f.bild.width() / 4, f.bild.height() / 4);
    Uhr uhr;
    for (auto _ : state) {
        f.versatz = mitte + QPoint(600, 400) - weg.weiter();
        f.update();
        zeigenUndAbwarten(f);
    }
    uhr.melden(state);
}

// The program's drag: press once, then one motion event per iteration.
void Ziehen(benchmark::State& state, QSize groesse) {
    Ansicht a;
    if (!a.laden(sonnenblume(), groesse)) return state.SkipWithError("unreadable");
    Zickzack weg;
    a.zeiger->Druecken(weg.punkt, Qt::RightButton);
    Uhr uhr;
    for (auto _ : state) {
        a.zeiger->Bewegen(weg.weiter(), Qt::RightButton);
        zeigenUndAbwarten(a.leinwand);
    }
    uhr.melden(state);
    a.zeiger->Loslassen(weg.punkt, Qt::NoButton);
}

// The former drag: the window cut into both bitmaps at every move.
void Sofort(benchmark::State& state, QSize groesse) {
    Ansicht a;
    if (!a.laden(sonnenblume(), groesse)) return state.SkipWithError("unreadable");
    Zickzack weg;
    a.zeiger->Druecken(weg.punkt, Qt::RightButton);
    QPoint vorher = weg.punkt;
    Uhr uhr;
    for (auto _ : state) {
        const QPoint p = weg.weiter();
        const QSize s = a.szene.Szenenbild.size();
        const DRechteck& aus = a.szene.Ausschnitt;
        a.aufbau->AusschnittSetzen(aus.links + double(vorher.x() - p.x()) / s.width(),
                                   aus.oben + double(vorher.y() - p.y()) / s.height());
        vorher = p;
        zeigenUndAbwarten(a.leinwand);
    }
    uhr.melden(state);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const QSize groesse : {QSize(1920, 1080), QSize(3840, 2160)}) {
        const std::string g =
            "/" + std::to_string(groesse.width()) + "x" + std::to_string(groesse.height());
        using Messung = void (*)(benchmark::State&, QSize);
        const std::pair<const char*, Messung> messungen[] = {
            {"Schlicht", Schlicht}, {"Ziehen", Ziehen}, {"Sofort", Sofort}};
        for (const auto& [art, f] : messungen)
            benchmark::RegisterBenchmark((art + g).c_str(), f, groesse)
                ->Unit(benchmark::kMillisecond)
                ->MeasureProcessCPUTime()
                ->MinTime(1.0);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
