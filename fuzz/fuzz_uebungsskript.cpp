// An exercise script as `kreidolin-tool uebung --script` runs it: the first byte picks the
// document (each kind of exercise and a series) and the options, the rest is the script.
#include <QDir>
#include <cstdio>

#include "FuzzHilfen.h"
#include "cli/KonsolenUiPort.h"
#include "cli/SerienBefehl.h"
#include "cli/UebungBefehl.h"

using namespace kreidolin;

namespace {

const char* const kDokumente[] = {"zuordnung.kdl",    "lueckentext.kdl", "tabelle.kdl",
                                  "einzelfragen.kdl", "mc.kdl",          "cluster.kdl",
                                  "kreuz.kdl",        "serie.kdusp"};

void einrichten() {
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    // The run's JSON is of no interest; the settings are the defaults, not the user's.
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    const QString einstellungen = QDir::temp().filePath(QStringLiteral("kreidolin-fuzz-cfg"));
    QDir().mkpath(einstellungen);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(einstellungen));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    if (groesse < 1) return 0;
    fuzz::QtStarten();
    einrichten();
    const uint8_t wahl = daten[0];
    const QString dokument = QStringLiteral(KREIDOLIN_FUZZ_SEEDS "/") +
                             QString::fromLatin1(kDokumente[wahl % std::size(kDokumente)]);
    const QString skript = fuzz::AlsDatei(daten + 1, groesse - 1, QStringLiteral(".json"));
    QStringList args = {dokument, QStringLiteral("--script"), skript, QStringLiteral("--seed"),
                        QString::number(wahl >> 6)};
    KonsolenUiPort ui;
    if (dokument.endsWith(QLatin1String(".kdusp"))) {
        (void)SerienBefehl(args, ui);
        return 0;
    }
    if (wahl & 0x08)
        args << QStringLiteral("--option") << QStringLiteral("ZeitLimitIndex=1")
             << QStringLiteral("--option") << QStringLiteral("ZeitLimitWert=20");
    args << QStringLiteral("--option")
         << QStringLiteral("AbfrageModusItemIndex=%1").arg((wahl >> 4) & 3);
    (void)UebungBefehl(args, ui);
    return 0;
}
