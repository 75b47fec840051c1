#pragma once

namespace kreidolin {

// Four doubles in the order the documents store them: left, top, right, bottom. Used for page
// fractions (margins, outlines).
struct DRechteck {
    double links = 0.0;
    double oben = 0.0;
    double rechts = 0.0;
    double unten = 0.0;

    bool operator==(const DRechteck&) const = default;
};

} // namespace kreidolin
