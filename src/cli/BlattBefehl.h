#pragma once

#include <QStringList>

namespace kreidolin {

class KonsolenUiPort;

// kreidolin-tool blatt KIND COUNT OUT.png [--size WxH] [--linienfarbe RRGGBB]
//   [--hintergrund RRGGBB]: a ruled sheet exactly as the whiteboard makes it.
int BlattBefehl(const QStringList& args, KonsolenUiPort& ui);

} // namespace kreidolin
