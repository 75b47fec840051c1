/*
 * Continues a series synchronously unless a host overrides it; the call needs `Serienlauf`
 * complete, which the header only forward-declares.
 */
#include "exercise/Uebungswirt.h"

#include "exercise/Serienlauf.h"

namespace kreidolin {

void Uebungswirt::serieFortsetzen(Serienlauf& serie) {
    serie.SetzeSerieFort();
}

} // namespace kreidolin
