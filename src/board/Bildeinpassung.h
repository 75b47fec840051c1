#pragma once

#include <QRect>
#include <QSize>

namespace kreidolin {

// Where a picture goes when it is fitted into an area: as large as the area allows with its
// width-to-height ratio kept, centred, each offset half the free space, rounded. Empty when the
// picture or the area has no pixels.
QRect BildEinpassen(QSize bild, const QRect& bereich);

} // namespace kreidolin
