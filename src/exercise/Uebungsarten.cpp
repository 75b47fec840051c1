/*
 * Maps a document type to a new exercise kind bound to the given run, and uncovers assignment
 * labels and pictures throughout a document.
 */
#include "core/modell/ObjektTypen.h"
#include "exercise/Clusteruebung.h"
#include "exercise/Einzelfragenuebung.h"
#include "exercise/Kreuzverbindungsuebung.h"
#include "exercise/MultipleChoiceUebung.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Zuordnungsuebung.h"

namespace kreidolin {

// Each kind of exercise joins here with the document types it runs.
std::unique_ptr<Uebungsart> UebungsartFuer(int dokTyp, Uebungslauf& lauf) {
    if (dokTyp == dok::Zuordnung || dokTyp == dok::Lueckentext)
        return std::make_unique<Zuordnungsuebung>(lauf);
    if (dokTyp == dok::Einzelfragen) return std::make_unique<Einzelfragenuebung>(lauf);
    if (dokTyp == dok::MultipleChoice) return std::make_unique<MultipleChoiceUebung>(lauf);
    if (dokTyp == dok::Cluster) return std::make_unique<Clusteruebung>(lauf);
    if (dokTyp == dok::Kreuzverbindung) return std::make_unique<Kreuzverbindungsuebung>(lauf);
    // Any other type yields null; `artWaehlen` then releases the exercises button and refuses the
    // start.
    return nullptr;
}

void ZuordnungsfelderAufdecken(Dokument& dok) {
    // The status is set whatever it was before; objects of other types keep theirs.
    for (ObjDataTyp& o : dok.Objekte)
        if (o.Typ == typ::AbfrageBeschriftung || o.Typ == typ::AbfrageBild)
            o.DeckStatus = DeckStatus::Sichtbar;
}

} // namespace kreidolin
