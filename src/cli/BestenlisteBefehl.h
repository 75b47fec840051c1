#pragma once

#include <QStringList>

namespace kreidolin {

class KonsolenUiPort;

// `kreidolin-tool bestenliste DATEI.hsc [--json]`: the list as the window's text export writes
// it, or its records in file order with every field as JSON.
int BestenlisteBefehl(const QStringList& args, KonsolenUiPort& ui);

} // namespace kreidolin
