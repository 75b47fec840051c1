/*
 * Turns pointer events on the canvas into actions of the current tool and keeps the tool, the pen
 * and anchor points, the pan origin and the selected area between events. A press picks the
 * action, moves carry it on, and a release ends it and then runs the move logic once more for the
 * buttons still held. Drawing goes to the stroke engine, which shares the points by reference,
 * while panning and scrolling shift the visible window of the scene. Before that window shifts,
 * the displayed image has to be copied into the scene, or drawings made on it would be lost.
 */
#include "canvas/Zeigersteuerung.h"

#include <QPainter>
#include <exception>

#include "canvas/Ausschnittbewegung.h"
#include "canvas/Trefferpruefung.h"
#include "core/dienste/UiPort.h"
#include "core/modell/DeckStatus.h"
#include "core/modell/ObjektTypen.h"
#include "core/modell/Runden.h"
#include "view/layout/Fragennavigation.h"

namespace kreidolin {

Zeigersteuerung::Zeigersteuerung(Dokument& dok, Szene& szene, Szenenaufbau& aufbau,
                                 LeinwandOberflaeche& oberflaeche, Strichmaschine& strich,
                                 UiPort& ui, QString programmordner)
    : dok_(dok), szene_(szene), aufbau_(aufbau), oberflaeche_(oberflaeche), strich_(strich),
      ui_(ui), programmordner_(std::move(programmordner)) {}

Leinwandlage Zeigersteuerung::lage() const {
    return {szene_.Leinwand, szene_.Anzeigebild.size(), szene_.Ausschnitt};
}

int Zeigersteuerung::Treffer(QPoint punkt) const {
    // Without a displayed image there is no size to convert the point with, so nothing is hit.
    if (szene_.Anzeigebild.isNull()) return -1;
    return Trefferpruefung(dok_, SteuerungZuDokument(lage(), punkt), szene_.AnsichtModus,
                           szene_.Ebenen);
}

void Zeigersteuerung::strich(Strichereignis::Art art, QPoint punkt, bool links) {
    // `punkte_` goes along as a reference: what the engine writes to the points is seen here by
    // the next event.
    strich_.StrichVerarbeiten({art, werkzeug_, punkt, links, punkte_, druck_});
}

void Zeigersteuerung::Druecken(QPoint punkt, Qt::MouseButton knopf) {
    aufbau_.FensterNachholen();
    // This does not use up the press, which goes on to the checks below.
    if (oberflaeche_.startInfoSichtbar()) oberflaeche_.startInfoVerbergenUndWeissesBlatt();
    // While an exercise or the sliding puzzle runs, its own controls take the pointer.
    if (!lernansicht()) return;

    // The right button pans with every tool, the left one only with the hand. The displayed image
    // is taken over first, while its origin in the scene still fits.
    if (knopf == Qt::RightButton || (knopf == Qt::LeftButton && werkzeug_ == werkzeug::Hand)) {
        AnzeigeUebernehmen();
        panUrsprung_ = punkt;
        oberflaeche_.zeigerSetzen(Leinwandzeiger::eigen(Zeigerform::Hand));
        strich(Strichereignis::Art::Verschieben, punkt, false);
        return;
    }
    // Only the left button starts an area, so that the middle button uncovers with every tool.
    if (werkzeug_ == werkzeug::Bereich && knopf == Qt::LeftButton) {
        // Both points start equal. Loslassen relies on this to tell a plain click from a drag.
        punkte_.ankerpunkt = punkt;
        punkte_.letzterPunkt = punkt;
        return;
    }
    if ((knopf == Qt::LeftButton && werkzeug_ == werkzeug::Zeiger) || knopf == Qt::MiddleButton) {
        if (const int i = Treffer(punkt); i >= 0) objektAnklicken(i);
        return;
    }
    if (knopf == Qt::LeftButton && istZeichenwerkzeug(werkzeug_)) zeichenDruck(punkt);
}

void Zeigersteuerung::Rollen(QPoint pixel) {
    const QSize s = szene_.Szenenbild.size();
    if (!lernansicht() || s.isEmpty() || pixel.isNull()) return;
    const DRechteck neu = AusschnittVerschieben(szene_.Ausschnitt, double(pixel.x()) / s.width(),
                                                double(pixel.y()) / s.height());
    // A move that shifts the window by no whole pixel leaves the view as it is.
    auto ursprung = [&](const DRechteck& a) {
        // Compares rounded scene pixels, not fractions: at a page edge the window stays where it
        // is, and the copying and cutting below can be left out.
        return QPoint(runden(s.width() * a.links), runden(s.height() * a.oben));
    };
    if (ursprung(neu) == ursprung(szene_.Ausschnitt)) return;
    // Must come before the new window is set, because the displayed image belongs at the old
    // origin.
    AnzeigeUebernehmen();
    strich(Strichereignis::Art::Verschieben, QPoint(), false);
    szene_.Ausschnitt = neu;
    aufbau_.AusschnittZeigen();
}

void Zeigersteuerung::objektAnklicken(int index) {
    ObjDataTyp& o = dok_.Objekte[size_t(index)];
    if (IstAufdeckbar(o.Typ)) {
        // Any status other than Verdeckt becomes Verdeckt, so a click always ends in one of two
        // states.
        o.DeckStatus =
            o.DeckStatus == DeckStatus::Verdeckt ? DeckStatus::Sichtbar : DeckStatus::Verdeckt;
        aufbau_.ObjektNeuZeichnen(index);
    } else if (IstAktivierbar(o.Typ)) {
        oberflaeche_.punktAktivieren(index);
    } else if (o.Typ >= typ::NaviZurueck && o.Typ <= typ::NaviZufall) {
        const int anzahl = dok_.Header.AnzFrageNummern;
        // A document without questions has no target to go to, so the button does nothing.
        if (anzahl <= 0) return;
        // The old number is kept because the redraw needs it after the current question has
        // changed.
        const int alteFrage = dok_.AktFrageNummer;
        dok_.AktFrageNummer = NavigationsZiel(o.Typ, dok_.AktFrageNummer, anzahl, szene_.zufall);
        aufbau_.FrageWechselZeichnen(alteFrage);
    }
}

void Zeigersteuerung::zeichenDruck(QPoint punkt) {
    try {
        strich(Strichereignis::Art::Schnappschuss, punkt, true);
        // Choosing the same tool again runs its side effects: the buttons are set, the crosshair
        // is hidden and an old area is cleared before the press is drawn.
        WerkzeugWaehlen(werkzeug_);
        strich(Strichereignis::Art::Druck, punkt, true);
    } catch (const std::exception& e) {
        // The exception ends here as a message, so that it does not travel on through Qt's event
        // handling.
        ui_.information(
            QStringLiteral("Fehler aufgetreten (%1). Bitte die Datei %2FEHLERTEST.TXT per E-Mail "
                           "zusenden und Kreidolin beenden. Kreidolin ggf. für weitere Testläufe "
                           "neu starten.")
                .arg(QString::fromLocal8Bit(e.what()), programmordner_));
    }
}

void Zeigersteuerung::Bewegen(QPoint punkt, Qt::MouseButtons gehalten) {
    const bool links = gehalten & Qt::LeftButton;
    Leinwandzeiger zeiger;
    const bool pan =
        lernansicht() && ((gehalten & Qt::RightButton) || (links && werkzeug_ == werkzeug::Hand));
    if (!pan) aufbau_.FensterNachholen();
    if (pan) {
        const QSize s = szene_.Szenenbild.size();
        // (-1, -1) means that no pan has begun yet; the first move then just records its position
        // below.
        if (!s.isEmpty() && panUrsprung_ != QPoint(-1, -1)) {
            const QPoint vorher = szene_.Ausschnittursprung;
            // The window moves against the drag. With a scene 2000 pixels wide, a drag from x 300
            // to x 250 adds 50 / 2000 = 0.025, so the view goes right.
            szene_.Ausschnitt = AusschnittVerschieben(
                szene_.Ausschnitt, double(panUrsprung_.x() - punkt.x()) / s.width(),
                double(panUrsprung_.y() - punkt.y()) / s.height());
            const QPoint ursprung(runden(s.width() * szene_.Ausschnitt.links),
                                  runden(s.height() * szene_.Ausschnitt.oben));
            // Each move paints the window from the scene; the cut waits for the release. A
            // drag that did not start on the canvas brings its drawings into the scene first.
            if (ursprung != vorher) {
                if (!szene_.FensterAufgeschoben) AnzeigeUebernehmen();
                aufbau_.AusschnittZeigenAufgeschoben();
            }
        }
        // Measured afresh from each move, so the next one adds only its own distance.
        panUrsprung_ = punkt;
        zeiger = Leinwandzeiger::eigen(Zeigerform::Hand);
    } else if (lernansicht() && werkzeug_ == werkzeug::Zeiger) {
        if (Treffer(punkt) >= 0) zeiger.art = Leinwandzeiger::Art::Zeigehand;
    } else if (lernansicht() && werkzeug_ == werkzeug::Hand) {
        zeiger = Leinwandzeiger::eigen(Zeigerform::Hand);
    } else if (lernansicht() && werkzeug_ == werkzeug::Bereich) {
        if (links) {
            // The area tool keeps raw control pixels here, unlike the drawing tools below, so that
            // the point can be compared with the anchor.
            punkte_.letzterPunkt = punkt;
            bereich_ = BereichAusPunkten(punkte_.ankerpunkt, punkt);
            bereichZeigen();
        }
        oberflaeche_.fadenkreuzZeigen(punkt);
    } else if (lernansicht() && istZeichenwerkzeug(werkzeug_)) {
        zeiger = Leinwandzeiger::eigen(ZeichenwerkzeugZeiger(werkzeug_));
        // Right after a document was opened there is no pen position to draw from.
        const bool ohnePunkt =
            punkte_.letzterPunkt.x() == kKeinPunkt || punkte_.letzterPunkt.y() == kKeinPunkt;
        // The engine draws from the old `letzterPunkt` to `punkt`, so the pen position may be
        // moved on only after this call.
        strich(Strichereignis::Art::Bewegung, punkt, links && !ohnePunkt);
        punkte_.letzterPunkt = SteuerungZuBild(lage(), punkt);
    }
    oberflaeche_.zeigerSetzen(zeiger);
}

void Zeigersteuerung::Loslassen(QPoint punkt, Qt::MouseButtons nochGehalten) {
    aufbau_.FensterNachholen();
    strich(Strichereignis::Art::Loslassen, punkt, false);
    // Has to run before the anchor is cleared below. A press at (40, 30) released without a move
    // leaves both points equal, and the selection is dropped.
    if (werkzeug_ == werkzeug::Bereich && punkte_.letzterPunkt == punkte_.ankerpunkt) {
        bereich_ = {};
        bereichZeigen();
    }
    // A freehand stroke must not continue from the old anchor on the next press; the shape tools
    // keep theirs here.
    if (!istFormwerkzeug(werkzeug_)) punkte_.ankerpunkt = QPoint(kKeinPunkt, kKeinPunkt);
    // Sets the pointer again for the buttons still down and, for a drawing tool, records the
    // release point as the pen position.
    Bewegen(punkt, nochGehalten);
}

void Zeigersteuerung::Verlassen() {
    oberflaeche_.fadenkreuzVerbergen();
    ui_.warten(50, false);
}

void Zeigersteuerung::WerkzeugWaehlen(int code) {
    werkzeug_ = code;
    oberflaeche_.werkzeugAnzeigen(code);
    // The area and the crosshair belong to the area tool and go when another tool is chosen.
    if (code != werkzeug::Bereich) {
        oberflaeche_.fadenkreuzVerbergen();
        bereich_ = {};
    }
    bereichZeigen();
}

void Zeigersteuerung::ZeigerwerkzeugWaehlen() {
    WerkzeugWaehlen(werkzeug::Zeiger);
    oberflaeche_.zeigerSetzen({});
}

void Zeigersteuerung::BereichBtn() {
    // Pressing the button while the tool is already active discards the selection.
    if (werkzeug_ == werkzeug::Bereich) bereich_ = {};
    WerkzeugWaehlen(werkzeug::Bereich);
}

void Zeigersteuerung::bereichZeigen() {
    oberflaeche_.bereichZeigen(bereich_, werkzeug_ == werkzeug::Bereich,
                               BereichInfotext(bereich_, lage().bildEcke()));
}

void Zeigersteuerung::BereichInfoDruecken(QPoint griff) {
    infoGriff_ = griff;
}

void Zeigersteuerung::BereichInfoBewegen(QPoint punkt, bool linksGehalten) {
    oberflaeche_.fadenkreuzVerbergen();
    if (!linksGehalten || !BereichGueltig(bereich_)) return;
    // Both points are in the panel's own coordinates, and the panel moves with the area. Gripped
    // at x 10 and moved to x 14, the area shifts by 4, after which the pointer is over the grip
    // point again.
    bereich_ = BereichVerschieben(bereich_, punkt.x() - infoGriff_.x(), punkt.y() - infoGriff_.y(),
                                  szene_.Leinwand);
    bereichZeigen();
}

void Zeigersteuerung::NachDokumentOeffnen() {
    // Bewegen reads this value as "no pen position": the first move draws nothing and records one.
    punkte_.letzterPunkt = QPoint(kKeinPunkt, kKeinPunkt);
}

void Zeigersteuerung::ZeigerpositionenLoeschen() {
    punkte_.letzterPunkt = QPoint(kKeinPunkt, kKeinPunkt);
    punkte_.ankerpunkt = QPoint(kKeinPunkt, kKeinPunkt);
}

void Zeigersteuerung::AnzeigeUebernehmen() {
    // A window left pending by a drag is in the scene already.
    if (szene_.Szenenbild.isNull() || szene_.Anzeigebild.isNull() || szene_.FensterAufgeschoben)
        return;
    QPainter p(&szene_.Szenenbild);
    // Source mode replaces the scene's pixels, transparency included, instead of blending over
    // them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(szene_.Ausschnittursprung, szene_.Anzeigebild);
}

QImage Zeigersteuerung::Bereichsbild() const {
    // The namespace is needed because the member of the same name hides the free function.
    return kreidolin::Bereichsbild(szene_.Anzeigebild, bereich_, werkzeug_ == werkzeug::Bereich,
                                   lage().bildEcke());
}

double Zeigersteuerung::Druckverhaeltnis() const {
    // Measured on the scene image, whereas Bereichsbild cuts from the displayed one.
    return Bereichsverhaeltnis(szene_.Szenenbild, bereich_, werkzeug_ == werkzeug::Bereich);
}

} // namespace kreidolin
