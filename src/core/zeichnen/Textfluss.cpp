/*
 * Breaks marked-up text into lines that fit a width and draws, records or merely measures them. A
 * text is split at its line breaks, and each piece is scanned character by character: a pending
 * run grows until a tag, a gap or the right limit flushes it at the current x. Measuring takes the
 * same path as drawing, so both arrive at the same y. Widths come from a per-style cache shared by
 * all lines of one instance, which also counts through the document's gap fields, so the lines
 * must be fed in document order. A helper at the end renders a text into a picture of its own.
 */
#include "core/zeichnen/Textfluss.h"

#include <QFontMetricsF>
#include <QHash>
#include <algorithm>

#include "core/modell/DeckStatus.h"
#include "core/modell/Runden.h"
#include "core/zeichnen/RasterFlaeche.h"
#include "core/zeichnen/Textzeichnen.h"

namespace kreidolin {

namespace {

// Colours keep red in the low byte, so they need zuQRgb before they can serve as a Qt pixel value.
constexpr Farbe kRot = 0x0000FF;
constexpr Farbe kSchwarz = 0x000000;

bool istHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
// ASCII digits only: tagErkennen subtracts u'0' from the character code to get the number, which
// digits of other scripts would break.
bool istZiffer(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The length is compared first so that a tag cut off by the end of the text does not match. Case
// is ignored.
bool beginntMit(QStringView s, qsizetype i, QLatin1String tag) {
    return s.size() - i >= tag.size() &&
           s.mid(i, tag.size()).compare(tag, Qt::CaseInsensitive) == 0;
}

// The tags the flow knows, other than the gap brackets.
enum class Tag {
    Keiner,
    FettAn,
    FettAus,
    KursivAn,
    KursivAus,
    UnterAn,
    UnterAus,
    Farbe,
    FarbeAus,
    Linie,
    PosX,
    Reb
};

// What tagErkennen found at a position; laenge is the number of characters to skip, brackets
// included.
struct Erkannt {
    Tag tag = Tag::Keiner;
    int laenge = 0;
    int zahl = 0; // the digits of the tab and right-align tags
};

// Needs i inside the text. A tag must be complete and well formed; anything else, such as a
// one-digit position, yields Keiner and is laid out as ordinary text.
Erkannt tagErkennen(QStringView s, qsizetype i) {
    if (s[i] != u'<') return {};
    static const struct {
        QLatin1String text;
        Tag tag;
    } einfach[] = {{QLatin1String("<b>"), Tag::FettAn},   {QLatin1String("</b>"), Tag::FettAus},
                   {QLatin1String("<i>"), Tag::KursivAn}, {QLatin1String("</i>"), Tag::KursivAus},
                   {QLatin1String("<u>"), Tag::UnterAn},  {QLatin1String("</u>"), Tag::UnterAus}};
    for (const auto& e : einfach)
        if (beginntMit(s, i, e.text)) return {e.tag, int(e.text.size()), 0};
    // Six characters of opening, six hex digits and the closing bracket at index 12 make 13. The
    // size test has to precede the indexing.
    if (beginntMit(s, i, QLatin1String("<@col=")) && s.size() - i >= 13 && s[i + 12] == u'>' &&
        std::all_of(s.begin() + i + 6, s.begin() + i + 12, istHex))
        return {Tag::Farbe, 13, 0};
    if (beginntMit(s, i, QLatin1String("</@col>"))) return {Tag::FarbeAus, 7, 0};
    if (beginntMit(s, i, QLatin1String("<@linie>"))) return {Tag::Linie, 8, 0};
    // Exactly two digits: 7 characters of opening, the digits at 7 and 8, then the percent sign
    // and the bracket, 11 in all. The digits 2 and 0 give 2 * 10 + 0 = 20.
    if (beginntMit(s, i, QLatin1String("<@posx=")) && s.size() - i >= 11 && istZiffer(s[i + 7]) &&
        istZiffer(s[i + 8]) && s[i + 9] == u'%' && s[i + 10] == u'>')
        return {Tag::PosX, 11, (s[i + 7].unicode() - u'0') * 10 + (s[i + 8].unicode() - u'0')};
    if (beginntMit(s, i, QLatin1String("<@reb=")) && s.size() - i >= 9 && istZiffer(s[i + 6]) &&
        istZiffer(s[i + 7]) && s[i + 8] == u'>')
        return {Tag::Reb, 9, (s[i + 6].unicode() - u'0') * 10 + (s[i + 7].unicode() - u'0')};
    return {};
}

} // namespace

// The canvas of the flow: the font in its style variants, the widths of single characters
// (cached, so that a run is measured by adding one character at a time) and the surface.
struct Textfluss::Leinwand {
    Zeichenflaeche* flaeche = nullptr;
    Schriftwahl wahl;
    struct Variante {
        QFont schrift;
        std::unique_ptr<QFontMetricsF> metrik;
        QHash<char16_t, double> breiten;
    };
    // The index is the style itself: 1 for bold, 2 for italic, 4 for underline, so bold and
    // underlined is variant 5.
    std::array<Variante, 8> varianten; // bold, italic, underline
    int stil = 0;

    // Builds the font and metrics of the current style on first use and keeps them. wahl must
    // therefore be set before anything is measured; a later change would not reach variants
    // already built.
    Variante& v() {
        Variante& var = varianten[stil & 7];
        if (!var.metrik) {
            Schriftwahl w = wahl;
            w.stil = stil & 7;
            var.schrift = SchriftFuer(w);
            var.metrik = std::make_unique<QFontMetricsF>(var.schrift);
        }
        return var;
    }
    double zeichen(QChar c) {
        Variante& var = v();
        auto it = var.breiten.constFind(c.unicode());
        if (it != var.breiten.constEnd()) return *it;
        const double b = var.metrik->horizontalAdvance(c);
        var.breiten.insert(c.unicode(), b);
        return b;
    }
    // Adding up single widths equals the width of the whole run because SchriftFuer turns kerning
    // off.
    double summe(QStringView t) {
        double s = 0.0;
        for (QChar c : t)
            s += zeichen(c);
        return s;
    }
    // Rounds once, after adding: three characters of 5.4 pixels give 16, while rounding each would
    // give 15 and let long runs drift.
    int breite(QStringView t) { return runden(summe(t)); }
    int hoehe() { return runden(v().metrik->ascent()) + runden(v().metrik->descent()); }
    bool zeichnet() const { return flaeche && !flaeche->leer(); }
    // y is the top of the line, while textlauf wants the baseline, hence the added ascent.
    void text(int x, int y, QStringView t, Farbe farbe) {
        if (!zeichnet() || t.isEmpty()) return;
        flaeche->textlauf(v().schrift, QPointF(x, y + runden(v().metrik->ascent())), t.toString(),
                          farbe);
    }
    // One pixel high; x2 itself is not covered, and an empty or reversed span draws nothing.
    void waagerecht(int x1, int x2, int y, Farbe farbe) {
        if (!zeichnet() || x2 <= x1) return;
        flaeche->rechteckGefuellt(QRect(x1, y, x2 - x1, 1), farbe);
    }
};

// The state of the line being laid out.
struct Textfluss::Zeilenlauf {
    int x = 0;
    int y = 0;
    int h = 0;
};

// A pixel height wins over the point size; its sign is dropped, so -16 and 16 give the same text.
Textfluss::Textfluss(const TextflussEinstellungen& einstellungen)
    : e_(einstellungen), leinwand_(std::make_unique<Leinwand>()) {
    zeichenhoehe_ = e_.schrifthoehe != 0 ? std::abs(e_.schrifthoehe)
                                         : ZeichenhoeheAusPunkten(e_.schriftgroesse);
    leinwand_->flaeche = e_.leinwand;
    leinwand_->wahl = Schriftwahl{e_.schriftart, zeichenhoehe_, 0, e_.farbe};
}

// Defined here because the header only declares Leinwand, and the unique_ptr needs the complete
// type to delete it.
Textfluss::~Textfluss() = default;

// Decides whether running text is drawn. Hidden text still takes up its room, so gaps and rules
// keep their places in every mode.
bool Textfluss::laufSichtbar() const {
    if (e_.nurMessen) return false;
    switch (e_.lueckenModus) {
    case lueckenmodus::Keine:
    case lueckenmodus::Arbeitsblatt:
    case lueckenmodus::Beides:
        return true;
    case lueckenmodus::Lernansicht:
        return e_.texteBilderSichtbar || e_.ansichtModus == ansicht::UebungLaeuft;
    default:
        return e_.ansichtModus == ansicht::UebungLaeuft;
    }
}

int Textfluss::lueckenbreite(const QString& ersteAlternative) {
    Leinwand& l = *leinwand_;
    int b = Lueckenbreite([&l](const QString& t) { return l.breite(t); }, ersteAlternative,
                          e_.minLuecke);
    // Scales by the box size: a gap of 40 pixels at 150 percent becomes 40 + 40 * 50 / 100 = 60.
    // Below 100 percent it shrinks.
    if (e_.lueckenModus >= lueckenmodus::Arbeitsblatt && e_.lueckenModus <= lueckenmodus::Beides)
        b += runden(b * (e_.kaestchengroesse - 100) / 100.0);
    return b;
}

// Places one gap at the current x and moves x past it. The caller has already wrapped the line if
// needed; nothing here checks the right edge.
void Textfluss::lueckeSetzen(Zeilenlauf& z, const QString& lueckentext) {
    Leinwand& l = *leinwand_;
    const QString erste = lueckentext.section(u'|', 0, 0);
    const int b = lueckenbreite(erste);
    switch (e_.lueckenModus) {
    case lueckenmodus::Lernansicht:
        if (!e_.nurMessen && e_.dokument) {
            Dokument& dok = *e_.dokument;
            // Gap fields store their position as fractions of the area: a 40 pixel gap at x 100
            // with the right edge at 800 gets (100 + 20) / 800 = 0.15. The lower bound of 1 avoids
            // dividing by zero.
            const double kx = (z.x + b / 2.0) / std::max(1, e_.rechterRand);
            const double ky = double(l.hoehe() + z.y + 4) / std::max(1, e_.seitenHoehe);
            ObjDataTyp* feld = nullptr;
            if (e_.lueckenErzeugen) {
                const int i = ObjektHinzufuegen(dok, typ::Lueckenfeld, ebene::TexteBilder, erste,
                                                -1, kx, ky, kausr::Oben, 0);
                // The pointer is taken after the object was added and used before the next one is,
                // since growing the list may move its elements.
                feld = &dok.Objekte[i];
                // The field keeps all alternatives between bars, while the object was created with
                // the first one alone.
                feld->BildKenn = u'|' + lueckentext + u'|';
                feld->DeckStatus = DeckStatus::Verdeckt;
                feld->TAusr = tausr::Links;
                feld->Sline = 0;
                naechstesLueckenfeld_ = dok.Objekte.size();
            } else {
                // Fields are matched to gaps by order: the next gap field in the list belongs to
                // the next gap in the text. When the list runs out, feld stays null and the gap
                // just takes its room.
                while (naechstesLueckenfeld_ < dok.Objekte.size() &&
                       dok.Objekte[naechstesLueckenfeld_].Typ != typ::Lueckenfeld)
                    ++naechstesLueckenfeld_;
                if (naechstesLueckenfeld_ < dok.Objekte.size())
                    feld = &dok.Objekte[naechstesLueckenfeld_++];
            }
            if (feld) {
                feld->Kx = feld->Sx = kx;
                feld->Ky = feld->Sy = ky;
            }
        }
        break;
    case lueckenmodus::Arbeitsblatt:
    case lueckenmodus::Loesung:
    case lueckenmodus::Beides:
        if (!e_.nurMessen) {
            if (e_.lueckenModus != lueckenmodus::Loesung) {
                l.waagerecht(z.x, z.x + b, z.y + z.h, kSchwarz);
                if (ausgabe_)
                    ausgabe_->push_back(
                        {TextflussAusgabe::Art::Linie, z.x, z.y + z.h, b, {}, kSchwarz, l.stil});
            }
            if (e_.lueckenModus != lueckenmodus::Arbeitsblatt) {
                // The leading space is part of the width Lueckenbreite measured, so the answer
                // fits its gap.
                const QString antwort = u' ' + erste;
                l.text(z.x, z.y, antwort, kRot);
                if (ausgabe_)
                    ausgabe_->push_back(
                        {TextflussAusgabe::Art::Luecke, z.x, z.y, b, antwort, kRot, l.stil});
            }
        }
        break;
    default:
        break;
    }
    // Nothing is painted for a gap in this mode, but its place is still recorded, with all
    // alternatives.
    if (ausgabe_ && e_.lueckenModus == lueckenmodus::Lernansicht && !e_.nurMessen)
        ausgabe_->push_back(
            {TextflussAusgabe::Art::Luecke, z.x, z.y, b, lueckentext, e_.farbe, l.stil});
    // Also done when only measuring, otherwise later words would wrap differently than in the
    // drawing pass.
    z.x += b;
}

// Lays out one paragraph, wrapping as often as needed. An empty one still takes the height of a
// line.
int Textfluss::zeile(QStringView eingabe, int yStart) {
    Leinwand& l = *leinwand_;
    // The extra space ends the last word like any other. If it overflows, the loop stops without
    // starting a new line.
    const QString s = eingabe.toString() + u' ';
    const qsizetype laenge = s.size();
    const qsizetype ohneLeer = eingabe.size(); // the appended space is not part of a field
    const bool mitLuecken = e_.lueckenModus != lueckenmodus::Keine;
    const bool sichtbar = laufSichtbar();

    // Styles do not carry over: a bold tag left open ends with its paragraph. The reset must come
    // before hoehe(), which measures the current style.
    l.stil = 0;
    Zeilenlauf z;
    z.h = l.hoehe();
    int zeilenhoehe = runden(1.25 * z.h);
    if (mitLuecken) zeilenhoehe = runden(zeilenhoehe * 1.1);
    // With a character height of 16 the line height is 20 and the text starts 20 * 0.02 / 0.055 =
    // 7 pixels below yStart, so a single line without gaps returns yStart + 27. Wrapped lines add
    // 20 each.
    z.y = yStart + runden(1.25 * z.h * 0.02 / 0.055);
    z.x = e_.linksX;
    // Running text stops 10 pixels short of the free margin; gaps are tested without these 10 and
    // may reach further.
    const int grenze = e_.rechterRand - e_.randRechts - 10;

    qsizetype o = 0;        // start of the pending run
    qsizetype t = -1;       // last space where the line may break
    double laufBreite = 0;  // width of o ... i - 1
    bool leerDavor = false; // the line's last drawn character is a space

    // Flushes part of the text at the current x and advances x by its rounded width, whether or
    // not it is visible. Blank runs move x but are neither drawn nor recorded.
    auto zeichne = [&](qsizetype von, qsizetype bis) {
        if (bis <= von) return;
        const QStringView lauf = QStringView(s).mid(von, bis - von);
        const int b = l.breite(lauf);
        if (sichtbar && !lauf.trimmed().isEmpty()) {
            l.text(z.x, z.y, lauf, e_.farbe);
            if (ausgabe_)
                ausgabe_->push_back(
                    {TextflussAusgabe::Art::Text, z.x, z.y, b, lauf.toString(), e_.farbe, l.stil});
        }
        z.x += b;
        leerDavor = lauf.back() == u' ';
    };
    auto neueZeile = [&] {
        z.x = e_.linksX;
        z.y += zeilenhoehe;
        // The old break position belongs to the line just finished. Resetting o and laufBreite is
        // left to the code that wraps.
        t = -1;
        leerDavor = false;
    };
    auto leerUeberspringen = [&](qsizetype i) {
        while (i < laenge && s[i] == u' ')
            ++i;
        return i;
    };

    qsizetype i = 0;
    while (i < laenge) {
        const Erkannt tag = tagErkennen(s, i);
        if (tag.tag != Tag::Keiner) {
            // The pending run must go out before the tag takes effect, or it would be drawn in the
            // new style.
            zeichne(o, i);
            i += tag.laenge;
            switch (tag.tag) {
            case Tag::FettAn:
                l.stil |= 1;
                break;
            case Tag::FettAus:
                l.stil &= ~1;
                break;
            case Tag::KursivAn:
                l.stil |= 2;
                break;
            case Tag::KursivAus:
                l.stil &= ~2;
                break;
            case Tag::UnterAn:
                l.stil |= 4;
                break;
            case Tag::UnterAus:
                l.stil &= ~4;
                break;
            case Tag::Linie:
                if (!e_.nurMessen) {
                    const int ly = z.y + zeilenhoehe / 2 - 1;
                    l.waagerecht(z.x, e_.rechterRand, ly, e_.farbe);
                    if (ausgabe_)
                        ausgabe_->push_back({TextflussAusgabe::Art::Linie,
                                             z.x,
                                             ly,
                                             e_.rechterRand - z.x,
                                             {},
                                             e_.farbe,
                                             l.stil});
                }
                // With x at the right edge, following text no longer fits and opens a new line,
                // while a rule that ends the paragraph adds none.
                z.x = e_.rechterRand;
                break;
            case Tag::PosX:
                // Measured from 0, not from linksX: 20 percent of a right edge at 800 is x 160.
                // The jump may also go left, over text already drawn.
                z.x = runden(e_.rechterRand * tag.zahl / 100.0);
                break;
            case Tag::Reb: {
                // The field holds up to n characters, ending early at a tag or a gap, so
                // "<@REB=03>7<@POSX=20%>" right-aligns just the 7.
                qsizetype n = 0;
                while (n < tag.zahl && i + n < ohneLeer &&
                       tagErkennen(s, i + n).tag == Tag::Keiner &&
                       !(mitLuecken && s.mid(i + n, 2) == QLatin1String("<<")))
                    ++n;
                // The field is as wide as tag.zahl zeros. With digits 8 pixels wide, a 7 in a
                // field of three moves x by 24 - 8 = 16 and ends at 24, so columns of numbers line
                // up at the right.
                z.x += tag.zahl * l.breite(u"0") - l.breite(QStringView(s).mid(i, n));
                zeichne(i, i + n);
                i += n;
                break;
            }
            default: // colour spans only vanish from the output
                break;
            }
            o = i;
            laufBreite = 0;
            continue;
        }

        if (mitLuecken && s.mid(i, 2) == QLatin1String("<<")) {
            // Steps back to the start of the word the gap is attached to, but not before o, since
            // what lies before it is already drawn.
            qsizetype w = i;
            while (w > o && s[w - 1] != u' ')
                --w;
            zeichne(o, w);
            const qsizetype start = i + 2;
            qsizetype ende = s.indexOf(QLatin1String(">>"), start);
            if (ende < 0) ende = ohneLeer; // an unclosed gap runs to the end of the line
            const QString lueckentext = s.mid(start, std::max<qsizetype>(0, ende - start));
            const int lb = lueckenbreite(lueckentext.section(u'|', 0, 0));
            // The word's letters before the gap move with it, so they count as well.
            const int vorne = l.breite(QStringView(s).mid(w, i - w));
            // At the left edge there is no wrap: a gap too wide for any line would gain nothing
            // from a new one and simply runs over.
            if (z.x + vorne + lb > e_.rechterRand - e_.randRechts && z.x > e_.linksX) neueZeile();
            zeichne(w, i);
            lueckeSetzen(z, lueckentext);
            // An unclosed gap ends at ohneLeer, and two more would pass the end of s, hence the
            // minimum.
            i = std::min(laenge, ende + 2);
            // Punctuation sticks to the gap: drawn one character at a time up to the next
            // space, gap or tag.
            while (i < laenge && s[i] != u' ' && s.mid(i, 2) != QLatin1String("<<") &&
                   tagErkennen(s, i).tag == Tag::Keiner) {
                // No limit is checked here, so a full stop may stand past it rather than open the
                // next line.
                zeichne(i, i + 1);
                ++i;
            }
            // The gap is now the last thing on the line; a space drawn before it must not count as
            // a place to break.
            leerDavor = false;
            o = i;
            laufBreite = 0;
            continue;
        }

        // The sum stays unrounded while the run grows and is rounded as a whole in the test, just
        // as zeichne does, so a run that passes the test is drawn at the tested width.
        laufBreite += l.zeichen(s[i]);
        if (z.x + runden(laufBreite) <= grenze) {
            if (s[i] == u' ') t = i;
            ++i;
            continue;
        }
        // The run does not fit any more.
        if (t >= o || s[i] == u' ') {
            // Break at the last space; spaces that overflow hang at the line's end, and the
            // space after the last word does not open a line of its own.
            const qsizetype bruch = s[i] == u' ' ? i : t;
            // t counts only when it lies in the pending run; one from before a tag or gap is
            // smaller than o and already drawn.
            zeichne(o, bruch);
            i = o = leerUeberspringen(bruch);
            if (i >= laenge) break;
            neueZeile();
        } else if (z.x > e_.linksX && leerDavor) {
            // Happens when a tag split the text after a space: the run holds no space itself, but
            // the line can break where the tag stood. Measuring starts again from o.
            neueZeile(); // the whole run starts a word: it goes to the next line
            i = o = leerUeberspringen(o);
        } else if (i == o && z.x == e_.linksX) {
            // Guarantees progress: without taking this character, the next round would meet the
            // same one at the same x and never end.
            zeichne(i, i + 1); // not even one character fits: it stands alone
            neueZeile();
            o = ++i;
        } else {
            // If nothing is pending, this draws nothing and the same character is tried again at
            // the left edge.
            zeichne(o, i); // a word longer than the line breaks where it overflows
            neueZeile();
            o = i;
        }
        laufBreite = 0;
    }
    // Flushes what is left, including the appended space, so the last recorded run may end in a
    // space.
    zeichne(o, laenge);
    // The caller may paint on the same picture between lines.
    if (l.flaeche) l.flaeche->abschliessen();
    return z.y + zeilenhoehe;
}

// Each paragraph starts at the y the previous one returned. An empty text counts as one empty
// line, and a trailing line break adds another.
int Textfluss::text(const QString& text, int y) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList zeilen = t.split(u'\n');
    for (const QString& z : zeilen)
        y = zeile(z, y);
    return y;
}

// Gap brackets and the tags that begin with an at sign stay in the text.
QString InfoTagsEntfernen(const QString& text) {
    static const QLatin1String tags[] = {QLatin1String("<b>"), QLatin1String("</b>"),
                                         QLatin1String("<i>"), QLatin1String("</i>"),
                                         QLatin1String("<u>"), QLatin1String("</u>")};
    QString aus = text;
    for (const auto& tag : tags)
        aus.remove(tag, Qt::CaseInsensitive);
    return aus;
}

QImage TextAlsBild(const QString& text, int breite, int schriftgroesse, Farbe hintergrund,
                   const QString& schriftart) {
    constexpr int kArbeitshoehe = 3000;
    // At least one pixel wide, so that a width of 0 or less still gives a valid picture.
    QImage bild(std::max(1, breite), kArbeitshoehe, QImage::Format_ARGB32);
    bild.fill(zuQRgb(hintergrund));
    int y = 0;
    {
        RasterFlaeche flaeche(bild);
        TextflussEinstellungen e;
        e.leinwand = &flaeche;
        // Lines wrap 10 pixels before this edge, as zeile keeps that distance.
        e.rechterRand = breite;
        e.farbe = kSchwarz;
        e.schriftgroesse = schriftgroesse;
        e.schriftart = schriftart;
        e.lueckenModus = lueckenmodus::Keine;
        Textfluss fluss(e);
        y = fluss.text(text, 0);
    }
    // Copied after the block so that the surface is gone and the bitmap complete. The height is at
    // least 1; text below row 3000 is cut off.
    return bild.copy(0, 0, bild.width(), std::clamp(y, 1, kArbeitshoehe));
}

} // namespace kreidolin
