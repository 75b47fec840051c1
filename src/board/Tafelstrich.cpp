/*
 * Turns pointer events into board drawings and keeps each one as an entry, so that undo, redo and
 * a rebuilt scene can draw it again. A held stroke goes straight into the displayed bitmap and
 * gathers its points in `laufend_`; finishing it appends the entry to `anschrieb_` and draws it
 * into the scene bitmap. A stamp made of the entry state and the bitmaps' cache keys tells whether
 * the scene is still the clean one plus the visible entries. Code that redraws the scene, or a
 * part of it, must call the matching method before and after, since the first one reads that
 * stamp.
 */
#include "board/Tafelstrich.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <utility>

#include "board/Strichzeichnen.h"
#include "canvas/Leinwandkoordinaten.h"
#include "canvas/Werkzeug.h"
#include "core/modell/ObjektTypen.h"
#include "core/modell/Runden.h"
#include "core/zeichnen/Bildoperationen.h"
#include "core/zeichnen/Zeichenfaden.h"
#include "core/zeichnen/Zusatzschriften.h"
#include "view/szene/Szene.h"
#include "view/szene/Szenenbitmaps.h"

namespace kreidolin {

namespace {

constexpr int kMarkerbreite = 25;

// One coordinate equal to `kKeinPunkt` is enough to make the whole point count as unset.
bool gesetzt(QPoint p) {
    return p.x() != kKeinPunkt && p.y() != kKeinPunkt;
}

QPoint ungesetzt() {
    return {kKeinPunkt, kKeinPunkt};
}

// Where two pictures of the same size differ, on a grid of 64 x 32 pixels: a run of differing
// cells in a band is one rectangle, and the same run in the bands below joins it.
std::vector<QRect> unterschiede(const QImage& a, const QImage& b) {
    // The column count is rounded up: a width of 150 gives (150 + 63) / 64 = 3 columns, the last
    // only 22 pixels wide.
    constexpr int kBreite = 64, kHoehe = 32;
    const int w = a.width(), h = a.height();
    const int spalten = (w + kBreite - 1) / kBreite;
    std::vector<QRect> fertig, offen, band;
    std::vector<char> anders(static_cast<size_t>(spalten));
    for (int y0 = 0; y0 < h; y0 += kHoehe) {
        const int y1 = std::min(h, y0 + kHoehe);
        std::fill(anders.begin(), anders.end(), 0);
        for (int y = y0; y < y1; ++y) {
            // Rows are read as 32-bit pixels, so both pictures need such a format and the same
            // size; the caller compares size and format first.
            const auto* za = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* zb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            // Equal rows are the usual case after a small change, and one comparison skips all
            // their cells.
            if (std::memcmp(za, zb, size_t(w) * sizeof(QRgb)) == 0) continue;
            for (int s = 0; s < spalten; ++s) {
                const int x = s * kBreite, n = std::min(kBreite, w - x);
                if (!anders[size_t(s)] && std::memcmp(za + x, zb + x, size_t(n) * sizeof(QRgb)))
                    anders[size_t(s)] = 1;
            }
        }
        band.clear();
        for (int s = 0; s < spalten;) {
            if (!anders[size_t(s)]) {
                ++s;
                continue;
            }
            int e = s;
            while (e < spalten && anders[size_t(e)])
                ++e;
            const int x = s * kBreite;
            // The right edge is cut at the picture: at width 150, cells 1 and 2 give x = 64 and a
            // width of min(150, 192) - 64 = 86.
            band.push_back(QRect(x, y0, std::min(w, e * kBreite) - x, y1 - y0));
            s = e;
        }
        // A run with the same left edge and width as an open rectangle takes over its top and
        // blanks it. A cell at x = 64 differing in the bands at 0 and 32 thus becomes one
        // rectangle of 64 x 64.
        for (QRect& r : band) {
            const auto oben = std::find_if(offen.begin(), offen.end(), [&](const QRect& o) {
                return o.left() == r.left() && o.width() == r.width();
            });
            if (oben == offen.end()) continue;
            r.setTop(oben->top());
            *oben = QRect();
        }
        // An open rectangle not blanked above found no continuation in this band, so it is
        // complete. The band's own runs then become the open ones.
        for (const QRect& o : offen)
            if (!o.isNull()) fertig.push_back(o);
        offen.swap(band);
    }
    // Runs that reach the last band have no band below to close them.
    fertig.insert(fertig.end(), offen.begin(), offen.end());
    return fertig;
}

} // namespace

Tafelstrich::Tafelstrich(Szene& szene, const Tafelwerkzeuge& werkzeuge, const Einstellungen& einst,
                         TafelDienste dienste)
    : szene_(szene), werkzeuge_(werkzeuge), einst_(einst), dienste_(std::move(dienste)) {}

// Takes displayed pixels, not scene pixels. What lies outside the bitmap is cut off, and an empty
// rest is not reported.
void Tafelstrich::geaendert(const QRect& r) {
    const QRect g = r & szene_.Anzeigebild.rect();
    if (!g.isEmpty() && dienste_.anzeigeGeaendert) dienste_.anzeigeGeaendert(g);
}

bool Tafelstrich::lernansicht() const {
    return szene_.AnsichtModus == ansicht::Lernansicht;
}

void Tafelstrich::StrichVerarbeiten(const Strichereignis& e) {
    using Art = Strichereignis::Art;
    switch (e.art) {
    case Art::Verschieben:
        laufendAbschliessen();
        return;
    case Art::Schnappschuss:
        // The held stroke becomes an entry before the history is reported as outdated, so that the
        // listener already finds it there.
        laufendAbschliessen();
        if (dienste_.chronikVeraltet) dienste_.chronikVeraltet();
        return;
    case Art::Loslassen:
        stempelGesetzt_ = false;
        laufendAbschliessen();
        return;
    case Art::Druck:
    case Art::Bewegung:
        break;
    }
    if (szene_.Anzeigebild.isNull()) return;
    // The previous point must be read before it is overwritten: a shape's preview still stands
    // there and has to be taken off.
    const QPoint vorher = e.punkte.letzterPunkt;
    const Leinwandlage lage{szene_.Leinwand, szene_.Anzeigebild.size(), szene_.Ausschnitt};
    e.punkte.letzterPunkt = SteuerungZuBild(lage, e.punkt);
    druckOderBewegung(e, vorher);
}

// Takes colour, width and scale from the tool settings of this moment, so later changes of the
// settings leave the entry alone. The scale is at least 1 even without a scene.
Tafeleintrag Tafelstrich::eintrag(Tafeleintrag::Art art, int werkzeug) const {
    Tafeleintrag t;
    t.art = art;
    t.werkzeug = werkzeug;
    t.farbe = Farbwert(werkzeuge_.Farbindex);
    t.transparent = istTransparent(werkzeuge_.Farbindex);
    t.breite = Strichbreite(werkzeuge_.Strichdicke);
    t.massstab = std::max(1, szene_.Szenenbild.width());
    return t;
}

// The view may show only a section of the scene: with its origin at (100, 50), the displayed pixel
// (10, 20) is the scene pixel (110, 70).
QPointF Tafelstrich::seitenpunkt(QPoint bildpunkt) const {
    return Seitenpunkt(bildpunkt + szene_.Ausschnittursprung, szene_.Szenenbild.size());
}

// `vorher` and the points in `e.punkte` are displayed pixels. Shape tools also act on events
// without the left button, because such an event ends the shape; the other tools ignore them.
void Tafelstrich::druckOderBewegung(const Strichereignis& e, QPoint vorher) {
    namespace w = kreidolin::werkzeug;
    using Art = Tafeleintrag::Art;
    Zeigerpunkte& p = e.punkte;
    const QPoint jetzt = p.letzterPunkt;
    // A negative pressure leaves the width alone. Width 8 at pressure 0.5 gives 8 * 0.75 = 6, and
    // rounding never takes it below 1.
    int breite = Strichbreite(werkzeuge_.Strichdicke);
    // A stylus's pressure gives between half and the whole width of the pen.
    if (e.druck >= 0.0) breite = std::max(1, runden(breite * (0.5 + 0.5 * std::min(e.druck, 1.0))));
    // The preview is made by inverting pixels, so inverting the same figure again removes it. The
    // old one therefore goes first, before a new preview or the final figure is drawn.
    if (istFormwerkzeug(e.werkzeug)) {
        if (gesetzt(vorher) && gesetzt(p.ankerpunkt))
            geaendert(
                VorschauInvertieren(szene_.Anzeigebild, e.werkzeug, p.ankerpunkt, vorher, breite));
        if (e.links) {
            if (!gesetzt(p.ankerpunkt)) p.ankerpunkt = jetzt;
            geaendert(
                VorschauInvertieren(szene_.Anzeigebild, e.werkzeug, p.ankerpunkt, jetzt, breite));
        } else if (gesetzt(p.ankerpunkt)) {
            // The finished shape takes the full width from the settings, whatever the pressure at
            // the last point was.
            const int endbreite = Strichbreite(werkzeuge_.Strichdicke);
            figur(e.werkzeug, p.ankerpunkt, jetzt, endbreite);
            Tafeleintrag t = eintrag(Art::Figur, e.werkzeug);
            t.punkte = {seitenpunkt(p.ankerpunkt), seitenpunkt(jetzt)};
            if (FarbindexGueltig(werkzeuge_.Farbindex)) abschliessen(std::move(t));
            // Without this, the next event with no button held would end the same shape a second
            // time.
            p.ankerpunkt = ungesetzt();
        }
        return;
    }
    if (!e.links) return;
    // Every point of a held stroke joins the entry it started.
    const auto punktMerken = [&](Art art, int werkzeug, int b) {
        // A change of tool while the button is held closes the old stroke, so an entry never mixes
        // tools.
        if (!laufend_ || laufend_->werkzeug != werkzeug) {
            laufendAbschliessen();
            laufend_ = eintrag(art, werkzeug);
            // The entry's own width is that of its first point, which may already be reduced by
            // pressure.
            laufend_->breite = b;
        }
        laufend_->punkte.push_back(seitenpunkt(jetzt));
        // The list stays empty until the first pressure arrives. If that is at the fourth point,
        // the three before it get the entry's width, and from then on each point adds one, so both
        // lists keep the same length.
        if (e.druck >= 0.0 || !laufend_->breiten.empty()) {
            laufend_->breiten.resize(laufend_->punkte.size() - 1, laufend_->breite);
            laufend_->breiten.push_back(b);
        }
    };
    switch (e.werkzeug) {
    case w::Stift:
        if (!FarbindexGueltig(werkzeuge_.Farbindex)) break;
        if (!gesetzt(p.ankerpunkt)) p.ankerpunkt = jetzt;
        figur(w::Stift, p.ankerpunkt, jetzt, breite);
        // The next segment starts where this one ended; the anchor must move only after the
        // segment was drawn.
        p.ankerpunkt = jetzt;
        punktMerken(Art::Strich, w::Stift, breite);
        break;
    case w::GelberMarker:
    case w::GruenerMarker: {
        if (!gesetzt(p.ankerpunkt)) p.ankerpunkt = jetzt;
        const Farbe farbe = e.werkzeug == w::GelberMarker ? 0x00FFFF : 0x00FF00;
        geaendert(MarkerLinie(szene_.Anzeigebild, p.ankerpunkt, jetzt, farbe, kMarkerbreite));
        p.ankerpunkt = jetzt;
        punktMerken(Art::Strich, e.werkzeug, kMarkerbreite);
        // `punktMerken` filled the entry from the tool settings, but a marker has its own colour
        // and is drawn straight onto the picture.
        laufend_->farbe = farbe;
        laufend_->transparent = false;
        break;
    }
    case w::Radierer: {
        // The side runs from 32 to 128 pixels; a stroke setting of 2 gives 64.
        const int s = 32 * std::clamp(werkzeuge_.Strichdicke, 1, 4);
        const QRect quadrat(jetzt.x() - s / 2, jetzt.y() - s / 2, s, s);
        // Erasing copies the clean section back at the same place, so page and objects under the
        // drawings reappear.
        RechteckKopieren(szene_.Anzeigebild, quadrat.topLeft(), szene_.AusschnittRein, quadrat);
        geaendert(quadrat);
        punktMerken(Art::Radieren, w::Radierer, s);
        break;
    }
    case w::Symbol:
    case w::RotesKreuz: {
        // One stamp for each press: moving with the button held adds no more until the release
        // clears the flag.
        if (stempelGesetzt_) break;
        const bool kreuz = e.werkzeug == w::RotesKreuz;
        const Stempel st = kreuz ? Stempel{251, QStringLiteral("Wingdings")}
                                 : StempelAus(einst_, werkzeuge_.Symbolnummer);
        const Stempeltext text =
            StempeltextFuer(st.zeichen, st.schrift, WingdingsHatZeichen(st.zeichen));
        Tafeleintrag t = eintrag(Art::Zeichen, e.werkzeug);
        t.text = text.text;
        t.schrift = QFont(text.schrift);
        t.schrift.setPointSize(kreuz ? 32 : 32 * std::clamp(werkzeuge_.Strichdicke, 1, 4));
        t.textfarbe = kreuz ? QColor(220, 0, 0) : zuQColor(Farbwert(werkzeuge_.Farbindex));
        t.obenKorrektur = kreuz ? 0 : 1;
        // The stored point lies right of the pointer, by 1 pixel for the cross and 5 for other
        // stamps: a press at (100, 40) keeps (105, 40).
        const QPoint mitte = jetzt + QPoint(kreuz ? 1 : 5, 0);
        t.punkte = {seitenpunkt(mitte)};
        stempelGesetzt_ = true;
        zeichenAbschliessen(std::move(t));
        break;
    }
    case w::Texteingabe:
        // Passes on the point as it came with the event, not converted to displayed pixels.
        if (dienste_.texteingabeZeigen) dienste_.texteingabeZeigen(e.punkt);
        break;
    default:
        break;
    }
}

// The layer is cleared only when it is created for a new size. Otherwise it is used as it is, so
// whoever draws through it must leave it clear.
void Tafelstrich::markerebeneBereit() {
    if (szene_.Markerebene.size() != szene_.Anzeigebild.size()) {
        szene_.Markerebene = BildErzeugen(szene_.Anzeigebild.width(), szene_.Anzeigebild.height());
        BildTransparentLeeren(szene_.Markerebene);
    }
}

// Draws one pen segment or a finished shape into the view only; the scene gets it later through
// the entry. An invalid colour index draws nothing.
void Tafelstrich::figur(int werkzeug, QPoint a, QPoint b, int breite) {
    const int index = werkzeuge_.Farbindex;
    if (!FarbindexGueltig(index)) return;
    const Farbe farbe = Farbwert(index);
    const bool transparent = istTransparent(index);
    if (transparent) markerebeneBereit();
    QImage& ziel = transparent ? szene_.Markerebene : szene_.Anzeigebild;
    QRect gezeichnet;
    // On the drawing thread Qt fills the figure's spans in one go instead of handing them out.
    UngeteiltZeichnen([&] {
        gezeichnet = werkzeug == kreidolin::werkzeug::Stift
                         ? DickesSegment(ziel, a, b, breite, farbe, KappeAnfang)
                         : Endfigur(ziel, werkzeug, a, b, breite, farbe);
        // Arrow wings may reach beyond the window around the two points; they are taken too.
        if (transparent)
            gezeichnet = MinimumUebertragen(szene_.Anzeigebild, szene_.Markerebene,
                                            Minimumfenster(a, b) | gezeichnet);
    });
    geaendert(gezeichnet);
}

void Tafelstrich::TextZeichnen(const QString& text, const QFont& schrift, QColor farbe,
                               QPoint bildpunkt) {
    if (text.isEmpty() || szene_.Anzeigebild.isNull()) return;
    // Finished first, so that the held stroke lies below the text in the order of the entries.
    laufendAbschliessen();
    Tafeleintrag t = eintrag(Tafeleintrag::Art::Text, werkzeug::Texteingabe);
    t.text = text;
    t.schrift = schrift;
    t.textfarbe = farbe;
    t.punkte = {seitenpunkt(bildpunkt)};
    zeichenAbschliessen(std::move(t));
    // Reported here because finishing an entry does not do it; for strokes the report comes with
    // the `Schnappschuss` event.
    if (dienste_.chronikVeraltet) dienste_.chronikVeraltet();
}

void Tafelstrich::BildZeichnen(const QImage& bild, const QRect& ziel) {
    if (bild.isNull() || ziel.isEmpty() || szene_.Anzeigebild.isNull()) return;
    laufendAbschliessen();
    {
        // The block ends the painter before the bitmap is reported and used further.
        QPainter p(&szene_.Anzeigebild);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(ziel), bild);
    }
    geaendert(ziel);
    Tafeleintrag t = eintrag(Tafeleintrag::Art::Bild, 0);
    t.bild = bild;
    const QPoint u = szene_.Ausschnittursprung;
    // `bottomRight` of a `QRect` is the last pixel inside: left 10 and width 100 give 109, and the
    // added point makes it 110, just past the edge.
    t.ziel = QRectF(Seitenpunkt(ziel.topLeft() + u, szene_.Szenenbild.size()),
                    Seitenpunkt(ziel.bottomRight() + QPoint(1, 1) + u, szene_.Szenenbild.size()));
    abschliessen(std::move(t));
    if (dienste_.chronikVeraltet) dienste_.chronikVeraltet();
}

void Tafelstrich::laufendAbschliessen() {
    if (!laufend_) return;
    // Moved out and reset first, so that a callback running during the finishing finds no held
    // stroke.
    Tafeleintrag t = std::move(*laufend_);
    laufend_.reset();
    // A pen stroke is drawn again as one outline, as every rebuild draws it; the view shows it so.
    if (t.art == Tafeleintrag::Art::Strich && t.werkzeug == werkzeug::Stift && t.breiten.empty())
        zeichenAbschliessen(std::move(t));
    else
        abschliessen(std::move(t));
}

// For entries the view already shows. Without a scene the entry is dropped.
void Tafelstrich::abschliessen(Tafeleintrag e) {
    if (szene_.Szenenbild.isNull()) return;
    // Must be asked before the entry is added, since adding and drawing both change what the stamp
    // compares. Stamping a scene that was already out of date would make it pass as current.
    const bool gueltig = standGueltig();
    anschrieb_.Hinzufuegen(std::move(e), {});
    // The scene takes the entry as a rebuild would draw it; the displayed bitmap has it already.
    inSzeneZeichnen(anschrieb_.aktiv() - 1);
    if (gueltig) standMerken();
}

void Tafelstrich::zeichenAbschliessen(Tafeleintrag e) {
    // Drawn into the scene and shown from there, so that the view is what a rebuild draws.
    if (szene_.Szenenbild.isNull()) return;
    const bool gueltig = standGueltig();
    anschrieb_.Hinzufuegen(std::move(e), {});
    const QRect r = inSzeneZeichnen(anschrieb_.aktiv() - 1) & szene_.Szenenbild.rect();
    if (gueltig) standMerken();
    const QRect fenster(szene_.Ausschnittursprung, szene_.Anzeigebild.size());
    // Entry and scene are complete even if the drawing lies outside the shown section; then the
    // view just needs no copy.
    const QRect teil = r & fenster;
    if (teil.isEmpty()) return;
    RechteckKopieren(szene_.Anzeigebild, teil.topLeft() - szene_.Ausschnittursprung,
                     szene_.Szenenbild, teil);
    geaendert(teil.translated(-szene_.Ausschnittursprung));
}

// Draws one entry over the scene as it stands, so all entries before it must already be there.
// Returns the scene pixels that may have changed.
QRect Tafelstrich::inSzeneZeichnen(int index) {
    const Tafeleintrag& e = anschrieb_.eintraege()[size_t(index)];
    QImage& szene = szene_.Szenenbild;
    const QSize groesse = szene.size();
    const QRect r = e.art == Tafeleintrag::Art::Loeschen
                        ? QRect()
                        : Eintragsumriss(e, groesse, szene) & szene.rect();
    // The pixels under the entry are saved before it is drawn; undo puts them back instead of
    // redrawing everything. An entry that removes all drawings gets no such window.
    if (!r.isEmpty()) anschrieb_.FensterSetzen(index, {r, szene.copy(r)});
    // A clean picture of another size has no matching pixels, so the scene then serves as its own
    // source.
    const QImage& rein = szene_.SzenenbildRein.size() == groesse ? szene_.SzenenbildRein : szene;
    QRect gezeichnet;
    UngeteiltZeichnen(
        [&] { gezeichnet = EintragZeichnen(szene, rein, QPoint(0, 0), groesse, e, &abdrucke_); });
    return e.art == Tafeleintrag::Art::Loeschen ? szene.rect() : gezeichnet | r;
}

void Tafelstrich::szenenteilZeigen(const QRect& r) {
    // The rectangle is copied, never the buffer shared: the next stroke would copy it whole.
    if (TeilenPixel(szene_.Anzeigebild, szene_.Szenenbild)) {
        // View and scene are the same buffer here, so the pixels are already right and only the
        // report is left.
        geaendert(r.translated(-szene_.Ausschnittursprung));
        return;
    }
    const QRect fenster(szene_.Ausschnittursprung, szene_.Anzeigebild.size());
    const QRect teil = r & fenster;
    if (teil.isEmpty()) return;
    RechteckKopieren(szene_.Anzeigebild, teil.topLeft() - szene_.Ausschnittursprung,
                     szene_.Szenenbild, teil);
    geaendert(teil.translated(-szene_.Ausschnittursprung));
}

void Tafelstrich::AnschriebZeichnen(QImage& ziel, const QImage& rein) const {
    const auto& e = anschrieb_.eintraege();
    // Entries from `aktiv` on are undone and wait for redo. The order matters, because later
    // entries draw over or erase earlier ones.
    for (int i = anschrieb_.ersterSichtbarer(); i < anschrieb_.aktiv(); ++i)
        EintragZeichnen(ziel, rein, QPoint(0, 0), ziel.size(), e[size_t(i)], &abdrucke_);
}

void Tafelstrich::allesNeuZeichnen() {
    if (szene_.Szenenbild.isNull() || szene_.SzenenbildRein.isNull()) return;
    // If both share their pixels, the scene is already clean. The first stroke drawn then detaches
    // it, so the clean picture stays untouched.
    if (!TeilenPixel(szene_.Szenenbild, szene_.SzenenbildRein))
        BildUebernehmen(szene_.Szenenbild, szene_.SzenenbildRein);
    UngeteiltZeichnen([this] { AnschriebZeichnen(szene_.Szenenbild, szene_.SzenenbildRein); });
    // Needs no check beforehand: the scene was just built from the clean one and all visible
    // entries.
    standMerken();
    if (dienste_.anzeigeZeigen) dienste_.anzeigeZeigen();
}

void Tafelstrich::Rueckgaengig() {
    if (!lernansicht()) return;
    // A stroke still being drawn becomes an entry, and so it is the one undone.
    laufendAbschliessen();
    const bool gueltig = standGueltig();
    const int i = anschrieb_.Zurueck();
    if (i < 0) return;
    Tafelanschrieb::Fenster& f = anschrieb_.fenster(i);
    // The saved pixels serve only if they still fit into the present scene. After a rebuild, or
    // for a removal of all drawings, there are none and everything is drawn again.
    if (f.gueltig() && f.vorher.size() == f.rechteck.size() &&
        szene_.Szenenbild.rect().contains(f.rechteck)) {
        RechteckKopieren(szene_.Szenenbild, f.rechteck.topLeft(), f.vorher, f.vorher.rect());
        // Copied because `f` refers to the window that the next line empties; redo saves a new
        // one.
        const QRect r = f.rechteck;
        anschrieb_.FensterSetzen(i, {});
        if (gueltig) standMerken();
        szenenteilZeigen(r);
    } else {
        allesNeuZeichnen();
    }
    if (dienste_.chronikVeraltet) dienste_.chronikVeraltet();
}

void Tafelstrich::Wiederholen() {
    if (!lernansicht()) return;
    laufendAbschliessen();
    const bool gueltig = standGueltig();
    const int i = anschrieb_.Vor();
    if (i < 0) return;
    // Redoing a removal leaves no entry to draw, so the scene goes back to the clean picture as a
    // whole.
    if (anschrieb_.eintraege()[size_t(i)].art == Tafeleintrag::Art::Loeschen) {
        allesNeuZeichnen();
    } else {
        const QRect r = inSzeneZeichnen(i);
        if (gueltig) standMerken();
        szenenteilZeigen(r);
    }
    if (dienste_.chronikVeraltet) dienste_.chronikVeraltet();
}

void Tafelstrich::AlleZeichnungenEntfernen() {
    laufendAbschliessen();
    // Asked after the held stroke was finished, so that it counts too. With nothing visible there
    // is neither a question nor an entry.
    if (anschrieb_.sichtbareAnzahl() == 0) return;
    if (dienste_.bestaetigen && !dienste_.bestaetigen(kAlleZeichnungenEntfernenFrage)) return;
    Tafeleintrag t;
    t.art = Tafeleintrag::Art::Loeschen;
    // The removal is itself an entry and the older ones stay in the list, which lets undo bring
    // them back.
    anschrieb_.Hinzufuegen(std::move(t), {});
    // Shares the clean picture without copying; the next drawing detaches the scene from it.
    szene_.Szenenbild = szene_.SzenenbildRein;
    standMerken();
    if (dienste_.chronikVeraltet) dienste_.chronikVeraltet();
    if (dienste_.anzeigeZeigen) dienste_.anzeigeZeigen();
}

// Forgets entries, prints and stamp but leaves the bitmaps alone; drawings already in them stay
// until the scene is drawn anew.
void Tafelstrich::AnschriebVerwerfen() {
    laufend_.reset();
    anschrieb_.Leeren();
    abdrucke_.Leeren();
    stand_ = {};
    vorrat_ = QImage();
}

// The counts alone are not enough: undoing the third entry and drawing another gives three again,
// but with a different `kennung`.
Tafelstrich::Eintragsstand Tafelstrich::eintragsstand() const {
    const int aktiv = anschrieb_.aktiv();
    return {anschrieb_.ersterSichtbarer(), aktiv,
            aktiv > 0 ? anschrieb_.eintraege()[size_t(aktiv - 1)].kennung : 0};
}

// A `QImage` gets a new cache key when it is written to, so this must come after the last change
// to either bitmap.
void Tafelstrich::standMerken() {
    stand_ = eintragsstand();
    standBild_ = szene_.Szenenbild.cacheKey();
    standRein_ = szene_.SzenenbildRein.cacheKey();
}

// False as soon as the entries changed or one of the two bitmaps was written or replaced since the
// last stamp.
bool Tafelstrich::standGueltig() const {
    return stand_.aktiv >= 0 && stand_ == eintragsstand() && !szene_.Szenenbild.isNull() &&
           szene_.Szenenbild.cacheKey() == standBild_ &&
           szene_.SzenenbildRein.cacheKey() == standRein_;
}

// Call before the whole scene is drawn anew. It sets the drawn and the clean scene aside for
// comparison, and `SzeneGezeichnet` must follow, as the scene bitmaps are given away here.
void Tafelstrich::SzeneWirdGezeichnet() {
    vorherBild_ = QImage();
    vorherRein_ = QImage();
    QImage& bild = szene_.Szenenbild;
    QImage& rein = szene_.SzenenbildRein;
    // Without a current stamp, with shared or unequal bitmaps or above the budget, nothing is set
    // aside, and the next drawing starts from the clean scene.
    if (!lernansicht() || !standGueltig() || TeilenPixel(bild, rein) ||
        bild.size() != rein.size() || bild.sizeInBytes() > kGemerktBudget) {
        vorrat_ = QImage();
        return;
    }
    // Whatever shares the two lets go, so that they are written in place after the rebuild.
    if (TeilenPixel(szene_.Anzeigebild, bild)) szene_.Anzeigebild = QImage();
    if (TeilenPixel(szene_.AusschnittRein, bild) || TeilenPixel(szene_.AusschnittRein, rein))
        szene_.AusschnittRein = QImage();
    // The scene receives the spare buffer, or none, and its old content moves to `vorherBild_`.
    // The spare still holds old pixels, which the rebuild has to overwrite.
    vorherBild_ = std::exchange(bild, std::exchange(vorrat_, QImage()));
    vorherRein_ = std::exchange(rein, QImage());
}

void Tafelstrich::SzeneGezeichnet() {
    QImage altBild = std::exchange(vorherBild_, QImage());
    QImage altRein = std::exchange(vorherRein_, QImage());
    // Compared before the held stroke is added below, which would change the state.
    const bool gleicherStand = stand_.aktiv >= 0 && stand_ == eintragsstand();
    // Entries from this index on are not yet in the old drawn scene.
    const int neuAb = anschrieb_.aktiv();
    stand_ = {};
    // A stroke cut short by the rebuild is drawn below with all the others.
    if (laufend_) {
        anschrieb_.Hinzufuegen(std::move(*laufend_), {});
        laufend_.reset();
    }
    // The saved windows hold pixels of the old scene; undo would paste them into the new one.
    anschrieb_.AlleFensterVerwerfen();
    if (!lernansicht() || szene_.Szenenbild.isNull()) {
        vorrat_ = QImage();
        return;
    }
    if (anschrieb_.sichtbareAnzahl() == 0) {
        vorrat_ = QImage();
        standMerken();
        return;
    }
    const QImage& rein = szene_.SzenenbildRein;
    const QSize groesse = szene_.Szenenbild.size();
    // The drawn scene from before, or the spare buffer, takes the new one: no fresh memory.
    QImage ziel;
    if (altBild.size() == groesse)
        ziel = std::exchange(altBild, QImage());
    else if (vorrat_.size() == groesse)
        ziel = std::exchange(vorrat_, QImage());
    // Both old pictures were set aside with equal size, so if the clean one fits, `ziel` is the
    // old drawn scene and not the spare buffer.
    const bool weiter = gleicherStand && !ziel.isNull() && altRein.size() == groesse &&
                        rein.size() == groesse && altRein.format() == rein.format();
    UngeteiltZeichnen([&] {
        if (ziel.isNull()) {
            AnschriebZeichnen(szene_.Szenenbild, rein);
            return;
        }
        if (weiter) {
            // Where the clean scene is as it was, the drawn one is too: the entries touch each
            // pixel by what lies under it alone.
            const std::vector<QRect> anders = unterschiede(altRein, rein);
            qint64 flaeche = 0;
            for (const QRect& r : anders)
                flaeche += qint64(r.width()) * r.height();
            // Patching is used below a third of the area: for 1920 x 1080 that is less than
            // 691,200 pixels. Above it, all is drawn again.
            if (flaeche * 3 < qint64(groesse.width()) * groesse.height()) {
                teileZeichnen(ziel, anders, neuAb);
                // The stroke cut short is in no part of the old scene, so it is drawn once over
                // the whole picture. The patches stop at `neuAb`, or it would be applied twice
                // there.
                for (int i = neuAb; i < anschrieb_.aktiv(); ++i)
                    EintragZeichnen(ziel, rein, QPoint(0, 0), groesse,
                                    anschrieb_.eintraege()[size_t(i)], &abdrucke_);
                return;
            }
        }
        BildUebernehmen(ziel, rein);
        AnschriebZeichnen(ziel, rein);
    });
    if (!ziel.isNull()) szene_.Szenenbild = std::exchange(ziel, QImage());
    // The old clean picture's buffer becomes the spare for the next rebuild, unless it exceeds the
    // budget.
    if (altRein.size() == groesse && altRein.sizeInBytes() <= kGemerktBudget)
        vorrat_ = std::exchange(altRein, QImage());
    standMerken();
}

// Redraws the rectangles from the clean scene with the entries before `ende`, leaving the rest of
// `ziel` as it is.
void Tafelstrich::teileZeichnen(QImage& ziel, const std::vector<QRect>& rechtecke, int ende) {
    const QSize groesse = szene_.Szenenbild.size();
    const auto& e = anschrieb_.eintraege();
    const int erster = anschrieb_.ersterSichtbarer();
    std::vector<QRect> umrisse;
    // The outlines are measured once for all rectangles. Their list starts at the first visible
    // entry: if that is 3, entry 5 has its outline at index 2.
    for (int i = erster; i < ende; ++i)
        umrisse.push_back(Eintragsumriss(e[size_t(i)], groesse, szene_.Szenenbild));
    for (const QRect& r : rechtecke) {
        const QImage rein = szene_.SzenenbildRein.copy(r);
        // Shares the clean pixels until the first entry is drawn; `rein` then still has them for
        // the eraser.
        QImage teil = rein;
        for (int i = erster; i < ende; ++i)
            if (umrisse[size_t(i - erster)].intersects(r))
                EintragZeichnen(teil, rein, r.topLeft(), groesse, e[size_t(i)], &abdrucke_);
        RechteckKopieren(ziel, r.topLeft(), teil, teil.rect());
    }
}

// Must be called before the part is redrawn, because the redraw changes the cache keys and the
// stamp would no longer match.
void Tafelstrich::SzenenteilWirdGezeichnet() {
    teilGueltig_ = standGueltig();
}

void Tafelstrich::SzenenteilGezeichnet(const QRect& rechteck) {
    // The answer counts for one redraw only, so a later call without its first half does not stamp
    // the scene.
    const bool gueltig = std::exchange(teilGueltig_, false);
    anschrieb_.FensterVerwerfen(rechteck);
    if (!lernansicht() || anschrieb_.sichtbareAnzahl() == 0 || szene_.Szenenbild.isNull()) {
        // With nothing to draw, the redrawn part is already right, but its new cache keys must be
        // taken over.
        if (gueltig) standMerken();
        return;
    }
    const QRect r = rechteck & szene_.Szenenbild.rect();
    if (r.isEmpty()) return;
    // The new part must already be in the clean scene, from which the rectangle is taken before
    // the entries go over it.
    UngeteiltZeichnen([&] { teileZeichnen(szene_.Szenenbild, {r}, anschrieb_.aktiv()); });
    if (gueltig) standMerken();
    szenenteilZeigen(r);
}

} // namespace kreidolin
