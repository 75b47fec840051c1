/*
 * Keeps radio buttons, their button group ids and their rows under one common index. Items come
 * from the constructor or later through itemHinzufuegen, and gewaehlt reports clicks with that
 * index.
 */
#include "exercise/ui/Radiogruppe.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kreidolin {

Radiogruppe::Radiogruppe(const QString& name, const QString& titel, const QStringList& items,
                         QWidget* parent)
    : QGroupBox(titel, parent), knoepfe_(new QButtonGroup(this)), spalte_(new QVBoxLayout(this)) {
    setObjectName(name);
    spalte_->setSpacing(4);
    spalte_->setContentsMargins(10, 6, 10, 8);
    for (const QString& text : items)
        itemHinzufuegen(text);
    connect(knoepfe_, &QButtonGroup::idClicked, this, &Radiogruppe::gewaehlt);
}

int Radiogruppe::itemIndex() const {
    // Gives -1 while no item is chosen.
    return knoepfe_->checkedId();
}

void Radiogruppe::setItemIndex(int index) {
    // Setting an index in code emits no gewaehlt, because idClicked follows clicks only; callers
    // update whatever depends on it themselves.
    if (index >= 0 && index < anzahl()) {
        items_[index]->setChecked(true);
        return;
    }
    // A group without a chosen item: lift exclusivity so that the checked one can be cleared.
    knoepfe_->setExclusive(false);
    for (QRadioButton* r : items_)
        r->setChecked(false);
    knoepfe_->setExclusive(true);
}

void Radiogruppe::itemHinzufuegen(const QString& text) {
    auto* r = new QRadioButton(text, this);
    r->setObjectName(objectName() + QString::number(anzahl()));
    // The count before the push_back below is the new item's index, so the first button gets id 0.
    // Adding to items_ earlier would shift ids against indexes.
    knoepfe_->addButton(r, anzahl());
    auto* zeile = new QHBoxLayout;
    zeile->setSpacing(6);
    zeile->addWidget(r);
    zeile->addStretch(1);
    spalte_->addLayout(zeile);
    items_.push_back(r);
    zeilen_.push_back(zeile);
}

} // namespace kreidolin
