/*
 * ZoomFaktor clamps the level first, so 9 counts as 4 and gives 2.0; zooming in from 3 stops at 4.
 */
#include "view/szene/Zoom.h"

#include <algorithm>

namespace kreidolin {

double ZoomFaktor(int stufe) {
    return 1.0 + 0.25 * std::clamp(stufe, 0, kZoomStufen - 1);
}

int ZoomStufeRein(int stufe) {
    return stufe <= 3 ? std::min(stufe + 2, kZoomStufen - 1) : stufe;
}

int ZoomStufeRaus(int stufe) {
    return stufe > 0 ? std::max(stufe - 2, 0) : stufe;
}

} // namespace kreidolin
