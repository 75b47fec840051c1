/*
 * Turns a recorded drawing into an enhanced metafile held in memory. MetafileAbgehen walks the
 * drawing and calls the Emf methods, each of which appends records to one byte buffer and so
 * raises the record count. The header goes in front at the very end, because it states the total
 * size and count. Pen, brush and font each occupy one fixed handle that is recreated when the
 * wanted look changes; cached flags and values avoid repeating a selection that is still in force.
 */
#include "worksheet/EmfSchreiber.h"

#include <cmath>

#include "core/modell/Runden.h"
#include "worksheet/Metafilebau.h"

namespace kreidolin {

namespace {

// Record types of MS-EMF.
enum : quint32 {
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_EOF = 14,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_MOVETOEX = 27,
    EMR_INTERSECTCLIPRECT = 30,
    EMR_SAVEDC = 33,
    EMR_RESTOREDC = 34,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_LINETO = 54,
    EMR_STRETCHDIBITS = 81,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTW = 84,
};
// The high bit marks a handle as a stock object, which needs no creation and no deletion.
constexpr quint32 kStock = 0x80000000;
constexpr quint32 NULL_BRUSH = 5, NULL_PEN = 8, SYSTEM_FONT = 13;
// Slots in the metafile's handle table; slot 0 is reserved by the format.
constexpr quint32 kStift = 1, kPinsel = 2, kSchrift = 3;

class Emf final : public Metafilebau {
public:
    explicit Emf(QSize seite) : seite_(seite) {}

    // Closes the record stream and returns header plus records. Call it once, after all drawing:
    // it appends to daten_ itself, so a second call would add another ending.
    QByteArray fertig() {
        // Stock objects are selected first so that none of the own handles is still in use when it
        // is deleted.
        satz(EMR_SELECTOBJECT, {kStock | NULL_PEN});
        satz(EMR_SELECTOBJECT, {kStock | NULL_BRUSH});
        satz(EMR_SELECTOBJECT, {kStock | SYSTEM_FONT});
        if (stiftErzeugt_) satz(EMR_DELETEOBJECT, {kStift});
        if (pinselErzeugt_) satz(EMR_DELETEOBJECT, {kPinsel});
        if (schriftErzeugt_) satz(EMR_DELETEOBJECT, {kSchrift});
        // No palette entries, their offset 16, and the record's own size repeated as its last
        // field: 8 + 3 * 4 = 20.
        satz(EMR_EOF, {0, 16, 20});
        QByteArray kopf;
        u32(kopf, EMR_HEADER);
        // Size of the header record with all its extension fields; the fields written below must
        // add up to exactly this.
        u32(kopf, 108);
        const int w = seite_.width(), h = seite_.height();
        for (int v : {0, 0, w - 1, h - 1}) // bounds, device pixels, inclusive
            i32(kopf, v);
        for (int v : {0, 0, w * 16 - 1, h * 16 - 1}) // frame in 0.01 mm: 16 per page unit
            i32(kopf, v);
        u32(kopf, 0x464D4520);
        u32(kopf, 0x10000);
        // Whole file in bytes, header included; the count in the next field adds 1 because saetze_
        // doesn't include the header.
        u32(kopf, quint32(108 + daten_.size()));
        u32(kopf, quint32(saetze_ + 1));
        u16(kopf, 4); // handles: the reserved 0 and pen, brush, font
        u16(kopf, 0);
        u32(kopf, 0);
        u32(kopf, 0);
        u32(kopf, 0);
        // The reference device: one pixel per page unit, 0.16 mm.
        i32(kopf, w);
        i32(kopf, h);
        // Millimetres here, micrometres in the last two fields: a width of 1000 units gives 160
        // and 160000.
        i32(kopf, runden(w * 0.16));
        i32(kopf, runden(h * 0.16));
        u32(kopf, 0);
        u32(kopf, 0);
        u32(kopf, 0);
        i32(kopf, w * 160);
        i32(kopf, h * 160);
        return kopf + daten_;
    }

    void anfangen() {
        // MM_TEXT, one logical unit per device pixel with y downwards; the next record makes the
        // text background transparent.
        satz(EMR_SETMAPMODE, {1});
        satz(EMR_SETBKMODE, {1});
        satz(EMR_SETTEXTALIGN, {24}); // TA_BASELINE | TA_LEFT
    }

    void linie(QPoint a, QPoint b, Farbe farbe) override {
        stift(farbe, true);
        // EMR_LINETO leaves out its end point, so the helper supplies the end to write instead of
        // b.
        const QPoint ende = LinienendeMitEndpunkt(a, b);
        satz(EMR_MOVETOEX, {quint32(a.x()), quint32(a.y())});
        satz(EMR_LINETO, {quint32(ende.x()), quint32(ende.y())});
    }
    void flaeche(const QRect& r, Farbe farbe) override {
        stift(0, false);
        pinsel(farbe, true);
        // The right and bottom edges are exclusive, and without a visible pen the fill loses one
        // more pixel there, hence the + 1. Left 10 and width 5 give right 16, which fills columns
        // 10 to 14.
        rechteck(EMR_RECTANGLE, r.left(), r.top(), r.left() + r.width() + 1,
                 r.top() + r.height() + 1);
    }
    void rahmen(const QRect& r, Farbe farbe) override {
        stift(farbe, true);
        pinsel(0, false);
        // The visible pen draws the outline inside the exclusive edges, so no extra pixel is
        // added: left 10 and width 5 give right 15 and an outline from column 10 to 14.
        rechteck(EMR_RECTANGLE, r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    }
    void polygon(const QPolygonF& p, Farbe farbe) override {
        stift(0, false);
        pinsel(farbe, true);
        QByteArray a;
        // The bounds field has to enclose the points, so the fractional rectangle is widened to
        // whole units.
        const QRect g = p.boundingRect().toAlignedRect();
        for (int v : {g.left(), g.top(), g.right(), g.bottom()})
            i32(a, v);
        u32(a, quint32(p.size()));
        for (const QPointF& q : p) {
            i32(a, runden(q.x()));
            i32(a, runden(q.y()));
        }
        satzDaten(EMR_POLYGON, a);
    }
    void ellipse(const QRectF& r, Farbe farbe) override {
        stift(0, false);
        pinsel(farbe, true);
        const QRect g = r.toAlignedRect();
        rechteck(EMR_ELLIPSE, g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
    }
    void bild(const QRect& ziel, const QImage& bild, bool und) override {
        const QByteArray kopf = DibKopf(bild), zeilen = DibZeilen(bild);
        QByteArray a;
        for (int v : {ziel.left(), ziel.top(), ziel.right(), ziel.bottom()})
            i32(a, v);
        for (int v : {ziel.left(), ziel.top(), 0, 0, bild.width(), bild.height()})
            i32(a, v);
        // Offsets count from the start of the record: 8 bytes of type and size plus 72 of fixed
        // fields make 80, where the bitmap header starts; the pixel rows follow directly.
        u32(a, 80);
        u32(a, quint32(kopf.size()));
        u32(a, quint32(80 + kopf.size()));
        u32(a, quint32(zeilen.size()));
        u32(a, 0);                               // DIB_RGB_COLORS
        // With SRCAND, white source pixels leave the page as it is and black ones turn it black.
        u32(a, und ? 0x008800C6u : 0x00CC0020u); // SRCAND : SRCCOPY
        i32(a, ziel.width());
        i32(a, ziel.height());
        satzDaten(EMR_STRETCHDIBITS, a + kopf + zeilen);
    }
    void text(const QFont& f, QPointF grundlinie, const QString& t, Farbe farbe,
              const std::vector<double>& v) override {
        schrift(f);
        // The flag is needed besides the colour, since textfarbe_ starts as 0, which is also a
        // valid colour.
        if (farbe != textfarbe_ || !textfarbeGesetzt_) {
            satz(EMR_SETTEXTCOLOR, {farbe});
            textfarbe_ = farbe;
            textfarbeGesetzt_ = true;
        }
        const int x = runden(grundlinie.x()), y = runden(grundlinie.y());
        const int n = int(t.size());
        QByteArray a;
        for (int w : {0, 0, -1, -1})
            i32(a, w);
        u32(a, 1); // GM_COMPATIBLE
        u32(a, 0); // scales unused in compatible mode
        u32(a, 0);
        // Start of the characters: 8 bytes of type and size, 16 of bounds, 12 of mode and scales,
        // 40 of text fields.
        const int zeichenAb = 76;
        // The advances start at the next multiple of 4 after the characters. With n = 3, 6 bytes
        // round up to 8, so they begin at 84, matching the padding by auffuellen below.
        const int dxAb = zeichenAb + (n * 2 + 3) / 4 * 4;
        i32(a, x);
        i32(a, y);
        u32(a, quint32(n));
        u32(a, zeichenAb);
        u32(a, 0);
        for (int w : {0, 0, -1, -1})
            i32(a, w);
        u32(a, quint32(dxAb));
        for (QChar c : t)
            u16(a, c.unicode());
        auffuellen(a, 4);
        double summe = 0.0;
        int vorher = 0;
        // Rounds the running total instead of each advance, so errors don't pile up: 5.4 three
        // times gives 5, 6, 5, in total 16, where single rounding would give 15. The format
        // expects one advance per UTF-16 unit, so v must hold n entries.
        for (double d : v) {
            summe += d;
            i32(a, runden(summe) - vorher);
            vorher = runden(summe);
        }
        satzDaten(EMR_EXTTEXTOUTW, a);
    }
    void bereichAnfang(const QRect& r) override {
        satz(EMR_SAVEDC, {});
        rechteck(EMR_INTERSECTCLIPRECT, r.left(), r.top(), r.left() + r.width(),
                 r.top() + r.height());
    }
    void bereichEnde() override {
        // -1 restores the most recently saved state, so each call must pair with a bereichAnfang.
        satz(EMR_RESTOREDC, {quint32(-1)});
        // Restoring the context brings back the objects selected before: they are unknown now.
        stiftGesetzt_ = pinselGesetzt_ = false;
        // The flags for created objects stay set, because restoring deletes no handle and the slot
        // must still be freed before reuse.
        schriftSchluessel_.clear();
        textfarbeGesetzt_ = false;
    }

private:
    void satz(quint32 typ, std::initializer_list<quint32> werte) {
        QByteArray a;
        for (quint32 w : werte)
            u32(a, w);
        satzDaten(typ, a);
    }
    void satzDaten(quint32 typ, QByteArray a) {
        auffuellen(a, 4);
        u32(daten_, typ);
        // The stated size includes the type and size fields themselves and the padding: a record
        // with one value has 12 bytes.
        u32(daten_, quint32(8 + a.size()));
        daten_ += a;
        ++saetze_;
    }
    void rechteck(quint32 typ, int l, int t, int r, int b) {
        QByteArray a;
        for (int v : {l, t, r, b})
            i32(a, v);
        satzDaten(typ, a);
    }
    void stift(Farbe farbe, bool sichtbar) {
        // For an invisible pen the colour doesn't matter, so a differing one causes no new record.
        if (stiftGesetzt_ && sichtbar == stiftSichtbar_ && (!sichtbar || farbe == stiftFarbe_))
            return;
        // The old pen must be deselected before it is deleted, and deleted before its slot takes
        // the new one.
        satz(EMR_SELECTOBJECT, {kStock | NULL_PEN});
        if (stiftErzeugt_) satz(EMR_DELETEOBJECT, {kStift});
        // Style 0 is a solid line, 5 is no line; the width is 1.
        satz(EMR_CREATEPEN, {kStift, sichtbar ? 0u : 5u, 1, 0, farbe});
        satz(EMR_SELECTOBJECT, {kStift});
        stiftErzeugt_ = stiftGesetzt_ = true;
        stiftSichtbar_ = sichtbar;
        stiftFarbe_ = farbe;
    }
    void pinsel(Farbe farbe, bool sichtbar) {
        if (pinselGesetzt_ && sichtbar == pinselSichtbar_ && (!sichtbar || farbe == pinselFarbe_))
            return;
        satz(EMR_SELECTOBJECT, {kStock | NULL_BRUSH});
        if (pinselErzeugt_) satz(EMR_DELETEOBJECT, {kPinsel});
        // Style 0 fills solidly, 1 leaves the interior empty.
        satz(EMR_CREATEBRUSHINDIRECT, {kPinsel, sichtbar ? 0u : 1u, farbe, 0});
        satz(EMR_SELECTOBJECT, {kPinsel});
        pinselErzeugt_ = pinselGesetzt_ = true;
        pinselSichtbar_ = sichtbar;
        pinselFarbe_ = farbe;
    }
    void schrift(const QFont& f) {
        const QString schluessel = f.key();
        if (schluessel == schriftSchluessel_) return;
        satz(EMR_SELECTOBJECT, {kStock | SYSTEM_FONT});
        if (schriftErzeugt_) satz(EMR_DELETEOBJECT, {kSchrift});
        QByteArray a;
        u32(a, kSchrift);
        // A negative height asks for the character height without internal leading. A font sized
        // in points reports a pixel size of -1, which max turns into 1.
        i32(a, -std::max(1, f.pixelSize()));
        // Width, escapement and orientation: natural width and no rotation.
        for (int i = 0; i < 3; ++i)
            i32(a, 0);
        i32(a, f.bold() ? 700 : 400);
        for (int b :
             {f.italic() ? 1 : 0, f.underline() ? 1 : 0, f.strikeOut() ? 1 : 0, 1, 0, 0, 0, 0})
            a.append(char(b));
        // The name field has 32 units; taking at most 31 keeps a terminating zero.
        const QString name = f.family().left(31);
        for (int i = 0; i < 32; ++i)
            u16(a, i < name.size() ? name[i].unicode() : 0);
        satzDaten(EMR_EXTCREATEFONTINDIRECTW, a);
        satz(EMR_SELECTOBJECT, {kSchrift});
        schriftErzeugt_ = true;
        schriftSchluessel_ = schluessel;
    }

    QSize seite_;
    QByteArray daten_;
    int saetze_ = 0;
    // "Erzeugt" says that the handle exists, "Gesetzt" that the selected object is known to match
    // the cached values; only the latter is lost in bereichEnde.
    bool stiftErzeugt_ = false, stiftGesetzt_ = false, stiftSichtbar_ = false;
    Farbe stiftFarbe_ = 0;
    bool pinselErzeugt_ = false, pinselGesetzt_ = false, pinselSichtbar_ = false;
    Farbe pinselFarbe_ = 0;
    bool schriftErzeugt_ = false;
    QString schriftSchluessel_;
    Farbe textfarbe_ = 0;
    bool textfarbeGesetzt_ = false;
};

} // namespace

QByteArray EmfSchreiben(const Zeichnungsaufnahme& zeichnung) {
    Emf emf(zeichnung.groesse());
    emf.anfangen();
    MetafileAbgehen(zeichnung, emf);
    return emf.fertig();
}

} // namespace kreidolin
