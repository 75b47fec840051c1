#pragma once

#include <QRect>

namespace kreidolin {

// Where the info box stands on the screen: in the top right corner of the canvas, 6 pixels in,
// so that the title bar with its buttons and the tool bar beside the canvas stay free. It is as
// high as its content asks, at most `maxHoehe` and the canvas's height less the margins; a
// canvas narrower than the box keeps its left edge visible.
QRect InfoBoxLage(const QRect& leinwand, int breite, int gewuenschteHoehe, int maxHoehe);

} // namespace kreidolin
