/*
 * Compares the screen's size and colour depth with fixed minimums and builds the German question
 * whether to start anyway when one is missed.
 */
#include "core/dienste/Anzeigepruefung.h"

namespace kreidolin {

std::optional<QString> AnzeigeWarnung(int breite, int hoehe, int bitTiefe) {
    // All three limits are inclusive and must hold together: 960 x 720 at 15 bits passes, 1920 x
    // 700 at 32 bits warns.
    if (breite >= 960 && hoehe >= 720 && bitTiefe >= 15) return std::nullopt;
    // The desktop's display settings, and the size and depth the check really asks for.
    return QStringLiteral("Ungeeigneter Grafikmodus! (Anzeigeeinstellungen des Desktops)\r\n\r\n"
                          "Für dieses Programm sollte ein Grafikmodus mit einer Auflösung von "
                          "mindestens 960 x 720 Pixel (Bildpunkte) und einer Farbtiefe von "
                          "mindestens 15 Bit (High Color) eingestellt sein. \r\nAktuelle "
                          "Einstellungen:\r\n- Auflösung: %1 x %2 Pixel\r\n- Farbtiefe: %3 "
                          "Bit\r\n\r\nProgramm trotzdem starten?")
        .arg(breite)
        .arg(hoehe)
        .arg(bitTiefe);
}

} // namespace kreidolin
