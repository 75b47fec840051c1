#pragma once

#include <QString>

namespace kreidolin {

// The standard texts of file errors; an extra text follows after an empty line.
QString TextNichtGeschrieben(const QString& dateiname, const QString& zusatz = QString());
QString TextNichtGelesen(const QString& dateiname, const QString& zusatz = QString());
QString TextExistiertNicht(const QString& dateiname, const QString& zusatz = QString());

class UiPort;

// Show the texts above as error boxes.
void MeldeNichtGeschrieben(UiPort& ui, const QString& dateiname, const QString& zusatz = {});
void MeldeNichtGelesen(UiPort& ui, const QString& dateiname, const QString& zusatz = {});
void MeldeExistiertNicht(UiPort& ui, const QString& dateiname, const QString& zusatz = {});

} // namespace kreidolin
