#pragma once

#include <QStringList>

namespace kreidolin {

class KonsolenUiPort;

// kreidolin-tool uebung PAKET.kdusp [--seed N] [--name NAME] (--solve | --script SCRIPT.json)
// Runs the whole series of a package with the program's engine, grading and protocol, without
// a window, and prints the total result, each sub-exercise's result with the pupil's answers and
// the total protocol as JSON. In a script {"naechste": true} is the OK after a sub-exercise that
// starts the next. Exit 0 for a series carried out, 1 for bad input, 2 for a package that cannot be
// read.
int SerienBefehl(const QStringList& args, KonsolenUiPort& ui);

} // namespace kreidolin
