/*
 * Connects the sliding puzzle run to widgets that the exercise wiring already owns: its panel,
 * tool bar column, clock and menu. Clicks, size changes and clock ticks go to Puzzlelauf, which
 * answers through the callbacks in PuzzleDienste. The exercise wiring is kept by reference and
 * must outlive this object.
 */
#include "app/ui/Puzzleverdrahtung.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/ui/Uebungsverdrahtung.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Puzzlelauf.h"
#include "exercise/Statuspanels.h"
#include "exercise/Uebungslauf.h"
#include "exercise/ui/Puzzleflaeche.h"
#include "exercise/ui/Puzzlestatuspanel.h"
#include "exercise/ui/TSPuzzleOptForm.h"
#include "exercise/ui/Uebstatuspanel.h"
#include "exercise/ui/Uebungsflaechenpanel.h"
#include "view/szene/Ansichtsmodus.h"

namespace kreidolin {

Puzzleverdrahtung::Puzzleverdrahtung(Uebungsverdrahtung& uebung, const Einstellungen& einst,
                                     UiPort& ui, QObject* parent)
    : QObject(parent), uebung_(uebung), einst_(einst) {
    Uebungslauf& lauf = uebung_.lauf();
    flaeche_ = new Puzzleflaeche(&uebung_.panel());

    // The status panel sits where the exercise's own does.
    QWidget* leiste = uebung_.status().parentWidget();
    status_ = new Puzzlestatuspanel(leiste);
    status_->hide();
    if (auto* spalte = qobject_cast<QVBoxLayout*>(leiste->layout())) {
        // With the exercise's status panel at index 3 this one goes to 4. If it is not in the
        // column, indexOf gives -1 and the panel goes to the top.
        const int pos = spalte->indexOf(&uebung_.status());
        spalte->insertWidget(pos + 1, status_);
    }

    PuzzleDienste d;
    d.optionenDialog = [this] {
        if (!optForm_) optForm_ = std::make_unique<TSPuzzleOptForm>(uebung_.panel().window());
        return optForm_->erfragen();
    };
    // The visibility comes last, since it depends on the view mode in force after the switch.
    d.puzzleansichtZeigen = [this] {
        // The exercise view's layout, with the run's own cards cleared away.
        uebung_.panel().leeren();
        uebung_.uebungsansichtZeigen();
        statusSichtbarkeit();
    };
    d.statusZeigen = [this](const PuzzleStatuswerte& w) { status_->zeigen(w); };
    puzzle_ = std::make_unique<Puzzlelauf>(lauf, ui, std::move(d));
    puzzle_->panelSetzen(flaeche_);
    // Connected after puzzle_ has been created, because the handlers dereference it without a
    // check.
    connect(flaeche_, &Puzzleflaeche::geklickt, this, [this](int teil) { puzzle_->Klick(teil); });
    connect(flaeche_, &Puzzleflaeche::groesseGeaendert, this, [this] { puzzle_->NeuAnordnen(); });
    // Solved or aborted, the view leaves the puzzle: its status panel goes with it.
    connect(&lauf.ansicht(), &Ansichtsmodus::gewechselt, this, [this](int vorher, int) {
        if (vorher == ansicht::Schiebepuzzle) status_->hide();
    });

    connect(uebung_.zeitTimer(), &QTimer::timeout, this, [this] { puzzle_->ZeitTimerTick(); });

    QMenu* menue = uebung_.menue();
    // The loop runs to the end, so vor is the last separator; with none it stays null and the
    // entry is appended.
    QAction* vor = nullptr;
    for (QAction* a : menue->actions())
        if (a->isSeparator()) vor = a;
    Schiebepuzzle1 = new QAction(QStringLiteral("&Schiebepuzzle"), menue);
    Schiebepuzzle1->setObjectName(QStringLiteral("Schiebepuzzle1"));
    menue->insertAction(vor, Schiebepuzzle1);
    connect(Schiebepuzzle1, &QAction::triggered, this, [this] { puzzle_->Schiebepuzzle1Click(); });
}

// Defined here because the unique_ptr members need the complete types, which the header just
// declares.
Puzzleverdrahtung::~Puzzleverdrahtung() = default;

void Puzzleverdrahtung::statusSichtbarkeit() {
    status_->setVisible(
        StatuspanelsIn(uebung_.lauf().ansichtModus(), einst_.OptUebStatusInfo, false).puzzle);
}

} // namespace kreidolin
