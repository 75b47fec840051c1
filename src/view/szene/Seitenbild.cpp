/*
 * Turns a document's base picture, margin extension and page scaling into pixel sizes and paints
 * the page from them. SeitenmassBerechnen gives the unzoomed page, SeiteEingepasst fits it to an
 * area and zooms it, and from those two follow the visible part and the place of the picture.
 * SeiteRendern runs through these steps and then draws. BasisbildVorrat keeps a reduced picture
 * and the answer about opacity between renders, so both calls should go to the same object each
 * time.
 */
#include "view/szene/Seitenbild.h"

#include <algorithm>
#include <cmath>

#include "core/modell/ObjektTypen.h"
#include "core/modell/Resampling.h"
#include "core/modell/Runden.h"
#include "core/zeichnen/Bildoperationen.h"
#include "view/szene/Szenenbitmaps.h"

namespace kreidolin {

namespace {

// A document without a base picture shows a blank page in the ratio of its page settings.
constexpr int kLeereSeiteBreite = 1400;

// Percent to factor, 150 giving 1.5. Zero or a negative value counts as 100 %, because callers
// divide by the result.
double skalierungsfaktor(const Dokument& dok) {
    const double s = dok.Header.SeitenSkalierung / 100.0;
    return s > 0.0 ? s : 1.0;
}

} // namespace

DRechteck SeitenRandBegrenzt(const DRechteck& rand) {
    // Negative margins crop a picture scaled above 100 %, but the page keeps a width; values a
    // damaged file may hold (infinite, millions of pictures wide) are cut back.
    auto begrenzt = [](double v) { return std::isfinite(v) ? std::clamp(v, -0.95, 1000.0) : 0.0; };
    DRechteck r{begrenzt(rand.links), begrenzt(rand.oben), begrenzt(rand.rechts),
                begrenzt(rand.unten)};
    // Each side can be in range while the pair is not: left −0.6 and right −0.5 would leave a
    // width of −0.1. Both sides of the pair are then dropped.
    if (1.0 + r.links + r.rechts < 0.05) r.links = r.rechts = 0.0;
    if (1.0 + r.oben + r.unten < 0.05) r.oben = r.unten = 0.0;
    return r;
}

// Solves the width test of SeitenmassBerechnen for the scaling: a picture 5000 pixels wide needs
// 250 %, one of 1500 would need 75 % and gets the minimum of 100.
double SeitenSkalierungUnverkleinert(int bildBreite) {
    return std::max(100.0, 100.0 * bildBreite / kMaxSeitenbreiteJe100);
}

Seitenmass SeitenmassBerechnen(const Dokument& dok) {
    Seitenmass m;
    const auto& kopf = dok.Header;
    if (dok.Basisbild.isNull() || dok.Basisbild.width() <= 0 || dok.Basisbild.height() <= 0) {
        const int b = std::max(1, kopf.SeitenBreite);
        const int h = std::max(1, kopf.SeitenHoehe);
        // Only the ratio of the page settings counts: 210 x 297 gives 1400 x 1980. Margins are not
        // applied here and the picture position stays at the origin.
        m.bild = QSize(kLeereSeiteBreite, std::max(1, runden(double(kLeereSeiteBreite) * h / b)));
        m.seite = m.bild;
        return m;
    }
    QSize bild = dok.Basisbild.size();
    const double s = skalierungsfaktor(dok);
    // At 150 % the limit is 3000 pixels, so a picture of 6000 x 3000 becomes 3000 x 1500.
    if (bild.width() / s > kMaxSeitenbreiteJe100) {
        const int b = std::max(1, runden(s * kMaxSeitenbreiteJe100));
        bild = QSize(b, std::max(1, runden(double(bild.height()) * b / bild.width())));
        m.verkleinert = true;
    }
    m.bild = bild;
    const DRechteck r = SeitenRandBegrenzt(kopf.RandErw);
    // Margins are fractions of the picture size: left 0.1 and right 0.2 around 1000 pixels give a
    // page 1300 wide with the picture at x = 100. A negative left margin puts the picture's start
    // outside the page.
    m.seite = QSize(std::max(1, runden((1.0 + r.links + r.rechts) * bild.width())),
                    std::max(1, runden((1.0 + r.oben + r.unten) * bild.height())));
    m.bildPos = QPoint(runden(bild.width() * r.links), runden(bild.height() * r.oben));
    return m;
}

QSize SeiteEingepasst(const Seitenmass& mass, int w0, int h0, double zoom) {
    w0 = std::max(1, w0);
    h0 = std::max(1, h0);
    const double sb = mass.seite.width();
    const double sh = mass.seite.height();
    int fb, fh;
    // The side that is tighter decides: a page of 1000 x 500 in 800 x 600 is limited by the width
    // and becomes 800 x 400.
    if (sh / h0 > sb / w0) {
        fh = h0;
        fb = runden(sb * h0 / sh);
    } else {
        fb = w0;
        fh = runden(sh * w0 / sb);
    }
    return QSize(std::max(1, runden(fb * zoom)), std::max(1, runden(fh * zoom)));
}

Seitenausschnitt SeitenausschnittBerechnen(const Seitenmass& mass, int w0, int h0, double zoom) {
    const QSize z = SeiteEingepasst(mass, w0, h0, zoom);
    Seitenausschnitt a;
    a.groesse = QSize(std::min(z.width(), std::max(1, w0)), std::min(z.height(), std::max(1, h0)));
    // The fraction carries a size, not a position. A fitted page of 800 x 400 at zoom 2 is 1600 x
    // 800; in an area of 800 x 600 that shows 0.5 of its width and 0.75 of its height.
    a.sichtbar = DRechteck{0.0, 0.0, double(a.groesse.width()) / z.width(),
                           double(a.groesse.height()) / z.height()};
    return a;
}

QRect SeitenBildrechteck(const Seitenmass& mass, QSize gezoomt) {
    const double fx = double(gezoomt.width()) / mass.seite.width();
    const double fy = double(gezoomt.height()) / mass.seite.height();
    return QRect(runden(mass.bildPos.x() * fx), runden(mass.bildPos.y() * fy),
                 runden(mass.bild.width() * fx), runden(mass.bild.height() * fy));
}

const QImage& BasisbildVorrat::fuer(const Dokument& dok) {
    const double s = skalierungsfaktor(dok);
    // The same test as in SeitenmassBerechnen, so the picture returned matches the size computed
    // there. The result is a reference to the document's picture or to the member, so it must not
    // be kept beyond the next call.
    if (dok.Basisbild.isNull() || dok.Basisbild.width() / s <= kMaxSeitenbreiteJe100) {
        verkleinert_ = QImage();
        schluessel_ = 0;
        return dok.Basisbild;
    }
    // The scaling belongs to the key because the reduced size depends on it even when the picture
    // stays the same.
    if (schluessel_ != dok.Basisbild.cacheKey() || skalierung_ != s || verkleinert_.isNull()) {
        const QSize ziel = SeitenmassBerechnen(dok).bild;
        verkleinert_ = BildErzeugen(ziel.width(), ziel.height());
        BildTransparentLeeren(verkleinert_);
        BildGestrecktZeichnen(verkleinert_, verkleinert_.rect(), dok.Basisbild, Resampling::Linear);
        setzeResampling(verkleinert_, Resampling::Linear);
        schluessel_ = dok.Basisbild.cacheKey();
        skalierung_ = s;
    }
    return verkleinert_;
}

bool BasisbildVorrat::deckend(const Dokument& dok) {
    const QImage& bild = dok.Basisbild;
    if (bild.isNull()) return false;
    if (deckendSchluessel_ != bild.cacheKey()) {
        deckendSchluessel_ = bild.cacheKey();
        deckend_ = true;
        // The rows are read as QRgb below, which needs 32 bits per pixel in this layout. The scan
        // ends with the first row that holds a pixel not fully opaque.
        const QImage argb = bild.format() == QImage::Format_ARGB32
                                ? bild
                                : bild.convertToFormat(QImage::Format_ARGB32);
        const int breite = argb.width();
        for (int y = 0; y < argb.height() && deckend_; ++y) {
            const auto* zeile = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            deckend_ = std::all_of(zeile, zeile + breite, [](QRgb p) { return qAlpha(p) == 255; });
        }
    }
    return deckend_;
}

Seitenausschnitt SeiteRendern(const Dokument& dok, BasisbildVorrat& vorrat, QImage& ziel, int w0,
                              int h0, double zoom, const SeitenZeichner& zusatz) {
    const Seitenmass mass = SeitenmassBerechnen(dok);
    const QSize gezoomt = SeiteEingepasst(mass, w0, h0, zoom);
    const Seitenausschnitt a = SeitenausschnittBerechnen(mass, w0, h0, zoom);
    BildBereitstellen(ziel, a.groesse);
    BildLeeren(ziel, dok.Header.HtgdCol);

    // The picture goes straight to its place on the zoomed page: the same pixels as composing
    // the page first and stretching it, with one resampling instead of two.
    const QImage& bild = vorrat.fuer(dok);
    if (!bild.isNull()) {
        // Placed by the size of the whole zoomed page, not of the bitmap, so above zoom 1 the
        // rectangle can reach beyond the bitmap.
        const QRect r = SeitenBildrechteck(mass, gezoomt);
        const int alpha = MasterAlpha(dok.Header.BasisbildDeck);
        // Copying replaces the margin colour below, so it needs full opacity and a picture without
        // transparent pixels. The pixel scan is skipped when the opacity alone already calls for
        // blending.
        const bool kopieren = alpha == 255 && vorrat.deckend(dok);
        BildGestrecktZeichnen(
            ziel, r, bild, Resampling::Linear,
            {kopieren ? Zeichenmodus::Deckend : Zeichenmodus::Mischen, alpha, {}});
    }
    if (zusatz) zusatz(ziel, gezoomt);
    return a;
}

} // namespace kreidolin
