#pragma once

#include <QRect>
#include <QSize>
#include <QString>

namespace kreidolin {

// Where the parts of the learning view go inside the main window's client area.
struct Fensteraufteilung {
    QRect titelleiste;
    QRect titelPanel; // the title label's panel, ending 5 pixels before the logo
    QRect logo;       // 9 pixels from the title bar's right edge
    QRect werkzeugleiste;
    bool werkzeugleisteSichtbar = true;
    QRect klappKnopf;
    QString klappPfeil;     // points where the tool bar will go
    QString klappHinweis;   // "Werkzeugleiste aufklappen" / "... zuklappen"
    QString klappMenueText; // the menu entry's text with its accelerator
    QRect lernKartPan;
    QRect lernKartPicImg; // inside `lernKartPan`, 17 pixels narrower
};

struct Aufteilungsvorgaben {
    QSize flaeche;       // client area
    int titelHoehe = 44; // the title bar is shown in the learning view only
    bool titelSichtbar = true;
    bool werkzeugLinks = false; // "Opt-WerkzeugPos" other than 0
    bool geklappt = false;      // tool bar folded away
    QSize logoGroesse{32, 32};
};

inline constexpr int kWerkzeugleisteBreite = 118; // 110 plus 8 of margin on the left side
inline constexpr int kWerkzeugleisteMindesthoehe = 625;
inline constexpr QSize kKlappKnopfGroesse{16, 40};

Fensteraufteilung FensterAufteilen(const Aufteilungsvorgaben& v);

} // namespace kreidolin
