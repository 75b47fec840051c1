#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QHBoxLayout;
class QRadioButton;
class QVBoxLayout;

namespace kreidolin {

// A titled group of radio items with one chosen item, addressed by index as the options are.
class Radiogruppe : public QGroupBox {
    Q_OBJECT
public:
    Radiogruppe(const QString& name, const QString& titel, const QStringList& items,
                QWidget* parent = nullptr);

    int itemIndex() const;
    // An index outside the items chooses none.
    void setItemIndex(int index);
    int anzahl() const { return static_cast<int>(items_.size()); }
    void itemHinzufuegen(const QString& text);
    QRadioButton* item(int index) const { return items_.at(index); }
    // The row of an item, for controls that belong beside it.
    QHBoxLayout* zeile(int index) const { return zeilen_.at(index); }

signals:
    void gewaehlt(int index);

private:
    QButtonGroup* knoepfe_;
    QVBoxLayout* spalte_;
    std::vector<QRadioButton*> items_;
    std::vector<QHBoxLayout*> zeilen_;
};

} // namespace kreidolin
