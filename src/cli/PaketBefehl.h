#pragma once

#include <QStringList>

namespace kreidolin {

class KonsolenUiPort;

// kreidolin-tool paket FOLDER OUT.kdusp [--titel T] [--info I] [--modus 0|1|2]
//   [--gewichtung N] [--minuten N]
// Packs the documents of a folder into an exercise-series package as the series dialog does.
// kreidolin-tool paket --liste PAKET.kdusp
// Lists a package's entries as JSON.
int PaketBefehl(const QStringList& args, KonsolenUiPort& ui);

} // namespace kreidolin
