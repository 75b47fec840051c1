/*
 * Draws one object of a document onto a page surface and records where it landed. Hidden objects
 * are ruled out first; then points and navigation buttons take their own short paths, while a card
 * gets its line, its placement and its size before a cover, a worksheet box or its own content is
 * drawn. Positions are stored as fractions of the page, and most sizes scale with the page width
 * over 870. Drawing also changes the object: the outline and, for cards, the placement in use are
 * written back into it.
 */
#include "view/szene/Objektzeichnen.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "core/modell/DeckStatus.h"
#include "core/modell/ObjektTypen.h"
#include "core/modell/Runden.h"
#include "core/zeichnen/Beschriftung.h"
#include "core/zeichnen/Bildoperationen.h"
#include "core/zeichnen/Textfluss.h"
#include "core/zeichnen/Textzeichnen.h"
#include "core/zeichnen/Zusatzschriften.h"

namespace kreidolin {

namespace {

// Colours keep red in the lowest byte: 0x0000FF is the red of the cross.
constexpr Farbe kDeckFarbe = 0xFFE4CA;
constexpr Farbe kDeckRahmen = 0xBB7D46;
constexpr Farbe kGrauDeck = 0xC0C0C0;
constexpr Farbe kHaekchenFarbe = 0x00C400;
constexpr Farbe kKreuzFarbe = 0x0000FF;
constexpr Farbe kPunktInUebungGrau = 0xC0C0C0;

bool gehoertZurAktuellenFrage(const Dokument& dok, const ObjDataTyp& o) {
    return o.FrageNummer == dok.AktFrageNummer;
}

bool istLueckentextFeld(const Dokument& dok, const ObjDataTyp& o) {
    return o.Typ == typ::Lueckenfeld && dok.Header.DokTyp == dok::Lueckentext;
}

// Scales each colour byte to 70 % and puts it back in its place, so the byte order does not
// matter; 0xC0 (192) becomes 134.
Farbe abgedunkelt(Farbe f) {
    auto k = [](Farbe c) { return Farbe(std::clamp(runden(c * 0.7), 0, 255)); };
    return k(f & 0xFF) | (k((f >> 8) & 0xFF) << 8) | (k((f >> 16) & 0xFF) << 16);
}

QPolygonF ellipsenPolygon(QPointF mitte, double rx, double ry) {
    const double groesser = std::max(rx, ry);
    // The corner count grows with the larger radius, is a multiple of 4 and at least 24: a radius
    // of 100 gives 4 x 10 = 40 corners.
    const int ecken = std::max(24, 4 * runden(0.4 * groesser / 4.0));
    QPolygonF p;
    p.reserve(ecken);
    auto ecke = [ecken](int i) {
        const double w = 2.0 * M_PI * i / ecken;
        return QPointF(std::cos(w), std::sin(w));
    };
    // The corners of the unit circle of the usual badge sizes are computed once.
    constexpr int kGemerkteEcken = 256;
    // Very large ellipses bypass the cache, which therefore holds no circle of more than 256
    // corners.
    if (ecken > kGemerkteEcken) {
        for (int i = 0; i < ecken; ++i)
            p << mitte + QPointF(rx * ecke(i).x(), ry * ecke(i).y());
        return p;
    }
    // One cache per thread, so no lock is needed. The loop below fills a circle on its first use
    // and finds nothing to do afterwards.
    thread_local std::map<int, std::vector<QPointF>> kreise;
    std::vector<QPointF>& kreis = kreise[ecken];
    for (int i = int(kreis.size()); i < ecken; ++i)
        kreis.push_back(ecke(i));
    for (const QPointF& e : kreis)
        p << QPointF(mitte.x() + rx * e.x(), mitte.y() + ry * e.y());
    return p;
}

// The ring between two polygons of the same orientation, as one polygon: the inner one runs
// backwards, so with winding fill its inside has no coverage.
QPolygonF ring(const QPolygonF& aussen, const QPolygonF& innen) {
    // Both polygons must have corners. The seam from the outer to the inner start point is walked
    // once in each direction, so it encloses no area of its own.
    QPolygonF r = aussen;
    r << aussen.first() << innen.first();
    for (qsizetype i = innen.size() - 1; i >= 0; --i)
        r << innen[i];
    r << aussen.first();
    return r;
}

// Filled ellipse with an outline one pixel wide. Rim and fill cover different pixels, so a
// translucent point shows its fill colour and only the rim is darker.
void ellipseZeichnen(Zeichenflaeche& ziel, const QRectF& r, Farbe fuellung, Farbe rand, int alpha) {
    // The drawing goes to a piece of the surface whose origin is o, so page coordinates have o
    // subtracted before use. The extra pixel on each side leaves room for the rim.
    ziel.imBereich(r.toAlignedRect().adjusted(-1, -1, 1, 1), [&](Zeichenflaeche& stueck, QPoint o) {
        const QPointF m = r.center() - o;
        const QPolygonF aussen = ellipsenPolygon(m, r.width() / 2.0, r.height() / 2.0);
        // The inner radius is held at 0: an ellipse one pixel wide would otherwise get 0.5 - 1 =
        // -0.5 and turn inside out.
        const QPolygonF innen = ellipsenPolygon(m, std::max(0.0, r.width() / 2.0 - 1.0),
                                                std::max(0.0, r.height() / 2.0 - 1.0));
        stueck.polygonFuellen(ring(aussen, innen), rand, alpha);
        stueck.polygonFuellen(innen, fuellung, alpha);
    });
}

Schriftwahl arialFett(int hoehe, Farbe farbe) {
    Schriftwahl s;
    s.name = QStringLiteral("Arial");
    // Callers scale the height by the page width, which can round to 0 on a tiny page.
    s.zeichenhoehe = std::max(1, hoehe);
    s.stil = stil::Fett;
    s.farbe = farbe;
    return s;
}

// Draws the text centred on the point (horizontally and vertically).
void textMittig(Zeichenflaeche& ziel, const Schriftwahl& s, QPointF mitte, const QString& text) {
    const Textzeile zeile = TextzeileMessen(s, text);
    const QSize g = zeile.groesse();
    // Only y is moved by half the text size; x stays the centre because the text is drawn with
    // centred alignment.
    const QPoint punkt(runden(mitte.x()), runden(mitte.y() - g.height() / 2.0));
    const QRect bereich(punkt.x() - g.width() / 2 - 4, punkt.y() - 2, g.width() + 8,
                        g.height() + 4);
    ziel.imBereich(bereich, [&](Zeichenflaeche& stueck, QPoint o) {
        stueck.text(zeile, s.farbe, punkt - o, text, Textausrichtung::Zentriert);
    });
}

// `ohneMitte`: a worksheet's cross-connection query keeps only the two stubs of its line.
void verbindungslinie(Zeichenflaeche& ziel, const ObjDataTyp& o, QPoint start, QPoint ende,
                      bool ohneMitte = false) {
    // A thickness d is built from d x d thin lines shifted against each other: 3 gives the shifts
    // -1, 0, 1 and 2 gives -1, 0.
    const int d = std::clamp(o.LinieDicke, 1, 5);
    const int ab = -(d / 2);
    QList<QPoint> punkte;
    if (o.Sline == 5 && o.Typ >= typ::KreuzFixText && o.Typ <= typ::KreuzAbfrageBild) {
        // A cross connection leaves and enters horizontally with stubs of 50 pixels, whatever the
        // page size. From x 100 to x 400 the bends lie at 150 and 350; the sign turns the stubs
        // round when the end lies to the left.
        const int richtung = ende.x() >= start.x() ? 1 : -1;
        punkte = {start, QPoint(start.x() + richtung * 50, start.y()),
                  QPoint(ende.x() - richtung * 50, ende.y()), ende};
    } else {
        punkte = {start, ende};
    }
    // Segment 1 is the slanted middle part of a bent line. A straight line has only segment 0, so
    // ohneMitte changes nothing there.
    for (int i = 0; i < d; ++i)
        for (int j = 0; j < d; ++j)
            for (int k = 0; k + 1 < punkte.size(); ++k)
                if (!(ohneMitte && k == 1))
                    ziel.linie(punkte[k] + QPoint(ab + i, ab + j),
                               punkte[k + 1] + QPoint(ab + i, ab + j), o.LinieFarbe);
}

// What a worksheet mode draws of an object's card.
enum class Blattteil { Nichts, Kasten, Statisch };

bool einer(int t, std::initializer_list<int> typen) {
    return std::find(typen.begin(), typen.end(), t) != typen.end();
}

// The worksheet mode m is used as two bits: 1 draws the boxes and the given cards, 2 the answers,
// 3 both.
bool blattKasten(int t, int m) {
    return (m & 1) && einer(t, {0, 3, 6, 10, 32, 34});
}
bool blattAntwort(int t, int m) {
    return (m & 2) && einer(t, {0, 3, 6, 10, 24, 32, 34});
}
// Cluster query cards (41, 43) count as answers and need bit 2, while cross-connection cards,
// queries included, come with bit 1.
bool blattStatisch(int t, int m) {
    return ((m & 1) && einer(t, {1, 7, 8, 31, 33, 40, 42, 50, 51, 52, 53})) ||
           ((m & 2) && einer(t, {41, 43}));
}
// Cross-connection lines are drawn in every worksheet mode, even in mode 2 where their cards are
// left out. An ordinary line needs bit 1 and an object that shows something in this mode.
bool blattLinie(const ObjDataTyp& o, int m) {
    if (o.Sline == 5 && o.Typ >= typ::KreuzFixText && o.Typ <= typ::KreuzAbfrageBild) return true;
    return o.Sline == 1 && (m & 1) &&
           (blattKasten(o.Typ, m) || blattAntwort(o.Typ, m) || blattStatisch(o.Typ, m));
}

// The white answer box with its two-pixel frame, widened for the worksheet's box size.
void antwortKasten(Zeichenflaeche& ziel, const ObjDataTyp& o, QRect karte, int kaestchen) {
    const int bb = ziel.breite(), bh = ziel.hoehe();
    // Each step of kaestchen away from 5 changes the width by 10 % of the card. With 7 and a card
    // 200 wide, d is 20: a card right of its anchor grows 40 to the right, one above or below it
    // 20 on both sides. The side facing the anchor stays put, and values under 5 make the box
    // narrower.
    const int d = runden((kaestchen - 5) * karte.width() * 0.05);
    int l = karte.left(), r = karte.left() + karte.width();
    int t = karte.top(), u = karte.top() + karte.height();
    switch (o.KAusrAkt) {
    case kausr::Rechts:
        r += 2 * d;
        break;
    case kausr::Links:
        l -= 2 * d;
        break;
    case kausr::Oben:
    case kausr::Unten:
        l -= d;
        r += d;
        break;
    default:
        break;
    }
    // Padding of 1 % of the page width and 10 % of the card height, then kept inside the page: at
    // 1000 pixels the box stays between x 5 and 995.
    const int rx = runden(bb * 0.01), ry = runden(karte.height() * 0.1);
    l = std::max(l - rx, runden(bb * 0.005));
    r = std::min(r + rx, runden(bb * 0.995));
    t = std::max(t - ry, runden(bh * 0.005));
    u = std::min(u + ry, runden(bh * 0.995));
    // r and u lie one past the box, whereas the corners of a QRect belong to it.
    const QRect kasten(QPoint(l, t), QPoint(r - 1, u - 1));
    // The second pass lies one pixel further in, which makes the frame two pixels thick.
    for (const QRect& k : {kasten, kasten.adjusted(1, 1, -1, -1)}) {
        ziel.rechteckGefuellt(k, 0xFFFFFF);
        ziel.rechteckRahmen(k, 0x000000);
    }
}

// Returns the mark and sets the font it must be drawn with; the two belong together, because the
// codes 0xFC and 0xFB mean other characters in an ordinary font.
QString wingdingsOderZeichen(bool richtig, QString& schrift) {
    // The free Wingdings holds the check mark but not the cross.
    if (WingdingsHatZeichen(richtig ? 0xFC : 0xFB)) {
        schrift = QStringLiteral("Wingdings");
        return QString(QChar(richtig ? 0xFC : 0xFB));
    }
    schrift = QStringLiteral("DejaVu Sans");
    return QString(QChar(richtig ? 0x2714 : 0x2718));
}

void uebungsmarke(Zeichenflaeche& ziel, const QRect& karte, bool richtig) {
    Schriftwahl s;
    s.zeichenhoehe = 32;
    s.farbe = richtig ? kHaekchenFarbe : kKreuzFarbe;
    const QString text = wingdingsOderZeichen(richtig, s.name);
    // The mark hangs slightly over the card's top left corner, and its height of 32 pixels does
    // not scale with the page.
    const QPoint punkt = karte.topLeft() + QPoint(2, -4);
    const Textzeile zeile = TextzeileMessen(s, text);
    ziel.imBereich(
        QRect(punkt, zeile.groesse()).adjusted(-4, -2, 4, 2),
        [&](Zeichenflaeche& stueck, QPoint o) { stueck.text(zeile, s.farbe, punkt - o, text); });
}

// Paints from back to front: card, "?", number badge, then the mark of a judged answer, so that
// the badge hides the "?" and the mark stays on top.
void abdeckungZeichnen(const Dokument& dok, const Szene& szene, Zeichenflaeche& ziel,
                       const ObjDataTyp& o, const QRect& karte, double s) {
    ziel.rechteckGefuellt(karte,
                          o.DeckStatus == DeckStatus::OhneRueckmeldung ? kGrauDeck : kDeckFarbe);
    ziel.rechteckRahmen(karte, kDeckRahmen);

    Schriftwahl frage;
    frage.name = QStringLiteral("Arial");
    frage.farbe = 0x000000;
    frage.zeichenhoehe = runden(22.0 * s);
    // The text of a gap text may have been shrunk to fit the page; its "?" shrinks by the same
    // number of pixels.
    if (istLueckentextFeld(dok, o)) frage.zeichenhoehe -= szene.Layout.lueckentextSchrumpfung;
    // Steps down until a capital letter fits the card's height. On a card too low for any size
    // this ends at 0, and no "?" is drawn.
    while (frage.zeichenhoehe > 0 &&
           TextMessen(frage, QStringLiteral("X")).height() > karte.height())
        --frage.zeichenhoehe;
    if (frage.zeichenhoehe > 0 && karte.height() > 0)
        textMittig(ziel, frage, QRectF(karte).center(), QStringLiteral("?"));

    // The numbers 0 and -1 get no badge and leave the "?" visible.
    if (o.Nummer >= 1 && karte.height() > 0) {
        const int voll = std::max(1, runden(30.0 * s));
        // A low card gets a smaller badge with digits to match: at s = 1 a card 15 high has d = 15
        // instead of 30, and digits of 20 x 15 / 30 = 10.
        const int d = std::max(1, std::min(voll, karte.height()));
        QRect kreis(0, 0, d, d);
        kreis.moveCenter(karte.center());
        // Pushed inside the card where the card is wide enough.
        if (kreis.right() > karte.right()) kreis.moveRight(karte.right());
        // Checked after the right edge, so on a card narrower than the badge the left edges line
        // up and the badge sticks out at the right.
        if (kreis.left() < karte.left()) kreis.moveLeft(karte.left());
        ellipseZeichnen(ziel, QRectF(kreis).adjusted(0, 0, 1, 1), kDeckRahmen, 0xFFFFFF, 255);
        const Schriftwahl zahl = arialFett(runden(20.0 * s * d / voll), 0xFFFFFF);
        textMittig(ziel, zahl, QRectF(kreis).adjusted(0, 0, 1, 1).center(),
                   NummerText(o.Nummer, dok.Header.NumArt));
    }
    if (o.DeckStatus == DeckStatus::GruenesHaekchen) uebungsmarke(ziel, karte, true);
    if (o.DeckStatus == DeckStatus::RotesKreuz) uebungsmarke(ziel, karte, false);
}

// The gap between a card and its anchor. A gap field's anchor lies 4 pixels below its line's
// text and the card is 4 pixels taller than the text: 2 pixels put the answer on the line.
int kartenAbstand(const ObjDataTyp& o, double s) {
    return o.Typ == typ::Lueckenfeld ? 2 : runden(7.0 * s);
}

// The generated texts of question documents, laid out inside the page's inner margins.
bool istFragentext(int t) {
    return t == typ::EinzelAntwort || t == typ::EinzelFrage || t == typ::FrageBeschriftung ||
           t == typ::MCFrageText || t == typ::MCAntwortText;
}

// The width a card without a fixed width wraps its caption in: the room from where the card
// stands to the page edge on its side, or to the inner margins for the texts of question pages.
int Umbruchbreite(const ObjDataTyp& o, QPoint anker, int abstand, const HeaderDataTyp& kopf,
                  int bildbreite) {
    const bool innen = istFragentext(o.Typ);
    const int links = innen ? runden(bildbreite * kopf.EinrueckRand.links) : 0;
    const int rechts =
        innen ? bildbreite - runden(bildbreite * kopf.EinrueckRand.rechts) : bildbreite;
    // On a page 870 wide with an anchor at x 600 and a gap of 7, a card to the right has 870 - 607
    // = 263 pixels, and a centred one twice the smaller side, 2 x 270 = 540.
    int raum = 0;
    switch (o.KAusrAkt) {
    case kausr::Rechts:
        raum = rechts - (anker.x() + abstand);
        break;
    case kausr::Links:
        raum = anker.x() - abstand - links;
        break;
    default: // centred on the anchor
        raum = 2 * std::min(anker.x() - links, rechts - anker.x());
        break;
    }
    // An anchor at or beyond the edge still gets a card of the least width.
    return std::max(raum, std::max(1, runden(30.0 * bildbreite / 870.0)));
}

// Stores the outline as fractions of the page along with its top left pixel. The right and bottom
// edges are computed from the size because QRect::right() and bottom() lie one pixel short of
// them; the lower bound of 1 avoids dividing by zero.
void umrissMerken(ObjDataTyp& o, const QRect& r, const QSize& bild) {
    const double w = std::max(1, bild.width());
    const double h = std::max(1, bild.height());
    o.Umriss = DRechteck{r.left() / w, r.top() / h, (r.left() + r.width()) / w,
                         (r.top() + r.height()) / h};
    o.UmrissPixelX = r.left();
    o.UmrissPixelY = r.top();
}

// Draws a point as a circle 30 units across, or as a wider ellipse for a long or two-line caption,
// and returns the pixels it covers.
QRect punktZeichnen(const Dokument& dok, const Szene& szene, Zeichenflaeche& ziel, ObjDataTyp& o,
                    double s) {
    const QPointF mitte(o.Kx * ziel.breite(), o.Ky * ziel.hoehe());
    const int d = std::max(1, runden(30.0 * s));
    const bool zweiZeilen = !o.PktCap2.isEmpty();
    const int hoehe = runden((zweiZeilen ? 10.0 : 12.0) * s);
    const Schriftwahl titel = arialFett(hoehe, o.Farbe);
    int breite = d;
    // Captions of up to four characters keep the circle without being measured.
    if (o.PktCap.size() >= 5 || zweiZeilen) {
        int textbreite = TextMessen(titel, o.PktCap).width();
        if (zweiZeilen) textbreite = std::max(textbreite, TextMessen(titel, o.PktCap2).width());
        breite = std::max(d, textbreite + runden(12.0 * s));
    }
    const QRectF r(mitte.x() - breite / 2.0, mitte.y() - d / 2.0, breite, d);
    // While an exercise runs, a point that takes no part in it turns grey.
    const Farbe fuellung =
        szene.uebungLaeuft() && o.PunktInUebung == 0 ? kPunktInUebungGrau : o.HFarbe;
    ellipseZeichnen(ziel, r, fuellung, abgedunkelt(fuellung), MasterAlpha(o.HDeck));
    if (zweiZeilen) {
        // The two lines sit 0.475 of a line height above and below the centre: at a height of 20
        // that is 9.5 each way, so they are 19 apart.
        const double versatz = 0.475 * TextMessen(titel, QStringLiteral("X")).height();
        textMittig(ziel, titel, mitte - QPointF(0, versatz), o.PktCap);
        textMittig(ziel, titel, mitte + QPointF(0, versatz), o.PktCap2);
    } else {
        textMittig(ziel, titel, mitte, o.PktCap);
    }
    (void)dok;
    return r.toAlignedRect();
}

// The type picks the label by its distance from NaviZurueck, so the caller must have checked that
// it lies between NaviZurueck and NaviZufall; the order of the labels must match the order of the
// types.
QRect knopfZeichnen(const Dokument& dok, Zeichenflaeche& ziel, ObjDataTyp& o, double s) {
    static const char* const beschriftung[] = {"<", ">", "|<", ">|", "?"};
    const QPointF mitte(o.Kx * ziel.breite(), o.Ky * ziel.hoehe());
    const int d = std::max(1, runden(30.0 * s));
    const QRectF r(mitte.x() - d / 2.0, mitte.y() - d / 2.0, d, d);
    const Farbe fuellung = dok.Header.FragBtnHtgdCol;
    ellipseZeichnen(ziel, r, fuellung, abgedunkelt(fuellung), 255);
    textMittig(ziel, arialFett(runden(16.0 * s), dok.Header.FragBtnTextCol), mitte,
               QString::fromLatin1(beschriftung[o.Typ - typ::NaviZurueck]));
    return r.toAlignedRect();
}

} // namespace

// Picks the side from the direction in which the card point (Kx, Ky) lies from the start point
// (Sx, Sy). Dividing dy by width over height brings both distances to the same unit: on a page
// twice as wide as high, dx 0.1 and dy 0.15 compare as 0.1 and 0.075, which gives right, not
// below. Ties go sideways, and coinciding points give right.
int AutomatischePlatzierung(const ObjDataTyp& o, double seitenverhaeltnis) {
    const double dx = o.Kx - o.Sx;
    const double dy = (o.Ky - o.Sy) / (seitenverhaeltnis > 0.0 ? seitenverhaeltnis : 1.0);
    if (std::abs(dy) > std::abs(dx)) return dy < 0 ? kausr::Oben : kausr::Unten;
    return dx >= 0 ? kausr::Rechts : kausr::Links;
}

QString NummerText(int nummer, int numArt) {
    if (nummer < 1) return QStringLiteral("?");
    if (numArt == 1) {
        // Letters repeat after 26 with one more apostrophe per round: 1 is A, 26 is Z, 27 is A'
        // and 53 is A''.
        QString t(QChar(u'A' + (nummer - 1) % 26));
        t += QString((nummer - 1) / 26, QChar(u'\''));
        return t;
    }
    return QString::number(nummer);
}

// A query field is covered by its status alone. The answers of question documents are covered only
// for the current question and outside a run.
bool WirdAbgedeckt(const Dokument& dok, const Szene& szene, const ObjDataTyp& o) {
    if (istAbfrageTyp(o.Typ)) return IstVerdeckterZustand(o.DeckStatus);
    if (o.Typ == typ::EinzelAntwort || o.Typ == typ::MCAntwortBox)
        return o.DeckStatus == DeckStatus::Verdeckt && gehoertZurAktuellenFrage(dok, o) &&
               !szene.uebungLaeuft();
    return false;
}

// The type table decides whether a card shows always, with its question, or with its question
// outside a run; other kinds have none.
bool HatKarte(const Dokument& dok, const Szene& szene, const ObjDataTyp& o) {
    switch (Typmerkmale(o.Typ).karte) {
    case kartenart::Immer:
        return true;
    case kartenart::FrageAusserImLauf:
        return gehoertZurAktuellenFrage(dok, o) && !szene.uebungLaeuft();
    case kartenart::Frage:
        return gehoertZurAktuellenFrage(dok, o);
    default:
        return false;
    }
}

// Returns the pixels of the card, point or button, without its line or worksheet frame; an empty
// rectangle means none was drawn. In that case the stored outline keeps its earlier value.
QRect ObjektZeichnen(Dokument& dok, const Szene& szene, Zeichenflaeche& ziel, int index,
                     const ObjektZeichenOptionen& optionen) {
    if (index < 0 || index >= int(dok.Objekte.size()) || ziel.leer()) return {};
    ObjDataTyp& o = dok.Objekte[size_t(index)];
    if (!EbeneSichtbar(o, szene.AnsichtModus, szene.Ebenen)) return {};
    if (szene.uebungLaeuft() && istUebungsPunktTyp(o.Typ) && o.Ebene == ebene::Infopunkte &&
        o.PunktInUebung == 0)
        return {};

    const int bb = ziel.breite();
    const int bh = ziel.hoehe();
    // All scaled sizes are given for a page 870 pixels wide; at 1740 pixels s is 2.
    const double s = bb / 870.0;
    // Worksheets have no points and no buttons.
    if (optionen.blattmodus >= 1 && optionen.blattmodus <= 3 &&
        (istPunktTyp(o.Typ) || (o.Typ >= typ::NaviZurueck && o.Typ <= typ::NaviZufall)))
        return {};

    if (istPunktTyp(o.Typ)) {
        const QRect r = punktZeichnen(dok, szene, ziel, o, s);
        umrissMerken(o, r, ziel.groesse());
        return r;
    }
    if (o.Typ >= typ::NaviZurueck && o.Typ <= typ::NaviZufall) {
        if (szene.uebungLaeuft()) return {};
        const QRect r = knopfZeichnen(dok, ziel, o, s);
        umrissMerken(o, r, ziel.groesse());
        return r;
    }
    const int m = optionen.blattmodus;
    const bool blatt = m >= 1 && m <= 3;
    // Worksheets skip HatKarte: there the type lists above decide, independent of the current
    // question.
    if (blatt) {
        if (istPunktTyp(o.Typ) || o.Ebene == ebene::Infopunkte) return {};
    } else if (!HatKarte(dok, szene, o)) {
        return {};
    }

    const QPoint anker(runden(o.Kx * bb), runden(o.Ky * bh));
    const QPoint start(runden(o.Sx * bb), runden(o.Sy * bh));
    if (blatt) {
        const bool kreuz =
            o.Sline == 5 && o.Typ >= typ::KreuzFixText && o.Typ <= typ::KreuzAbfrageBild;
        const bool abfrage = o.Typ == typ::KreuzAbfrageText || o.Typ == typ::KreuzAbfrageBild;
        // The line comes before the card, so the card covers its end. Mode 1 drops the middle of a
        // query's cross connection, which would give away the answer.
        if (blattLinie(o, m) && o.LinieDicke != 0)
            verbindungslinie(ziel, o, start, anker, kreuz && m == 1 && abfrage);
        if (!blattKasten(o.Typ, m) && !blattAntwort(o.Typ, m) && !blattStatisch(o.Typ, m))
            return {};
    } else if (o.Sline == 1 ||
               (o.Sline == 5 && o.Typ >= typ::KreuzFixText && o.Typ <= typ::KreuzAbfrageBild)) {
        verbindungslinie(ziel, o, start, anker);
    }

    // The placement is settled once and then kept: an explicit KAusr of 1 to 5 wins, otherwise the
    // direction decides. A later move of the card does not change the side until KAusrAkt is below
    // 1 again.
    if (o.KAusrAkt < 1)
        o.KAusrAkt = o.KAusr >= 1 && o.KAusr <= 5
                         ? o.KAusr
                         : AutomatischePlatzierung(o, double(bb) / std::max(1, bh));

    // Font and caption.
    QString cap = o.Cap;
    // A text query field without a caption still gets its card.
    if (cap.isEmpty() && Typmerkmale(o.Typ).abfrage && !Typmerkmale(o.Typ).bild)
        cap = QStringLiteral(" ");
    Schriftwahl schrift;
    schrift.name = (o.Typ >= typ::AbfrageBild && o.Typ <= typ::BildLink) ? QStringLiteral("Arial")
                                                                         : dok.Schriftart;
    schrift.stil = o.Stil & stil::Maske;
    schrift.farbe = o.Typ == typ::Lueckenfeld ? dok.Header.LueckentextCol : o.Farbe;
    // Fsize counts in steps of 2 around 22: at s = 1, Fsize 0 gives 22 pixels and 3 gives 28.
    // Strongly negative values would reach 0 or less and are raised to 1 below.
    schrift.zeichenhoehe = runden((2.0 * o.Fsize + 22.0) * s);
    // A gap field stands in a line of a text flow (a gap text or a table cell) and takes the
    // height that flow was laid out with.
    if (o.Typ == typ::Lueckenfeld)
        schrift.zeichenhoehe =
            dok.Header.LueckentextHoehe != 0
                ? std::abs(dok.Header.LueckentextHoehe)
                : runden(22.0 * s) -
                      (istLueckentextFeld(dok, o) ? szene.Layout.lueckentextSchrumpfung : 0);
    schrift.zeichenhoehe = std::max(1, schrift.zeichenhoehe);

    // Fixed card sizes of generated cards; a fixed height may round to 0 pixels.
    const bool hatFestB = o.ZielX > 0;
    const bool hatFestH = o.ZielY > 0;
    const int festB = hatFestB ? std::max(1, runden(o.ZielX * bb)) : 0;
    const int festH = hatFestH ? std::max(0, runden(o.ZielY * bh)) : 0;
    // An image type without a usable picture falls through to the caption branch, which also keeps
    // a height of 0 out of the division below.
    const bool mitBild =
        istBildTyp(o.Typ) && !o.Bild.isNull() && o.Bild.width() > 0 && o.Bild.height() > 0;

    int w = 0, h = 0;
    QSize bildGroesse;
    if (mitBild) {
        // Pictures use the text formula for their height and follow their own proportions. A
        // picture of 400 x 200 with Fsize 14 at s = 1 becomes 100 x 50; a fixed width of 80 cuts
        // it to 80 x 40, and a fixed height of 30 then to 60 x 30.
        int ph = std::max(1, runden((2.0 * o.Fsize + 22.0) * s));
        int pw = std::max(1, runden(double(ph) * o.Bild.width() / o.Bild.height()));
        if (hatFestB && pw > festB) {
            ph = std::max(1, runden(double(ph) * festB / pw));
            pw = festB;
        }
        if (hatFestH && ph > festH) {
            pw = std::max(1, runden(double(pw) * festH / std::max(1, ph)));
            ph = festH;
        }
        bildGroesse = QSize(pw, ph);
        // The card keeps the fixed size even where the picture came out smaller; the picture is
        // centred in it later.
        w = hatFestB ? festB : pw;
        h = hatFestH ? festH : ph;
    } else {
        const int umbruch =
            hatFestB ? festB : Umbruchbreite(o, anker, kartenAbstand(o, s), dok.Header, bb);
        // Measures with a null target, so nothing is drawn yet. Without a fixed height, 1 << 28
        // serves as a limit no caption reaches.
        const BeschriftungsErgebnis m =
            BeschriftungEinpassen(nullptr, schrift, cap, QRect(0, 0, umbruch, bh), o.TAusr,
                                  vertikal::Oben, hatFestH ? festH : 1 << 28, false);
        w = hatFestB ? festB : m.rechteck.width();
        h = hatFestH ? festH : m.rechteck.height();
        if (o.Typ == typ::Lueckenfeld) {
            // As wide as the gap's room in the line, which its anchor is the middle of, so that
            // the answer starts where the gap does, right after the word part before it.
            const int luecke =
                Lueckenbreite([&](const QString& t) { return TextMessen(schrift, t).width(); }, cap,
                              dok.Header.MinLuecke);
            w = std::max(w, luecke);
            // Belongs to the distance of 2 in kartenAbstand; changing one without the other moves
            // the answer off its line.
            h += 4;
        }
        // Applies to fixed widths too, so a text card is at least 30 units wide.
        w = std::max(w, runden(30.0 * s));
    }

    const int g = kartenAbstand(o, s);
    QRect karte(0, 0, w, h);
    // With the anchor at (400, 300), a card of 100 x 40 and a gap of 7, the top left corner is
    // (407, 280) to the right, (350, 253) above, (293, 280) to the left and (350, 307) below.
    switch (o.KAusrAkt) {
    case kausr::Rechts:
        karte.moveTopLeft(QPoint(anker.x() + g, anker.y() - h / 2));
        break;
    case kausr::Oben:
        karte.moveTopLeft(QPoint(anker.x() - w / 2, anker.y() - g - h));
        break;
    case kausr::Links:
        karte.moveTopLeft(QPoint(anker.x() - g - w, anker.y() - h / 2));
        break;
    case kausr::Unten:
        karte.moveTopLeft(QPoint(anker.x() - w / 2, anker.y() + g));
        break;
    // Any other placement, such as 5, centres the card on its anchor without a gap.
    default:
        karte.moveTopLeft(QPoint(anker.x() - w / 2, anker.y() - h / 2));
        break;
    }

    // Worksheets show no covers, and the option aufgedeckt lifts them in the other views.
    const bool abgedeckt = !blatt && !optionen.aufgedeckt && WirdAbgedeckt(dok, szene, o);
    if (blatt && !blattStatisch(o.Typ, m)) {
        // The box comes first, because its white fill would wipe out an answer drawn before it;
        // mode 3 draws both.
        if (blattKasten(o.Typ, m)) antwortKasten(ziel, o, karte, optionen.kaestchen);
        if (blattAntwort(o.Typ, m)) {
            if ((o.Typ == typ::AbfrageBild || o.Typ == typ::TabelleAbfrageBild) && mitBild) {
                ziel.bildGestreckt(karte, o.Bild);
            } else {
                // The answer is written in red, in the document's font and at the object's own
                // Fsize, even for a gap field, whose measured font carried the height of the text
                // flow.
                Schriftwahl rot = schrift;
                rot.name = dok.Schriftart;
                rot.farbe = 0x0000FF;
                rot.zeichenhoehe = std::max(1, runden((2.0 * o.Fsize + 22.0) * s));
                ziel.imBereich(karte.adjusted(-8, -h - 8, 8, h + 8),
                               [&](Zeichenflaeche& stueck, QPoint v) {
                                   BeschriftungEinpassen(&stueck, rot, cap, karte.translated(-v),
                                                         o.TAusr, vertikal::Mitte, h, true);
                               });
            }
        }
    } else if (abgedeckt) {
        abdeckungZeichnen(dok, szene, ziel, o, karte, s);
    } else {
        // The background is filled only for an HDeck above 0; at 0 the page shows through behind
        // the caption.
        if (o.HDeck > 0) ziel.rechteckGefuellt(karte, o.HFarbe, MasterAlpha(o.HDeck));
        if (mitBild) {
            QRect bildRechteck(QPoint(0, 0), bildGroesse);
            bildRechteck.moveCenter(karte.center());
            ziel.bildGestreckt(bildRechteck, o.Bild,
                               {Zeichenmodus::Mischen, MasterAlpha(o.BildDeck), {}});
        } else {
            // In a worksheet a cluster's query text is itself the answer, so it takes the same red
            // as the answers in boxes.
            if (blatt && o.Typ == typ::ClusterAbfrageText) schrift.farbe = 0x0000FF;
            // Captions are not clipped; the margin takes overhanging letters.
            ziel.imBereich(karte.adjusted(-8, -h - 8, 8, h + 8),
                           [&](Zeichenflaeche& stueck, QPoint v) {
                               BeschriftungEinpassen(&stueck, schrift, cap, karte.translated(-v),
                                                     o.TAusr, vertikal::Mitte, h, true);
                           });
        }
    }

    // The outline is the card itself; the wider worksheet box and any overhanging letters are not
    // part of it.
    umrissMerken(o, karte, ziel.groesse());
    // Gap fields also store their card size as fractions of the page, since it results from the
    // measured text and not from a fixed size alone.
    if (o.Typ == typ::Lueckenfeld) {
        o.KartenBreite = double(w) / std::max(1, bb);
        o.KartenHoehe = double(h) / std::max(1, bh);
    }
    return karte;
}

} // namespace kreidolin
