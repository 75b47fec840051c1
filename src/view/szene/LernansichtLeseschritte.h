#pragma once

#include "core/datei/DokumentDienste.h"
#include "view/szene/Szenenaufbau.h"

namespace kreidolin {

// The steps of reading a document that the learning view owns: zoom back to 100 %, renumber,
// lay out the generated objects. The main window forwards its reading steps here, and
// kreidolin-tool reads through it directly.
class LernansichtLeseschritte : public DokumentDienste {
public:
    explicit LernansichtLeseschritte(Szenenaufbau& aufbau) : aufbau_(aufbau) {}

    void ZoomUndNummernNachLesen() override { aufbau_.NachLesenZoomUndNummern(); }
    void GenerierteObjekteAnordnen() override { aufbau_.NachLesenAnordnen(); }

private:
    Szenenaufbau& aufbau_;
};

} // namespace kreidolin
