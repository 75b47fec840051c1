#pragma once

#include <QString>
#include <optional>

namespace kreidolin {

// Height factors of common Windows fonts, by exact name; nullopt for a font not in the table.
std::optional<double> SchriftFaktorAusTabelle(const QString& name);

} // namespace kreidolin
