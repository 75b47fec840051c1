#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <functional>

namespace kreidolin {

// From this pixel size on Qt's raster engine fills every glyph as an outline, each time.
constexpr int kGrosseSchrift = 64;

// Whether text in this font is drawn from kept glyph pictures.
bool GrosseSchrift(const QFont& schrift);

// Carries out the text calls `text` makes on a painter (as on one of `ziel`'s device) onto
// `ziel` from glyph pictures rasterized once per font, size, glyph, colour and sub-pixel
// position and kept: the same glyphs in the same places, filled as Qt fills an outline. `ziel`
// must draw without a transformation.
void TextUeberGlyphenbilder(QPainter& ziel, const std::function<void(QPainter& text)>& text);

} // namespace kreidolin
