/*
 * Lets the user choose board size and click rule before a sliding puzzle starts. The constructor
 * builds two radio groups with their first items chosen, and erfragen runs the dialog and turns
 * the two indexes into PuzzleOptionen. The groups are not reset between calls, so even choices
 * made before "Schließen" show up again at the next opening.
 */
#include "exercise/ui/TSPuzzleOptForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "exercise/ui/Radiogruppe.h"

namespace kreidolin {

TSPuzzleOptForm::TSPuzzleOptForm(QWidget* parent) : KreidolinDialog(parent) {
    setObjectName(QStringLiteral("SPuzzleOptForm"));
    setWindowTitle(QStringLiteral("Einstellungen zum Schiebepuzzle"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 18);
    auto* gruppen = new QHBoxLayout;
    teile_ = new Radiogruppe(QStringLiteral("TeileRadio"), QStringLiteral(" Puzzle-Teile "),
                             {QStringLiteral(" 3 x 3"), QStringLiteral(" 4 x 4"),
                              QStringLiteral(" 5 x 5"), QStringLiteral(" 6 x 6")},
                             this);
    anklickbarkeit_ =
        new Radiogruppe(QStringLiteral("AnklickbarkeitRadio"), QStringLiteral(" Anklickbarkeit "),
                        {QStringLiteral(" Nur Nachbarteile anklickbar "),
                         QStringLiteral(" Jedes Teil anklickbar ")},
                        this);
    // Without a first choice itemIndex() would be -1 and could reach the options as such.
    teile_->setItemIndex(0);
    anklickbarkeit_->setItemIndex(0);
    gruppen->addWidget(teile_);
    gruppen->addWidget(anklickbarkeit_);
    layout->addLayout(gruppen);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    QPushButton* starten =
        DialogKnopf(QStringLiteral("OkBtn"), QStringLiteral("Schiebepuzzle starten"));
    starten->setDefault(true);
    QPushButton* schliessen =
        DialogKnopf(QStringLiteral("SchliessenBtn"), QStringLiteral("Schließen"));
    knoepfe->addWidget(starten);
    knoepfe->addWidget(schliessen);
    layout->addLayout(knoepfe);
    connect(starten, &QPushButton::clicked, this, &QDialog::accept);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<PuzzleOptionen> TSPuzzleOptForm::erfragen() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    // The size is passed as the item's index, not as the edge length, and the second value is true
    // for neighbours only. " 4 x 4" with " Jedes Teil anklickbar " gives {1, false}.
    return PuzzleOptionen{teile_->itemIndex(), anklickbarkeit_->itemIndex() == 0};
}

} // namespace kreidolin
