/*
 * Writes a recorded drawing as a 16-bit Windows metafile. WmfSchreiben has anfangen write the
 * mapping records, then MetafileAbgehen call the drawing methods, and last fertig delete the
 * objects still held and build the headers. The records collect in daten_ through satz and
 * satzDaten. Pen, brush and font each have a slot that waehlen updates only when something else is
 * needed. The headers are made at the end because they state the total size, the largest record
 * and the number of object places.
 */
#include "worksheet/WmfSchreiber.h"

#include <array>

#include "core/datei/Cp1252.h"
#include "core/modell/Runden.h"
#include "worksheet/Metafilebau.h"

namespace kreidolin {

namespace {

// Record functions of MS-WMF.
enum : quint16 {
    META_EOF = 0x0000,
    META_SAVEDC = 0x001E,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_RESTOREDC = 0x0127,
    META_SELECTOBJECT = 0x012D,
    META_SETTEXTALIGN = 0x012E,
    META_DELETEOBJECT = 0x01F0,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_POLYGON = 0x0324,
    META_INTERSECTCLIPRECT = 0x0416,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_EXTTEXTOUT = 0x0A32,
    META_STRETCHDIB = 0x0F43,
};

int k(double v) {
    return runden(v * kWmfFaktor);
}

class Wmf final : public Metafilebau {
public:
    explicit Wmf(QSize seite) : seite_(seite) {}

    void anfangen() {
        satz(META_SETMAPMODE, {8}); // MM_ANISOTROPIC: the window below maps to the box
        satz(META_SETWINDOWORG, {0, 0});
        // Height before width: these records list their values in the reverse order of the GDI
        // call, so y stands before x, and bottom and right before top and left. The points of a
        // polygon are the exception, with x first.
        satz(META_SETWINDOWEXT, {k(seite_.height()), k(seite_.width())});
        // 1 is TRANSPARENT: text leaves the page visible between its strokes.
        satz(META_SETBKMODE, {1});
        // 24 is TA_BASELINE, which makes the point given in text() the left end of the baseline.
        satz(META_SETTEXTALIGN, {24});
    }

    QByteArray fertig() {
        for (Objekt* o : {&stift_, &pinsel_, &schrift_})
            if (o->platz >= 0) {
                satz(META_DELETEOBJECT, {o->platz});
                plaetze_[size_t(o->platz)] = false;
            }
        satz(META_EOF, {});
        QByteArray kopf;
        u32(kopf, 0x9AC6CDD7);
        u16(kopf, 0);
        for (int v : {0, 0, k(seite_.width()), k(seite_.height())})
            i16(kopf, v);
        u16(kopf, kWmfProZoll);
        u32(kopf, 0);
        quint16 summe = 0;
        // The checksum is the XOR of the ten 16-bit words before it, so it must follow the other
        // 20 bytes of the placeable header.
        for (int i = 0; i < 20; i += 2)
            summe ^= quint16(quint8(kopf[i]) | (quint8(kopf[i + 1]) << 8));
        u16(kopf, summe);
        QByteArray mf;
        u16(mf, 1);
        u16(mf, 9);
        u16(mf, 0x0300);
        // Sizes count in 16-bit words and include this header of 18 bytes but not the placeable
        // one: 40 bytes of records give (18 + 40) / 2 = 29.
        u32(mf, quint32((18 + daten_.size()) / 2));
        u16(mf, quint32(std::max(1, hoechsterPlatz_ + 1)));
        u32(mf, quint32(groessterSatz_));
        u16(mf, 0);
        return kopf + mf + daten_;
    }

    void linie(QPoint a, QPoint b, Farbe farbe) override {
        stift(farbe, true);
        const QPoint ende = LinienendeMitEndpunkt(a, b);
        satz(META_MOVETO, {k(a.y()), k(a.x())});
        satz(META_LINETO, {k(ende.y()), k(ende.x())});
    }
    void flaeche(const QRect& r, Farbe farbe) override {
        stift(0, false);
        pinsel(farbe, true);
        // Top plus height instead of bottom(), which in QRect is one less: top 10 and height 5
        // give 15, so 120 logical units.
        satz(META_RECTANGLE,
             {k(r.top() + r.height()), k(r.left() + r.width()), k(r.top()), k(r.left())});
    }
    void rahmen(const QRect& r, Farbe farbe) override {
        stift(farbe, true);
        pinsel(0, false);
        // The frame's last line belongs to the rectangle, and GDI leaves out the lower right edge,
        // hence the 1 added after scaling. Top 10 and height 5 put that line at 14, or 112 units,
        // and the record says 113.
        satz(META_RECTANGLE, {k(r.top() + r.height() - 1) + 1, k(r.left() + r.width() - 1) + 1,
                              k(r.top()), k(r.left())});
    }
    void polygon(const QPolygonF& p, Farbe farbe) override {
        stift(0, false);
        pinsel(farbe, true);
        QByteArray a;
        // The count is a signed 16-bit value; the loop stops at the same limit, so count and
        // points agree.
        i16(a, int(std::min<qsizetype>(p.size(), 32767)));
        for (qsizetype i = 0; i < p.size() && i < 32767; ++i) {
            i16(a, k(p[i].x()));
            i16(a, k(p[i].y()));
        }
        satzDaten(META_POLYGON, a);
    }
    void ellipse(const QRectF& r, Farbe farbe) override {
        stift(0, false);
        pinsel(farbe, true);
        satz(META_ELLIPSE, {k(r.bottom()), k(r.right()), k(r.top()), k(r.left())});
    }
    void bild(const QRect& ziel, const QImage& bild, bool und) override {
        QByteArray a;
        u32(a, und ? 0x008800C6u : 0x00CC0020u);
        u16(a, 0); // DIB_RGB_COLORS
        // The source rectangle in picture pixels comes first, then the target in logical units,
        // each as height, width, y, x.
        for (int v : {bild.height(), bild.width(), 0, 0})
            i16(a, v);
        for (int v : {k(ziel.height()), k(ziel.width()), k(ziel.top()), k(ziel.left())})
            i16(a, v);
        satzDaten(META_STRETCHDIB, a + DibKopf(bild) + DibZeilen(bild));
    }
    void text(const QFont& f, QPointF grundlinie, const QString& t, Farbe farbe,
              const std::vector<double>& v) override {
        schrift(f);
        // The colour record is written only for a change, or after bereichEnde, when the colour in
        // force is no longer known here.
        if (!textfarbeGesetzt_ || farbe != textfarbe_) {
            QByteArray a;
            u32(a, farbe);
            satzDaten(META_SETTEXTCOLOR, a);
            textfarbe_ = farbe;
            textfarbeGesetzt_ = true;
        }
        // One byte per character: the advances of a surrogate pair go to its one '?'.
        QByteArray zeichen;
        std::vector<double> vor;
        for (qsizetype i = 0; i < t.size(); ++i) {
            double d = i < qsizetype(v.size()) ? v[size_t(i)] : 0.0;
            if (t[i].isHighSurrogate() && i + 1 < t.size()) {
                d += i + 1 < qsizetype(v.size()) ? v[size_t(i + 1)] : 0.0;
                zeichen += '?';
                ++i;
            } else {
                zeichen += nachCp1252(QString(t[i]));
            }
            vor.push_back(d);
        }
        // n also indexes vor, so the loop above has to add one byte for each advance it stores.
        const int n = int(std::min<qsizetype>(zeichen.size(), 32767));
        QByteArray a;
        i16(a, k(grundlinie.y()));
        i16(a, k(grundlinie.x()));
        i16(a, n);
        // Without options no clipping rectangle follows, and the characters come next.
        u16(a, 0);
        a += zeichen.left(n);
        auffuellen(a, 2);
        double summe = 0.0;
        int vorher = 0;
        for (int i = 0; i < n; ++i) {
            summe += vor[size_t(i)];
            // Differences of the rounded running sum keep rounding errors from adding up: three
            // advances of 5.3 reach 42.4, 84.8 and 127.2 units and are written as 42, 43, 42,
            // while rounding each alone would lose a unit.
            i16(a, k(summe) - vorher);
            vorher = k(summe);
        }
        satzDaten(META_EXTTEXTOUT, a);
    }
    void bereichAnfang(const QRect& r) override {
        satz(META_SAVEDC, {});
        satz(META_INTERSECTCLIPRECT,
             {k(r.top() + r.height()), k(r.left() + r.width()), k(r.top()), k(r.left())});
    }
    void bereichEnde() override {
        // -1 restores the latest saved state, so nested areas close in reverse order.
        satz(META_RESTOREDC, {-1});
        // The context restored selects the objects of before again, whatever they were.
        stift_.gesetzt = pinsel_.gesetzt = schrift_.gesetzt = false;
        textfarbeGesetzt_ = false;
    }

private:
    // platz is the place in the object table, -1 before the first use; schluessel holds the bytes
    // of the creation record. After bereichEnde both remain and only gesetzt is cleared, so
    // waehlen can select the object again without creating it.
    struct Objekt {
        int platz = -1;
        bool gesetzt = false;
        QByteArray schluessel;
    };

    void satz(quint16 funktion, std::initializer_list<int> werte) {
        QByteArray a;
        for (int w : werte)
            i16(a, w);
        satzDaten(funktion, a);
    }
    void satzDaten(quint16 funktion, QByteArray a) {
        auffuellen(a, 2);
        // The 3 words are the size field (two) and the function (one): 4 bytes of data make a
        // record of 5 words.
        const qint64 worte = 3 + a.size() / 2;
        u32(daten_, quint32(worte));
        u16(daten_, funktion);
        daten_ += a;
        groessterSatz_ = std::max(groessterSatz_, worte);
    }
    // The object table takes a new object in its lowest free place.
    int platzNehmen() {
        for (size_t i = 0; i < plaetze_.size(); ++i)
            if (!plaetze_[i]) {
                plaetze_[i] = true;
                hoechsterPlatz_ = std::max(hoechsterPlatz_, int(i));
                return int(i);
            }
        return 0;
    }
    void waehlen(Objekt& o, quint16 erzeugen, const QByteArray& daten) {
        if (o.gesetzt && o.schluessel == daten) return;
        if (o.platz >= 0 && o.schluessel == daten) {
            satz(META_SELECTOBJECT, {o.platz});
            o.gesetzt = true;
            return;
        }
        // Create records carry no place number: the player takes the lowest free one, and plaetze_
        // has to follow it exactly. The new object is selected before the old one is deleted, as
        // an object in use must not be deleted. With pen 0 and brush 1, a new pen takes place 2
        // and then frees 0.
        const int alt = o.platz;
        satzDaten(erzeugen, daten);
        o.platz = platzNehmen();
        satz(META_SELECTOBJECT, {o.platz});
        if (alt >= 0) {
            satz(META_DELETEOBJECT, {alt});
            plaetze_[size_t(alt)] = false;
        }
        o.schluessel = daten;
        o.gesetzt = true;
    }
    void stift(Farbe farbe, bool sichtbar) {
        QByteArray a;
        // 5 is PS_NULL and 0 PS_SOLID. The width of kWmfFaktor is one page unit. An invisible pen
        // has colour 0, so its key stays the same.
        u16(a, sichtbar ? 0 : 5);
        i16(a, kWmfFaktor);
        i16(a, 0);
        u32(a, sichtbar ? farbe : 0);
        waehlen(stift_, META_CREATEPENINDIRECT, a);
    }
    void pinsel(Farbe farbe, bool sichtbar) {
        QByteArray a;
        u16(a, sichtbar ? 0 : 1);
        u32(a, sichtbar ? farbe : 0);
        u16(a, 0);
        waehlen(pinsel_, META_CREATEBRUSHINDIRECT, a);
    }
    void schrift(const QFont& f) {
        QByteArray a;
        // A negative height means the character height without internal leading. pixelSize() is -1
        // for a font set in points, hence the lower bound; 16 pixels give -128.
        i16(a, -k(std::max(1, f.pixelSize())));
        for (int i = 0; i < 3; ++i)
            i16(a, 0);
        i16(a, f.bold() ? 700 : 400);
        for (int b :
             {f.italic() ? 1 : 0, f.underline() ? 1 : 0, f.strikeOut() ? 1 : 0, 0, 0, 0, 0, 0})
            a.append(char(b));
        // 31 characters and the closing zero fill the 32 bytes a face name may take.
        a += nachCp1252(f.family().left(31));
        a.append('\0');
        auffuellen(a, 2);
        waehlen(schrift_, META_CREATEFONTINDIRECT, a);
    }

    QSize seite_;
    QByteArray daten_;
    qint64 groessterSatz_ = 3;
    // Three slots hold one place each, and a change needs one more for a moment, so at most four
    // of the eight are taken.
    std::array<bool, 8> plaetze_{};
    int hoechsterPlatz_ = -1;
    Objekt stift_, pinsel_, schrift_;
    Farbe textfarbe_ = 0;
    bool textfarbeGesetzt_ = false;
};

} // namespace

QByteArray WmfSchreiben(const Zeichnungsaufnahme& zeichnung) {
    Wmf wmf(zeichnung.groesse());
    wmf.anfangen();
    MetafileAbgehen(zeichnung, wmf);
    return wmf.fertig();
}

} // namespace kreidolin
