#pragma once

#include <random>

namespace kreidolin {

// A random position 0 ... anzahl - 1.
inline int ZufallsIndex(std::mt19937& zufall, int anzahl) {
    if (anzahl <= 1) return 0;
    return std::uniform_int_distribution<int>(0, anzahl - 1)(zufall);
}

} // namespace kreidolin
