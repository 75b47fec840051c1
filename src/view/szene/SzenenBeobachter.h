#pragma once

#include <QRect>

namespace kreidolin {

// Hears of the scene being drawn again, so that what lies over the scene (the board's drawings)
// can be put back. Several parts may listen; each registers with the scene's builder.
class SzenenBeobachter {
public:
    virtual ~SzenenBeobachter() = default;
    // The whole scene is about to be drawn again into `Szenenbild`. A listener may take the
    // pictures it drew on and leave the builder another buffer of its own (or none).
    virtual void SzeneWirdGezeichnet() {}
    // A part of `Szenenbild` is about to be drawn again; SzenenteilGezeichnet follows.
    virtual void SzenenteilWirdGezeichnet() {}
    // The whole scene was drawn again; `Szenenbild` holds it clean and is not shown yet.
    virtual void SzeneGezeichnet() = 0;
    // This rectangle of `Szenenbild` (its pixels) was drawn again and is shown clean.
    virtual void SzenenteilGezeichnet(const QRect& rechteck) = 0;
};

} // namespace kreidolin
