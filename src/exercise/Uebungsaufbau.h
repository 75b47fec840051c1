#pragma once

#include <memory>

#include "exercise/Serienlauf.h"
#include "exercise/Uebungsende.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Uebungswirt.h"

namespace kreidolin {

// The one place a run is put together: the run with its grading, its end (protocol, protocol
// file, best list, end window and repeat), the series that runs on it and the host that holds
// it. The main window, `kreidolin-tool uebung` and its series, and a network pupil's PC each
// build one and differ only in their `Uebungswirt` and UI port.
class Uebungsaufbau {
public:
    Uebungsaufbau(Dokument& dok, Ansichtsmodus& ansicht, const Einstellungen& einst,
                  Uebungsordner ordner, UiPort& ui, UebungsStartDienste& start, Uebungswirt& wirt);
    ~Uebungsaufbau();

    Uebungslauf& lauf() { return *lauf_; }
    Uebungsende& ende() { return *ende_; }
    Serienlauf& serie() { return *serie_; }
    Uebungswirt& wirt() { return wirt_; }

private:
    Uebungswirt& wirt_;
    std::unique_ptr<Uebungslauf> lauf_;
    std::unique_ptr<Uebungsende> ende_;
    std::unique_ptr<Serienlauf> serie_;
};

} // namespace kreidolin
