// From process start to the first painted main window, with a document on the command line,
// and the settings' load and save that start-up and closing do.
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

#include "core/datei/DokumentDatei.h"
#include "core/dienste/StillerUiPort.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/einstellungen/EinstellungsSpeicher.h"
#include "core/einstellungen/GeheimSpeicher.h"

// POSIX leaves it to the program to declare environ; the child's environment in the start
// benchmark is copied from it.
extern char** environ;

namespace {

using namespace kreidolin;

// A secret store that holds nothing: a read answers at once, within the call, with no value, and a
// write reports success and keeps nothing. The settings benchmark thus has no share of a real
// store in its time.
class OhneGeheimnisse : public GeheimSpeicher {
public:
    void lesen(const QString&, std::function<void(std::optional<QString>)> fertig) override {
        fertig(std::nullopt);
    }
    bool schreiben(const QString&, const QString&) override { return true; }
};

// /proc/self/exe links to the running benchmark, so kreidolin is looked for in the same directory,
// whatever the working directory is. read_symlink throws if the link cannot be read.
std::string programmPfad() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kreidolin").string();
}

void BM_StartBisZumErstenBild(benchmark::State& state) {
    QTemporaryDir dir;
    const QString bildschirm = dir.filePath("bildschirm.json");
    {
        // The block ends the life of f, which flushes and closes the file before a child process
        // reads it.
        QFile f(bildschirm);
        f.open(QIODevice::WriteOnly);
        f.write(R"({"screens":[{"name":"Tafel","x":0,"y":0,"width":1280,"height":800,)"
                R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    }
    Dokument dok;
    dok.Header.titel = QStringLiteral("Messdokument");
    dok.Basisbild = QImage(1200, 800, QImage::Format_ARGB32);
    dok.Basisbild.fill(Qt::darkGreen);
    for (int i = 0; i < 40; ++i)
        ObjektHinzufuegen(dok, 0, 1, QStringLiteral("Karte %1").arg(i), -1, 0.1 + i * 0.02, 0.5, 0,
                          0);
    StillerUiPort ui;
    DokumentDienste umgebung;
    const QString dokument = dir.filePath("Messdokument.kdl");
    if (!DokumentSchreiben(dok, dokument, false, ui, umgebung)) {
        state.SkipWithError("the document could not be written");
        return;
    }

    std::vector<std::string> umwelt;
    for (char** e = environ; *e; ++e) {
        const std::string s = *e;
        // rfind from position 0 tests only for a prefix. Inherited entries of both variables are
        // dropped because a lookup usually takes the first of two equal names, which would hide
        // the ones appended below.
        if (s.rfind("QT_QPA_PLATFORM=", 0) != 0 && s.rfind("XDG_CONFIG_HOME=", 0) != 0)
            umwelt.push_back(s);
    }
    umwelt.push_back("QT_QPA_PLATFORM=offscreen:configfile=" + bildschirm.toStdString());
    umwelt.push_back("XDG_CONFIG_HOME=" + dir.filePath("config").toStdString());
    // The pointers lead into the strings of umwelt, so they are taken only after its last
    // push_back: a growing vector moves its strings, and short ones carry their characters inside.
    std::vector<char*> envp;
    for (auto& s : umwelt)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    std::string programm = programmPfad(), option = "--quit-after-show",
                datei = dokument.toStdString();
    char* argv[] = {programm.data(), option.data(), datei.data(), nullptr};
    // The platform's notices on stderr would only clutter the table.
    posix_spawn_file_actions_t still;
    posix_spawn_file_actions_init(&still);
    posix_spawn_file_actions_addopen(&still, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, programm.c_str(), &still, nullptr, argv, envp.data()) != 0) {
            state.SkipWithError("kreidolin could not be started");
            break;
        }
        int status = 0;
        // Waiting inside the loop makes the child's whole run, its exit included, part of the
        // time, and keeps two children from overlapping.
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("kreidolin did not end cleanly");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&still);
}
// Real time, because the work happens in another process, whose CPU time the benchmark's own
// thread does not show.
BENCHMARK(BM_StartBisZumErstenBild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// What closing costs besides the questions: every setting written, and read back at start.
void BM_EinstellungenSpeichernUndLaden(benchmark::State& state) {
    QTemporaryDir dir;
    OhneGeheimnisse geheim;
    QRandomGenerator zufall(1);
    Einstellungen e;
    for (auto _ : state) {
        EinstellungsSpeicher s(dir.filePath("Kreidolin.ini"));
        EinstellungenSpeichern(e, s, geheim);
        // A second store on the same path, so that the values come in through laden() and not from
        // s. They go back into e, which the next round saves again.
        EinstellungsSpeicher t(dir.filePath("Kreidolin.ini"));
        t.laden();
        EinstellungenLaden(e, t, zufall);
    }
}
BENCHMARK(BM_EinstellungenSpeichernUndLaden)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
