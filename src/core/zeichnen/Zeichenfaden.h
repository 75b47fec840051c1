#pragma once

#include <functional>

namespace kreidolin {

// Runs bitmap drawing on one worker of Qt's global thread pool and waits for it. Qt's raster
// engine hands every batch of 96 or more spans (a large glyph, a badge, a stretched picture) to
// that pool and waits, unless the caller is one of the pool's own threads; for the many small
// fills of a scene the hand-offs cost more CPU than the fills. Done by one thread, every span
// gets the same pixels. Runs the work on the calling thread when it is a pool thread already or
// no pool thread is free. The work must not touch windows.
void UngeteiltZeichnen(const std::function<void()>& arbeit);

} // namespace kreidolin
