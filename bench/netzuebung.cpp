// 40 pupils reporting an attempt at once to the teacher of a network exercise: by mailslot (40
// datagrams on loopback, received and handled on the GUI thread) and by folder (40 message files
// found, read, handled and deleted in one collection tick), the grid updated for each. Yardstick:
// the physical work is 40 reports of about 200 bytes, 40 small file reads and deletions; the goal
// is well within one 150 ms tick. Everything runs on the calling thread.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <benchmark/benchmark.h>

#include "core/datei/DokumentDienste.h"
#include "core/dienste/StillerUiPort.h"
#include "core/modell/ObjektTypen.h"
#include "network/Nachrichtendatei.h"
#include "network/Netzkanal.h"
#include "network/Netzleitung.h"
#include "network/Netznachricht.h"
#include "view/szene/Szene.h"

using namespace kreidolin;

namespace {

constexpr int kSchueler = 40;

// The teacher's side of an exercise with all pupils already registered. The benchmarks differ in
// the method and port they pass: 1 with a real port for mailslot, 0 and 0 for the folder.
struct Klasse {
    QTemporaryDir dir;
    StillerUiPort ui;
    Dokument dok;
    Szene szene;
    Netzleitung leitung{ui};
    QStringList kennungen;
    int geaendert = 0;

    Klasse(int verfahren, quint16 port) {
        dok.Header.DokTyp = dok::Zuordnung;
        for (int i = 0; i < 20; ++i) {
            ObjDataTyp o;
            o.Typ = typ::AbfrageBeschriftung;
            o.Cap = QStringLiteral("Antwort %1").arg(i);
            o.Ky = i * 0.04;
            dok.Objekte.push_back(o);
        }
        DokumentDienste umgebung;
        leitung.initiieren(dok, szene, {},
                           {dir.path() + "/", QStringLiteral("BENCH"), verfahren, port}, umgebung);
        // Each pupil is registered by a direct call, without any transport. The random identifier
        // is kept in kennungen because aktion has to send the same one later.
        for (int i = 0; i < kSchueler; ++i) {
            kennungen << Zufallsbuchstaben(30);
            leitung.nachrichtBehandeln(QStringLiteral("PC%1").arg(i),
                                       TnInit(kennungen.back(), QStringLiteral("Kind %1").arg(i),
                                              QDateTime::currentDateTime())
                                           .join(QStringLiteral("\r\n")),
                                       QStringLiteral("schueler"));
        }
        // Connected only after the registrations, so that geaendert counts no signal they may
        // cause.
        QObject::connect(&leitung, &Netzleitung::gitterGeaendert, [this] { ++geaendert; });
    }
    // Builds pupil i's report for a round. Only the identifier, the computer name and the third
    // field vary; the modulo keeps that field within 0 to 19, matching the 20 objects, so round 20
    // gives 0 again.
    Netznachricht aktion(int i, int runde) const {
        return {QStringLiteral("schueler"),
                QStringLiteral("PC%1").arg(i),
                {QStringLiteral("TN-AKTION"), kennungen[i], QString::number(runde % 20),
                 QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"),
                 QStringLiteral("10:00:00"), QStringLiteral("20"), QStringLiteral("5"),
                 QStringLiteral("1"), QStringLiteral("15"), QStringLiteral("01:23"),
                 QStringLiteral("83.3"), QStringLiteral("25.0"), QStringLiteral("4")}};
    }
};

quint16 freierPort() {
    // Binding to port 0 lets the system choose a free port. The socket closes on return, which
    // releases the number for the Klasse created next.
    QUdpSocket s;
    s.bind(QHostAddress::LocalHost, 0);
    return s.localPort();
}

void VierzigBerichteUeberMailslot(benchmark::State& state) {
    const quint16 port = freierPort();
    Klasse klasse(1, port);
    QUdpSocket sender;
    int runde = 0;
    for (auto _ : state) {
        // Reset before sending, since the wait below compares the count of this round alone with
        // 40.
        klasse.geaendert = 0;
        ++runde;
        for (int i = 0; i < kSchueler; ++i)
            sender.writeDatagram(
                klasse.leitung.mailslot().datagramm(QStringLiteral("BENCH"),
                                                    NachrichtText(klasse.aktion(i, runde))),
                QHostAddress::LocalHost, port);
        // Sender and receiver share this thread, so the datagrams wait in the socket until events
        // are processed. Each call works for up to 5 ms and returns at once when nothing is
        // pending; the round ends when 40 grid changes have been counted.
        while (klasse.geaendert < kSchueler)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    state.counters["Berichte"] = kSchueler;
}
BENCHMARK(VierzigBerichteUeberMailslot)->Unit(benchmark::kMillisecond);

void VierzigDateienInEinemTakt(benchmark::State& state) {
    Klasse klasse(0, 0);
    // Same folder and exercise name as Klasse passes to initiieren, so the files land where
    // dateienSammeln looks.
    const Netzkanal k{klasse.dir.path() + "/", QStringLiteral("BENCH")};
    int runde = 0;
    for (auto _ : state) {
        // Writing the files is the pupils' work and stays outside the timing. Every round needs
        // new ones, because collecting deletes them; the random letters keep the 40 names apart.
        state.PauseTiming();
        ++runde;
        for (int i = 0; i < kSchueler; ++i)
            NachrichtendateiAblegen(k.basis() + QStringLiteral("-TN-") + Zufallsbuchstaben(12) +
                                        QStringLiteral(".dat"),
                                    NachrichtendateiInhalt(klasse.aktion(i, runde)));
        state.ResumeTiming();
        benchmark::DoNotOptimize(klasse.leitung.dateienSammeln());
    }
    state.counters["Dateien"] = kSchueler;
}
BENCHMARK(VierzigDateienInEinemTakt)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must exist before the benchmarks run, as their sockets and processEvents depend on it. No
    // fonts or pictures are drawn, so the core application is enough.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
