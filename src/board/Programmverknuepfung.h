#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace kreidolin {

struct Einstellungen;
class UiPort;

// The link fields V1 .. V3 are 0 .. 2, the on-screen keyboard is 3.
inline constexpr int kTastaturfeld = 3;
inline constexpr int kVerknuepfungsfelder = 4;

// What the link dialog edits: path, caption and hint of each field (the keyboard has no
// caption).
struct Verknuepfungsangaben {
    std::array<QString, kVerknuepfungsfelder> pfad;
    std::array<QString, kVerknuepfungsfelder> name;
    std::array<QString, kVerknuepfungsfelder> hinweis;
};

Verknuepfungsangaben VerknuepfungenLesen(const Einstellungen& e);
// Takes over the trimmed paths, captions and hints.
void VerknuepfungenSchreiben(const Verknuepfungsangaben& a, Einstellungen& e);

// The field a cleared entry returns to: empty path, "V1" and "Programmverknüpfung 1", or for
// the keyboard the hint "Bildschirmtastatur".
void VerknuepfungLoeschen(Verknuepfungsangaben& a, int feld);

// The first field whose trimmed path is neither empty nor an existing file (or a program name
// found on the search path), or -1.
int UngueltigeVerknuepfung(const Verknuepfungsangaben& a);
QString VerknuepfungUngueltigText(int feld);
QString VerknuepfungDateiTitel(int feld);

// Starts a program directly, without a shell, with no arguments; true when it started.
using Programmstart = std::function<bool(const QString& programm, const QStringList& argumente)>;

// Runs a link: an executable file (or a program name found on the search path) is started, any
// other file is opened with its program. The error names the file when that fails.
bool VerknuepfungAusfuehren(const QString& pfad, UiPort& ui, const Programmstart& starten);

} // namespace kreidolin
