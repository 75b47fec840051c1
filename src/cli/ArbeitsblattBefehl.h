#pragma once

#include <QStringList>

namespace kreidolin {

class KonsolenUiPort;

// kreidolin-tool arbeitsblatt FILE.kdl OUT.(emf|wmf|svg|pdf|png) [options]: one sheet of the
// document as the worksheet window renders it, written by the extension of OUT.
int ArbeitsblattBefehl(const QStringList& args, KonsolenUiPort& ui);

} // namespace kreidolin
