#pragma once

#include <QSize>
#include <QStringList>

namespace kreidolin {

class KonsolenUiPort;

// "BxH" with both at least 1 and at most five digits, as `--size` takes it.
bool GroesseLesen(const QString& text, QSize& groesse);

// kreidolin-tool render FILE.kdl OUT.png [--size WxH] [--zoom LEVEL] [--uncover]
//   [--question N] [--layers 0123] [--numbering 0|1|2]
int RenderBefehl(const QStringList& args, KonsolenUiPort& ui);

// kreidolin-tool dump FILE.kdl --laid-out WxH [--offset N] [--embed-pictures]
int DumpAngeordnetBefehl(const QStringList& args, KonsolenUiPort& ui);

} // namespace kreidolin
