/*
 * Lets a test run the same checks over many dialogs by pairing each dialog's name with a function
 * that builds it. A test creates an `Umgebung`, passes it to `erzeugen` and owns the dialog it
 * gets back. The `Umgebung` has to outlive that dialog, because a dialog may keep references into
 * it, as `TDruckForm` does.
 */
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "board/ui/TBlattAnzahlForm.h"
#include "board/ui/TBlattTabelleForm.h"
#include "board/ui/TStempelForm.h"
#include "board/ui/TVerknuepfungenForm.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/modell/Dokument.h"
#include "core/ui/Druckplatz.h"
#include "core/ui/TDateiordnerForm.h"
#include "core/ui/TInfoForm.h"
#include "core/ui/TPasswortForm.h"
#include "core/ui/TSchriftartForm.h"
#include "exercise/ui/BestListForm.h"
#include "exercise/ui/NotenskalaForm.h"
#include "exercise/ui/ProtKomForm.h"
#include "exercise/ui/TNameEingabeForm.h"
#include "exercise/ui/TSPuzzleOptForm.h"
#include "exercise/ui/TUebOptForm.h"
#include "exercise/ui/TUebungsrueckmeldungForm.h"
#include "properties/ui/ProjektInfoForm.h"
#include "support/FakeUiPort.h"
#include "tools/ui/MailForm.h"
#include "worksheet/Druckfelder.h"
#include "worksheet/ui/TDruckForm.h"

namespace kreidolin::test {

// The program's dialogs, each made on its own with what it needs.

struct Umgebung {
    // Must stay above `druckplatz`: members are initialised in the order of their declaration, and
    // `druckplatz` is built from it.
    FakeUiPort ui;
    Dokument dok;
    Einstellungen einst;
    // `TDruckForm` works on these values by reference, so a new `Umgebung` for each dialog keeps
    // one dialog's input out of the next.
    Druckfelder druckwerte;
    Druckplatz druckplatz{ui};
};

// `name` is a bare pointer that is not copied, so it has to be a string literal or live as long as
// the entry.
struct Fenster {
    const char* name;
    std::function<std::unique_ptr<QDialog>(Umgebung&)> erzeugen;
};

// The factories return pointers to their own dialog types; the wrapper's fixed return type turns
// each into a `unique_ptr<QDialog>`. The factory is captured by copy because the wrapper outlives
// this call.
template <typename F> Fenster fenster(const char* name, F erzeugen) {
    return {name, [erzeugen](Umgebung& u) -> std::unique_ptr<QDialog> { return erzeugen(u); }};
}

// Built during static initialisation, when no `QApplication` exists yet and no widget may be
// created. The table therefore holds just functions, and a dialog comes into being when a test
// calls one. To add a dialog, add an entry here and put what it needs into `Umgebung`.
inline const Fenster kFenster[] = {
    fenster("TDateiordnerForm",
            [](Umgebung& u) { return std::make_unique<TDateiordnerForm>(u.ui); }),
    fenster("TSchriftartForm",
            [](Umgebung& u) { return std::make_unique<TSchriftartForm>(u.dok); }),
    fenster("TInfoForm",
            [](Umgebung&) { return std::make_unique<TInfoForm>("Kreidolin", "2.19"); }),
    fenster("TPasswortForm", [](Umgebung&) { return std::make_unique<TPasswortForm>(); }),
    fenster("TDruckForm",
            [](Umgebung& u) {
                // Parent and locale keep their defaults: without a parent the `unique_ptr` is the
                // only owner, and the numbers follow the default locale.
                return std::make_unique<TDruckForm>("Ansicht", u.druckwerte, u.druckplatz, u.ui);
            }),
    fenster("TUebungsrueckmeldungForm",
            [](Umgebung& u) {
                return std::make_unique<TUebungsrueckmeldungForm>(u.einst, u.ui, "/ton/");
            }),
    fenster("NotenskalaForm", [](Umgebung& u) { return std::make_unique<NotenskalaForm>(u.ui); }),
    fenster("BestListForm",
            [](Umgebung& u) { return std::make_unique<BestListForm>(u.ui, u.druckplatz); }),
    fenster("ProtKomForm", [](Umgebung&) { return std::make_unique<ProtKomForm>(); }),
    fenster("TNameEingabeForm", [](Umgebung&) { return std::make_unique<TNameEingabeForm>(); }),
    fenster("TSPuzzleOptForm", [](Umgebung&) { return std::make_unique<TSPuzzleOptForm>(); }),
    fenster("TUebOptForm", [](Umgebung&) { return std::make_unique<TUebOptForm>(); }),
    fenster("TBlattAnzahlForm", [](Umgebung&) { return std::make_unique<TBlattAnzahlForm>(); }),
    fenster("TBlattTabelleForm", [](Umgebung&) { return std::make_unique<TBlattTabelleForm>(); }),
    fenster("TStempelForm", [](Umgebung&) { return std::make_unique<TStempelForm>(); }),
    fenster("ProjektInfoForm", [](Umgebung&) { return std::make_unique<ProjektInfoForm>(); }),
    fenster("MailForm", [](Umgebung&) { return std::make_unique<MailForm>(); }),
    fenster("TVerknuepfungenForm",
            [](Umgebung& u) { return std::make_unique<TVerknuepfungenForm>(u.ui, nullptr); }),
};

} // namespace kreidolin::test
