#pragma once

#include <QString>

namespace kreidolin {

// The grey "<7>" a text field shows before the pupil types, when the number of characters is
// given away.
QString Zeichenzahlhinweis(const QString& erwartet);

// What the pupil typed with the first change of a field that still showed `hinweis`: the hint
// goes, the typed characters stay wherever the cursor stood (before, inside or after the hint,
// or over a selection of it).
QString EingabeOhneHinweis(const QString& hinweis, const QString& text);

} // namespace kreidolin
