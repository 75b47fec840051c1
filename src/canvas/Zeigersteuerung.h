#pragma once

#include <QPoint>
#include <QString>
#include <random>

#include "canvas/Abdeckblatt.h"
#include "canvas/Bereichsauswahl.h"
#include "canvas/Leinwandkoordinaten.h"
#include "canvas/Strichmaschine.h"
#include "canvas/Werkzeug.h"
#include "core/modell/Dokument.h"
#include "view/szene/Szene.h"
#include "view/szene/Szenenaufbau.h"

namespace kreidolin {

class UiPort;

// A pointer the canvas shows: the default arrow, the pointing hand over something clickable,
// or one of the program's own shapes.
struct Leinwandzeiger {
    enum class Art { Standard, Zeigehand, Eigen };
    Art art = Art::Standard;
    Zeigerform form = Zeigerform::Hand;

    static Leinwandzeiger eigen(Zeigerform f) { return {Art::Eigen, f}; }
    bool operator==(const Leinwandzeiger& o) const {
        return art == o.art && (art != Art::Eigen || form == o.form);
    }
};

// The window side of the canvas: the controls the pointer logic shows and hides.
class LeinwandOberflaeche {
public:
    virtual ~LeinwandOberflaeche() = default;

    virtual bool startInfoSichtbar() const = 0;
    // Hides the start information and starts a white whiteboard sheet.
    virtual void startInfoVerbergenUndWeissesBlatt() = 0;
    // The canvas's pointer, also application-wide.
    virtual void zeigerSetzen(const Leinwandzeiger& zeiger) = 0;
    virtual void fadenkreuzZeigen(QPoint punkt) = 0;
    virtual void fadenkreuzVerbergen() = 0;
    // The area's frame and info panel; shown only with the area tool.
    virtual void bereichZeigen(const Bereich& bereich, bool sichtbar, const QString& info) = 0;
    // The tool buttons' checked state, the menu check marks, the text input box.
    virtual void werkzeugAnzeigen(int werkzeug) = 0;
    // Info box, external, picture or document link.
    virtual void punktAktivieren(int index) = 0;
};

// Everything the pointer does on the learning view's canvas: choosing the tool, covering and
// uncovering answer fields, activating points, links and question buttons, panning, the area
// selection and the cover sheet. The window forwards its pointer events here.
class Zeigersteuerung {
public:
    Zeigersteuerung(Dokument& dok, Szene& szene, Szenenaufbau& aufbau,
                    LeinwandOberflaeche& oberflaeche, Strichmaschine& strich, UiPort& ui,
                    QString programmordner);

    void Druecken(QPoint punkt, Qt::MouseButton knopf);
    void Bewegen(QPoint punkt, Qt::MouseButtons gehalten);
    void Loslassen(QPoint punkt, Qt::MouseButtons nochGehalten);
    void Verlassen();
    // The mouse wheel in the learning view: the visible window moves by the given scene pixels
    // (positive x and y scroll towards the page's right and bottom), stopping at the page's
    // edges; drawings become part of the scene first, as when panning.
    void Rollen(QPoint pixel);

    // The only way the tool changes.
    void WerkzeugWaehlen(int code);
    void ZeigerBtn() { WerkzeugWaehlen(werkzeug::Zeiger); }
    void HandBtn() { WerkzeugWaehlen(werkzeug::Hand); }
    void BereichBtn();
    // Before a document is read: any tool gives way to the pointer with the standard cursor.
    void ZeigerwerkzeugWaehlen();

    // The area's info panel: a left press grips it, moves with the left button shift the area.
    void BereichInfoDruecken(QPoint griff);
    void BereichInfoBewegen(QPoint punkt, bool linksGehalten);

    // After a document was opened the first move must not draw.
    void NachDokumentOeffnen();
    // The pressure of the stylus for the events that follow (0 .. 1), negative for none.
    void StiftdruckSetzen(double druck) { druck_ = druck; }
    void ZeigerpositionenLoeschen();

    // Draws the displayed bitmap into the scene at the window's origin: drawings become part of
    // the scene before the window moves.
    void AnzeigeUebernehmen();

    // The part of the view that saving and copying take.
    QImage Bereichsbild() const;
    // The width / height ratio of that part, for placing it on paper.
    double Druckverhaeltnis() const;

    // The top-most clickable object under a control point, or -1.
    int Treffer(QPoint punkt) const;
    Leinwandlage lage() const;

    int werkzeug() const { return werkzeug_; }
    const Bereich& bereich() const { return bereich_; }
    const Zeigerpunkte& punkte() const { return punkte_; }
    QPoint panUrsprung() const { return panUrsprung_; }
    Abdeckblatt& abdeckblatt() { return abdeckblatt_; }
    const Abdeckblatt& abdeckblatt() const { return abdeckblatt_; }
    std::mt19937& zufall() { return szene_.zufall; }

private:
    bool lernansicht() const { return szene_.AnsichtModus == ansicht::Lernansicht; }
    void objektAnklicken(int index);
    void zeichenDruck(QPoint punkt);
    void bereichZeigen();
    void strich(Strichereignis::Art art, QPoint punkt, bool links);

    Dokument& dok_;
    Szene& szene_;
    Szenenaufbau& aufbau_;
    LeinwandOberflaeche& oberflaeche_;
    Strichmaschine& strich_;
    UiPort& ui_;
    QString programmordner_;

    int werkzeug_ = werkzeug::Zeiger;
    QPoint panUrsprung_{-1, -1};
    Zeigerpunkte punkte_{{kKeinPunkt, kKeinPunkt}, {kKeinPunkt, kKeinPunkt}};
    Bereich bereich_;
    QPoint infoGriff_;
    double druck_ = -1.0;
    Abdeckblatt abdeckblatt_;
};

} // namespace kreidolin
