/*
 * Builds a placeholder picture whose text is set pixel by pixel, and a one-pixel marker for an
 * absent base picture together with its test. To draw a line of text, zeichne looks up each
 * character in a table of dot patterns, centres the line by its measured width and paints each set
 * dot as a square of skala pixels.
 */
#include "core/zeichnen/Platzhalterbild.h"

#include <string_view>

#include "core/modell/Resampling.h"

namespace kreidolin {
namespace {

// One glyph of the pixel font: rows top to bottom, '#' set; rows 8 and 9 are descenders.
struct Glyphe {
    char32_t zeichen;
    const char* zeilen[9];
};

// Holds just the characters of the two lines drawn below; a new wording needs its own entries,
// since a character without one is dropped silently.
constexpr Glyphe kGlyphen[] = {
    {U'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####.", "", ""}},
    {U'i', {"#", ".", "#", "#", "#", "#", "#", "", ""}},
    {U't', {".#.", ".#.", "###", ".#.", ".#.", ".#.", "..#", "", ""}},
    {U'e', {"....", "....", ".##.", "#..#", "####", "#...", ".###", "", ""}},
    {U'l', {"#.", "#.", "#.", "#.", "#.", "#.", ".#", "", ""}},
    {U'd', {"...#", "...#", ".###", "#..#", "#..#", "#..#", ".###", "", ""}},
    {U'n', {"....", "....", "###.", "#..#", "#..#", "#..#", "#..#", "", ""}},
    {U'f', {".##", "#..", "###", "#..", "#..", "#..", "#..", "", ""}},
    {U'\u00FC', {"....", "#..#", "....", "#..#", "#..#", "#..#", ".###", "", ""}},
    {U'g', {"....", "....", ".###", "#..#", "#..#", "#..#", ".###", "...#", "###."}},
    {U' ', {"..", "..", "..", "..", "..", "..", "..", "", ""}},
};

const Glyphe* glyphe(char32_t c) {
    for (const Glyphe& g : kGlyphen)
        if (g.zeichen == c) return &g;
    return nullptr;
}

// Row 0 alone decides the width, so a glyph with a blank top still needs its dots there, as 'e'
// has.
int breite(const Glyphe& g) {
    return int(std::string_view(g.zeilen[0]).size());
}

int textBreite(std::u32string_view text) {
    int b = 0;
    for (char32_t c : text)
        if (const Glyphe* g = glyphe(c)) b += breite(*g) + 1;
    // Each glyph added one column of spacing; the one after the last glyph is taken off again.
    return b > 0 ? b - 1 : 0;
}

void zeichne(QImage& bild, std::u32string_view text, int y0, int skala, QRgb farbe) {
    // "Bitte Bild" measures 39 columns, 78 pixels at scale 2, so it starts at x = 11. Text wider
    // than the picture would start at a negative x.
    int x = (bild.width() - textBreite(text) * skala) / 2;
    for (char32_t c : text) {
        const Glyphe* g = glyphe(c);
        if (!g) continue;
        for (int zeile = 0; zeile < 9; ++zeile) {
            const std::string_view z(g->zeilen[zeile]);
            for (int sp = 0; sp < int(z.size()); ++sp) {
                if (z[sp] != '#') continue;
                for (int dy = 0; dy < skala; ++dy)
                    for (int dx = 0; dx < skala; ++dx)
                        bild.setPixel(x + sp * skala + dx, y0 + zeile * skala + dy, farbe);
            }
        }
        x += (breite(*g) + 1) * skala;
    }
}

} // namespace

QImage Platzhalterbild() {
    QImage bild(100, 100, QImage::Format_ARGB32);
    bild.fill(qRgb(255, 255, 255));
    const QRgb rahmen = qRgb(192, 192, 192);
    for (int i = 0; i < 100; ++i) {
        bild.setPixel(i, 0, rahmen);
        bild.setPixel(i, 99, rahmen);
        bild.setPixel(0, i, rahmen);
        bild.setPixel(99, i, rahmen);
    }
    const QRgb grau = qRgb(128, 128, 128);
    zeichne(bild, U"Bitte Bild", 28, 2, grau);
    zeichne(bild, U"einf\u00FCgen", 52, 2, grau);
    setzeResampling(bild, Resampling::Linear);
    return bild;
}

QImage LeeresBasisbildFuerDatei() {
    QImage bild(1, 1, QImage::Format_ARGB32);
    bild.fill(qRgba(0, 0, 0, 0));
    return bild;
}

// The size is tested first, so a null picture is never asked for a pixel. Colour is ignored: one
// pixel with alpha 0 counts as no base picture.
bool IstLeeresBasisbild(const QImage& bild) {
    return bild.width() == 1 && bild.height() == 1 && qAlpha(bild.pixel(0, 0)) == 0;
}

} // namespace kreidolin
