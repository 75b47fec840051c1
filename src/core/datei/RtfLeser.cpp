/*
 * Turns RTF bytes into paragraphs of formatted runs, and those into a text document. One pass
 * sends braces to a stack of states, control words through a dictionary to a switch, and plain
 * bytes to the current destination: body, font table, colour table or nowhere. Body bytes collect
 * in a buffer that is decoded and given the format of the top state when it is emptied, so it has
 * to be emptied before that state changes or other text is added. An error met during the pass
 * ends it, and the result then carries the error and no paragraphs.
 */
#include "core/datei/RtfLeser.h"

#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "core/datei/RtfCodepage.h"
#include "core/modell/Farbe.h"

namespace kreidolin {

namespace {

// Entries beyond these three bounds are dropped and reading goes on, whereas exceeding one of the
// caller's RtfGrenzen ends it with an error.
constexpr int kMaxSchriften = 4096;
constexpr int kMaxFarben = 4096;
constexpr int kMaxTabstops = 64;

// Where the plain bytes of a group go. In the two tables they build entries; under `Ueberspringen`
// they are dropped.
enum class Ziel { Text, Ueberspringen, Schrifttabelle, Farbtabelle };

struct Schrift {
    QString name;
    int codepage = 0; // 0: the document's
};

// What a group inherits and restores.
struct Zustand {
    // Being part of the state, the destination ends by itself with the group that set it.
    Ziel ziel = Ziel::Text;
    int schrift = 0; // without \deff, font 0 is the default
    // Half-points: 24 are 12 points, the size without any \fs.
    int halbpunkte = 24;
    bool fett = false, kursiv = false, unterstrichen = false;
    bool versteckt = false; // \v: hidden text
    int farbe = 0;
    int uc = 1;
    RtfAusrichtung ausrichtung = RtfAusrichtung::Links;
    QList<double> tabs;
};

bool istBuchstabe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Gives -1 for anything but a hex digit, which lets the caller tell a broken \' escape from a
// zero.
int hexWert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The control words the reader acts on; everything else is skipped.
enum class Wort {
    Unbekannt,
    Ziel,
    Bin,
    U,
    Fonttbl,
    Colortbl,
    AbsatzEnde,
    Line,
    Tab,
    Pard,
    Plain,
    B,
    I,
    Ul,
    Ulnone,
    Fs,
    F,
    Cf,
    Uc,
    Qc,
    Qr,
    Ql,
    Tx,
    Ansicpg,
    Mac,
    Pc,
    Pca,
    Deff,
    Emdash,
    Endash,
    Bullet,
    Lquote,
    Rquote,
    Ldblquote,
    Rdblquote,
    Leerzeichen,
    Fcharset,
    Cpg,
    Red,
    Green,
    Blue,
    V
};

// One look-up per control word; `Ziel` marks the destinations whose text is not part of the body.
const QHash<QByteArray, Wort>& woerterbuch() {
    static const QHash<QByteArray, Wort> woerter = [] {
        // Table structure is flattened: a cell ends in a tab and a row in a paragraph. Justified
        // text ("qj") is read as left-aligned.
        QHash<QByteArray, Wort> w{{"bin", Wort::Bin},
                                  {"u", Wort::U},
                                  {"fonttbl", Wort::Fonttbl},
                                  {"colortbl", Wort::Colortbl},
                                  {"par", Wort::AbsatzEnde},
                                  {"row", Wort::AbsatzEnde},
                                  {"page", Wort::AbsatzEnde},
                                  {"sect", Wort::AbsatzEnde},
                                  {"line", Wort::Line},
                                  {"tab", Wort::Tab},
                                  {"cell", Wort::Tab},
                                  {"nestcell", Wort::Tab},
                                  {"pard", Wort::Pard},
                                  {"plain", Wort::Plain},
                                  {"b", Wort::B},
                                  {"i", Wort::I},
                                  {"ulnone", Wort::Ulnone},
                                  {"fs", Wort::Fs},
                                  {"f", Wort::F},
                                  {"cf", Wort::Cf},
                                  {"uc", Wort::Uc},
                                  {"qc", Wort::Qc},
                                  {"qr", Wort::Qr},
                                  {"ql", Wort::Ql},
                                  {"qj", Wort::Ql},
                                  {"tx", Wort::Tx},
                                  {"ansicpg", Wort::Ansicpg},
                                  {"mac", Wort::Mac},
                                  {"pc", Wort::Pc},
                                  {"pca", Wort::Pca},
                                  {"deff", Wort::Deff},
                                  {"emdash", Wort::Emdash},
                                  {"endash", Wort::Endash},
                                  {"bullet", Wort::Bullet},
                                  {"lquote", Wort::Lquote},
                                  {"rquote", Wort::Rquote},
                                  {"ldblquote", Wort::Ldblquote},
                                  {"rdblquote", Wort::Rdblquote},
                                  {"emspace", Wort::Leerzeichen},
                                  {"enspace", Wort::Leerzeichen},
                                  {"qmspace", Wort::Leerzeichen},
                                  {"fcharset", Wort::Fcharset},
                                  {"cpg", Wort::Cpg},
                                  {"red", Wort::Red},
                                  {"green", Wort::Green},
                                  {"blue", Wort::Blue},
                                  {"v", Wort::V}};
        // Every underline style listed here ends up as the one plain underline.
        for (const char* ul : {"ul", "uld", "uldb", "ulw", "ulth", "uldash", "ulwave", "uldashd",
                               "uldashdd", "ulhwave", "ululdbwave", "ulthd"})
            w.insert(ul, Wort::Ul);
        // A group whose word is missing from this list, and which has no \*, keeps its text in the
        // body. So a field's instruction is dropped while its result is read.
        for (const char* ziel : {"stylesheet",
                                 "info",
                                 "pict",
                                 "header",
                                 "headerl",
                                 "headerr",
                                 "headerf",
                                 "footer",
                                 "footerl",
                                 "footerr",
                                 "footerf",
                                 "footnote",
                                 "annotation",
                                 "object",
                                 "fldinst",
                                 "themedata",
                                 "colorschememapping",
                                 "latentstyles",
                                 "datastore",
                                 "listtable",
                                 "listoverridetable",
                                 "revtbl",
                                 "rsidtbl",
                                 "generator",
                                 "xmlnstbl",
                                 "mmathPr",
                                 "pgdsctbl",
                                 "filetbl",
                                 "private",
                                 "nonshppict",
                                 "bkmkstart",
                                 "bkmkend",
                                 "atnid",
                                 "atnauthor",
                                 "template",
                                 "userprops",
                                 "docvar",
                                 "txe",
                                 "xe",
                                 "tc",
                                 "rxe",
                                 "shpinst",
                                 "ftnsep",
                                 "ftnsepc",
                                 "ftncn",
                                 "aftnsep",
                                 "aftnsepc",
                                 "aftncn",
                                 "falt",
                                 "panose",
                                 "fontemb",
                                 "fontfile",
                                 "objdata",
                                 "blipuid",
                                 "wgrffmtfilter",
                                 "pnseclvl",
                                 "listpicture",
                                 "title",
                                 "author",
                                 "operator",
                                 "keywords",
                                 "comment",
                                 "doccomm",
                                 "subject",
                                 "company"})
            w.insert(ziel, Wort::Ziel);
        return w;
    }();
    return woerter;
}

// Reads one document once: position, stack and tables are not reset, and the paragraphs are moved
// out at the end. It holds only a view of the data and a reference to the limits, so both must
// outlive it.
class Leser {
public:
    Leser(QByteArrayView daten, const RtfGrenzen& grenzen) : d_(daten), g_(grenzen) {}

    RtfText lesen() {
        RtfText t;
        if (!IstRtf(d_)) {
            t.fehler = RtfFehler::KeinRtf;
            return t;
        }
        // Gives the text functions a last paragraph to write to. If the limit allows none, the
        // error is set and the loop never starts.
        absatzNeu();
        while (pos_ < d_.size() && !fehler_) {
            const char c = d_[pos_++];
            if (c == '{') {
                gruppeAuf();
            } else if (c == '}') {
                gruppeZu();
            } else if (c == '\\') {
                // The backslash is already consumed here, so `steuerung` starts on the character
                // after it.
                steuerung();
            } else if (c == '\r' || c == '\n') {
                // A bare line break only wraps the file's lines and means nothing; a blank or \par
                // must be written out.
                continue;
            } else if (c == '\t') {
                zeichenEinfuegen(u'\t');
            } else if (uchar(c) >= 0x20 || c < 0) {
                byteEinfuegen(c);
            }
        }
        if (fehler_) {
            t.fehler = fehler_;
            return t;
        }
        // The last paragraph may lack a \par, so it is finished here the way `absatzEnde` would do
        // it.
        ausstehendeBytes();
        absatzFormatUebernehmen();
        absaetze_.last().markeFormat = format();
        // A closing \par has already opened another paragraph: "a\par b\par" would give three, and
        // the empty third one is removed. Empty paragraphs further up stay.
        if (absaetze_.last().laeufe.isEmpty()) absaetze_.removeLast();
        t.absaetze = std::move(absaetze_);
        return t;
    }

private:
    // The stack of states; its top is the current one.
    Zustand& z() { return stapel_.last(); }

    void gruppeAuf() {
        // The waiting bytes belong to the outer group and must be decoded with its state.
        ausstehendeBytes();
        // The stack starts with one state outside all groups, so a limit of 100 admits 99 open
        // groups.
        if (stapel_.size() >= g_.tiefe) {
            fehler_ = RtfFehler::ZuTief;
            return;
        }
        Zustand neu = stapel_.last();
        stapel_.push_back(std::move(neu));
        ueberspringen_ = 0;
    }

    void gruppeZu() {
        // Must come before the state is removed: the text of "{\b x}" gets its bold from the top
        // of the stack, and after the removal it would take the outer format.
        ausstehendeBytes();
        // An entry that lacks its semicolon ends with its group. Closing an inner skipped group,
        // such as a \*\panose, leaves the entry open, as that group has another destination.
        if (z().ziel == Ziel::Schrifttabelle) schriftEintragBeenden();
        // The outermost group stays: text after a stray brace still counts.
        if (stapel_.size() > 1) stapel_.removeLast();
        ueberspringen_ = 0;
    }

    void steuerung() {
        if (pos_ >= d_.size()) return;
        const char c = d_[pos_];
        if (!istBuchstabe(c)) {
            ++pos_;
            symbol(c);
            return;
        }
        const qsizetype anfang = pos_;
        while (pos_ < d_.size() && istBuchstabe(d_[pos_]))
            ++pos_;
        // A view of the file's bytes: no copy per control word.
        const QByteArray wort = QByteArray::fromRawData(d_.data() + anfang, pos_ - anfang);
        bool hatWert = false;
        bool negativ = false;
        qint64 wert = 0;
        if (pos_ < d_.size() && d_[pos_] == '-') {
            negativ = true;
            ++pos_;
        }
        // Digits beyond ten add nothing but are consumed, so that the value stays bounded.
        int ziffern = 0;
        while (pos_ < d_.size() && d_[pos_] >= '0' && d_[pos_] <= '9') {
            // Ten digits give at most 9999999999, far within qint64; the clamp below brings that
            // into the range of int.
            if (ziffern++ < 10) wert = wert * 10 + (d_[pos_] - '0');
            hatWert = true;
            ++pos_;
        }
        if (negativ) wert = -wert;
        // The lower bound is one above the smallest int, which is `kKeine`; so no font number from
        // a file can look like "no entry".
        wert = std::clamp<qint64>(wert, -2147483647, 2147483647);
        // One blank ends the control word and belongs to it; a second one is text.
        if (pos_ < d_.size() && d_[pos_] == ' ') ++pos_;
        wortAusfuehren(wort, hatWert, int(wert));
    }

    void symbol(char c) {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            byteEinfuegen(c);
            return;
        case '\'': {
            if (pos_ + 1 < d_.size()) {
                const int h = hexWert(d_[pos_]), l = hexWert(d_[pos_ + 1]);
                // "\'e4" gives 14 * 16 + 4 = 228. With a bad digit the position stays put, and the
                // two characters are then read as ordinary input.
                if (h >= 0 && l >= 0) {
                    pos_ += 2;
                    byteEinfuegen(char(h * 16 + l));
                }
            }
            return;
        }
        case '~':
            zeichenEinfuegen(QChar(0x00A0));
            return;
        case '_':
            zeichenEinfuegen(QChar(0x2011));
            return;
        case '*':
            // An ignorable destination: none of them holds text of the body.
            ausstehendeBytes();
            z().ziel = Ziel::Ueberspringen;
            return;
        case '\r':
        case '\n':
            // A backslash before a line break means \par. With "\r\n" the "\r" ends the paragraph
            // and the main loop drops the "\n", so there is just one.
            absatzEnde();
            return;
        default:
            return; // \- (optional hyphen), \:, \| and the like
        }
    }

    void wortAusfuehren(const QByteArray& w, bool hatWert, int wert) {
        const Wort art = woerterbuch().value(w, Wort::Unbekannt);
        // Comes before the test for skipped groups, because the data of a skipped picture may hold
        // braces that would otherwise be counted as groups.
        if (art == Wort::Bin) {
            // Binary data: skipped whole, whatever it holds.
            ausstehendeBytes();
            // The length comes from the file: it is held to the bytes that remain, and a missing
            // or negative one skips nothing.
            pos_ += std::clamp<qsizetype>(hatWert ? wert : 0, 0, d_.size() - pos_);
            return;
        }
        // Nothing inside a skipped group is acted on, so a nested \fonttbl there can't reopen a
        // destination.
        if (z().ziel == Ziel::Ueberspringen) return;
        switch (art) {
        case Wort::U:
            if (z().ziel != Ziel::Text) return;
            ausstehendeBytes();
            // RTF writes the number as a signed 16-bit one: -10179 + 65536 = 55357, the surrogate
            // 0xD83D. Characters beyond U+FFFF come as two such words and meet again in one run.
            zeichenEinfuegen(QChar(char16_t(wert < 0 ? wert + 65536 : wert)));
            ueberspringen_ = z().uc;
            return;
        case Wort::Fonttbl:
        case Wort::Colortbl:
        case Wort::Ziel:
            ausstehendeBytes();
            z().ziel = art == Wort::Fonttbl    ? Ziel::Schrifttabelle
                       : art == Wort::Colortbl ? Ziel::Farbtabelle
                                               : Ziel::Ueberspringen;
            return;
        default:
            break;
        }
        // Inside the tables a word like \f describes an entry and must not change the format of
        // the text.
        if (z().ziel == Ziel::Schrifttabelle) {
            schriftWort(art, wert);
            return;
        }
        if (z().ziel == Ziel::Farbtabelle) {
            farbWort(art, wert);
            return;
        }
        ausstehendeBytes();
        ueberspringen_ = 0;
        // A switch without a number turns on: \b and \b1 are bold, \b0 is not.
        const bool an = !hatWert || wert != 0;
        Zustand& s = z();
        switch (art) {
        case Wort::AbsatzEnde:
            absatzEnde();
            break;
        case Wort::Line:
            zeichenEinfuegen(QChar(QChar::LineSeparator));
            break;
        case Wort::Tab:
            zeichenEinfuegen(u'\t');
            break;
        case Wort::Pard:
            // Resets the paragraph only; the character format stays until \plain, which in turn
            // leaves alignment, tab stops and `uc` alone.
            s.ausrichtung = RtfAusrichtung::Links;
            s.tabs.clear();
            break;
        case Wort::Plain:
            s.schrift = standardSchrift_;
            s.halbpunkte = 24;
            s.fett = s.kursiv = s.unterstrichen = s.versteckt = false;
            s.farbe = 0;
            break;
        case Wort::B:
            s.fett = an;
            break;
        case Wort::I:
            s.kursiv = an;
            break;
        case Wort::Ul:
            s.unterstrichen = an;
            break;
        case Wort::V:
            s.versteckt = an;
            break;
        case Wort::Ulnone:
            s.unterstrichen = false;
            break;
        case Wort::Fs:
            // A missing, zero or negative size falls back to 12 points; others are held to 1 to
            // 1638 points.
            s.halbpunkte = hatWert && wert > 0 ? std::clamp(wert, 2, 3276) : 24;
            break;
        case Wort::F:
            if (hatWert) s.schrift = wert;
            break;
        case Wort::Cf:
            s.farbe = std::clamp(wert, 0, kMaxFarben);
            break;
        case Wort::Uc:
            s.uc = std::clamp(wert, 0, 10);
            break;
        case Wort::Qc:
        case Wort::Qr:
        case Wort::Ql:
            s.ausrichtung = art == Wort::Qc   ? RtfAusrichtung::Zentriert
                            : art == Wort::Qr ? RtfAusrichtung::Rechts
                                              : RtfAusrichtung::Links;
            break;
        case Wort::Tx:
            // Twentieths of a point to points: \tx720 gives 36. The bound of 31680 is 1584 points.
            if (s.tabs.size() < kMaxTabstops) s.tabs << std::clamp(wert, 0, 31680) / 20.0;
            break;
        case Wort::Ansicpg:
            // The page belongs to the document, not to the group: it stays in force after the
            // closing brace.
            if (wert > 0) codepage_ = wert;
            break;
        case Wort::Mac:
            codepage_ = 10000;
            break;
        case Wort::Pc:
            codepage_ = 437;
            break;
        case Wort::Pca:
            codepage_ = 850;
            break;
        case Wort::Deff:
            // The font table usually follows later, so only the number is kept; `format` and
            // `aktuelleCodepage` look it up when text arrives.
            standardSchrift_ = wert;
            s.schrift = wert;
            break;
        case Wort::Emdash:
            zeichenEinfuegen(QChar(0x2014));
            break;
        case Wort::Endash:
            zeichenEinfuegen(QChar(0x2013));
            break;
        case Wort::Bullet:
            zeichenEinfuegen(QChar(0x2022));
            break;
        case Wort::Lquote:
            zeichenEinfuegen(QChar(0x2018));
            break;
        case Wort::Rquote:
            zeichenEinfuegen(QChar(0x2019));
            break;
        case Wort::Ldblquote:
            zeichenEinfuegen(QChar(0x201C));
            break;
        case Wort::Rdblquote:
            zeichenEinfuegen(QChar(0x201D));
            break;
        case Wort::Leerzeichen:
            zeichenEinfuegen(u' ');
            break;
        default:
            break;
        }
    }

    // Font table: "{\f1\fcharset204 Name;}" entries, or entries one after another.
    void schriftWort(Wort w, int wert) {
        if (w == Wort::F) {
            // Entries written one after another in a single group are parted by the next \f.
            schriftEintragBeenden();
            schriftNummer_ = wert;
        } else if (w == Wort::Fcharset) {
            schriftCodepage_ = RtfCodepageDesZeichensatzes(wert);
        } else if (w == Wort::Cpg) {
            schriftCodepage_ = wert > 0 ? wert : 0;
        }
    }

    void schriftEintragBeenden() {
        // Called at a semicolon, at the next \f and at a closing brace, so often twice for one
        // entry; the second call finds no number and does nothing.
        if (schriftNummer_ == kKeine) return;
        QString name = RtfDekodieren(schriftName_, codepage_).trimmed();
        if (name.endsWith(u';')) name.chop(1);
        // A full table takes no new numbers but still lets a known one be redefined.
        if (schriften_.size() < kMaxSchriften || schriften_.contains(schriftNummer_))
            schriften_.insert(schriftNummer_, Schrift{name.trimmed(), schriftCodepage_});
        schriftNummer_ = kKeine;
        schriftCodepage_ = 0;
        schriftName_.clear();
    }

    void farbWort(Wort w, int wert) {
        const int v = std::clamp(wert, 0, 255);
        // `gesetzt` tells an explicit black, \red0\green0\blue0, from an entry with no components
        // at all.
        if (w == Wort::Red) farbe_.rot = v, farbe_.gesetzt = true;
        if (w == Wort::Green) farbe_.gruen = v, farbe_.gesetzt = true;
        if (w == Wort::Blue) farbe_.blau = v, farbe_.gesetzt = true;
    }

    void byteEinfuegen(char c) {
        // Counted before the destination is looked at, and an escape like \'80 comes here as one
        // byte, so it counts as one.
        if (ueberspringen_ > 0) {
            --ueberspringen_;
            return;
        }
        switch (z().ziel) {
        case Ziel::Ueberspringen:
            return;
        case Ziel::Schrifttabelle:
            if (c == ';') {
                schriftName_ += c;
                schriftEintragBeenden();
            } else if (schriftNummer_ != kKeine && schriftName_.size() < 256) {
                schriftName_ += c;
            }
            return;
        case Ziel::Farbtabelle:
            if (c == ';' && farben_.size() < kMaxFarben) {
                // Red lies in the lowest byte: \red255\green128\blue0 gives 255 + 128 * 256 =
                // 0x80FF. An empty entry, usually the first, is kept as nullopt so that the
                // numbers of the later ones stay right.
                farben_ << (farbe_.gesetzt ? std::optional<Farbe>(Farbe(farbe_.rot) |
                                                                  Farbe(farbe_.gruen) << 8 |
                                                                  Farbe(farbe_.blau) << 16)
                                           : std::nullopt);
                farbe_ = {};
            }
            return;
        case Ziel::Text:
            break;
        }
        if (z().versteckt) return;
        const int cp = aktuelleCodepage();
        // A character of a double-byte page arrives as two bytes, such as \'82\'a0 in Shift_JIS,
        // so bytes are gathered and decoded together; a change of page has to part them.
        if (!bytes_.isEmpty() && cp != bytesCodepage_) ausstehendeBytes();
        bytesCodepage_ = cp;
        bytes_ += c;
        if (bytes_.size() >= 4096) ausstehendeBytes();
    }

    int aktuelleCodepage() const {
        const auto it = schriften_.constFind(stapel_.last().schrift);
        // A font not in the table, or one with page 0, uses the document's page.
        return it != schriften_.cend() && it->codepage ? it->codepage : codepage_;
    }

    void ausstehendeBytes() {
        if (bytes_.isEmpty()) return;
        // Uses the page noted when the bytes came in, but the format of the current top state;
        // callers therefore empty the buffer before they touch the state.
        textAnhaengen(RtfDekodieren(bytes_, bytesCodepage_));
        bytes_.clear();
    }

    void zeichenEinfuegen(QChar c) {
        if (z().ziel != Ziel::Text || z().versteckt) return;
        // Keeps the order: bytes read earlier must stand before this character.
        ausstehendeBytes();
        textAnhaengen(QString(c));
    }

    RtfZeichenformat format() const {
        const Zustand& s = stapel_.last();
        RtfZeichenformat f;
        const auto it = schriften_.constFind(s.schrift);
        // An unknown font number gives an empty name, and `zeichenformat` then sets no family.
        f.schrift = it != schriften_.cend() ? it->name : QString();
        f.punkte = s.halbpunkte / 2.0;
        f.fett = s.fett;
        f.kursiv = s.kursiv;
        f.unterstrichen = s.unterstrichen;
        // Colour 0 always means automatic, and so does an index beyond the table or an empty
        // entry. With "{\colortbl;\red255;}" \cf1 finds the red one.
        const std::optional<Farbe> farbe =
            s.farbe > 0 && s.farbe < farben_.size() ? farben_[s.farbe] : std::nullopt;
        f.automatischeFarbe = !farbe;
        f.farbe = farbe.value_or(0x000000);
        return f;
    }

    void textAnhaengen(const QString& text) {
        if (text.isEmpty() || fehler_) return;
        // Counts UTF-16 units over the whole document, not per paragraph; `laeufe_` below does the
        // same for runs.
        zeichen_ += text.size();
        if (zeichen_ > g_.zeichen) {
            fehler_ = RtfFehler::ZuGross;
            return;
        }
        RtfAbsatz& a = absaetze_.last();
        const RtfZeichenformat f = format();
        // Text of the same format extends the last run, so "{\b a}{\b b}" becomes one run "ab" and
        // needless groups don't use up the limit.
        if (!a.laeufe.isEmpty() && a.laeufe.last().format == f) {
            a.laeufe.last().text += text;
            return;
        }
        if (++laeufe_ > g_.laeufe) {
            fehler_ = RtfFehler::ZuGross;
            return;
        }
        a.laeufe.push_back({text, f});
    }

    // The paragraph being read takes the paragraph format of the state.
    void absatzFormatUebernehmen() {
        absaetze_.last().ausrichtung = z().ausrichtung;
        absaetze_.last().tabstopsPunkte = z().tabs;
    }

    void absatzNeu() {
        // The paragraph before stays in place on an error, so `absaetze_.last()` remains valid
        // until the main loop stops.
        if (absaetze_.size() >= g_.absaetze) {
            fehler_ = RtfFehler::ZuGross;
            return;
        }
        absaetze_.push_back({});
        absatzFormatUebernehmen();
    }

    void absatzEnde() {
        // `wortAusfuehren` has already sorted out other destinations, but a backslash before a
        // line break comes here from any of them.
        if (z().ziel != Ziel::Text) return;
        // Has to happen before the new paragraph is added, or the waiting text would land in that
        // one.
        ausstehendeBytes();
        // A paragraph takes the paragraph format in force at its mark.
        absatzFormatUebernehmen();
        // The mark has a format of its own, which is all that an empty paragraph has to show for
        // its font and size.
        absaetze_.last().markeFormat = format();
        absatzNeu();
    }

    // Marks "no font entry open"; the clamp in `steuerung` keeps file values above it.
    static constexpr int kKeine = -2147483647 - 1;

    QByteArrayView d_;
    const RtfGrenzen& g_;
    qsizetype pos_ = 0;
    std::optional<RtfFehler> fehler_;
    // Starts with one state, which `gruppeZu` never removes, so `last()` is valid even before the
    // first brace.
    QList<Zustand> stapel_{Zustand{}};
    int ueberspringen_ = 0;
    int codepage_ = kRtfStandardCodepage;
    int standardSchrift_ = 0;
    QHash<int, Schrift> schriften_;
    int schriftNummer_ = kKeine;
    int schriftCodepage_ = 0;
    QByteArray schriftName_;
    struct {
        int rot = 0, gruen = 0, blau = 0;
        bool gesetzt = false;
    } farbe_;
    QList<std::optional<Farbe>> farben_;
    QByteArray bytes_;
    // Kept beside the bytes, as the font may have changed by the time they are decoded.
    int bytesCodepage_ = kRtfStandardCodepage;
    QList<RtfAbsatz> absaetze_;
    qsizetype zeichen_ = 0, laeufe_ = 0;
};

QTextCharFormat zeichenformat(const RtfZeichenformat& f) {
    QTextCharFormat cf;
    if (!f.schrift.isEmpty()) cf.setFontFamilies({f.schrift});
    cf.setFontPointSize(f.punkte);
    cf.setFontWeight(f.fett ? QFont::Bold : QFont::Normal);
    cf.setFontItalic(f.kursiv);
    cf.setFontUnderline(f.unterstrichen);
    // Automatic colour sets no foreground, which leaves the choice to the document's view instead
    // of fixing black.
    if (!f.automatischeFarbe) cf.setForeground(zuQColor(f.farbe));
    return cf;
}

} // namespace

bool IstRtf(QByteArrayView daten) {
    qsizetype i = 0;
    while (i < daten.size() &&
           (daten[i] == ' ' || daten[i] == '\t' || daten[i] == '\r' || daten[i] == '\n'))
        ++i;
    // If the data is empty or all blanks, the slice is empty and the answer is false.
    return daten.sliced(i).startsWith("{\\rtf");
}

RtfText RtfLesen(QByteArrayView daten, const RtfGrenzen& grenzen) {
    return Leser(daten, grenzen).lesen();
}

void RtfInDokument(const RtfText& text, QTextDocument& dokument) {
    // A result with an error holds no paragraphs, so it leaves the document empty.
    dokument.clear();
    QTextCursor c(&dokument);
    bool erster = true;
    for (const RtfAbsatz& a : text.absaetze) {
        QTextBlockFormat bf;
        bf.setAlignment(a.ausrichtung == RtfAusrichtung::Zentriert ? Qt::AlignHCenter
                        : a.ausrichtung == RtfAusrichtung::Rechts  ? Qt::AlignRight
                                                                   : Qt::AlignLeft);
        // Points to the pixels of a 96-dpi screen, as the writer takes them back.
        QList<QTextOption::Tab> tabs;
        // A stop at 36 points lands at 36 * 96 / 72 = 48 pixels.
        for (double t : a.tabstopsPunkte)
            tabs << QTextOption::Tab(t * 96.0 / 72.0, QTextOption::LeftTab);
        bf.setTabPositions(tabs);
        const QTextCharFormat marke = zeichenformat(a.markeFormat);
        // A cleared document already has one block. The first paragraph takes it over; inserting a
        // block for it would leave an empty line on top.
        if (erster) {
            c.setBlockFormat(bf);
            c.setBlockCharFormat(marke);
            erster = false;
        } else {
            c.insertBlock(bf, marke);
        }
        for (const RtfLauf& l : a.laeufe)
            c.insertText(l.text, zeichenformat(l.format));
    }
}

} // namespace kreidolin
