/*
 * Lays out one worksheet page from top to bottom and records it as a drawing in page units.
 * ArbeitsblattRendern fills a Blattbau with the page size, the kind of sheet and the lower limit,
 * then runs logo, header, title, task, answer list, body and footer in that order. The steps share
 * the cursor `y`: each starts where the one before left it and moves it on, also where this kind
 * of sheet draws nothing there. The Blattbau helpers above it serve these steps and the bodies,
 * and rely on `W`, `H`, `B` and `y` being set.
 */
#include "worksheet/Arbeitsblattgenerator.h"

#include <QPainter>
#include <algorithm>

#include "core/modell/ObjektTypen.h"
#include "core/modell/Runden.h"
#include "core/zeichnen/Textfluss.h"
#include "exercise/Vergleichsbezeichnung.h"
#include "view/szene/Objektzeichnen.h"
#include "worksheet/Blattbau.h"

namespace kreidolin {

// The scheme is matched in any letter case, and all trailing slashes go. If nothing is left, the
// default address is returned, so the footer text is not empty.
QString FusszeilenAdresse(const QString& webadresse) {
    QString a = webadresse.trimmed();
    for (const QLatin1String schema : {QLatin1String("https://"), QLatin1String("http://")})
        if (a.startsWith(schema, Qt::CaseInsensitive)) a.remove(0, schema.size());
    while (a.endsWith(QLatin1Char('/')))
        a.chop(1);
    return a.isEmpty() ? kStandardWebadresse : a;
}

namespace {

bool bildBrauchbar(const QImage& b) {
    return !b.isNull() && b.width() > 0 && b.height() > 0;
}

struct Kopfeintrag {
    const char* text;
    int gewicht;
};

} // namespace

QImage AufWeiss(const QImage& bild) {
    // Null pictures and those without an alpha channel come back unchanged, so no painter is
    // opened for them.
    if (bild.isNull() || !bild.hasAlphaChannel()) return bild;
    QImage weiss(bild.size(), QImage::Format_RGB32);
    weiss.fill(Qt::white);
    QPainter p(&weiss);
    p.drawImage(0, 0, bild);
    return weiss;
}

std::vector<int> BildlisteGemischt(std::vector<int> bilder) {
    Blattzufall z(0);
    const int n = int(bilder.size());
    // Each place swaps with a draw over the whole list, not just the rest of it. For three
    // pictures the draws are 0, 0, 2, so the list a, b, c becomes b, a, c in each rendering.
    for (int i = 0; i < n; ++i)
        std::swap(bilder[size_t(i)], bilder[size_t(z.naechste(n))]);
    return bilder;
}

Schriftwahl Blattbau::schrift(int hoehe, int stil, Farbe farbe) const {
    Schriftwahl s;
    s.name = dok.Schriftart;
    // The height is kept at 1 or more, so a size that rounds to 0 still gives a usable font.
    s.zeichenhoehe = std::max(1, hoehe);
    s.stil = stil;
    s.farbe = farbe;
    return s;
}

int Blattbau::zeilenhoehe(const Schriftwahl& s) {
    // The line height is measured on "X" and thus depends on the document's font; spacing in the
    // layout is given as multiples of it.
    return TextMessen(s, QStringLiteral("X")).height();
}

int Blattbau::breite(const Schriftwahl& s, const QString& text) {
    return TextMessen(s, text).width();
}

void Blattbau::rahmen(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    // x2 and y2 lie just outside the frame, while a QRect built from two points includes both,
    // hence the -1. Empty or reversed ranges were dropped above, so callers may pass a bottom that
    // lies above the top.
    ziel.rechteckRahmen(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), 0x000000);
}

void Blattbau::linie(int x1, int y1, int x2, int y2, Farbe farbe) {
    ziel.linie(QPoint(x1, y1), QPoint(x2, y2), farbe);
}

int Blattbau::fluss(const QString& text, int x, int y0, int rechterRand, int randRechts, int hoehe,
                    Farbe farbe, int modus, bool mehrzeilig) {
    TextflussEinstellungen t;
    // A negative mode lays the text out without a canvas and only yields the y that follows it.
    // Callers use this to reserve space or to try a size before drawing.
    t.nurMessen = modus < 0;
    t.leinwand = t.nurMessen ? nullptr : &ziel;
    t.rechterRand = rechterRand;
    t.randRechts = randRechts;
    t.farbe = farbe;
    t.lueckenModus = std::max(0, modus);
    t.schrifthoehe = std::max(1, hoehe);
    t.linksX = x;
    t.schriftart = dok.Schriftart;
    t.minLuecke = dok.Header.MinLuecke;
    // Turns the item index into a percentage, as KaestchenText does: index 6 gives 110.
    t.kaestchengroesse = 50 + 10 * e.kaestchen;
    Textfluss f(t);
    return mehrzeilig ? f.text(text, y0) : f.zeile(text, y0);
}

void Blattbau::malen(QImage& bild, const std::function<bool(const ObjDataTyp&)>& nehmen) {
    std::vector<int> reihe;
    for (int i = 0; i < int(dok.Objekte.size()); ++i) {
        const ObjDataTyp& o = dok.Objekte[size_t(i)];
        if (o.ZIndex >= dok.Header.MinZIndex && o.ZIndex <= dok.Header.MaxZIndex && nehmen(o))
            reihe.push_back(i);
    }
    // Drawing goes from low to high ZIndex. The stable sort keeps document order among equal
    // values, so of two objects on the same level the later one ends up on top.
    std::stable_sort(reihe.begin(), reihe.end(), [&](int a, int b) {
        return dok.Objekte[size_t(a)].ZIndex < dok.Objekte[size_t(b)].ZIndex;
    });
    ObjektZeichenOptionen opt;
    opt.blattmodus = blattmodus;
    opt.kaestchen = e.kaestchen;
    // The objects are drawn into the bitmap at its own size; the caller scales it onto the page
    // afterwards, so this has to come before placing the picture.
    RasterFlaeche flaeche(bild);
    for (int i : reihe)
        ObjektZeichnen(dok, szene, flaeche, i, opt);
}

QRect Blattbau::breiteEinpassen(const QImage& bild) {
    int w = W;
    // Fills the page width first and falls back to the remaining height. An 800 x 600 picture on W
    // = 1000 would be 750 high; with y = 200 and B = 900 only 700 are left, so it becomes 933 wide
    // and starts at x = 33. The picture must have a width and height above 0, since both are
    // divisors.
    int h = runden(double(W) * bild.height() / bild.width());
    int x = 0;
    if (y + h > B) {
        h = B - y;
        w = runden(double(h) * bild.width() / bild.height());
        x = (W - w) / 2;
    }
    const QRect r(x, y, w, h);
    // With no room left above `B` the height is 0 or negative and nothing is drawn, but the
    // rectangle is still returned. `y` is not moved here.
    if (w > 0 && h > 0) ziel.bildGestreckt(r, bild);
    return r;
}

Blattbau::Platzierung Blattbau::platzieren(const QImage& bild) {
    const int bw = bild.width(), bh = bild.height();
    // After a change of orientation the picture is fitted to the space left on the page and the
    // result goes back into the settings. A fitted width of 933 on W = 1000 is stored as 93.3
    // percent with y at 0, and the code below then places it like any other setting.
    if (orientierungGeaendert) {
        int h = runden(double(W) * bh / bw);
        int w = W;
        if (y + h > B) {
            h = B - y;
            w = runden(double(h) * bw / bh);
        }
        e.basisbildGroesse = double(w) / W * 100.0;
        e.basisbildY = 0.0;
    }
    int w = runden(e.basisbildGroesse * W / 100.0);
    const int h = runden(double(w) * bh / bw);
    Platzierung p;
    // `hoehe` and `unten` describe the picture before cropping, while `oben` is moved down to the
    // visible top when the picture starts above `y`.
    p.hoehe = h;
    int yp = y + runden(e.basisbildY * kEinheitenProCm);
    p.unten = yp + h;
    if (w <= 0 || h <= 0) {
        p.oben = yp;
        return p;
    }
    int obenWeg = 0, untenWeg = 0, zeilenOben = 0, zeilenUnten = 0;
    // The part above `y` is cut from the source, so the picture does not cover the header. Units
    // turn into picture rows by bw / w: with 800 pixels shown on 1000 units, 100 units cut away
    // are 80 rows.
    if (yp < y) {
        obenWeg = y - yp;
        zeilenOben = runden(double(obenWeg) * bw / w);
        yp = y;
    }
    // `yp` may already have moved down to `y`, so the part cut at the top is taken off before
    // comparing with `B`.
    const int ueber = yp + h - obenWeg - B;
    if (ueber > 0) {
        untenWeg = ueber;
        zeilenUnten = runden(double(ueber) * bw / w);
    }
    p.oben = yp;
    // This must follow the cropping, which needs the unstretched width for its scale. Full width
    // stretches the picture sideways only; the height still follows the percentage.
    if (e.vollbreite) w = W;
    const int zeilen = bh - zeilenOben - zeilenUnten;
    const int hoehe = h - obenWeg - untenWeg;
    if (zeilen <= 0 || hoehe <= 0) return p;
    const QImage teil = bild.copy(0, zeilenOben, bw, zeilen);
    const QRect r(runden((W - w) * 0.5) + runden(e.basisbildX * kEinheitenProCm), yp, w, hoehe);
    // The x offset may reach 20 cm, which is 1250 units and more than the width of a portrait
    // page, so drawing is tied to the page rectangle.
    ziel.imBereich(QRect(0, 0, W, H),
                   [&](Zeichenflaeche& seite, QPoint) { seite.bildGestreckt(r, teil); });
    return p;
}

std::unique_ptr<Zeichnungsaufnahme> ArbeitsblattRendern(const ArbeitsblattQuelle& quelle,
                                                        Arbeitsblatteinstellungen& e,
                                                        bool& orientierungGeaendert) {
    // The document and scene pointers of `quelle` are used without a check and must be set. The
    // settings are not read-only here: placing the base picture can write its size and y back.
    Dokument& dok = *quelle.dok;
    const int W = e.querformat ? kBlattLang : kBlattKurz;
    const int H = e.querformat ? kBlattKurz : kBlattLang;
    // One unit wider than `W`, because the header and footer rules are drawn up to x = W itself.
    auto zeichnung = std::make_unique<Zeichnungsaufnahme>(QSize(W + 1, H));
    Blattbau b{quelle, dok, *quelle.szene, e, *zeichnung, orientierungGeaendert};
    b.W = W;
    b.H = H;
    const HeaderDataTyp& k = dok.Header;

    // 1. Page.
    b.F = std::clamp(e.abFrage, 1, kMaxAbFrage);
    // For the cut-out sheet `blattmodus` is 0, so `inhalt` and `loesung` are both false; steps
    // that print on it therefore ask for `aus` as well.
    b.aus = e.modus == blattart::Ausschneiden;
    b.blattmodus = Blattmodus(e.modus);
    b.inhalt = b.blattmodus & 1;
    b.loesung = b.blattmodus & 2;
    b.C = b.aus ? std::clamp(e.spalten, 1, kMaxSpalten) : 1;
    const int z15 = Blattbau::zeilenhoehe(b.schrift(15));
    // `B` is the lower limit for pictures and frames: the page height less one footer line, or two
    // when the document has a footer text of its own. The footer step computes the same value
    // again as `yf`, so the two have to change together.
    b.B = H - z15 - (k.Fusszeile.isEmpty() ? 0 : z15);
    b.y = 0;

    // 2. Logo.
    if (bildBrauchbar(k.ABLogo)) {
        // The logo size is a share of 1000 units whatever the orientation, so 0.2 gives 200 units
        // on portrait and landscape pages alike.
        const int lw = runden(k.LogoGroesse * 1000.0);
        const int lh = runden(double(lw) * k.ABLogo.height() / k.ABLogo.width());
        const int x = k.LogoAusricht == 1 ? (W - lw) / 2 : k.LogoAusricht == 2 ? W - lw : 0;
        if (b.inhalt && lw > 0 && lh > 0)
            zeichnung->bildGestreckt(QRect(x, 0, lw, lh), AufWeiss(k.ABLogo));
        // The space is taken even when the logo is not drawn, so the content below starts equally
        // far down on the solution overlay.
        b.y = lh + z15;
    }

    // 3. Header.
    const Schriftwahl s18 = b.schrift(18);
    const int z18 = Blattbau::zeilenhoehe(s18);
    // The weights share out the page width. With name, class and date on, the sum is 5, so on W =
    // 1000 the name gets 600 units and the other two 200 each. A weight of 0 leaves the entry out.
    const Kopfeintrag kopf[] = {{"Name:", e.name ? 3 : 0},
                                {"Klasse:", e.klasse ? 1 : 0},
                                {"Datum:", e.datum ? 1 : 0},
                                {"Fach:", e.fach ? 1 : 0},
                                {"Blatt-Nr.:", e.blattNr ? 1 : 0}};
    int summe = 0;
    for (const Kopfeintrag& k : kopf)
        summe += k.gewicht;
    // Without this check, a header with every entry off would divide by 0 further down and still
    // take up space.
    if (summe >= 1) {
        const int yl = b.y + z18;
        if (b.inhalt) b.linie(0, yl, W, yl);
        int x = 0;
        for (const Kopfeintrag& eintrag : kopf) {
            if (eintrag.gewicht < 1) continue;
            if (b.inhalt) zeichnung->text(s18, QPoint(x, b.y), QString::fromUtf8(eintrag.text));
            x += runden(double(eintrag.gewicht) / summe * W);
        }
        b.y += runden(z18 * 2.5);
    }

    // 4. Title.
    if (!e.titel.isEmpty()) {
        b.y += runden(z18 * 0.5);
        const Schriftwahl s30 = b.schrift(30, stil::Fett);
        const int z30 = Blattbau::zeilenhoehe(s30);
        // The title also appears on the cut-out sheet, unlike the logo, header and task text;
        // those sheets only keep the space for them.
        if (b.inhalt || b.aus) {
            zeichnung->text(s30, QPoint(runden(W * 0.5), b.y), e.titel, Textausrichtung::Zentriert);
            b.rahmen(0, b.y - runden(z30 * 0.3), W, b.y + runden(z30 * 1.3));
        }
        b.y += runden(z30 * 2.0);
    }

    // 5. Task text.
    if (!e.aufgabe.isEmpty()) {
        QString text = e.aufgabe;
        // Trailing blanks and line breaks would otherwise add empty lines to the measured height.
        // A task made up of blanks alone prints nothing but still takes one line.
        while (!text.isEmpty() && (text.back().isSpace()))
            text.chop(1);
        const Schriftwahl s25 = b.schrift(25);
        // The line break added after the text makes it one line taller.
        const int hoehe = (text.isEmpty() ? 0 : TextUmbrochenMessen(s25, text, W).height()) +
                          TextMessen(s25, QStringLiteral("X")).height();
        if (b.inhalt && !text.isEmpty())
            zeichnung->textUmbrochen(s25, QRect(0, b.y, W, hoehe), text);
        b.y += hoehe;
    }

    // 6. Answer list.
    const int typ = k.DokTyp;
    // Multiple choice has no answer list at all, and cross connection has one only on the cut-out
    // sheet. The other types show it on the cut-out sheet or when the word list is switched on.
    if (((b.aus || e.textvorgabe) && typ != dok::MultipleChoice && typ != dok::Kreuzverbindung) ||
        (b.aus && typ == dok::Kreuzverbindung)) {
        const Schriftwahl sl = b.schrift(b.aus ? 25 : 22);
        const int th = Blattbau::zeilenhoehe(sl);
        std::vector<int> bilder;
        QStringList texte;
        for (int i = 0; i < int(dok.Objekte.size()); ++i) {
            const ObjDataTyp& o = dok.Objekte[size_t(i)];
            const int t = o.Typ;
            bool nehmen = false;
            switch (typ) {
            case dok::Zuordnung:
                nehmen = t == typ::AbfrageBeschriftung || t == typ::AbfrageBild;
                break;
            case dok::Lueckentext:
                nehmen = t == typ::Lueckenfeld || t == typ::TabelleAbfrageBild ||
                         t == typ::TabelleAbfrageText ||
                         ((t == typ::AbfrageBeschriftung || t == typ::AbfrageBild) && e.objekte) ||
                         (t == typ::Falschwort && k.DokUnterTyp == dok::UnterLueckentextFalsch);
                break;
            case dok::Einzelfragen:
                // Answers to questions before the first one printed are left out, matching the
                // body, which starts at question `F`.
                nehmen = t == typ::EinzelAntwort && o.FrageNummer >= b.F;
                break;
            case dok::Cluster:
                nehmen = Typmerkmale(t).korbziel || t == typ::AbfrageBeschriftung ||
                         t == typ::AbfrageBild;
                break;
            case dok::Kreuzverbindung:
                nehmen = t == typ::KreuzAbfrageText || t == typ::KreuzAbfrageBild;
                break;
            default:
                break;
            }
            if (!nehmen) continue;
            // The query pictures: picture cards, table, basket and cross-connection pictures.
            if (Typmerkmale(t).abfrage && Typmerkmale(t).bild) {
                if (bildBrauchbar(o.Bild)) bilder.push_back(i);
            } else {
                texte << NormalisierteBezeichnung(o.Cap);
            }
        }
        // Texts go in alphabetical order regardless of case, pictures in the fixed shuffle, so
        // neither list follows the order of the document.
        std::stable_sort(texte.begin(), texte.end(), [](const QString& a, const QString& c) {
            return a.compare(c, Qt::CaseInsensitive) < 0;
        });
        bilder = BildlisteGemischt(std::move(bilder));

        // c. Pictures, at twice the text height.
        int x = 0;
        QString trenner = QStringLiteral(" - ");
        int sw = Blattbau::breite(sl, trenner);
        bool trennerLeer = false;
        const int bildH = runden(th * 2.0);
        const int rand = runden(th * 2 * 0.125);
        for (size_t i = 0; i < bilder.size(); ++i) {
            const QImage& bild = dok.Objekte[size_t(bilder[i])].Bild;
            // The last picture has no separator after it when no texts follow. `trennerLeer`
            // remembers this and adds one text line of space after the pictures.
            if (i + 1 == bilder.size() && texte.isEmpty()) {
                trenner.clear();
                sw = 0;
                trennerLeer = true;
            }
            // The width that belongs to a height of two text lines: with th = 25 a 300 x 200
            // picture becomes 75 x 50.
            const int w = runden(double(bild.width()) * th / bild.height() * 2.0);
            if (x + w + sw > W) {
                x = 0;
                b.y += runden(th * 1.25 * 2.0);
            }
            if (b.inhalt || b.aus) {
                const QImage weiss = AufWeiss(bild);
                for (int c = 1; c <= b.C; ++c) {
                    // On the cut-out sheet x is 0 at the start of each picture, so four columns on
                    // W = 1000 begin at 0, 250, 500 and 750. The column must be computed before x
                    // is shifted below.
                    const int cx = runden(double(W - x) / b.C * (c - 1));
                    if (b.aus) x += runden(sw * 0.5);
                    zeichnung->bildGestreckt(QRect(cx + x, b.y, w, bildH), weiss);
                    if (b.aus) {
                        b.rahmen(cx + x - runden(sw * 0.5), b.y - rand,
                                 x + w + runden(sw * 0.5) + cx, b.y + bildH + rand);
                        // Undoes the shift by half a separator, so that each copy and the step
                        // after the loop start from the same x.
                        x -= runden(sw * 0.5);
                    }
                }
            }
            x += w;
            if (b.inhalt && !trenner.isEmpty())
                zeichnung->text(sl, QPoint(x, b.y + runden(th * 0.5)), trenner);
            x += sw;
            // On the cut-out sheet each picture has a row to itself, with 6 extra units between
            // the frames.
            if (b.aus) {
                x = 0;
                b.y += runden(th * 1.25 * 2.0) + 6;
            }
        }
        if (!bilder.empty()) {
            // Closes a row that is still open; when the last picture already ended its row, x is 0
            // and no second step is made.
            if (x != 0) {
                x = 0;
                b.y += runden(th * 1.25 * 2.0);
            }
            if (trennerLeer) b.y += th;
        }

        // d. Texts, gathered into lines.
        const int m = b.inhalt || b.aus ? 0 : -1;
        // Sets a text that is too wide for one line as flowing text, one copy below the other for
        // each column. It starts 0.4 of a line higher and steps back 1.25 lines after each copy,
        // which leaves the cursor on the last line; the caller then adds those 1.25 lines as it
        // does after a single line.
        auto umbrechen = [&](const QString& L, int spalten, bool mitRahmen) {
            int oben = b.y;
            b.y -= runden(th * 0.4);
            for (int c = 1; c <= spalten; ++c) {
                b.y = b.fluss(L, x, b.y, runden(W * 0.97), 0, 22, 0x000000, m, false);
                b.y -= runden(th * 1.25);
                if (mitRahmen) {
                    b.rahmen(x, oben - runden(th * 0.125), W, b.y + runden(th * 1.125));
                    if (c < spalten) {
                        b.y += runden(th * 1.25) + 6;
                        oben = b.y;
                        b.y -= runden(th * 0.4);
                    }
                }
            }
        };
        QString L;
        x = 0;
        for (int i = 0; i < texte.size(); ++i) {
            QString t = texte[i];
            // On the cut-out sheet the gathered line is replaced by the current text, so each text
            // is printed on its own and none is left over after the loop.
            if (b.aus) L = u' ' + t + u' ';
            if (b.inhalt && i + 1 < texte.size()) t += QStringLiteral(" - ");
            if (L.isEmpty()) {
                L = t;
                continue;
            }
            // A text joins the line while the sum, including its own separator, still fits the
            // page; otherwise the line so far is printed and the text begins a new one.
            if (!b.aus && x + Blattbau::breite(sl, L + t) <= W) {
                L += t;
                continue;
            }
            const int lb = Blattbau::breite(sl, L);
            if (lb > W - x) {
                umbrechen(L, b.aus ? b.C : 1, b.aus);
            } else if (b.aus) {
                for (int c = 1; c <= b.C; ++c) {
                    const int cx = runden(double(W - x) / b.C * (c - 1));
                    zeichnung->text(sl, QPoint(cx + x, b.y), L);
                    b.rahmen(cx + x, b.y - runden(th * 0.125), cx + x + lb,
                             b.y + runden(th * 1.125));
                }
            } else if (b.inhalt) {
                zeichnung->text(sl, QPoint(x, b.y), L);
            }
            L = t;
            x = 0;
            b.y += runden(th * 1.25);
            if (b.aus) b.y += 6;
        }
        // The loop prints a line only when the next text no longer fits, so the last one is still
        // waiting here.
        if (!L.isEmpty() && !b.aus) {
            if (Blattbau::breite(sl, L) > W - x)
                umbrechen(L, 1, false);
            else if (b.inhalt)
                zeichnung->text(sl, QPoint(x, b.y), L);
            b.y += runden(th * 1.25);
        }
        b.y += th;
    }

    // 7. Body.
    if (b.inhalt || b.loesung) b.koerper();

    // 8. Footer.
    const Schriftwahl s15 = b.schrift(15);
    const int yf = H - z15 - (k.Fusszeile.isEmpty() ? 0 : z15);
    // The solution overlay has no footer, though its space was already kept free through `B`.
    if (b.inhalt || b.aus) {
        b.linie(0, yf, W, yf);
        zeichnung->text(s15, QPoint(0, yf), kErstelltMit);
        zeichnung->text(s15, QPoint(W, yf), quelle.webadresse, Textausrichtung::Rechts);
        if (!k.Fusszeile.isEmpty()) {
            const int ausr = k.FusszeileAusricht;
            const int x = ausr == 1 ? W / 2 : ausr == 2 ? W : 0;
            zeichnung->text(s15, QPoint(x, yf + z15), k.Fusszeile,
                            ausr == 1   ? Textausrichtung::Zentriert
                            : ausr == 2 ? Textausrichtung::Rechts
                                        : Textausrichtung::Links);
        }
    }
    // Cleared after the rendering, whether or not the body used it, so the next rendering respects
    // a size the user sets afterwards.
    orientierungGeaendert = false;
    return zeichnung;
}

} // namespace kreidolin
