#pragma once

#include <QString>
#include <span>

namespace kreidolin {

// The help page of a window, by the name of its class (without namespace).
struct Hilfeseite {
    const char* fenster;
    const char* seite; // a file of the help folder
};

// Every window of the program with its page. A new window adds its line here and its page to
// the help folder.
std::span<const Hilfeseite> Hilfeseiten();

// The page of a window class; empty when the class has none of its own.
QString HilfeseiteFuer(const QString& fensterklasse);

inline constexpr const char* kHilfeIndex = "index.html";

} // namespace kreidolin
