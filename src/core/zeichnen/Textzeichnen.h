#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include "core/modell/Farbe.h"

class QPainter;

namespace kreidolin {

// A font as the program chooses it: name, character height in pixels (the height without
// internal leading, as a negative height asks for it on Windows), the style bits of `Stil` and a
// colour.
struct Schriftwahl {
    QString name = QStringLiteral("Arial");
    int zeichenhoehe = 16;
    int stil = 0;
    Farbe farbe = 0x000000;
};

// The character height of a font size in points on the 96-dpi screen the layouts assume.
int ZeichenhoeheAusPunkten(int punkte);

// The QFont for the choice. The name is resolved by fontconfig (Arial to its metric twin).
// Kerning is off so that a text is exactly as wide as the sum of its characters, which lets the
// text flow measure incrementally.
QFont SchriftFuer(const Schriftwahl& wahl);

// Width and height (ascent + descent, the height of a text line) of a single-line text.
QSize TextMessen(const Schriftwahl& wahl, const QString& text);

// A single-line text measured once for placing and drawing it: the font, its rounded width,
// ascent and line height (as TextMessen gives them).
struct Textzeile {
    QFont schrift;
    int breite = 0;
    int oberlaenge = 0;
    int hoehe = 0;
    QSize groesse() const { return QSize(breite, hoehe); }
};
Textzeile TextzeileMessen(const Schriftwahl& wahl, const QString& text);

enum class Textausrichtung { Links, Zentriert, Rechts };

// Draws one line; the point is the top of the text and its left end, centre or right end.
void TextZeichnen(QImage& bild, const Schriftwahl& wahl, QPoint punkt, const QString& text,
                  Textausrichtung ausrichtung = Textausrichtung::Links);

// The size a word-wrapped text needs at the given width: lines break at spaces and CR LF, a
// word longer than the width stays whole and makes the text wider.
QSize TextUmbrochenMessen(const Schriftwahl& wahl, const QString& text, int breite,
                          Textausrichtung ausrichtung = Textausrichtung::Links);

// Draws the word-wrapped text into the rectangle (lines aligned inside its width), unclipped.
void TextUmbrochenZeichnen(QImage& bild, const Schriftwahl& wahl, const QRect& r,
                           const QString& text,
                           Textausrichtung ausrichtung = Textausrichtung::Links);

// The word-wrapped text drawn with a painter, as TextUmbrochenZeichnen draws it.
void TextUmbrochenMalen(QPainter& p, const Schriftwahl& wahl, const QRect& r, const QString& text,
                        Textausrichtung ausrichtung = Textausrichtung::Links);

// The alignment of `TAusr` (0 left, 1 centred, 2 right).
Textausrichtung AusrichtungAusTAusr(int tausr);

} // namespace kreidolin
