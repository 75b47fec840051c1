#pragma once

#include <QRect>
#include <optional>

namespace kreidolin {

// Where a window opened from another one stands: its frame centred on the frame of its parent,
// then moved so that its title bar (the top `titelHoehe` pixels of the frame) lies on the
// screen's available area, and as much of the rest as fits; a window larger than the area
// keeps its top left corner there.
QRect FensterlageAufEltern(const QRect& elternRahmen, const QRect& rahmen, const QRect& verfuegbar,
                           int titelHoehe);

// Where a window opened over another one stands so that it leaves the other's row of buttons
// (its top at `knoepfeOben`) in reach: its frame `rahmen` moved up to end just above the row,
// lower where the room above on the available area is less than its height. None where that
// room is less than `mindestHoehe`.
std::optional<QRect> FensterlageUeberKnoepfen(const QRect& rahmen, int knoepfeOben,
                                              const QRect& verfuegbar, int mindestHoehe);

} // namespace kreidolin
