#pragma once

#include <QRect>

namespace kreidolin {

// Where a window opened from another one stands: its frame centred on the frame of its parent,
// then moved so that its title bar (the top `titelHoehe` pixels of the frame) lies on the
// screen's available area, and as much of the rest as fits; a window larger than the area
// keeps its top left corner there.
QRect FensterlageAufEltern(const QRect& elternRahmen, const QRect& rahmen, const QRect& verfuegbar,
                           int titelHoehe);

} // namespace kreidolin
