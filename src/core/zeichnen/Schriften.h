#pragma once

#include <QString>

namespace kreidolin {

// True when fontconfig resolves the name to that family or to its metric-compatible twin
// (Liberation Sans for Arial, Carlito for Calibri, ...).
bool SchriftInstalliert(const QString& name);

// Line height (ascent + descent) at an em height of 1000 pixels divided by 1117, so "Arial" is
// 1.0. Known fonts come from a table; any other is measured.
double SchriftHoehenFaktor(const QString& name);

} // namespace kreidolin
