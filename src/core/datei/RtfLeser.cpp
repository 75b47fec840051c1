#include "core/datei/RtfLeser.h"

#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "core/datei/RtfCodepage.h"
#include "core/modell/Farbe.h"

namespace kreidolin {

namespace {

constexpr int kMaxSchriften = 4096;
constexpr int kMaxFarben = 4096;
constexpr int kMaxTabstops = 64;

enum class Ziel { Text, Ueberspringen, Schrifttabelle, Farbtabelle };

struct Schrift {
    QString name;
    int codepage = 0; // 0: the document's
};

// What a group inherits and restores.
struct Zustand {
    Ziel ziel = Ziel::Text;
    int schrift = 0; // without \deff, font 0 is the default
    int halbpunkte = 24;
    bool fett = false, kursiv = false, unterstrichen = false;
    int farbe = 0;
    int uc = 1;
    RtfAusrichtung ausrichtung = RtfAusrichtung::Links;
    QList<double> tabs;
};

bool istBuchstabe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int hexWert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Destinations whose text is not part of the body.
const QSet<QByteArray>& uebersprungeneZiele() {
    static const QSet<QByteArray> ziele{"stylesheet",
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
                                        "company"};
    return ziele;
}

class Leser {
public:
    Leser(QByteArrayView daten, const RtfGrenzen& grenzen) : d_(daten), g_(grenzen) {}

    RtfText lesen() {
        RtfText t;
        if (!IstRtf(d_)) {
            t.fehler = RtfFehler::KeinRtf;
            return t;
        }
        absatzNeu();
        while (pos_ < d_.size() && !fehler_) {
            const char c = d_[pos_++];
            if (c == '{') {
                gruppeAuf();
            } else if (c == '}') {
                gruppeZu();
            } else if (c == '\\') {
                steuerung();
            } else if (c == '\r' || c == '\n') {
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
        ausstehendeBytes();
        absaetze_.last().markeFormat = format();
        if (absaetze_.last().laeufe.isEmpty()) absaetze_.removeLast();
        t.absaetze = std::move(absaetze_);
        return t;
    }

private:
    // The stack of states; its top is the current one.
    Zustand& z() { return stapel_.last(); }

    void gruppeAuf() {
        ausstehendeBytes();
        if (stapel_.size() >= g_.tiefe) {
            fehler_ = RtfFehler::ZuTief;
            return;
        }
        Zustand neu = stapel_.last();
        stapel_.push_back(std::move(neu));
        ueberspringen_ = 0;
    }

    void gruppeZu() {
        ausstehendeBytes();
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
        const QByteArray wort = d_.sliced(anfang, pos_ - anfang).toByteArray();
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
            if (ziffern++ < 10) wert = wert * 10 + (d_[pos_] - '0');
            hatWert = true;
            ++pos_;
        }
        if (negativ) wert = -wert;
        wert = std::clamp<qint64>(wert, -2147483647, 2147483647);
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
            absatzEnde();
            return;
        default:
            return; // \- (optional hyphen), \:, \| and the like
        }
    }

    void wortAusfuehren(const QByteArray& w, bool hatWert, int wert) {
        if (w == "bin") {
            // Binary data: skipped whole, whatever it holds.
            ausstehendeBytes();
            pos_ += std::clamp<qsizetype>(hatWert ? wert : 0, 0, d_.size() - pos_);
            return;
        }
        if (z().ziel == Ziel::Ueberspringen) return;
        if (w == "u") {
            if (z().ziel != Ziel::Text) return;
            ausstehendeBytes();
            zeichenEinfuegen(QChar(char16_t(wert < 0 ? wert + 65536 : wert)));
            ueberspringen_ = z().uc;
            return;
        }
        if (w == "fonttbl") {
            ausstehendeBytes();
            z().ziel = Ziel::Schrifttabelle;
            return;
        }
        if (w == "colortbl") {
            ausstehendeBytes();
            z().ziel = Ziel::Farbtabelle;
            return;
        }
        if (uebersprungeneZiele().contains(w)) {
            ausstehendeBytes();
            z().ziel = Ziel::Ueberspringen;
            return;
        }
        if (z().ziel == Ziel::Schrifttabelle) {
            schriftWort(w, wert);
            return;
        }
        if (z().ziel == Ziel::Farbtabelle) {
            farbWort(w, wert);
            return;
        }
        ausstehendeBytes();
        ueberspringen_ = 0;
        const bool an = !hatWert || wert != 0;
        Zustand& s = z();
        if (w == "par" || w == "row" || w == "page" || w == "sect") {
            absatzEnde();
        } else if (w == "line") {
            zeichenEinfuegen(QChar(QChar::LineSeparator));
        } else if (w == "tab" || w == "cell" || w == "nestcell") {
            zeichenEinfuegen(u'\t');
        } else if (w == "pard") {
            s.ausrichtung = RtfAusrichtung::Links;
            s.tabs.clear();
            absatzFormatUebernehmen();
        } else if (w == "plain") {
            s.schrift = standardSchrift_;
            s.halbpunkte = 24;
            s.fett = s.kursiv = s.unterstrichen = false;
            s.farbe = 0;
        } else if (w == "b") {
            s.fett = an;
        } else if (w == "i") {
            s.kursiv = an;
        } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "ulth" ||
                   w == "uldash" || w == "ulwave" || w == "uldashd" || w == "uldashdd" ||
                   w == "ulhwave" || w == "ululdbwave" || w == "ulthd") {
            s.unterstrichen = an;
        } else if (w == "ulnone") {
            s.unterstrichen = false;
        } else if (w == "fs") {
            s.halbpunkte = hatWert && wert > 0 ? std::clamp(wert, 2, 3276) : 24;
        } else if (w == "f") {
            if (hatWert) s.schrift = wert;
        } else if (w == "cf") {
            s.farbe = std::clamp(wert, 0, kMaxFarben);
        } else if (w == "uc") {
            s.uc = std::clamp(wert, 0, 10);
        } else if (w == "qc") {
            s.ausrichtung = RtfAusrichtung::Zentriert;
            absatzFormatUebernehmen();
        } else if (w == "qr") {
            s.ausrichtung = RtfAusrichtung::Rechts;
            absatzFormatUebernehmen();
        } else if (w == "ql" || w == "qj") {
            s.ausrichtung = RtfAusrichtung::Links;
            absatzFormatUebernehmen();
        } else if (w == "tx") {
            if (s.tabs.size() < kMaxTabstops) s.tabs << std::clamp(wert, 0, 31680) / 20.0;
            absatzFormatUebernehmen();
        } else if (w == "ansicpg") {
            if (wert > 0) codepage_ = wert;
        } else if (w == "mac") {
            codepage_ = 10000;
        } else if (w == "pc") {
            codepage_ = 437;
        } else if (w == "pca") {
            codepage_ = 850;
        } else if (w == "deff") {
            standardSchrift_ = wert;
            s.schrift = wert;
        } else if (w == "emdash") {
            zeichenEinfuegen(QChar(0x2014));
        } else if (w == "endash") {
            zeichenEinfuegen(QChar(0x2013));
        } else if (w == "bullet") {
            zeichenEinfuegen(QChar(0x2022));
        } else if (w == "lquote") {
            zeichenEinfuegen(QChar(0x2018));
        } else if (w == "rquote") {
            zeichenEinfuegen(QChar(0x2019));
        } else if (w == "ldblquote") {
            zeichenEinfuegen(QChar(0x201C));
        } else if (w == "rdblquote") {
            zeichenEinfuegen(QChar(0x201D));
        } else if (w == "emspace" || w == "enspace" || w == "qmspace") {
            zeichenEinfuegen(u' ');
        }
    }

    // Font table: "{\f1\fcharset204 Name;}" entries, or entries one after another.
    void schriftWort(const QByteArray& w, int wert) {
        if (w == "f") {
            schriftEintragBeenden();
            schriftNummer_ = wert;
        } else if (w == "fcharset") {
            schriftCodepage_ = RtfCodepageDesZeichensatzes(wert);
        } else if (w == "cpg") {
            schriftCodepage_ = wert > 0 ? wert : 0;
        }
    }

    void schriftEintragBeenden() {
        if (schriftNummer_ == kKeine) return;
        QString name = RtfDekodieren(schriftName_, codepage_).trimmed();
        if (name.endsWith(u';')) name.chop(1);
        if (schriften_.size() < kMaxSchriften || schriften_.contains(schriftNummer_))
            schriften_.insert(schriftNummer_, Schrift{name.trimmed(), schriftCodepage_});
        schriftNummer_ = kKeine;
        schriftCodepage_ = 0;
        schriftName_.clear();
    }

    void farbWort(const QByteArray& w, int wert) {
        const int v = std::clamp(wert, 0, 255);
        if (w == "red") farbe_.rot = v, farbe_.gesetzt = true;
        if (w == "green") farbe_.gruen = v, farbe_.gesetzt = true;
        if (w == "blue") farbe_.blau = v, farbe_.gesetzt = true;
    }

    void byteEinfuegen(char c) {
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
        const int cp = aktuelleCodepage();
        if (!bytes_.isEmpty() && cp != bytesCodepage_) ausstehendeBytes();
        bytesCodepage_ = cp;
        bytes_ += c;
        if (bytes_.size() >= 4096) ausstehendeBytes();
    }

    int aktuelleCodepage() const {
        const auto it = schriften_.constFind(stapel_.last().schrift);
        return it != schriften_.cend() && it->codepage ? it->codepage : codepage_;
    }

    void ausstehendeBytes() {
        if (bytes_.isEmpty()) return;
        textAnhaengen(RtfDekodieren(bytes_, bytesCodepage_));
        bytes_.clear();
    }

    void zeichenEinfuegen(QChar c) {
        if (z().ziel != Ziel::Text) return;
        ausstehendeBytes();
        textAnhaengen(QString(c));
    }

    RtfZeichenformat format() const {
        const Zustand& s = stapel_.last();
        RtfZeichenformat f;
        const auto it = schriften_.constFind(s.schrift);
        f.schrift = it != schriften_.cend() ? it->name : QString();
        f.punkte = s.halbpunkte / 2.0;
        f.fett = s.fett;
        f.kursiv = s.kursiv;
        f.unterstrichen = s.unterstrichen;
        const std::optional<Farbe> farbe =
            s.farbe > 0 && s.farbe < farben_.size() ? farben_[s.farbe] : std::nullopt;
        f.automatischeFarbe = !farbe;
        f.farbe = farbe.value_or(0x000000);
        return f;
    }

    void textAnhaengen(const QString& text) {
        if (text.isEmpty() || fehler_) return;
        zeichen_ += text.size();
        if (zeichen_ > g_.zeichen) {
            fehler_ = RtfFehler::ZuGross;
            return;
        }
        RtfAbsatz& a = absaetze_.last();
        const RtfZeichenformat f = format();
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
        if (absaetze_.size() >= g_.absaetze) {
            fehler_ = RtfFehler::ZuGross;
            return;
        }
        absaetze_.push_back({});
        absatzFormatUebernehmen();
    }

    void absatzEnde() {
        if (z().ziel != Ziel::Text) return;
        ausstehendeBytes();
        absaetze_.last().markeFormat = format();
        absatzNeu();
    }

    static constexpr int kKeine = -2147483647 - 1;

    QByteArrayView d_;
    const RtfGrenzen& g_;
    qsizetype pos_ = 0;
    std::optional<RtfFehler> fehler_;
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
    if (!f.automatischeFarbe) cf.setForeground(zuQColor(f.farbe));
    return cf;
}

} // namespace

bool IstRtf(QByteArrayView daten) {
    qsizetype i = 0;
    while (i < daten.size() &&
           (daten[i] == ' ' || daten[i] == '\t' || daten[i] == '\r' || daten[i] == '\n'))
        ++i;
    return daten.sliced(i).startsWith("{\\rtf");
}

RtfText RtfLesen(QByteArrayView daten, const RtfGrenzen& grenzen) {
    return Leser(daten, grenzen).lesen();
}

void RtfInDokument(const RtfText& text, QTextDocument& dokument) {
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
        for (double t : a.tabstopsPunkte)
            tabs << QTextOption::Tab(t * 96.0 / 72.0, QTextOption::LeftTab);
        bf.setTabPositions(tabs);
        const QTextCharFormat marke = zeichenformat(a.markeFormat);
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
