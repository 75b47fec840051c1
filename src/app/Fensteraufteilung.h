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
    bool werkzeugleisteRollt = false; // its column is higher than the room beside the canvas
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
    // The least width the tool bar's controls need, margins included; the tool bar grows to it
    // where its captions would not fit the usual width (larger fonts, other styles).
    int werkzeugInhaltBreite = 0;
    // The height the tool bar's controls need; where the window is lower the column scrolls,
    // and the scroll bar's width is added to the tool bar.
    int werkzeugInhaltHoehe = 0;
    int rollbalkenBreite = 0;
};

inline constexpr int kWerkzeugleisteBreite = 118; // 110 plus 8 of margin on the left side
inline constexpr QSize kKlappKnopfGroesse{16, 40};

Fensteraufteilung FensterAufteilen(const Aufteilungsvorgaben& v);

// The main window's usual size: at start where it fits, and after Shift+Alt+G.
inline constexpr QSize kGrundgroesse{1076, 780};

// The tool bar's width: the usual one, or what its controls need on the given side.
int WerkzeugleisteBreite(int inhaltBreite, bool links);

// The least client size at which every control of the learning view can be reached: the menu
// bar, the title bar and the tool bar (scrolling where the window is lower than its column)
// beside a canvas of some size. The tool bar's height never sets the window's.
QSize FensterMindestgroesse(QSize werkzeugInhalt, int titelHoehe, int menueHoehe,
                            int rollbalkenBreite);

// The first window's size and place on a screen: the usual 1076 x 780 where it fits the
// available area (less the room a window frame takes), else that area, never below the least
// size unless the screen itself is smaller; centred in the area.
QRect StartfensterLage(const QRect& verfuegbar, QSize mindest);

inline constexpr QSize kFensterrahmen{16, 48}; // a window manager's frame and title, about

} // namespace kreidolin
