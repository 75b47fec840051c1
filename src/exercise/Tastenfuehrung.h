#pragma once

#include <vector>

namespace kreidolin {

class Uebungslauf;

// Keys of a run, as the panel hands them on.
enum class Taste { Ziffer, Vor, Zurueck, Waehlen, Bestaetigen };

// A run by keyboard: Tab and the arrow keys walk the kind's targets in reading order (top to
// bottom, then left to right on the panel), Space chooses the one walked to, a number key the
// n-th, Enter finishes ("Weiter"). The kind decides what choosing means.
class Tastenfuehrung {
public:
    explicit Tastenfuehrung(Uebungslauf& lauf) : lauf_(lauf) {}

    // True when the key did something (the panel then keeps it from the focus chain).
    bool taste(Taste t, int ziffer = 0);
    // The target the keyboard stands on, or -1.
    int fokus() const { return fokus_; }

private:
    std::vector<int> ziele() const;
    void zeigen();

    Uebungslauf& lauf_;
    int fokus_ = -1;
    int hand_ = -1;       // the card taken, while the keyboard walks the positions
    bool rahmen_ = false; // the target frame shows the keyboard's position
};

} // namespace kreidolin
