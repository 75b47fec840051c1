#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace kreidolin {

// The rows of a best list as the grid shows them: the first row of the table is the header.
// The grid reads the cells from the table itself, so that a list of hundreds of thousands of
// entries costs no more than its text.
class Bestlistenraster : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setzen(std::vector<QStringList> tabelle);
    const std::vector<QStringList>& tabelle() const { return tabelle_; }

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

    static constexpr int kSpalten = 6;

private:
    std::vector<QStringList> tabelle_;
};

} // namespace kreidolin
