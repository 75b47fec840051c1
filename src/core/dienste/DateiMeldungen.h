#pragma once

#include <QString>

namespace kreidolin {

// The standard texts of file errors; an extra text follows after an empty line.
QString TextNichtGeschrieben(const QString& dateiname, const QString& zusatz = QString());
QString TextNichtGelesen(const QString& dateiname, const QString& zusatz = QString());
QString TextExistiertNicht(const QString& dateiname, const QString& zusatz = QString());
// A write that failed for a known reason: the reason instead of the folder and permission
// causes; for want of room the full disk.
QString TextNichtGeschriebenWeil(const QString& dateiname, const QString& grund,
                                 const QString& zusatz = QString());
QString TextKeinPlatz(const QString& dateiname, const QString& zusatz = QString());
inline constexpr char16_t kTextKeinPlatz[] = u"Auf dem Datenträger ist nicht genug Platz.";

class UiPort;

// Show the texts above as error boxes.
void MeldeNichtGeschrieben(UiPort& ui, const QString& dateiname, const QString& zusatz = {});
void MeldeNichtGelesen(UiPort& ui, const QString& dateiname, const QString& zusatz = {});
void MeldeExistiertNicht(UiPort& ui, const QString& dateiname, const QString& zusatz = {});

} // namespace kreidolin
