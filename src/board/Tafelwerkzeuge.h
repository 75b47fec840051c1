#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <array>

#include "core/modell/Farbe.h"

namespace kreidolin {

struct Einstellungen;

// The drawing tools' settings, chosen in the pen, width, colour and stamp menus.
struct Tafelwerkzeuge {
    int Strichdicke = 1;  // 1..4
    int Farbindex = 21;   // 11..14 transparent, 21..30 opaque
    int Symbolnummer = 1; // 1..10
    int Stiftart = 1;     // 1..10, the pen menu's entry last chosen
};

inline constexpr int kStiftarten = 10;
inline constexpr int kStempel = 10;

// Pen width in pixels by `Strichdicke` (clamped to 1..4).
int Strichbreite(int strichdicke);

// `Farbtabelle`: the colour of an index 11..30 (15..20 hold black); other indexes give black.
Farbe Farbwert(int farbindex);
// Indexes below 20 are drawn through the marker layer.
constexpr bool istTransparent(int farbindex) {
    return farbindex < 20;
}
bool FarbindexGueltig(int farbindex);

// The colour menu's entries top to bottom; 0 stands for the separator.
const std::array<int, 15>& Farbmenue();
// The German name of a colour index, as the menu shows it.
QString Farbname(int farbindex);

// The tool a pen kind selects: 1 freehand, 2..10 the shapes 10..18.
int StiftWerkzeug(int stiftart);
// The pen menu's caption of a pen kind.
QString Stiftname(int stiftart);

// One stamp: its character code 1..255 and its font.
struct Stempel {
    int zeichen = 0;
    QString schrift;
};
// Stamp 1..10 from the settings; a missing or empty character falls back to its default.
Stempel StempelAus(const Einstellungen& e, int nummer);
void StempelSetzen(Einstellungen& e, int nummer, const Stempel& s);

// The text a stamp character draws with, and the font: a Wingdings character becomes a Unicode
// symbol in a font that has it when the installed Wingdings lacks it (the free Wingdings
// holds only a few characters).
struct Stempeltext {
    QString text;
    QString schrift;
};
Stempeltext StempeltextFuer(int zeichen, const QString& schrift, bool wingdingsHatZeichen);

} // namespace kreidolin

namespace kreidolin {

// The picture of a stamp in its menu: the character drawn black, 40 pixels high, centred on a
// white 36 x 36 square, scaled to 18 x 18.
QImage StempelMenuebild(const Stempel& stempel);

// Where the text box goes for a press at `punkt` (coordinates of the control that holds the
// displayed bitmap): its width grows with the text, its bottom-left corner is the point clamped
// so the box stays over the bitmap.
struct Textboxmasse {
    int textbreite = 0; // of the current text in the box's font
    int hoehe = 0;      // of "X" in that font
};
QRect TextboxPlatz(QPoint punkt, const Textboxmasse& masse, int strichdicke, QSize anzeige,
                   QSize steuerung);
// The text box's font for a width: "Arial", 18 points per step.
QFont Textboxschrift(int strichdicke);
// The box's place for the text it holds, measured in its font.
QRect TextboxFuer(QPoint punkt, const QString& text, const QFont& schrift, int strichdicke,
                  QSize anzeige, QSize steuerung);
// Where the text of a box at `box` (control pixels) is drawn: a frameless line edit keeps two
// pixels to the left of its text.
inline QPoint TextboxTextecke(const QRect& box) {
    return box.topLeft() + QPoint(2, 0);
}

// The entries of the tools menu that choose a drawing tool, top to bottom: object name, caption
// and the tool (`werkzeug::Stift` stands for the pen kind last chosen).
struct Werkzeugmenueeintrag {
    const char* name;
    QString text;
    int werkzeug;
};
const std::array<Werkzeugmenueeintrag, 7>& Werkzeugmenue();
// The caption without its mnemonic, as a script names it.
QString OhneKuerzel(const QString& text);

} // namespace kreidolin
