/*
 * Holds the tables and small calculations behind the drawing tools: pen widths, colours, stamps,
 * menu entries and the place of the text box. The functions keep no state of their own; a stamp's
 * character and font live in the settings, where StempelSetzen writes them and StempelAus reads
 * them back. Drawing a stamp takes a second step, StempeltextFuer, which turns the stored code
 * into text and a font that can show it. Numbers used as table positions are clamped first, so an
 * out-of-range setting picks the nearest entry.
 */
#include "board/Tafelwerkzeuge.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>
#include <algorithm>

#include "canvas/Werkzeug.h"
#include "core/datei/Cp1252.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/zeichnen/Zusatzschriften.h"

namespace kreidolin {

int Strichbreite(int strichdicke) {
    static constexpr std::array<int, 4> breiten{3, 7, 13, 21};
    // Steps count from 1 and the table from 0: step 3 reads position 2 and gives 13 pixels, while
    // 0 gives 3 and 9 gives 21.
    return breiten[size_t(std::clamp(strichdicke, 1, 4) - 1)];
}

bool FarbindexGueltig(int farbindex) {
    // Wider than the menu's choice: 15 to 20 pass here although Farbmenue does not offer them and
    // Farbname has no name for them.
    return farbindex >= 11 && farbindex <= 30;
}

// Red sits in the lowest byte and blue in the highest, the reverse of the usual RRGGBB notation:
// orange, 0x0080FF, is red 255, green 128, blue 0. A transparent index has the same value as its
// opaque partner (11 and 21); the transparency is not part of the colour.
Farbe Farbwert(int farbindex) {
    switch (farbindex) {
    case 11:
    case 21:
        return 0x0000FF;
    case 12:
    case 22:
        return 0x00FFFF;
    case 13:
    case 23:
        return 0x00FF00;
    case 14:
    case 24:
        return 0xFF0000;
    case 25:
        return 0xFFFFFF;
    case 27:
        return 0x008000;
    case 28:
        return 0x0080FF;
    case 29:
        return 0xFF00C0;
    case 30:
        return 0xFFC000;
    default:
        return 0x000000;
    }
}

const std::array<int, 15>& Farbmenue() {
    // The separator's 0 stands between the opaque colours and the four transparent ones.
    static constexpr std::array<int, 15> menue{21, 28, 22, 23, 27, 30, 24, 29,
                                               25, 26, 0,  11, 12, 13, 14};
    return menue;
}

QString Farbname(int farbindex) {
    switch (farbindex) {
    case 11:
        return QStringLiteral("rot - transparent");
    case 12:
        return QStringLiteral("gelb - transparent");
    case 13:
        return QStringLiteral("grün - transparent");
    case 14:
        return QStringLiteral("blau - transparent");
    case 21:
        return QStringLiteral("rot");
    case 22:
        return QStringLiteral("gelb");
    case 23:
        return QStringLiteral("grün");
    case 24:
        return QStringLiteral("blau");
    case 25:
        return QStringLiteral("weiß");
    case 26:
        return QStringLiteral("schwarz");
    case 27:
        return QStringLiteral("dunkelgrün");
    case 28:
        return QStringLiteral("orange");
    case 29:
        return QStringLiteral("violett");
    case 30:
        return QStringLiteral("hellblau");
    default:
        return {};
    }
}

int StiftWerkzeug(int stiftart) {
    const int s = std::clamp(stiftart, 1, kStiftarten);
    return s == 1 ? 3 : s + 8;
}

QString Stiftname(int stiftart) {
    static const std::array<QString, kStiftarten> namen{
        QStringLiteral("Freihand"), QStringLiteral("Linie"),
        QStringLiteral("Pfeil"),    QStringLiteral("Doppelpfeil"),
        QStringLiteral("Rechteck"), QStringLiteral("Rechteck gefüllt"),
        QStringLiteral("Ellipse"),  QStringLiteral("Ellipse gefüllt"),
        QStringLiteral("Dreieck"),  QStringLiteral("Dreieck gefüllt")};
    return namen[size_t(std::clamp(stiftart, 1, kStiftarten) - 1)];
}

namespace {
constexpr std::array<int, kStempel> kStandardzeichen{252, 251, 171, 74, 75, 76, 43, 45, 114, 102};
}

// The characters of the stamps share one settings string, one 1252 byte per stamp in order of
// their numbers, while the fonts have a list of their own. Character and font therefore fall back
// to their defaults independently.
Stempel StempelAus(const Einstellungen& e, int nummer) {
    const int i = std::clamp(nummer, 1, kStempel) - 1;
    Stempel s;
    const QByteArray zeichen = nachCp1252(e.SymbolstempelZeichen);
    // With a string of two characters, stamp 3 has position 2, which lies past the end, so it gets
    // the default 171. The quint8 cast keeps codes above 127 from turning negative where char is
    // signed.
    s.zeichen = i < zeichen.size() && quint8(zeichen[i]) != 0 ? quint8(zeichen[i])
                                                              : kStandardzeichen[size_t(i)];
    s.schrift = e.SymbolstempelFontname[size_t(i)];
    if (s.schrift.isEmpty())
        s.schrift = i < 6 ? QStringLiteral("Wingdings") : QStringLiteral("Arial");
    return s;
}

void StempelSetzen(Einstellungen& e, int nummer, const Stempel& s) {
    const int i = std::clamp(nummer, 1, kStempel) - 1;
    QByteArray zeichen = nachCp1252(e.SymbolstempelZeichen);
    // Position i must exist before it is written. Setting stamp 5 in an empty string first appends
    // the ten default characters and then replaces the fifth, so the other stamps keep their look.
    while (zeichen.size() < kStempel)
        zeichen.append(char(kStandardzeichen[size_t(zeichen.size())]));
    // Zero is excluded because StempelAus takes a zero byte for a missing character.
    zeichen[i] = char(std::clamp(s.zeichen, 1, 255));
    e.SymbolstempelZeichen = vonCp1252(zeichen.left(kStempel));
    e.SymbolstempelFontname[size_t(i)] = s.schrift;
}

namespace {
// Unicode stand-ins for the Wingdings characters a stamp most likely uses.
QString wingdingsErsatz(int zeichen) {
    switch (zeichen) {
    case 74:
        return QString(QChar(0x263A)); // smiling face
    case 75:
        return QStringLiteral("\U0001F610"); // neutral face
    case 76:
        return QString(QChar(0x2639)); // frowning face
    case 159:
        return QString(QChar(0x2022));
    case 171:
        return QString(QChar(0x2605)); // star
    case 251:
        return QString(QChar(0x2718)); // cross
    case 252:
        return QString(QChar(0x2714)); // check mark
    case 253:
        return QString(QChar(0x2612));
    case 254:
        return QString(QChar(0x2611));
    default:
        return {};
    }
}
} // namespace

Stempeltext StempeltextFuer(int zeichen, const QString& schrift, bool wingdingsHatZeichen) {
    const int z = std::clamp(zeichen, 1, 255);
    const bool wingdings = schrift.compare(QStringLiteral("Wingdings"), Qt::CaseInsensitive) == 0;
    if (wingdings && !wingdingsHatZeichen) {
        const QString ersatz = wingdingsErsatz(z);
        if (!ersatz.isEmpty()) return {ersatz, QStringLiteral("DejaVu Sans")};
    }
    // Symbol fonts are addressed by their byte; text fonts by the 1252 character.
    if (wingdings) return {QString(QChar(z)), schrift};
    // The byte has to be decoded here: 128 is the euro sign in code page 1252 but a control
    // character in Unicode.
    return {vonCp1252(QByteArray(1, char(z))), schrift};
}

} // namespace kreidolin

namespace kreidolin {

QImage StempelMenuebild(const Stempel& stempel) {
    QImage gross(36, 36, QImage::Format_ARGB32);
    gross.fill(Qt::white);
    const Stempeltext t =
        StempeltextFuer(stempel.zeichen, stempel.schrift, WingdingsHatZeichen(stempel.zeichen));
    QFont f(t.schrift);
    f.setPixelSize(40);
    {
        // The inner block ends the painter before the picture is scaled below.
        QPainter p(&gross);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(f);
        p.setPen(Qt::black);
        // Measured for the picture itself, so the width matches what the painter draws. A
        // character 40 pixels wide starts at -2 and loses the same amount on both sides.
        const int breite = QFontMetrics(f, &gross).horizontalAdvance(t.text);
        p.drawText(QRect((36 - breite) / 2, 1, breite, 60), Qt::AlignLeft | Qt::AlignTop, t.text);
    }
    return gross.scaled(18, 18, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Works with the box's bottom edge as y and subtracts the height at the end. In both directions
// the lower limit is applied last, so a box too large for the space lines up with the left or top
// edge of the bitmap.
QRect TextboxPlatz(QPoint punkt, const Textboxmasse& masse, int strichdicke, QSize anzeige,
                   QSize steuerung) {
    // Step 2 with a text 100 pixels wide gives 70 + 100 = 170, cut to the bitmap's width if that
    // is smaller.
    const int breite =
        std::min(35 * std::clamp(strichdicke, 1, 4) + masse.textbreite, anzeige.width());
    const int hoehe = masse.hoehe;
    // The bitmap is centred in its control.
    const int mx = std::max(0, (steuerung.width() - anzeige.width()) / 2);
    const int my = std::max(0, (steuerung.height() - anzeige.height()) / 2);
    // A control 1000 wide with a bitmap 800 wide has a margin of 100. A box of 170 pressed at x =
    // 850 moves left to 730, so that it ends at 900, the bitmap's right edge.
    const int x = std::max(mx, std::min(punkt.x(), steuerung.width() - mx - breite));
    // With a margin of 50 and a height of 40, a press at y = 20 is lowered to 90, which puts the
    // box's top at 50, the bitmap's upper edge.
    const int y = std::max(hoehe + my, std::min(punkt.y(), steuerung.height() - my));
    return QRect(x, y - hoehe, breite, hoehe);
}

QFont Textboxschrift(int strichdicke) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(18 * std::clamp(strichdicke, 1, 4));
    return f;
}

QRect TextboxFuer(QPoint punkt, const QString& text, const QFont& schrift, int strichdicke,
                  QSize anzeige, QSize steuerung) {
    const QFontMetrics m(schrift);
    const Textboxmasse masse{m.horizontalAdvance(text),
                             m.boundingRect(QStringLiteral("X")).height() + m.descent() +
                                 m.leading() + 4};
    return TextboxPlatz(punkt, masse, strichdicke, anzeige, steuerung);
}

const std::array<Werkzeugmenueeintrag, 7>& Werkzeugmenue() {
    static const std::array<Werkzeugmenueeintrag, 7> eintraege{{
        {"WerkRoterStiftdeckend1", QStringLiteral("Roter &Stift, deckend"), werkzeug::Stift},
        {"WerkGelberMarkerteiltransparent1", QStringLiteral("Gelber &Marker, teiltransparent"),
         werkzeug::GelberMarker},
        {"WerkGruenerMarkerteiltransparent1", QStringLiteral("&Grüner Marker, teiltransparent"),
         werkzeug::GruenerMarker},
        {"WerkRadierwerkzeug1", QStringLiteral("&Radierwerkzeug"), werkzeug::Radierer},
        {"WerkGruenesHaekchen1", QStringLiteral("Grünes &Häkchen"), werkzeug::Symbol},
        {"WerkRotesKreuz1", QStringLiteral("Rotes &Kreuz"), werkzeug::RotesKreuz},
        {"WerkSchlagwoertereinsetzen1", QStringLiteral("Schlag&wörter einsetzen"),
         werkzeug::Texteingabe},
    }};
    return eintraege;
}

QString OhneKuerzel(const QString& text) {
    // Works on a copy, since remove changes the string in place: "Roter &Stift, deckend" becomes
    // "Roter Stift, deckend".
    QString t = text;
    return t.remove(QLatin1Char('&'));
}

} // namespace kreidolin
