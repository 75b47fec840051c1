#pragma once

namespace kreidolin {

inline constexpr int kZoomStufen = 5;

// The factor of a zoom level 0 ... 4: 1.0, 1.25, 1.5, 1.75, 2.0.
double ZoomFaktor(int stufe);

// The level after zooming in (up by 2 from a level up to 3) or out (down by 2 from a level
// above 0); other levels stay.
int ZoomStufeRein(int stufe);
int ZoomStufeRaus(int stufe);

} // namespace kreidolin
