#pragma once

#include <QStringList>

namespace kreidolin {

class KonsolenUiPort;

// kreidolin-tool uebung FILE.kdl [--option NAME=VALUE ...] [--seed N]
//   (--solve | --script SCRIPT.json)
// Runs an exercise of the document with the program's engine, without a window, on a virtual
// clock, and prints the run's figures, records, object states and messages as JSON.
// Exit 0 for a run carried out, 1 for bad input or a best-list entry asked for and not made,
// 2 for a document that cannot be read.
int UebungBefehl(const QStringList& args, KonsolenUiPort& ui);

} // namespace kreidolin
