/*
 * Serves a best list to a table view straight from its string table: the first row answers as the
 * horizontal header, and grid row n reads table row n + 1.
 */
#include "exercise/ui/Bestlistenraster.h"

namespace kreidolin {

namespace {

// "Pos.", "Leistung" and "Zeit (Min:Sek)" stand right-aligned.
constexpr bool kRechtsbuendig[Bestlistenraster::kSpalten] = {true, false, false, true, true, false};

// Indexes the array unchecked, so callers test the column's range first.
QVariant ausrichtung(int spalte) {
    return int(Qt::AlignVCenter | (kRechtsbuendig[spalte] ? Qt::AlignRight : Qt::AlignLeft));
}

} // namespace

void Bestlistenraster::setzen(std::vector<QStringList> tabelle) {
    // The reset pair makes attached views drop their old indexes and ask for the counts again.
    beginResetModel();
    tabelle_ = std::move(tabelle);
    endResetModel();
}

int Bestlistenraster::rowCount(const QModelIndex& eltern) const {
    // Eleven table rows give ten grid rows. An empty table is caught first, as it would give -1; a
    // valid parent has no children in a flat table.
    return eltern.isValid() || tabelle_.empty() ? 0 : int(tabelle_.size()) - 1;
}

int Bestlistenraster::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : kSpalten;
}

QVariant Bestlistenraster::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || index.row() + 1 >= int(tabelle_.size()) || index.column() >= kSpalten)
        return {};
    if (rolle == Qt::DisplayRole)
        return tabelle_[std::size_t(index.row()) + 1].value(index.column());
    if (rolle == Qt::TextAlignmentRole) return ausrichtung(index.column());
    return {};
}

QVariant Bestlistenraster::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (richtung != Qt::Horizontal || abschnitt < 0 || abschnitt >= kSpalten) return {};
    if (rolle == Qt::DisplayRole && !tabelle_.empty()) return tabelle_.front().value(abschnitt);
    if (rolle == Qt::TextAlignmentRole) return ausrichtung(abschnitt);
    return {};
}

} // namespace kreidolin
