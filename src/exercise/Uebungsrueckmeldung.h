#pragma once

#include <QString>
#include <array>

namespace kreidolin {

struct Einstellungen;

// One value of the feedback settings: its control name, its caption in the feedback dialog,
// the settings field that holds it, and whether it names a sound file.
struct RueckmeldungsFeld {
    const char* name;
    const char* beschriftung;
    QString Einstellungen::*wert;
    bool tonDatei;
};

// The seven feedback values in the order the dialog shows them.
const std::array<RueckmeldungsFeld, 7>& RueckmeldungsFelder();

// What a chosen sound file is stored as: a file of the sound folder by its name alone (so the
// setting follows the program when it moves), any other file by its full path.
QString TonDateiEintrag(const QString& gewaehlt, const QString& tonOrdner);

} // namespace kreidolin
