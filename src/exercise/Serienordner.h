#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "exercise/Uebungsserie.h"

namespace kreidolin {

class UiPort;

// The documents of a folder whose header can be read, each at the standard weight and time and
// active, sorted by lower-case file name. `ordner` ends with '/'.
std::vector<UebungsserieDokTyp> SerienOrdnerEinlesen(const QString& ordner, int standardGewichtung,
                                                     int standardMinuten);
// The same with a progress over the documents that can be cancelled; nullopt then.
std::optional<std::vector<UebungsserieDokTyp>> SerienOrdnerEinlesen(const QString& ordner,
                                                                    int standardGewichtung,
                                                                    int standardMinuten,
                                                                    UiPort& ui);

inline const QString kTextDokumenteEinlesen = QStringLiteral("Die Dokumente werden eingelesen ...");

// A grid cell as typed: a number, rounded half to even; anything else counts 0. Clamped to
// 0..`hoechstens`.
int ZellenZahl(const QString& text, int hoechstens);

// Moves the entry at `von` to `nach`; false when either index is off the list.
bool EintragVerschieben(std::vector<UebungsserieDokTyp>& dokumente, int von, int nach);

} // namespace kreidolin
