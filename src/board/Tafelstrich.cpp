#include "board/Tafelstrich.h"

#include <QFontMetrics>
#include <QPainter>

#include "board/Strichzeichnen.h"
#include "canvas/Leinwandkoordinaten.h"
#include "canvas/Werkzeug.h"
#include "core/zeichnen/Bildoperationen.h"
#include "core/zeichnen/Zeichenfaden.h"
#include "core/zeichnen/Zusatzschriften.h"
#include "view/szene/Szene.h"

namespace kreidolin {

namespace {

constexpr int kMarkerbreite = 25;

bool gesetzt(QPoint p) {
    return p.x() != kKeinPunkt && p.y() != kKeinPunkt;
}

QPoint ungesetzt() {
    return {kKeinPunkt, kKeinPunkt};
}

} // namespace

Tafelstrich::Tafelstrich(Szene& szene, const Tafelwerkzeuge& werkzeuge, const Einstellungen& einst,
                         TafelDienste dienste)
    : szene_(szene), werkzeuge_(werkzeuge), einst_(einst), dienste_(std::move(dienste)) {}

void Tafelstrich::geaendert(const QRect& r) {
    const QRect g = r & szene_.Anzeigebild.rect();
    if (!g.isEmpty() && dienste_.anzeigeGeaendert) dienste_.anzeigeGeaendert(g);
}

void Tafelstrich::StrichVerarbeiten(const Strichereignis& e) {
    using Art = Strichereignis::Art;
    switch (e.art) {
    case Art::Verschieben:
        SchnappschussVerwerfen();
        return;
    case Art::Schnappschuss:
        RueckgaengigSchnappschuss();
        return;
    case Art::Loslassen:
        stempelGesetzt_ = false;
        return;
    case Art::Druck:
    case Art::Bewegung:
        break;
    }
    if (szene_.Anzeigebild.isNull()) return;
    const QPoint vorher = e.punkte.letzterPunkt;
    const Leinwandlage lage{szene_.Leinwand, szene_.Anzeigebild.size(), szene_.Ausschnitt};
    e.punkte.letzterPunkt = SteuerungZuBild(lage, e.punkt);
    druckOderBewegung(e, vorher);
}

void Tafelstrich::druckOderBewegung(const Strichereignis& e, QPoint vorher) {
    namespace w = kreidolin::werkzeug;
    Zeigerpunkte& p = e.punkte;
    const QPoint jetzt = p.letzterPunkt;
    const int breite = Strichbreite(werkzeuge_.Strichdicke);
    if (istFormwerkzeug(e.werkzeug)) {
        if (gesetzt(vorher) && gesetzt(p.ankerpunkt))
            geaendert(
                VorschauInvertieren(szene_.Anzeigebild, e.werkzeug, p.ankerpunkt, vorher, breite));
        if (e.links) {
            if (!gesetzt(p.ankerpunkt)) p.ankerpunkt = jetzt;
            geaendert(
                VorschauInvertieren(szene_.Anzeigebild, e.werkzeug, p.ankerpunkt, jetzt, breite));
        } else if (gesetzt(p.ankerpunkt)) {
            figur(e.werkzeug, p.ankerpunkt, jetzt);
            p.ankerpunkt = ungesetzt();
        }
        return;
    }
    if (!e.links) return;
    switch (e.werkzeug) {
    case w::Stift:
        if (!gesetzt(p.ankerpunkt)) p.ankerpunkt = jetzt;
        figur(w::Stift, p.ankerpunkt, jetzt);
        p.ankerpunkt = jetzt;
        break;
    case w::GelberMarker:
    case w::GruenerMarker:
        if (!gesetzt(p.ankerpunkt)) p.ankerpunkt = jetzt;
        geaendert(MarkerLinie(szene_.Anzeigebild, p.ankerpunkt, jetzt,
                              e.werkzeug == w::GelberMarker ? 0x00FFFF : 0x00FF00, kMarkerbreite));
        p.ankerpunkt = jetzt;
        break;
    case w::Radierer: {
        const int s = 32 * std::clamp(werkzeuge_.Strichdicke, 1, 4);
        const QRect quadrat(jetzt.x() - s / 2, jetzt.y() - s / 2, s, s);
        RechteckKopieren(szene_.Anzeigebild, quadrat.topLeft(), szene_.AusschnittRein, quadrat);
        geaendert(quadrat);
        break;
    }
    case w::Symbol: {
        if (stempelGesetzt_) break;
        const Stempel st = StempelAus(einst_, werkzeuge_.Symbolnummer);
        const Stempeltext t =
            StempeltextFuer(st.zeichen, st.schrift, WingdingsHatZeichen(st.zeichen));
        stempel(t.text, t.schrift, 32 * std::clamp(werkzeuge_.Strichdicke, 1, 4),
                zuQColor(Farbwert(werkzeuge_.Farbindex)), jetzt + QPoint(5, 0), 1);
        stempelGesetzt_ = true;
        break;
    }
    case w::RotesKreuz: {
        if (stempelGesetzt_) break;
        const Stempeltext t =
            StempeltextFuer(251, QStringLiteral("Wingdings"), WingdingsHatZeichen(251));
        stempel(t.text, t.schrift, 32, QColor(220, 0, 0), jetzt + QPoint(1, 0), 0);
        stempelGesetzt_ = true;
        break;
    }
    case w::Texteingabe:
        if (dienste_.texteingabeZeigen) dienste_.texteingabeZeigen(e.punkt);
        break;
    default:
        break;
    }
}

void Tafelstrich::markerebeneBereit() {
    if (szene_.Markerebene.size() != szene_.Anzeigebild.size()) {
        szene_.Markerebene = BildErzeugen(szene_.Anzeigebild.width(), szene_.Anzeigebild.height());
        BildTransparentLeeren(szene_.Markerebene);
    }
}

void Tafelstrich::figur(int werkzeug, QPoint a, QPoint b) {
    const int index = werkzeuge_.Farbindex;
    if (!FarbindexGueltig(index)) return;
    const int breite = Strichbreite(werkzeuge_.Strichdicke);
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

void Tafelstrich::stempel(const QString& text, const QString& schrift, int punkte, QColor farbe,
                          QPoint mitte, int obenKorrektur) {
    QFont f(schrift);
    f.setPointSize(punkte);
    QImage& bild = szene_.Anzeigebild;
    if (bild.format() != QImage::Format_ARGB32) bild = bild.convertToFormat(QImage::Format_ARGB32);
    const QFontMetrics m(f, &bild);
    const int breite = m.horizontalAdvance(text), hoehe = m.height();
    const QRect r(mitte.x() - breite / 2, mitte.y() + obenKorrektur - hoehe / 2, breite, hoehe);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(f);
        p.setPen(farbe);
        p.drawText(r.adjusted(-hoehe, 0, hoehe, 0), Qt::AlignHCenter | Qt::AlignTop, text);
    }
    geaendert(r.adjusted(-hoehe, -2, hoehe, 2));
}

void Tafelstrich::TextZeichnen(const QString& text, const QFont& schrift, QColor farbe,
                               QPoint bildpunkt) {
    if (text.isEmpty() || szene_.Anzeigebild.isNull()) return;
    QImage& bild = szene_.Anzeigebild;
    if (bild.format() != QImage::Format_ARGB32) bild = bild.convertToFormat(QImage::Format_ARGB32);
    const QFontMetrics m(schrift, &bild);
    const QRect r(bildpunkt, QSize(m.horizontalAdvance(text) + m.height(), m.height()));
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(schrift);
        p.setPen(farbe);
        p.drawText(bildpunkt + QPoint(0, m.ascent()), text);
    }
    geaendert(r.adjusted(-2, -2, 2, 2));
}

void Tafelstrich::BildZeichnen(const QImage& bild, const QRect& ziel) {
    if (bild.isNull() || ziel.isEmpty() || szene_.Anzeigebild.isNull()) return;
    RueckgaengigSchnappschuss();
    {
        QPainter p(&szene_.Anzeigebild);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(ziel), bild);
    }
    geaendert(ziel);
}

void Tafelstrich::RueckgaengigSchnappschuss() {
    rueck_.Rueckgaengigbild = szene_.Anzeigebild.copy();
    rueck_.RueckgaengigZoom = szene_.ZoomStufe;
    rueck_.RueckgaengigMoeglich = true;
    if (dienste_.chronikVeraltet) dienste_.chronikVeraltet();
}

void Tafelstrich::SchnappschussVerwerfen() {
    rueck_.RueckgaengigMoeglich = false;
    rueck_.Rueckgaengigbild = QImage();
    if (dienste_.chronikVeraltet) dienste_.chronikVeraltet();
}

void Tafelstrich::Rueckgaengig() {
    if (!rueck_.RueckgaengigMoeglich) return;
    if (rueck_.RueckgaengigZoom != szene_.ZoomStufe && dienste_.zoomSetzen)
        dienste_.zoomSetzen(rueck_.RueckgaengigZoom);
    szene_.Anzeigebild = rueck_.Rueckgaengigbild;
    rueck_.RueckgaengigMoeglich = false;
    rueck_.Rueckgaengigbild = QImage();
    if (dienste_.chronikVeraltet) dienste_.chronikVeraltet();
    geaendert(szene_.Anzeigebild.rect());
}

void Tafelstrich::AlleZeichnungenEntfernen() {
    RueckgaengigSchnappschuss();
    szene_.Szenenbild = szene_.SzenenbildRein.copy();
    if (dienste_.anzeigeZeigen) dienste_.anzeigeZeigen();
}

} // namespace kreidolin
