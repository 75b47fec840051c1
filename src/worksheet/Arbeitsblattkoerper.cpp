/*
 * Draws the body of the sheet, with one method per document type chosen by koerper. The picture
 * types paint their objects into a copy of the page bitmap and then place that bitmap on the page.
 * Gap texts add flowing text or a table over the picture and reduce the character size until it
 * fits. Question types run twice, first measuring how many questions fit and then drawing those.
 * Each starts at the cursor `y`, and `inhalt` and `loesung` decide what becomes visible.
 */
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/modell/ObjektTypen.h"
#include "core/modell/Runden.h"
#include "core/zeichnen/Bildoperationen.h"
#include "core/zeichnen/RasterFlaeche.h"
#include "view/layout/Fragenlayout.h"
#include "view/layout/Kreuzverbindung.h"
#include "view/szene/Objektzeichnen.h"
#include "worksheet/Blattbau.h"

namespace kreidolin {

namespace {

constexpr Farbe kRot = 0x0000FF;

bool brauchbar(const QImage& b) {
    return !b.isNull() && b.width() > 0 && b.height() > 0;
}

// The body bitmap: the page bitmap when it is to be shown, else white of its size.
QImage koerperbild(const QImage& hintergrund, bool zeigen) {
    // Callers paint on the result, and the scene's bitmap stays as it is. The white variant keeps
    // the same size, so the objects land in the same places with and without the picture.
    if (zeigen) return hintergrund.convertToFormat(QImage::Format_RGB32);
    return BildErzeugen(hintergrund.width(), hintergrund.height(), 0xFFFFFF);
}

QImage marke(bool richtig) {
    QImage b(64, 64, QImage::Format_RGB32);
    b.fill(Qt::white);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    QPen stift(richtig ? QColor(0, 160, 0) : QColor(220, 0, 0), 9, Qt::SolidLine, Qt::RoundCap,
               Qt::RoundJoin);
    p.setPen(stift);
    if (richtig) {
        p.drawPolyline(QPolygonF({QPointF(12, 34), QPointF(27, 50), QPointF(53, 14)}));
    } else {
        p.drawLine(QPointF(14, 14), QPointF(50, 50));
        p.drawLine(QPointF(50, 14), QPointF(14, 50));
    }
    return b;
}

// What a page's working fields hold before the worksheet draws on a bitmap of its own size;
// the learning view finds them as it left them.
struct Arbeitsfelder {
    DRechteck umriss;
    int px = 0, py = 0;
    double kb = 0.0, kh = 0.0;
};

} // namespace

const QImage& MarkeRichtig() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const QImage b = marke(true);
    return b;
}

const QImage& MarkeFalsch() {
    static const QImage b = marke(false);
    return b;
}

void Blattbau::koerper() {
    // Drawing on a bitmap of another size overwrites these fields, so they are saved before any
    // body runs and put back by index afterwards. A further field changed as a side effect of
    // drawing has to be added to Arbeitsfelder to be restored.
    std::vector<Arbeitsfelder> gemerkt;
    gemerkt.reserve(dok.Objekte.size());
    for (const ObjDataTyp& o : dok.Objekte)
        gemerkt.push_back(
            {o.Umriss, o.UmrissPixelX, o.UmrissPixelY, o.KartenBreite, o.KartenHoehe});
    switch (dok.Header.DokTyp) {
    case dok::Zuordnung:
        koerperFrei();
        break;
    case dok::Lueckentext:
        koerperLueckentext();
        break;
    case dok::Einzelfragen:
        koerperEinzelfragen();
        break;
    case dok::MultipleChoice:
        koerperMultipleChoice();
        break;
    case dok::Cluster:
        koerperCluster();
        break;
    case dok::Kreuzverbindung:
        koerperKreuz();
        break;
    default:
        break;
    }
    // The second bound keeps the index valid should the object list be shorter after drawing.
    for (size_t i = 0; i < gemerkt.size() && i < dok.Objekte.size(); ++i) {
        ObjDataTyp& o = dok.Objekte[i];
        o.Umriss = gemerkt[i].umriss;
        o.UmrissPixelX = gemerkt[i].px;
        o.UmrissPixelY = gemerkt[i].py;
        o.KartenBreite = gemerkt[i].kb;
        o.KartenHoehe = gemerkt[i].kh;
    }
}

void Blattbau::koerperFrei() {
    const QImage& hg = szene.Hintergrundbild;
    QImage bild;
    // The displayed bitmap is used only where content is shown; the solution overlay takes the
    // branch below and gets a white bitmap. With neither bitmap usable there is no body.
    if (inhalt && e.zeichnungenEinbinden && brauchbar(szene.Anzeigebild))
        bild = szene.Anzeigebild.convertToFormat(QImage::Format_RGB32);
    else if (brauchbar(hg))
        bild = koerperbild(hg, inhalt && e.basisbild);
    if (!brauchbar(bild)) return;
    malen(bild, [this](const ObjDataTyp& o) {
        // With drawings embedded, fixed pictures and picture links are not painted again as
        // objects.
        return !(e.zeichnungenEinbinden && (o.Typ == typ::FixesBild || o.Typ == typ::BildLink));
    });
    const QRect r = breiteEinpassen(bild);
    // The frame spans the page width even when the picture had to be made narrower. If no height
    // was left, `rahmen` drops it.
    if (inhalt) rahmen(0, y, W, y + r.height());
}

void Blattbau::koerperKreuz() {
    const QImage& hg = szene.Hintergrundbild;
    if (!brauchbar(hg)) return;
    QImage bild = koerperbild(hg, inhalt && e.basisbild);
    int anzahl = 0;
    for (const ObjDataTyp& o : dok.Objekte)
        if (o.Typ == typ::KreuzAbfrageText || o.Typ == typ::KreuzAbfrageBild) ++anzahl;
    // The connections are set up before the right column is shuffled by the seed, and both precede
    // the drawing, which shows the result. The query objects come in pairs, so half their number
    // is the number of rows.
    StelleKreuzverbindungHer(dok);
    // Used when the source brings no generator; default-constructed, it starts from the same state
    // on each rendering.
    std::mt19937 eigener;
    MischeRechteSpalte(dok, anzahl / 2, quelle.kreuzSeed, quelle.zufall ? *quelle.zufall : eigener);
    for (ObjDataTyp& o : dok.Objekte)
        if (o.Typ >= typ::KreuzFixText && o.Typ <= typ::KreuzAbfrageBild) o.Sline = 5;
    malen(bild, [](const ObjDataTyp&) { return true; });
    const QRect r = breiteEinpassen(bild);
    if (inhalt) rahmen(0, y, W, y + r.height());
}

void Blattbau::koerperCluster() {
    const QImage& hg = szene.Hintergrundbild;
    if (!brauchbar(hg)) return;
    QImage bild = koerperbild(hg, inhalt && e.basisbild);
    const HeaderDataTyp& k = dok.Header;
    const int bw = bild.width(), bh = bild.height();
    const double ml = k.EinrueckRand.links, mt = k.EinrueckRand.oben;
    const double mr = k.EinrueckRand.rechts, mb = k.EinrueckRand.unten;
    const int K = k.SpaltenInGebrauch(), Z = k.ZeilenInGebrauch();
    // Five percent of the height is set aside above the rows. A bitmap of 800 x 600 with margins
    // of 0.05 on each side, four columns and three rows gives hb = 30, cw = 720 / 4 = 180 and rh =
    // (540 - 30) / 3 = 170.
    const int hb = runden(bh * 0.05);
    const int cw = runden((1.0 - mr - ml) * bw / K);
    const int rh = runden(((1.0 - mt - mb) * bh - hb) / Z);
    // Everything outside the cluster types is drawn first, by ZIndex. The cluster objects follow
    // in document order and so lie on top, whatever their ZIndex.
    malen(bild, [](const ObjDataTyp& o) {
        return o.Typ < typ::ClusterFixText || o.Typ > typ::ClusterAbfrageBild;
    });
    {
        ObjektZeichenOptionen opt;
        opt.blattmodus = blattmodus;
        opt.kaestchen = e.kaestchen;
        RasterFlaeche flaeche(bild);
        for (int i = 0; i < int(dok.Objekte.size()); ++i)
            if (dok.Objekte[size_t(i)].Typ >= typ::ClusterFixText &&
                dok.Objekte[size_t(i)].Typ <= typ::ClusterAbfrageBild)
                ObjektZeichnen(dok, szene, flaeche, i, opt);
    }
    if (inhalt) {
        for (int r = 0; r < Z; ++r)
            for (int c = 0; c < K; ++c) {
                const lueckentabellearrtyp& z = k.zelle(r, c);
                if (!((z.Zellenart == 1 && !z.Zellentext.trimmed().isEmpty()) || z.Zellenart == 3))
                    continue;
                // The rule is centred in the column, 80 percent of its width, and lies at 95
                // percent of the row's height. Each is drawn twice, one pixel apart, to be two
                // pixels thick.
                const int xc = runden(cw * c + runden(bw * ml) + cw * 0.5);
                const int yz = runden((r + 0.95) * rh + runden(bh * mt) + hb);
                for (int d = 0; d < 2; ++d)
                    Linie(bild, QPoint(xc - runden(cw * 0.4), yz + d),
                          QPoint(xc + runden(cw * 0.4), yz + d), 0x000000);
            }
        if (k.LueckenTabelleLinie == 1)
            for (int c = 1; c < K; ++c) {
                const int x = cw * c + runden(bw * ml);
                for (int d = 0; d < 2; ++d)
                    Linie(bild, QPoint(x + d, runden(bh * mt)),
                          QPoint(x + d, runden((1.0 - mb) * bh)), k.LueckenTabelleLinieCol);
            }
    }
    // Rules and column lines are already in the bitmap here, so they are scaled, shifted and
    // cropped together with the picture.
    const Platzierung p = platzieren(bild);
    y += p.hoehe;
    // `hoehe` is the height before cropping, so the frame's lower edge is held at `B`.
    if (inhalt) rahmen(0, p.oben, W, std::min(y, B));
}

void Blattbau::koerperLueckentext() {
    const HeaderDataTyp& k = dok.Header;
    const DRechteck& er = k.EinrueckRand;
    int x0 = runden(W * 0.02);
    int tw = runden(W * 0.97);
    if (e.raender) {
        // The document's margins are shares of the page width and can only narrow the default
        // column: on W = 1000 it starts at 20 or further right and is at most 970 wide.
        x0 = std::max(x0, runden(W * er.links));
        tw = std::min(tw, runden((1.0 - er.links - er.rechts) * W));
    }
    const int koerperOben = y;
    int bildUnten = y, h = 0;
    const QImage hg = quelle.seiteOhneLayouts ? quelle.seiteOhneLayouts() : szene.Hintergrundbild;
    if (brauchbar(hg)) {
        QImage bild = koerperbild(hg, inhalt && e.basisbild);
        malen(bild, [](const ObjDataTyp& o) {
            // Gap fields and table cells are kept out of the bitmap because the text flow or the
            // table below sets them anew.
            return o.Typ != typ::Lueckenfeld &&
                   (o.Typ < typ::TabelleFixesBild || o.Typ > typ::TabelleAbfrageText);
        });
        const Platzierung p = platzieren(bild);
        h = p.hoehe;
        bildUnten = p.unten;
    }
    // The text starts at the cursor and not at the shifted picture. The upper and lower margins
    // are shares of the picture's height, so without a picture h is 0 and they vanish.
    const int tt = y + (e.raender ? runden(h * er.oben) : 0);
    const int tb = B - (e.raender ? runden(h * er.unten) : 0);

    // Rounds a character size down to its step: halves below 48, whole numbers below 56, even
    // numbers from there on. 52.8 becomes 52 and 57 becomes 56.
    auto stufe = [](double v) {
        const double q = v < 48 ? 0.5 : v < 56 ? 1.0 : 2.0;
        return std::floor(v / q) * q;
    };
    const bool tabelle_ = k.DokUnterTyp == dok::UnterTabelle;
    // Both runs use the same layout code, so what was measured is what gets drawn. The size is
    // turned into page units by 0.625: 48 becomes 30.
    auto legen = [&](double s, bool zeichnen) {
        const int hoehe = runden(s * 0.625);
        if (tabelle_) return tabelle(x0, tw, tt, hoehe, zeichnen);
        return fluss(k.lueckentext, x0, tt, x0 + tw, 0, hoehe, 0x000000,
                     zeichnen ? blattmodus : -1);
    };
    // The setting shifts the starting size: with a limit of 10 either way it lies between 32 and
    // 64.
    double s = stufe(48 + e.maxFontSize / 0.625);
    // Taking off a tiny amount makes `stufe` fall to the next lower step: 58 to 56, 56 to 55, 48
    // to 47.5. The search ends at 8 even if the text is still too tall, so it ends for any text.
    while (legen(s, false) > tb && s > 8)
        s = stufe(s - 0.000001);
    const int textUnten = legen(s, true);
    if (inhalt) rahmen(0, koerperOben, W, std::min(std::max(bildUnten, textUnten), B));
}

// The tabular assignment at character height `s`; returns the bottom of its last row.
int Blattbau::tabelle(int x0, int tw, int tt, int s, bool zeichnen) {
    const HeaderDataTyp& k = dok.Header;
    const int th = zeilenhoehe(schrift(25));
    const int Z = k.ZeilenInGebrauch(), K = k.SpaltenInGebrauch();
    // The gap between columns is 3 percent of the table width. With tw = 970 and three columns it
    // is 29, which leaves (970 - 58) / 3 = 304 for each column.
    const int cg = runden(tw * 0.03);
    const int cw = runden(double(tw - (K - 1) * cg) / K);
    const int gx0 = e.raender ? x0 : 0, gx1 = e.raender ? x0 + tw : W;
    int zeileOben = tt;
    for (int r = 0; r < Z; ++r) {
        int zeileUnten = zeileOben;
        for (int c = 0; c < K; ++c) {
            const lueckentabellearrtyp& z = k.zelle(r, c);
            const int cx = (cw + cg) * c + x0;
            int unten = zeileOben;
            switch (z.Zellenart) {
            case 0:
                // The right edge `tw` less the margin tw - (cx + cw) comes to cx + cw, the right
                // side of this cell.
                unten = fluss(z.Zellentext, cx, zeileOben, tw, tw - (cx + cw), s, 0x000000,
                              zeichnen ? blattmodus : -1);
                break;
            case 4:
                // Solution text is measured on every sheet, which leaves room for writing on the
                // worksheet, and is printed in red only where solutions are shown.
                unten = fluss(z.Zellentext, cx, zeileOben, tw, tw - (cx + cw), s, kRot,
                              zeichnen && loesung ? 3 : -1);
                break;
            case 1:
            case 2:
            case 3: {
                const QImage& bild = z.Zellenbild;
                const int xc = runden(cx + cw * 0.5);
                const int y0 = runden(zeileOben + th * 0.5);
                // The size setting adds to one line of height: 0 gives one line, 11 gives (22 +
                // 22) / 22 = 2 lines.
                int y1 = y0 + runden((z.Zellengroesse * 2.0 + 22.0) * th / 22.0);
                if (zeichnen && brauchbar(bild)) {
                    const int hw = runden((y1 - y0) * double(bild.width()) / bild.height() * 0.5);
                    int links = xc - hw, rechts = xc + hw;
                    // A picture wider than 90 percent of the column is reduced in both directions.
                    // This happens only when drawing; measuring counts the full height, so a drawn
                    // row can turn out lower than measured but not higher.
                    if (rechts - links > runden(cw * 0.9)) {
                        const int alt = rechts - links;
                        links = xc - runden(cw * 0.9 * 0.5);
                        rechts = xc + runden(cw * 0.9 * 0.5);
                        y1 = y0 + runden(double(rechts - links) / alt * (y1 - y0));
                    }
                    // Kind 1 is shown with the content and kind 2 with the solutions. Kind 3
                    // shares the branch but only keeps the space free.
                    if ((z.Zellenart == 1 && inhalt) || (z.Zellenart == 2 && loesung))
                        ziel.bildGestreckt(QRect(QPoint(links, y0), QPoint(rechts - 1, y1 - 1)),
                                           AufWeiss(bild));
                }
                // Below the place of a solution picture the content prints a rule, 90 percent of
                // the column wide.
                if (zeichnen && z.Zellenart == 2 && inhalt) {
                    const int yl = y1 + runden(th * 0.25);
                    linie(xc - runden(cw * 0.45), yl, xc + runden(cw * 0.45), yl);
                }
                unten = y1 + runden(th * 0.5);
                break;
            }
            default:
                break;
            }
            // The tallest cell sets the row's height, and the next row starts there.
            zeileUnten = std::max(zeileUnten, unten);
        }
        if (zeichnen && k.LueckenTabelleLinie == 1 && r + 1 < Z)
            linie(gx0, zeileUnten, gx1, zeileUnten, k.LueckenTabelleLinieCol);
        zeileOben = zeileUnten;
    }
    // The column lines come last because the table's lower edge is known only after all rows.
    if (zeichnen && k.LueckenTabelleLinie == 1)
        for (int c = 1; c < K; ++c) {
            const int x = (cw + cg) * c + x0 - cg / 2;
            linie(x, tt, x, zeileOben, k.LueckenTabelleLinieCol);
        }
    return zeileOben;
}

void Blattbau::koerperEinzelfragen() {
    const int th = zeilenhoehe(schrift(25));
    const int x0 = runden(W * 0.02);
    const int rechts = runden(W * 0.97);
    const int koerperOben = y;
    std::vector<Einzelfrage> fragen = EinzelfragenLesen(dok.Header.fragentext);
    // Pass 0 measures how many questions fit from F on; pass 1 draws them.
    const size_t erste = size_t(std::max(0, F - 1));
    // Stays at the first question when none fits, so the drawing pass then has nothing to do.
    size_t ende = erste;
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        y = koerperOben;
        const size_t bis = durchgang == 0 ? fragen.size() : ende;
        for (size_t i = erste; i < bis; ++i) {
            const int vorher = y;
            const bool malt = durchgang == 1;
            // The number is the question's place in the document, so a sheet that starts at
            // question 5 prints "5." first.
            const QString frage = QStringLiteral("%1. %2").arg(i + 1).arg(fragen[i].frage);
            const int y1 = fluss(frage, x0, y, rechts, 0, 25, 0x000000, malt && inhalt ? 0 : -1);
            // The answer is laid out even when it is not shown. This leaves the room to write it
            // in and keeps the questions at the same height on worksheet, solution and overlay.
            y = fluss(fragen[i].antwort, x0, y1, rechts, 0, 25, kRot, malt && loesung ? 0 : -1);
            if (malt && inhalt) linie(0, y, W, y);
            if (!malt) {
                // A question that ends within one and a half lines of the page bottom is left off
                // as a whole, and the ones after it are not tried.
                if (y >= H - th * 1.5) {
                    y = vorher;
                    break;
                }
                ende = i + 1;
            }
        }
    }
    if (inhalt) rahmen(0, koerperOben, W, y + 1);
}

int Blattbau::mcFrage(const ObjDataTyp& o, int n, int x0, int th, bool zeichnen, bool& passt) {
    const int y0 = y;
    const int rechts = runden(W * 0.97);
    // The two added empty fields make sure a question and an answer part exist, even when the
    // caption holds less.
    const QStringList teile = KommatextLesen(o.Cap + QStringLiteral(",\"\",\"\""));
    const QString frage = teile.value(0).trimmed();
    QString antworten = teile.value(1).trimmed();
    antworten.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList zeilen = antworten.split(u'\n');
    const int mT = zeichnen && inhalt ? 0 : -1;
    const int r =
        fluss(QStringLiteral("%1. %2").arg(n).arg(frage), x0, y0, rechts, 0, 25, 0x000000, mT);
    const int v = r + runden(th * 0.35);
    int bb = v;
    int ax = runden(W * 0.05);
    if (o.Typ == typ::MCFrageBild && brauchbar(o.Bild)) {
        // The question picture is eight lines high and at most 45 percent of the page wide. With
        // th = 25 a picture of 800 x 300 would be 533 x 200 and becomes 450 x 169. The height must
        // be reduced first, as it needs the old width.
        int ph = 8 * th;
        int pw = runden(double(ph) * o.Bild.width() / o.Bild.height());
        if (pw > W * 0.45) {
            ph = runden(ph * W * 0.45 / pw);
            pw = runden(W * 0.45);
        }
        if (zeichnen && inhalt) ziel.bildGestreckt(QRect(x0, v, pw, ph), AufWeiss(o.Bild));
        // `bb` remembers how far down the picture reaches, while the answers move to the right
        // half beside it.
        bb = v + runden(ph + th * 0.5) + runden(th * 0.25);
        ax = runden(W * 0.5);
    }
    int e_ = v - runden(th * 0.5);
    for (int j = 0; j < zeilen.size(); ++j) {
        const QString zeile = zeilen[j].trimmed();
        if (zeile.isEmpty()) continue;
        // Picture answers stand in two columns, the left one taking the extra line: of five lines,
        // 0 to 2 go left and 3 and 4 go right. The bottom of the left column is kept in `bb`
        // before the position returns to the top.
        if (o.Typ == typ::MCFrage && o.Untertyp == 1 && j == (int(zeilen.size()) + 1) / 2) {
            ax = runden(W * 0.5);
            bb = e_ + runden(th * 0.9);
            e_ = v - runden(th * 0.5);
        }
        if (o.Untertyp == 1) e_ += runden(th * 1.5);
        const QRect kasten(ax - 2, runden(e_ + th * 0.5), th, th);
        // A line that begins with "+" is a correct answer; any other gets the cross. The box is
        // drawn over the mark, so its outline stays visible.
        if (zeichnen && loesung)
            ziel.bildGestreckt(kasten, zeile.startsWith(u'+') ? MarkeRichtig() : MarkeFalsch());
        if (zeichnen && inhalt)
            rahmen(ax - 2, runden(e_ + th * 0.5), ax + th - 2, runden(e_ + th * 1.5));
        if (o.Untertyp != 1) {
            // The first character of the line is the mark and is not printed.
            e_ = fluss(zeile.mid(1).trimmed(), runden(ax + W * 0.05), e_, rechts, 0, 25, 0x000000,
                       mT);
            e_ -= runden(th * 0.4);
        } else {
            // An answer beyond the picture array gets an empty picture instead of a read past the
            // end, and still takes its four lines.
            const QImage bild = j < kMaxAntworten ? o.BildAntw[size_t(j)] : QImage();
            int ph = 4 * th;
            // The picture is four lines high and starts one line above `e_`, while the box lies
            // from half a line to one and a half lines below it, so the box is centred on the
            // picture.
            e_ -= th;
            if (brauchbar(bild)) {
                int pw = runden(double(bild.width()) * ph / bild.height());
                int d = 0;
                if (pw > W * 0.35) {
                    const int ph2 = runden(ph * W * 0.35 / pw);
                    pw = runden(W * 0.35);
                    // The shrunken height is smaller, so d is negative and e_ - d moves the
                    // picture down by half the difference, still centred on its box. With th = 25
                    // a height of 50 gives d = -25.
                    d = (ph2 - 4 * th) / 2;
                    ph = ph2;
                }
                if (zeichnen && inhalt)
                    ziel.bildGestreckt(QRect(runden(ax + W * 0.05), e_ - d, pw, ph),
                                       AufWeiss(bild));
            }
            e_ += ph;
        }
    }
    // The question ends below whichever reaches further down: the answers, or the picture or left
    // column held in `bb`.
    y = std::max(bb, e_ + runden(th * 0.9));
    if (zeichnen && inhalt) linie(0, y, W, y);
    passt = true;
    // Only the measuring pass can refuse a question. It then puts the cursor back, so the caller
    // can stop as if the question had not been tried.
    if (!zeichnen && y >= H - th * 1.5) {
        y = y0;
        passt = false;
    }
    return y;
}

void Blattbau::koerperMultipleChoice() {
    const int th = zeilenhoehe(schrift(25));
    const int x0 = runden(W * 0.02);
    const int koerperOben = y;
    // Only question objects are gathered, so `F` and the printed numbers count questions and not
    // objects.
    std::vector<int> fragen;
    for (int i = 0; i < int(dok.Objekte.size()); ++i) {
        const int t = dok.Objekte[size_t(i)].Typ;
        if (t == typ::MCFrage || t == typ::MCFrageBild) fragen.push_back(i);
    }
    const size_t erste = size_t(std::max(0, F - 1));
    size_t ende = erste;
    // Works like koerperEinzelfragen: the first pass moves `ende` past each question that fits,
    // and the second draws exactly those from the same starting height.
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        y = koerperOben;
        const size_t bis = durchgang == 0 ? fragen.size() : ende;
        for (size_t i = erste; i < bis; ++i) {
            bool passt = true;
            mcFrage(dok.Objekte[size_t(fragen[i])], int(i + 1), x0, th, durchgang == 1, passt);
            if (!passt) break;
            if (durchgang == 0) ende = i + 1;
        }
    }
    if (inhalt) rahmen(0, koerperOben, W, y + 1);
}

} // namespace kreidolin
