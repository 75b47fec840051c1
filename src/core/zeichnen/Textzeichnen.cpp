/*
 * Turns a font choice into a QFont and uses it to measure and paint text, as one line or wrapped
 * to a width. Wrapped measuring and painting share the font, the line-break clean-up, the flags
 * and the minimum width, so a text takes the room measured for it. Drawing into a picture is
 * handed to RasterFlaeche, while a given painter is drawn on directly.
 */
#include "core/zeichnen/Textzeichnen.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "core/modell/ObjektTypen.h"
#include "core/modell/Runden.h"
#include "core/zeichnen/RasterFlaeche.h"

namespace kreidolin {

namespace {

int qtAusrichtung(Textausrichtung a) {
    switch (a) {
    case Textausrichtung::Zentriert:
        return Qt::AlignHCenter;
    case Textausrichtung::Rechts:
        return Qt::AlignRight;
    case Textausrichtung::Links:
        break;
    }
    return Qt::AlignLeft;
}

QString zeilenumbrueche(const QString& text) {
    // CR LF goes first: replacing single CRs first would turn one CR LF into two line breaks.
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace

int ZeichenhoeheAusPunkten(int punkte) {
    // 12 points give 12 * 96 / 72 = 16 pixels; the decimal constants keep fractions until the
    // rounding.
    return runden(punkte * 96.0 / 72.0);
}

QFont SchriftFuer(const Schriftwahl& wahl) {
    QFont f(wahl.name);
    // A TrueType font's internal leading is its line height (ascent + descent) less the em
    // square, so the character height Windows asks for is the em height itself, which is what
    // Qt calls the pixel size.
    f.setPixelSize(std::max(1, wahl.zeichenhoehe));
    f.setBold(wahl.stil & stil::Fett);
    f.setItalic(wahl.stil & stil::Kursiv);
    f.setUnderline(wahl.stil & stil::Unterstrichen);
    f.setStrikeOut(wahl.stil & stil::Durchgestrichen);
    f.setKerning(false);
    return f;
}

QSize TextMessen(const Schriftwahl& wahl, const QString& text) {
    return TextzeileMessen(wahl, text).groesse();
}

Textzeile TextzeileMessen(const Schriftwahl& wahl, const QString& text) {
    Textzeile z;
    z.schrift = SchriftFuer(wahl);
    const QFontMetricsF fm(z.schrift);
    z.breite = runden(fm.horizontalAdvance(text));
    z.oberlaenge = runden(fm.ascent());
    // Ascent and descent are rounded separately, so the baseline offset is a whole pixel: 14.4 and
    // 3.4 give 14 + 3 = 17, although their sum 17.8 would round to 18.
    z.hoehe = z.oberlaenge + runden(fm.descent());
    return z;
}

void TextZeichnen(QImage& bild, const Schriftwahl& wahl, QPoint punkt, const QString& text,
                  Textausrichtung ausrichtung) {
    RasterFlaeche(bild).text(wahl, punkt, text, ausrichtung);
}

QSize TextUmbrochenMessen(const Schriftwahl& wahl, const QString& text, int breite,
                          Textausrichtung ausrichtung) {
    const QFontMetrics fm(SchriftFuer(wahl));
    // The huge height keeps the box from limiting the text; a width of zero or less counts as 1
    // pixel.
    const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, breite), 1000000),
                                    Qt::TextWordWrap | qtAusrichtung(ausrichtung) | Qt::AlignTop,
                                    zeilenumbrueche(text));
    return r.size();
}

void TextUmbrochenZeichnen(QImage& bild, const Schriftwahl& wahl, const QRect& r,
                           const QString& text, Textausrichtung ausrichtung) {
    RasterFlaeche(bild).textUmbrochen(wahl, r, text, ausrichtung);
}

void TextUmbrochenMalen(QPainter& p, const Schriftwahl& wahl, const QRect& r, const QString& text,
                        Textausrichtung ausrichtung) {
    // Font and pen stay set on the painter afterwards, so a caller that needs the old ones must
    // save them.
    p.setFont(SchriftFuer(wahl));
    p.setPen(zuQColor(wahl.farbe));
    // The rectangle may be shorter than the text: drawn unclipped, as it was measured.
    const QRect raum(r.left(), r.top(), std::max(1, r.width()), std::max(r.height(), 1000000));
    p.drawText(raum, Qt::TextWordWrap | qtAusrichtung(ausrichtung) | Qt::AlignTop,
               zeilenumbrueche(text));
}

Textausrichtung AusrichtungAusTAusr(int tausr) {
    switch (tausr) {
    case tausr::Zentriert:
        return Textausrichtung::Zentriert;
    case tausr::Rechts:
        return Textausrichtung::Rechts;
    default:
        return Textausrichtung::Links;
    }
}

} // namespace kreidolin
