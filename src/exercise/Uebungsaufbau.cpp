/*
 * Wires a run, its end and the series together and undoes the links before destruction, because
 * these objects know one another only by plain pointers, references and a callback.
 */
#include "exercise/Uebungsaufbau.h"

namespace kreidolin {

Uebungsaufbau::Uebungsaufbau(Dokument& dok, Ansichtsmodus& ansicht, const Einstellungen& einst,
                             Uebungsordner ordner, UiPort& ui, UebungsStartDienste& start,
                             Uebungswirt& wirt)
    : wirt_(wirt) {
    // The run comes first because the series takes a reference to it.
    lauf_ =
        std::make_unique<Uebungslauf>(dok, ansicht, einst, std::move(ordner), ui, start, &wirt_);
    ende_ = std::make_unique<Uebungsende>(einst, ui, wirt_);
    serie_ = std::make_unique<Serienlauf>(*lauf_, einst, ui,
                                          [&start] { return start.teilnehmerNameErfragen(); });
    lauf_->endeSetzen(ende_.get());
    ende_->serieSetzen(serie_.get());
    lauf_->serienDokumentQuelleSetzen([this] { return serie_->dokumentLaden(); });
}

Uebungsaufbau::~Uebungsaufbau() {
    // The series and the end let go of the run before it goes.
    lauf_->serienDokumentQuelleSetzen({});
    // The run would otherwise keep a pointer to an end that is destroyed below.
    lauf_->endeSetzen(nullptr);
    serie_.reset();
    ende_.reset();
}

} // namespace kreidolin
