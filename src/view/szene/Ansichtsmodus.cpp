/*
 * Writes the new mode into the scene before emitting the signal, so a receiver that reads the
 * scene already finds the new value.
 */
#include "view/szene/Ansichtsmodus.h"

#include "view/szene/Szene.h"

namespace kreidolin {

Ansichtsmodus::Ansichtsmodus(Szene& szene) : szene_(szene) {}

int Ansichtsmodus::modus() const {
    return szene_.AnsichtModus;
}

void Ansichtsmodus::setzen(int modus) {
    const int vorher = szene_.AnsichtModus;
    if (vorher == modus) return;
    szene_.AnsichtModus = modus;
    emit gewechselt(vorher, modus);
}

} // namespace kreidolin
