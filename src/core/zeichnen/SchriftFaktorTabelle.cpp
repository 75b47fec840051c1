#include "core/zeichnen/SchriftFaktorTabelle.h"

namespace kreidolin {

std::optional<double> SchriftFaktorAusTabelle(const QString& name) {
    // Cell height at an em of 1000 pixels over Arial's 1117, from each font's Windows ascent
    // and descent. Documents made on Windows carry these names; the Linux stand-ins would
    // give other values.
    struct Zeile {
        const char* name;
        double faktor;
    };
    static constexpr Zeile kTabelle[] = {
        {"Arial", 1.0},
        {"Arial Black", 1.2632},
        {"Arial Narrow", 1.0134},
        {"Batang", 0.8953},
        {"Calibri", 1.0931},
        {"Cambria Math", 4.9955},
        {"Comic Sans MS", 1.2480},
        {"Consolas", 1.0483},
        {"Courier New", 1.0143},
        {"Georgia", 1.0170},
        {"Segoe UI", 1.1907},
        {"Tahoma", 1.0806},
        {"Times New Roman", 0.9910},
        {"Trebuchet MS", 1.0394},
        {"Verdana", 1.0877},
    };
    for (const Zeile& z : kTabelle)
        if (name == QLatin1String(z.name)) return z.faktor;
    return std::nullopt;
}

} // namespace kreidolin
