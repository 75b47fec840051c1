#include "exercise/ui/TSPuzzleOptForm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kreidolin {

namespace {

QGroupBox* Radiogruppe(const QString& name, const QString& titel, const QStringList& eintraege,
                       QButtonGroup*& gruppe, QWidget* eltern) {
    auto* box = new QGroupBox(titel, eltern);
    box->setObjectName(name);
    auto* l = new QVBoxLayout(box);
    gruppe = new QButtonGroup(box);
    for (int i = 0; i < eintraege.size(); ++i) {
        auto* knopf = new QRadioButton(eintraege[i], box);
        gruppe->addButton(knopf, i);
        l->addWidget(knopf);
    }
    gruppe->button(0)->setChecked(true);
    return box;
}

} // namespace

TSPuzzleOptForm::TSPuzzleOptForm(QWidget* parent) : KreidolinDialog(parent) {
    setObjectName(QStringLiteral("SPuzzleOptForm"));
    setWindowTitle(QStringLiteral("Einstellungen zum Schiebepuzzle"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 18);
    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(Radiogruppe(QStringLiteral("TeileRadio"), QStringLiteral(" Puzzle-Teile "),
                                   {QStringLiteral(" 3 x 3"), QStringLiteral(" 4 x 4"),
                                    QStringLiteral(" 5 x 5"), QStringLiteral(" 6 x 6")},
                                   teile_, this));
    gruppen->addWidget(Radiogruppe(QStringLiteral("AnklickbarkeitRadio"),
                                   QStringLiteral(" Anklickbarkeit "),
                                   {QStringLiteral(" Nur Nachbarteile anklickbar "),
                                    QStringLiteral(" Jedes Teil anklickbar ")},
                                   anklickbarkeit_, this));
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
    return PuzzleOptionen{teile_->checkedId(), anklickbarkeit_->checkedId() == 0};
}

} // namespace kreidolin
