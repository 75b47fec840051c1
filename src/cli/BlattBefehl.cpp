/*
 * Turns command line arguments into a ruled sheet and saves it as a picture. Kind, count and
 * target come first in fixed order, followed by switches with one value each in free order. All of
 * them are checked before anything is drawn, and the first mistake prints the usage text and ends
 * with 1.
 */
#include "cli/BlattBefehl.h"

#include <QRegularExpression>
#include <cstdio>

#include "board/Blattlineatur.h"
#include "cli/KonsolenUiPort.h"
#include "core/datei/Bilddatei.h"

namespace kreidolin {

namespace {

const char* const kGebrauch =
    "Gebrauch: kreidolin-tool blatt ART ANZAHL ZIEL.png [--size BxH] [--linienfarbe RRGGBB]\n"
    "          [--hintergrund RRGGBB]\n"
    "  ART: linien, kariert, noten, lineatur1 .. lineatur4, tabelle (ANZAHL als ZEILENxSPALTEN)\n";

int gebrauch() {
    std::fputs(kGebrauch, stderr);
    return 1;
}

// Sheets as large as a 4K board at most.
constexpr int kHoechsteSeite = 8192;

// Reads "1280x800" as 1280 and 800. Five digits at most keep toInt within range, and a zero on
// either side is refused. The targets may already be overwritten when false comes back.
bool paarLesen(const QString& text, int& a, int& b) {
    static const QRegularExpression muster(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const auto m = muster.match(text);
    if (!m.hasMatch()) return false;
    a = m.captured(1).toInt();
    b = m.captured(2).toInt();
    return a >= 1 && b >= 1;
}

// "RRGGBB" as on the web, optionally with "#", into the program's 0x00BBGGRR.
bool farbeLesen(QString text, Farbe& farbe) {
    if (text.startsWith(QLatin1Char('#'))) text.remove(0, 1);
    static const QRegularExpression muster(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (!muster.match(text).hasMatch()) return false;
    const uint rgb = text.toUInt(nullptr, 16);
    // Red and blue swap places while green stays: "FF8000" gives 0xFF + 0x8000 + 0, which is
    // 0x0080FF.
    farbe = Farbe(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
    return true;
}

} // namespace

int BlattBefehl(const QStringList& args, KonsolenUiPort& ui) {
    if (args.size() < 3) return gebrauch();
    const std::optional<Blattart> art = BlattartAusName(args[0]);
    if (!art) return gebrauch();
    int anzahl = 0, spalten = 1;
    bool ok = false;
    // A table needs rows and columns, so "3x4" sets anzahl to 3 and spalten to 4; the other kinds
    // take a single number and leave spalten at 1.
    if (*art == Blattart::Tabelle) {
        ok = paarLesen(args[1], anzahl, spalten);
    } else {
        anzahl = args[1].toInt(&ok);
        ok = ok && anzahl >= 1;
    }
    if (!ok) return gebrauch();
    int breite = 1280, hoehe = 800;
    Farbe linien = kLinienfarbe, hintergrund = 0xFFFFFF;
    for (int i = 3; i < args.size(); ++i) {
        const QString& schalter = args[i];
        // Switches come in pairs, so a last argument without a value is an error, whatever its
        // name. The ++i below steps over the value.
        if (i + 1 >= args.size()) return gebrauch();
        const QString& wert = args[++i];
        if (schalter == QLatin1String("--size")) {
            // The upper limit is checked here because paarLesen would let sides up to 99999
            // through.
            if (!paarLesen(wert, breite, hoehe) || breite > kHoechsteSeite ||
                hoehe > kHoechsteSeite)
                return gebrauch();
        } else if (schalter == QLatin1String("--linienfarbe")) {
            if (!farbeLesen(wert, linien)) return gebrauch();
        } else if (schalter == QLatin1String("--hintergrund")) {
            if (!farbeLesen(wert, hintergrund)) return gebrauch();
        } else {
            return gebrauch();
        }
    }
    const QImage blatt =
        BlattZeichnen(art, QSize(breite, hoehe), anzahl, spalten, linien, hintergrund);
    // A failed save also ends with 1, but without the usage text.
    return BildSpeichern(blatt, args[2], ui) ? 0 : 1;
}

} // namespace kreidolin
