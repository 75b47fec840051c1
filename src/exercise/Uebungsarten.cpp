#include "core/modell/ObjektTypen.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Zuordnungsuebung.h"

namespace kreidolin {

// Each kind of exercise joins here with the document types it runs.
std::unique_ptr<Uebungsart> UebungsartFuer(int dokTyp, Uebungslauf& lauf) {
    if (dokTyp == dok::Zuordnung || dokTyp == dok::Lueckentext)
        return std::make_unique<Zuordnungsuebung>(lauf);
    return nullptr;
}

} // namespace kreidolin
