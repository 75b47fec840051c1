#pragma once

#include <QStringList>

namespace kreidolin {

class KonsolenUiPort;

// kreidolin-tool tafel DOC.kdl OUT.png [--size WxH] --script BOARD.json: the document in the
// learning view at that size, the script's actions carried out by the board's own engine, the
// view written as the window shows it and one JSON object of what the board holds.
int TafelBefehl(const QStringList& args, KonsolenUiPort& ui);

} // namespace kreidolin
