#pragma once

#include <QString>

namespace kreidolin {

// The file a configured feedback sound names: its extension made ".wav"; a bare name is looked
// up in the sound folder, a name with a folder is taken as it is.
QString Tondateipfad(const QString& name, const QString& soundOrdner);

} // namespace kreidolin
