/*
 * Computes the rulings of whiteboard sheets as pixel lines and draws them. Lineatur clamps the
 * count, works out the lines for the kind and returns them without touching an image;
 * BlattZeichnen makes the background and draws that list over it. The school rulings share one
 * helper that differs only in proportions and in which lines it keeps. No state is held between
 * calls, so the same arguments give the same sheet.
 */
#include "board/Blattlineatur.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "core/modell/Runden.h"
#include "core/zeichnen/Bildoperationen.h"

namespace kreidolin {

// The lower bound of 1 is what lets Lineatur divide by the count. Noten with 30 gives 20, Linien
// with 0 gives 1.
int BlattanzahlBegrenzen(Blattart art, int anzahl) {
    int hoechstens = 200;
    switch (art) {
    case Blattart::Noten:
    case Blattart::Lineatur1:
    case Blattart::Lineatur2:
        hoechstens = 20;
        break;
    case Blattart::Lineatur3:
        hoechstens = 50;
        break;
    case Blattart::Lineatur4:
        hoechstens = 100;
        break;
    default:
        break;
    }
    return std::clamp(anzahl, 1, hoechstens);
}

// Blattanzahlen in Blattanlage.h starts from the same numbers, written out there separately, so
// change both together.
int BlattanzahlStart(Blattart art) {
    switch (art) {
    case Blattart::Linien:
        return 25;
    case Blattart::Kariert:
        return 50;
    case Blattart::Tabelle:
        return 6;
    default:
        return 8;
    }
}

namespace {

void waagrecht(std::vector<Blattlinie>& l, int y, int x0, int x1) {
    l.push_back({{x0, y}, {x1, y}});
}

void senkrecht(std::vector<Blattlinie>& l, int x, int y0, int y1) {
    l.push_back({{x, y0}, {x, y1}});
}

// Lays n groups of four lines, y0 to y3, inside 5 % margins, spaced 75:95:75 (together 245). The
// group height g is the share p of one row, and q of g is left above it. On 1280x800 with n = 8
// and klasse 1, oben is 40, d is 719 and g is 54, so the first group lies at 51, 68, 89 and 106.
// Klasse 3 keeps the middle band, klasse 4 only y2.
void schullineatur(std::vector<Blattlinie>& l, int klasse, int w, int h, int n) {
    const int links = runden(w * 5 / 100.0), oben = runden(h * 5 / 100.0);
    const int rechts = runden((w - 1) * 0.95), unten = runden((h - 1) * 0.95);
    const double d = unten - oben;
    const double p = klasse == 1 ? 0.6 : 0.7, q = klasse == 1 ? 0.2 : 0.15;
    const int g = runden(d / n * p);
    for (int v = 0; v < n; ++v) {
        // Each row starts from v * d / n afresh, so rounding errors do not add up down the sheet.
        const int y0 = oben + runden(v * d / n + g * q);
        const int y1 = y0 + runden(g * 75 / 245.0);
        const int y2 = y1 + runden(g * 95 / 245.0);
        const int y3 = y2 + runden(g * 75 / 245.0);
        if (klasse <= 2) {
            for (int y : {y0, y1, y2, y3})
                waagrecht(l, y, links, rechts);
            senkrecht(l, links, y0, y3);
            senkrecht(l, rechts, y0, y3);
        } else if (klasse == 3) {
            for (int y : {y1, y2})
                waagrecht(l, y, links, rechts);
            senkrecht(l, links, y1, y2);
            senkrecht(l, rechts, y1, y2);
        } else {
            waagrecht(l, y2, links, rechts);
        }
    }
}

} // namespace

std::vector<Blattlinie> Lineatur(Blattart art, QSize blatt, int anzahl, int spalten,
                                 const Tabellenrand& rand) {
    std::vector<Blattlinie> l;
    const int w = blatt.width(), h = blatt.height();
    if (w <= 0 || h <= 0) return l;
    const int n = BlattanzahlBegrenzen(art, anzahl);
    switch (art) {
    case Blattart::Linien: {
        const int s = h / n;
        // A sheet with fewer pixel rows than n gives step 0, which h / s below would divide by.
        if (s <= 0) break;
        // The step is rounded down, so leftover height can add lines: h = 100 and n = 30 give step
        // 3 and 33 lines.
        for (int i = 1; i <= h / s; ++i)
            waagrecht(l, s * i - 1, 0, w);
        break;
    }
    case Blattart::Kariert: {
        const int s = h / n;
        if (s <= 0) break;
        for (int g = 0; g <= h / s; ++g)
            waagrecht(l, s * g, 0, w);
        // The step taken from the height serves the width too, which keeps the cells square.
        for (int g = 0; g <= w / s; ++g)
            senkrecht(l, s * g, 0, h);
        break;
    }
    case Blattart::Noten: {
        // Measured in line gaps, a staff and the space before it take 9, and 5 more stay free at
        // the bottom. With h = 800 and n = 8, u is about 10.39 and f is 10: the first staff runs
        // from 50 to 90, the second starts at 94 + 50 = 144. Whole f keeps the gaps within a staff
        // equal.
        const double u = double(h) / (9 * n + 5);
        const int f = int(std::floor(u));
        for (int g = 0; g < n; ++g)
            for (int i = 0; i < 5; ++i)
                waagrecht(l, runden(u * 9 * g) + f * (i + 5), 0, w);
        break;
    }
    case Blattart::Lineatur1:
        schullineatur(l, 1, w, h, n);
        break;
    case Blattart::Lineatur2:
        schullineatur(l, 2, w, h, n);
        break;
    case Blattart::Lineatur3:
        schullineatur(l, 3, w, h, n);
        break;
    case Blattart::Lineatur4:
        schullineatur(l, 4, w, h, n);
        break;
    case Blattart::Tabelle: {
        const int r = n, c = BlattanzahlBegrenzen(art, spalten);
        const auto prozent = [](int v) { return std::clamp(v, 0, 100); };
        const int links = runden(w * prozent(rand.links) / 100.0);
        const int oben = runden(h * prozent(rand.oben) / 100.0);
        // Based on w - 1, so that a margin of 0 lands on the last pixel column.
        const int rechts = runden((1 - prozent(rand.rechts) / 100.0) * (w - 1));
        const int unten = runden((1 - prozent(rand.unten) / 100.0) * (h - 1));
        for (int k = 0; k <= r; ++k)
            waagrecht(l, oben + runden(k * double(unten - oben) / r), links, rechts);
        for (int k = 0; k <= c; ++k)
            senkrecht(l, links + runden(k * double(rechts - links) / c), oben, unten);
        break;
    }
    }
    return l;
}

QImage BlattZeichnen(std::optional<Blattart> art, QSize blatt, int anzahl, int spalten,
                     Farbe linienfarbe, Farbe hintergrund, const Tabellenrand& rand) {
    // At least 1x1, so an empty size still gives an image to draw on.
    QImage bild =
        BildErzeugen(std::max(1, blatt.width()), std::max(1, blatt.height()), hintergrund);
    if (art)
        for (const Blattlinie& l : Lineatur(*art, bild.size(), anzahl, spalten, rand))
            Linie(bild, l.a, l.b, linienfarbe);
    return bild;
}

std::optional<Blattart> BlattartAusName(const QString& name) {
    static const std::pair<const char*, Blattart> namen[] = {
        {"linien", Blattart::Linien},       {"kariert", Blattart::Kariert},
        {"noten", Blattart::Noten},         {"lineatur1", Blattart::Lineatur1},
        {"lineatur2", Blattart::Lineatur2}, {"lineatur3", Blattart::Lineatur3},
        {"lineatur4", Blattart::Lineatur4}, {"tabelle", Blattart::Tabelle}};
    for (const auto& [n, art] : namen)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return art;
    // BlattZeichnen takes an empty value as a blank sheet, so callers must catch unknown names
    // themselves.
    return std::nullopt;
}

} // namespace kreidolin
