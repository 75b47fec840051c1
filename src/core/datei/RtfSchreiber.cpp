/*
 * Builds an RTF file in memory. Runs and paragraphs go into a body buffer as control words, while
 * fonts and colours are entered in lists on first use and the body refers to them by number. RTF
 * wants those tables ahead of the body, so the header is put together only when the result is
 * asked for. Paragraphs are opened, filled and closed in turn; a call out of turn opens or closes
 * one itself. Two free functions drive the writer, one from plain text, the other from a Qt
 * document.
 */
#include "core/datei/RtfSchreiber.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "core/datei/Cp1252.h"
#include "core/modell/Runden.h"

namespace kreidolin {

namespace {

QByteArray zahl(int n) {
    return QByteArray::number(n);
}

// Text of the file body: RTF specials escaped, bytes above 127 as \'xx.
QByteArray textKodieren(QStringView text) {
    QByteArray aus;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            aus += '\\';
            aus += char(u);
        } else if (u == u'\t') {
            aus += "\\tab ";
        } else if (u == u'\n' || u == 0x2028 || u == u'\v') {
            // U+2028 is how QTextDocument stores a line break inside a block, so it must not end
            // the paragraph.
            aus += "\\line ";
        } else if (u < 0x20 || u == u'\r') {
            continue;
        } else if (u < 0x80) {
            aus += char(u);
        } else if (inCp1252Darstellbar(QString(c))) {
            aus += "\\'" + nachCp1252(QString(c)).toHex();
        } else {
            aus += "\\u" + zahl(qint16(u)) + '?';
        }
    }
    return aus;
}

} // namespace

int RtfSchreiber::schriftIndex(const QString& name) {
    const QString n = name.isEmpty() ? QStringLiteral("Arial") : name;
    int i = int(schriften_.indexOf(n));
    if (i < 0) {
        // The index is already written into the body, so entries may only be appended, never moved
        // or removed.
        schriften_ << n;
        i = int(schriften_.size()) - 1;
    }
    return i;
}

int RtfSchreiber::farbIndex(Farbe farbe) {
    int i = int(farben_.indexOf(farbe));
    if (i < 0) {
        farben_ << farbe;
        i = int(farben_.size()) - 1;
    }
    // The first colour used therefore gets \cf1, matching the empty entry that opens \colortbl.
    return i + 1; // entry 0 is the automatic colour
}

QByteArray RtfSchreiber::formatSteuerwoerter(const RtfZeichenformat& f) {
    // \fs counts half points: 11.0 becomes \fs22, and the lower bound of 2 keeps tiny sizes at 1
    // point. The automatic colour takes no place in the colour table.
    QByteArray w = "\\f" + zahl(schriftIndex(f.schrift)) + "\\fs" +
                   zahl(std::max(2, runden(f.punkte * 2.0))) + "\\cf" +
                   zahl(f.automatischeFarbe ? 0 : farbIndex(f.farbe));
    if (f.fett) w += "\\b";
    if (f.kursiv) w += "\\i";
    if (f.unterstrichen) w += "\\ul";
    return w;
}

void RtfSchreiber::absatzBeginnen(const QList<double>& tabstopsPunkte, RtfAusrichtung ausrichtung) {
    if (absatzOffen_) absatzBeenden();
    // \par is written only between paragraphs, once an earlier one is closed; the last one gets
    // its \par in ergebnis().
    if (absaetze_ > 0) koerper_ += "\\par\r\n";
    koerper_ += "\\pard";
    // \tx counts twentieths of a point, so a stop at 36 points becomes \tx720.
    for (double t : tabstopsPunkte)
        koerper_ += "\\tx" + zahl(runden(t * 20.0));
    if (ausrichtung == RtfAusrichtung::Zentriert)
        koerper_ += "\\qc";
    else if (ausrichtung == RtfAusrichtung::Rechts)
        koerper_ += "\\qr";
    else
        koerper_ += "\\ql";
    koerper_ += ' ';
    absatzOffen_ = true;
}

void RtfSchreiber::text(const QString& text, const RtfZeichenformat& format) {
    if (!absatzOffen_) absatzBeginnen();
    if (text.isEmpty()) return;
    // \plain first: the format of a paragraph mark before stays with the paragraph.
    koerper_ += "{\\plain" + formatSteuerwoerter(format) + ' ' + textKodieren(text) + '}';
}

void RtfSchreiber::absatzBeenden(const RtfZeichenformat& format) {
    if (!absatzOffen_) absatzBeginnen();
    // The paragraph mark carries the size of the (possibly empty) line.
    koerper_ += "\\plain" + formatSteuerwoerter(format) + ' ';
    // The format above stands outside any group, so it still holds when the next \par follows.
    absatzOffen_ = false;
    ++absaetze_;
}

QByteArray RtfSchreiber::ergebnis() const {
    QByteArray aus = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031\r\n{\\fonttbl";
    // \deff0 refers to font 0, so the table needs an entry even when nothing was written.
    const QStringList schriften = schriften_.isEmpty() ? QStringList{"Arial"} : schriften_;
    for (int i = 0; i < schriften.size(); ++i)
        aus += "{\\f" + zahl(i) + "\\fnil\\fcharset0 " + textKodieren(schriften[i]) + ";}";
    aus += "}\r\n{\\colortbl ;";
    // Red sits in the lowest byte: 0x0000FF gives \red255\green0\blue0.
    for (Farbe f : farben_)
        aus += "\\red" + zahl(f & 0xFF) + "\\green" + zahl((f >> 8) & 0xFF) + "\\blue" +
               zahl((f >> 16) & 0xFF) + ';';
    aus += "}\r\n\\viewkind4\\uc1\r\n";
    aus += koerper_;
    aus += "\\par\r\n}\r\n";
    return aus;
}

QByteArray RtfAusText(const QString& text, const QString& schrift, double punkte) {
    RtfSchreiber rtf;
    RtfZeichenformat f;
    f.schrift = schrift;
    f.punkte = punkte;
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // "a\n" gives two paragraphs, the second empty, and an empty text gives one.
    for (const QString& zeile : t.split(u'\n')) {
        rtf.absatzBeginnen();
        rtf.text(zeile, f);
        rtf.absatzBeenden(f);
    }
    return rtf.ergebnis();
}

namespace {

RtfZeichenformat formatAus(const QTextCharFormat& cf, const QFont& standard) {
    RtfZeichenformat f;
    const QStringList familien = cf.fontFamilies().toStringList();
    f.schrift = !familien.isEmpty() ? familien.first() : standard.family();
    const double pt = cf.fontPointSize();
    // The point size is 0 when the format sets none, and the default font has none when it is
    // sized in pixels; 11 is the last resort.
    f.punkte = pt > 0 ? pt : (standard.pointSizeF() > 0 ? standard.pointSizeF() : 11.0);
    // An unset weight would read as normal and hide a bold default font, so the property is
    // checked first.
    f.fett = cf.hasProperty(QTextFormat::FontWeight) ? cf.fontWeight() >= QFont::DemiBold
                                                     : standard.bold();
    f.kursiv = cf.fontItalic();
    f.unterstrichen = cf.fontUnderline();
    if (cf.foreground().style() != Qt::NoBrush) f.farbe = vonQColor(cf.foreground().color());
    return f;
}

} // namespace

QByteArray RtfAusTextDokument(const QTextDocument& dokument) {
    RtfSchreiber rtf;
    const QFont standard = dokument.defaultFont();
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        QList<double> tabs;
        for (const QTextOption::Tab& tab : bf.tabPositions())
            tabs << tab.position * 72.0 / 96.0;
        // Alignments other than centred and right, justified among them, end up left.
        RtfAusrichtung a = RtfAusrichtung::Links;
        if (bf.alignment() & Qt::AlignHCenter)
            a = RtfAusrichtung::Zentriert;
        else if (bf.alignment() & Qt::AlignRight)
            a = RtfAusrichtung::Rechts;
        rtf.absatzBeginnen(tabs, a);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (frag.isValid()) rtf.text(frag.text(), formatAus(frag.charFormat(), standard));
        }
        rtf.absatzBeenden(formatAus(b.charFormat(), standard));
    }
    return rtf.ergebnis();
}

} // namespace kreidolin
