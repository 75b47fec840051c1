#pragma once

#include <algorithm>

#include <QImage>
#include <QString>
#include <QStringView>
#include <array>
#include <memory>
#include <vector>

#include "core/modell/Dokument.h"
#include "core/modell/Farbe.h"
#include "core/modell/ObjektTypen.h"
#include "core/zeichnen/Zeichenflaeche.h"

namespace kreidolin {

// What the text flow makes of "<<" ... ">>".
namespace lueckenmodus {
constexpr int Keine = 0;        // "<<" and ">>" are text
constexpr int Arbeitsblatt = 1; // an underlined blank
constexpr int Loesung = 2;      // only the answer, in red
constexpr int Beides = 3;       // underline and answer
constexpr int Lernansicht = 99; // every gap becomes a gap-field object
constexpr int Leerraum = -1;    // blank space of the gap width
} // namespace lueckenmodus

// The arguments of one text flow, apart from the text and its y.
struct TextflussEinstellungen {
    Zeichenflaeche* leinwand = nullptr; // where text is drawn; may be null when only measuring
    int rechterRand = 0;                // x of the right edge of the area
    int randRechts = 0;                 // pixels kept free at the right
    bool nurMessen = false;
    Farbe farbe = 0x000000;
    bool lueckenErzeugen = false; // gap mode 99: append new gap fields instead of moving
    int lueckenModus = lueckenmodus::Keine;
    int schrifthoehe = 0;   // character height in pixels ...
    int schriftgroesse = 0; // ... or a size in points (exactly one of the two is set)
    int linksX = 0;
    int seitenHoehe = 1; // divides the y of gap fields into page fractions

    // The surroundings the flow reads.
    QString schriftart = QStringLiteral("Arial");
    int minLuecke = 3;
    int kaestchengroesse = 100;      // worksheet box size in percent, gap modes 1 ... 3
    bool texteBilderSichtbar = true; // layer switch " Texte && Bilder "
    int ansichtModus = ansicht::Lernansicht;
    Dokument* dokument = nullptr; // holds the gap fields of gap mode 99
};

// One thing the flow drew, in drawing order; lets callers and tests see the layout without
// reading pixels.
struct TextflussAusgabe {
    enum class Art { Text, Linie, Luecke } art = Art::Text;
    int x = 0;
    int y = 0;
    int breite = 0; // of text and gap; a line's length
    QString text;   // text runs and gap answers
    Farbe farbe = 0;
    int stil = 0;
};

// Lays out marked-up text line by line: wraps words, interprets the tags, keeps a gap together
// with its word, and in gap mode 99 creates or moves one gap-field object per gap. One instance
// serves one layout pass; it remembers which gap field comes next.
class Textfluss {
public:
    explicit Textfluss(const TextflussEinstellungen& einstellungen);
    ~Textfluss();
    Textfluss(const Textfluss&) = delete;
    Textfluss& operator=(const Textfluss&) = delete;

    // One line of text starting at y; returns the y below it.
    int zeile(QStringView text, int y);
    // Every line of a text with CR LF (or LF) breaks, one after the other; returns the final y.
    int text(const QString& text, int y);

    // When set, every drawn item is appended here.
    void ausgabeAufzeichnen(std::vector<TextflussAusgabe>* ausgabe) { ausgabe_ = ausgabe; }

    const TextflussEinstellungen& einstellungen() const { return e_; }
    // Character height in pixels the flow lays out with.
    int zeichenhoehe() const { return zeichenhoehe_; }

private:
    struct Leinwand;
    struct Zeilenlauf;

    TextflussEinstellungen e_;
    int zeichenhoehe_ = 0;
    std::unique_ptr<Leinwand> leinwand_;
    std::vector<TextflussAusgabe>* ausgabe_ = nullptr;
    std::size_t naechstesLueckenfeld_ = 0; // list position from which to look for the next one

    bool laufSichtbar() const;
    int lueckenbreite(const QString& ersteAlternative);
    void lueckeSetzen(Zeilenlauf& z, const QString& lueckentext);
};

// The room a gap takes in its line before any worksheet scaling: the widest of " " + the
// displayed answer, " XX" and " " + `MinLuecke` letters "X", measured by `breite`.
template <typename Messen>
int Lueckenbreite(Messen&& breite, const QString& ersteAlternative, int minLuecke) {
    return std::max({breite(QString(u' ' + ersteAlternative)), breite(QStringLiteral(" XX")),
                     breite(QString(u' ' + QString(std::max(0, minLuecke), u'X')))});
}

// The text without the info tags "<b>", "</b>", "<i>", "</i>", "<u>", "</u>" (any case).
QString InfoTagsEntfernen(const QString& text);

// Lays the lines out in gap mode 0, black, from x 0 on a work picture of the given width
// and 3000 pixels high filled with the background, and returns the part used.
QImage TextAlsBild(const QString& text, int breite, int schriftgroesse, Farbe hintergrund,
                   const QString& schriftart = QStringLiteral("Arial"));

} // namespace kreidolin
