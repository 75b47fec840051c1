#include "board/ui/Tafelverlassenknopf.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kreidolin {

QPushButton* TafelverlassenKnopfErzeugen(QWidget* leiste) {
    auto* knopf = new QPushButton(QStringLiteral("Tafelanschrieb verlassen"), leiste);
    knopf->setObjectName(QStringLiteral("BlattVerlassenPan"));
    knopf->setMinimumHeight(30);
    if (auto* spalte = qobject_cast<QVBoxLayout*>(leiste->layout())) {
        // Right below the board's buttons, before the column's closing stretch.
        spalte->insertWidget(std::max(0, spalte->count() - 1), knopf);
    }
    return knopf;
}

} // namespace kreidolin
