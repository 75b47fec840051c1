/*
 * Turns the commands of a recorded drawing into calls on a Metafilebau and encodes pictures as
 * 24-bit DIBs. MetafileAbgehen passes shapes and pictures straight on; single text runs go through
 * textlauf, which adds the advances of the characters, and wrapped text first through umbrochen,
 * which breaks it into such runs. LinienendeMitEndpunkt, DibKopf and DibZeilen are helpers for the
 * writer that receives the calls. No state is kept here, so the output follows the order of the
 * commands.
 */
#include "worksheet/Metafilebau.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>

#include "core/zeichnen/Textzeichnen.h"
#include "worksheet/Arbeitsblattgenerator.h"

namespace kreidolin {

namespace {

// Gives one entry per UTF-16 unit, so the result is as long as the text. A surrogate pair is
// measured as a whole, with its advance on the first unit and 0 on the second: "a" and an emoji
// give three entries, the last one 0.
std::vector<double> vorschuebe(const QFont& schrift, const QString& text) {
    const QFontMetricsF fm(schrift);
    std::vector<double> v;
    v.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size()) {
            v.push_back(fm.horizontalAdvance(text.mid(i, 2)));
            v.push_back(0.0);
            ++i;
        } else {
            v.push_back(fm.horizontalAdvance(text[i]));
        }
    }
    return v;
}

void textlauf(Metafilebau& bau, const QFont& schrift, QPointF punkt, const QString& text,
              Farbe farbe) {
    if (text.isEmpty()) return;
    bau.text(schrift, punkt, text, farbe, vorschuebe(schrift, text));
}

// The lines of a word-wrapped text as the painter breaks them: at blanks within the width, at
// every line break, a word wider than the width on a line of its own.
void umbrochen(Metafilebau& bau, const Zeichenbefehl& z) {
    const QFont schrift = SchriftFuer(z.wahl);
    const QFontMetricsF fm(schrift);
    QString text = z.text;
    // CRLF has to go first: replacing the lone CR before it would make two breaks out of one and
    // add an empty line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    const double breite = std::max(1, z.rechteck.width());
    double y = z.rechteck.top();
    for (const QString& absatz : text.split(u'\n')) {
        // An empty paragraph still gets one line of length 0. textlauf drops its empty run, but y
        // moves on, so blank lines keep their height.
        QTextLayout layout(absatz, schrift);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
            zeile.setLineWidth(breite);
            const QString teil = absatz.mid(zeile.textStart(), zeile.textLength());
            // Blanks at the ends do not count for the alignment. With a width of 100 and a text of
            // 60, x moves by 20 when centred and by 40 when flush right.
            const double w = fm.horizontalAdvance(teil.trimmed());
            double x = z.rechteck.left();
            if (z.ausrichtung == Textausrichtung::Zentriert) x += (breite - w) / 2.0;
            if (z.ausrichtung == Textausrichtung::Rechts) x += breite - w;
            const QString ohneEnde = teil.endsWith(u' ') ? teil.trimmed() : teil;
            textlauf(bau, schrift, QPointF(x, y + fm.ascent()), ohneEnde, z.wahl.farbe);
            y += fm.height();
        }
        layout.endLayout();
    }
}

} // namespace

void MetafileAbgehen(const Zeichnungsaufnahme& zeichnung, Metafilebau& bau) {
    for (const Zeichenbefehl& z : zeichnung.befehle()) {
        switch (z.art) {
        case Zeichenbefehl::Art::Linie:
            // value() gives the point (0, 0) where an entry is missing, so a short list does not
            // read past its end.
            bau.linie(z.punkte.value(0).toPoint(), z.punkte.value(1).toPoint(), z.farbe);
            break;
        case Zeichenbefehl::Art::Rechteck:
            bau.flaeche(z.rechteck, z.farbe);
            break;
        case Zeichenbefehl::Art::Rahmen:
            bau.rahmen(z.rechteck, z.farbe);
            break;
        case Zeichenbefehl::Art::Polygon:
            bau.polygon(z.punkte, z.farbe);
            break;
        case Zeichenbefehl::Art::Ellipse:
            bau.ellipse(QRectF(z.mitte.x() - z.rx, z.mitte.y() - z.ry, 2 * z.rx, 2 * z.ry),
                        z.farbe);
            break;
        case Zeichenbefehl::Art::Bild:
            bau.bild(z.rechteck, z.bild, z.modus == Zeichenmodus::Kombiniert);
            break;
        case Zeichenbefehl::Art::Textlauf:
            textlauf(bau, z.schrift, z.mitte, z.text, z.farbe);
            break;
        case Zeichenbefehl::Art::TextUmbrochen:
            umbrochen(bau, z);
            break;
        case Zeichenbefehl::Art::BereichAnfang:
            bau.bereichAnfang(z.rechteck);
            break;
        case Zeichenbefehl::Art::BereichEnde:
            bau.bereichEnde();
            break;
        }
    }
}

// The step follows the direction: (2,5) to (9,5) ends at (10,5), the reverse at (1,5). Two equal
// points become a line of one unit to the right; oblique lines stay as they are.
QPoint LinienendeMitEndpunkt(QPoint a, QPoint b) {
    QPoint ende = b;
    if (a.y() == b.y())
        ende.rx() += b.x() >= a.x() ? 1 : -1;
    else if (a.x() == b.x())
        ende.ry() += b.y() >= a.y() ? 1 : -1;
    return ende;
}

QByteArray DibKopf(const QImage& bild) {
    QByteArray a;
    u32(a, 40);
    i32(a, bild.width());
    i32(a, bild.height());
    u16(a, 1);  // planes
    u16(a, 24); // bits per pixel
    u32(a, 0);  // BI_RGB
    // Rounded up to four bytes: 5 pixels take 15 bytes, stored as 16. DibZeilen must use the same
    // formula, or the size given here would not fit its rows.
    const int zeile = (bild.width() * 3 + 3) / 4 * 4;
    u32(a, quint32(zeile) * quint32(bild.height()));
    i32(a, 3780); // 96 dpi in pixels per metre
    i32(a, 3780);
    u32(a, 0);
    u32(a, 0);
    return a;
}

QByteArray DibZeilen(const QImage& bild) {
    const QImage rgb = AufWeiss(bild).convertToFormat(QImage::Format_RGB888);
    const int zeile = (rgb.width() * 3 + 3) / 4 * 4;
    QByteArray a(qsizetype(zeile) * rgb.height(), '\0');
    for (int y = 0; y < rgb.height(); ++y) {
        // The last picture row is written first, and red and blue change places, as a DIB stores
        // blue first. The padding bytes keep the zeros from above.
        const uchar* q = rgb.constScanLine(rgb.height() - 1 - y);
        char* z = a.data() + qsizetype(y) * zeile;
        for (int x = 0; x < rgb.width(); ++x) {
            z[3 * x] = char(q[3 * x + 2]);
            z[3 * x + 1] = char(q[3 * x + 1]);
            z[3 * x + 2] = char(q[3 * x]);
        }
    }
    return a;
}

} // namespace kreidolin
