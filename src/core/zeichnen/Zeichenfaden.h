#pragma once

#include <functional>

namespace kreidolin {

// Runs bitmap drawing on the program's drawing thread and waits for it. Qt's raster engine
// hands every batch of 96 or more spans (a large glyph, a badge, a stretched picture) to its
// global thread pool and waits, unless the caller is one of the pool's threads; for the many
// small fills of a scene the hand-offs cost more CPU than the fills. The drawing thread is one
// long task on that pool, so Qt fills there in one go, and always the same thread, so Qt's
// per-thread font caches see one history as they did on the window's thread. Done by one thread,
// every span gets the same pixels. The work runs on the calling thread when that is a pool
// thread already, or when the pool had no thread for the drawing thread. The work must not
// touch windows; a failure inside it reaches the caller.
void UngeteiltZeichnen(const std::function<void()>& arbeit);

} // namespace kreidolin
